#pragma once
// Units put out of play as the game puts them, for the tests that check that nothing
// meant for a unit on the map acts for them: a unit waiting for its deployment (as a
// campaign's next scenario leaves a core unit), chosen in the deployment list, and a unit
// boarded on a ship or an aircraft by the person's own clicks. The person's hands (a
// click on a hex, a button of the command bar) are the test's own.

#include <functional>

#include "game/commands/order_state.h"
#include "game/screens/deployment_list.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/terrain_codes.h"
#include "game/world/transports.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "platform/headless/session.h"

namespace game::testing {

// A hex a land unit may stand on: none of the water terrains.
inline bool LandHex(int c, int r) {
  const int t = HexLayers(c, r, 0);
  return t != kTerrainSea && t != kTerrainPort && t != kTerrainLake && t != kTerrainRiver && t != kTerrainCanal;
}

// The side to move sees every hex.
inline void SeeEveryHex() {
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) SpotMap(1, c, r) = 1;
}

// As a campaign's step leaves a core unit: in no stack, at (0,0), entry turn -1.
inline void PutWaitingForDeployment(int u) {
  SendUnitToWaitForDeployment(u);
  UnitData(u, UnitField::Col) = 0;
  UnitData(u, UnitField::Row) = 0;
  UnitData(u, UnitField::Core) = kCoreUnit;
}

// A press on the unit's row of the open deployment list, scrolled to it.
inline void ChooseInDeploymentList(platform::headless::Session& session, int u) {
  Form6& list = DeploymentList();
  for (int i = 1; i <= list.ListedCount(); ++i)
    if (list.MyTroops(i) == u) {
      list.SetVbar(u);
      const int row = i - list.FirstShown();
      session.MouseDown(list.Label2, platform::ui::vbLeftButton, 0, 1, static_cast<float>(row * UnitIconHeight + 1));
      return;
    }
}

// The unit, set down on an empty land hex of its side beside an empty sea hex, is picked
// by a click, Embark (button 3) is pressed and the marked sea hex clicked: true when it
// is aboard the ship made there (it stays the current unit, as the boarding leaves it).
inline bool BoardShipByClicks(int u, const std::function<void(int, int)>& clickHex,
                              const std::function<void(int)>& button) {
  const int side = UnitData(u, UnitField::Side);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      if (!LandHex(c, r) || HexGroundUnit(c, r) != 0 || SideOfNation(HexOwner(c, r, 0)) != side) continue;
      int sc = -1, sr = -1;
      WalkRing(c, r, 1, [&](int nc, int nr) {
        if (sc < 0 && OnMap(nc, nr) && HexLayers(nc, nr, 0) == kTerrainSea && HexGroundUnit(nc, nr) == 0) {
          sc = nc;
          sr = nr;
        }
      });
      if (sc < 0) continue;
      RemoveUnitFromHex(u);
      PutUnitInHex(c, r, u);
      UnitData(u, UnitField::MovesUsed) = 0;
      UnitData(u, UnitField::Moved) = 0;
      CurUnit = 0;
      AirLayerOn = 0;
      clickHex(c, r);
      if (CurUnit != u) return false;
      button(3);
      if (EmbarkPending != -1 || MoveCostMap(sc, sr) != 1) return false;
      clickHex(sc, sr);
      return UnitAboard(u);
    }
  return false;
}

// The unit, set down on an airfield of its side whose aircraft have flown to a hex
// beside it, boards an air transport made there: true when it is aboard. The boarding's
// question is the caller's to answer.
inline bool BoardAircraft(int u) {
  const int side = UnitData(u, UnitField::Side), nation = UnitData(u, UnitField::Nation);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      if (HexLayers(c, r, 0) != kTerrainAirfield || SideOfNation(HexOwner(c, r, 0)) != side ||
          !StackAdmitsNation(kLayerSurface, c, r, nation))
        continue;
      for (int a = FirstUnitInStack(kLayerAir, c, r); a != 0; a = FirstUnitInStack(kLayerAir, c, r)) {
        int ac = -1, ar = -1;
        WalkRing(c, r, 1, [&](int nc, int nr) {
          if (ac < 0 && OnMap(nc, nr) && FirstUnitInStack(kLayerAir, nc, nr) == 0) {
            ac = nc;
            ar = nr;
          }
        });
        if (ac < 0) break;
        PutUnitInHex(ac, ar, a);
      }
      RemoveUnitFromHex(u);
      PutUnitInHex(c, r, u);
      UnitData(u, UnitField::PassengerType) = 2;
      UnitData(u, UnitField::MovesUsed) = 0;
      UnitData(u, UnitField::Moved) = 0;
      AirTransportAvailable(side) = static_cast<int16_t>(AirTransportInUse(side) + 1);
      CurNation = static_cast<int16_t>(nation);
      CurUnit = static_cast<int16_t>(u);
      return MountAirTransport(u, 0) && UnitAboard(u);
    }
  return false;
}

}  // namespace game::testing
