#include "game/world/map_state.h"

namespace game {

int16_t MapMaxCol = -1;
int16_t MapMaxRow = -1;
int32_t HexColStep = 45;
int32_t HexRowStep = 50;
basic::Array<int32_t> HexPixel;

basic::Array<uint8_t> HexLayers;
basic::Array<uint8_t> HexOwner;
basic::Array<int16_t> HexTile;
basic::Array<int16_t> HexLandmass;
basic::Array<int16_t> HexGroundUnit;
basic::Array<int16_t> HexAirUnit;
basic::Array<int16_t> MoveCostMap;
int16_t MoveCostMapMode = 0;
int16_t OverlayKind = 0;
basic::Array<uint8_t> HexMoveData;
basic::Array<uint8_t> WeatherMap;
basic::Array<int16_t> SupplyMap;
basic::Array<uint8_t> SpotMap;
basic::Array<uint8_t> ZOCMap;

int16_t ObjectiveCount = 0;
basic::Array<int16_t> Objectives;
basic::Array<int16_t> OwnObjList;
int16_t OwnObjCount = 0;
basic::Array<int16_t> TargetObjList;
int16_t TargetObjCount = 0;

void RedimMapArrays() {
  const basic::Dim c(0, MapMaxCol), r(0, MapMaxRow);
  HexLayers.Redim(c, r, basic::Dim(0, 6));
  HexOwner.Redim(c, r, basic::Dim(0, 1));
  HexTile.Redim(c, r);
  HexLandmass.Redim(c, r);
  HexGroundUnit.Redim(c, r);
  HexAirUnit.Redim(c, r);
  MoveCostMap.Redim(c, r);
  HexMoveData.Redim(c, r, basic::Dim(0, 6));
  WeatherMap.Redim(c, r);
  SupplyMap.Redim(c, r);
  SpotMap.Redim(basic::Dim(0, 1), c, r);
  ZOCMap.Redim(basic::Dim(0, 1), c, r);
  HexPixel.Redim(c, r, basic::Dim(0, 1));
}

}  // namespace game
