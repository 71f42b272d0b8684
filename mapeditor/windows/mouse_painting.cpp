/*
 * Turns mouse presses on the map view into edits of the map arrays, and pointer moves into a
 * status line. Both add the view's top-left hex to the pointer position and let pixel_hex find the
 * hex. A press also makes that hex the current one, then goes through the edit modes and tool
 * switches in turn and redraws. The road strip, its two labels and the clear-sides button change
 * no hex: they set the switches that the next press on the map reads.
 */
#include "mapeditor/windows/mouse_painting.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/document/hex_names.h"
#include "mapeditor/document/tile_metadata.h"
#include "mapeditor/tiling/auto_tiling.h"
#include "mapeditor/windows/main_window.h"
#include "mapeditor/windows/tile_palette.h"
#include "mapeditor/windows/view_drawing.h"
#include "platform/basic/numbers.h"

namespace mapeditor {

namespace b = platform::basic;

// Even columns sit half a row lower, so half a row is taken off before the row is worked out. With
// pitches of 30 and 40 pixels, say, (65, 50) falls in column 2, y becomes 30 and the row is 0. The
// column must come first because its parity decides the shift. Positions off the map end up at the
// nearest edge column or row.
void pixel_hex(double x, double y, int16_t& col, int16_t& row) {
  const double px = b::RoundHalfEven(x);
  double py = b::RoundHalfEven(y);
  int c = static_cast<int>(b::Int(px / HexColPixels));
  if (c % 2 == 0) py -= HexRowPixels / 2;
  int r = static_cast<int>(b::Int(py / HexRowPixels));
  c = std::clamp<int>(c, 0, MapMaxCol);
  r = std::clamp<int>(r, 0, MapMaxRow);
  col = static_cast<int16_t>(c);
  row = static_cast<int16_t>(r);
}

// Crossing dc columns also gains rows at no cost: dc / 2 rounded down when going up from an even
// column or down from an odd one, rounded up otherwise, because even columns sit lower. Only the
// rows left over add steps. From (2, 5) to (5, 2), dc and dr are 3, one row is free and the result
// is 5; from (2, 5) to (5, 8) two rows are free and it is 4.
void HexDistance(int16_t col1, int16_t row1, int16_t col2, int16_t row2, int16_t& result) {
  const int dc = std::abs(col1 - col2), dr = std::abs(row1 - row2);
  if (dc == 0) {
    result = static_cast<int16_t>(dr);
    return;
  }
  if (dr == 0) {
    result = static_cast<int16_t>(dc);
    return;
  }
  const int half = dc / 2, halfUp = dc - half;
  const bool even = col1 % 2 == 0;
  int k = 0;
  if ((even && row2 < row1) || (!even && row2 > row1))
    k = dr - half;
  else
    k = dr - halfUp;
  result = static_cast<int16_t>(k > 0 ? dc + k : dc);
}

void PaintControlArea(int16_t, int16_t) {}

std::string HexReadout(int c, int r) {
  const int t = HexLayers(c, r, 0);
  int16_t d = 0;
  // Measured to the hex pressed last, so d changes with the pointer while that hex stays fixed.
  HexDistance(static_cast<int16_t>(c), static_cast<int16_t>(r), CurrentHexCol, CurrentHexRow, d);
  std::string s = "Hex: (" + std::to_string(c) + ", " + std::to_string(r) + ") ";
  s += TerrainNameOf(t) + "(" + std::to_string(t) + ") ";
  s += " LM(" + std::to_string(HexLandmass(c, r)) + ") ";
  const int owner = HexOwner(c, r, 0), feature = HexOwner(c, r, 1);
  if (owner != 0 || feature != 0) {
    auto nation = [](int n) {
      // A number outside the name table gives an empty name instead of an out-of-range read.
      return NationName.IsAllocated() && NationName.InBounds(n) ? NationName(n) : std::string();
    };
    s += nation(owner);
    const int original = HexOriginalOwner(c, r);
    if (original > 0 && original != owner) s += " (" + nation(original) + ") ";
    if (feature == kSecondaryObjective) s += " Secondary Obj.";
    if (feature == kPrimaryObjective) s += " Primary Obj.";
    if (feature == kOilResource) s += " Oil Resource";
    char number[16];
    std::snprintf(number, sizeof number, "(%02d)", feature);
    s += number;
  }
  s += " Tile # (" + std::to_string(HexTile(c, r)) + ")";
  s += ReadHexName(c, r);
  s += " d=" + std::to_string(d);
  return s;
}

void Form1::Picture1_MouseDown(int Button, int, float X, float Y) {
  int16_t c = 0, r = 0;
  pixel_hex(b::RoundHalfEven(X + static_cast<double>(HexColPixels) * ViewTopLeftCol),
            b::RoundHalfEven(Y + static_cast<double>(HexRowPixels) * ViewTopLeftRow), c, r);
  CurrentHexCol = c;
  CurrentHexRow = r;
  Text2.SetText(ReadHexName(c, r));

  if (Button == 1 && ShiftState == 1) {
    // The first press marks a single hex and presses outside the block stretch it. A press
    // strictly inside pulls the far edge in: with columns 3 to 9 marked, column 5 leaves 3 to 5.
    // Columns and rows are treated separately.
    if (BlockMinCol == kBlockUnset || c < BlockMinCol) BlockMinCol = c;
    if (BlockMinRow == kBlockUnset || r < BlockMinRow) BlockMinRow = r;
    if (BlockMaxCol == kBlockUnset || c > BlockMaxCol) BlockMaxCol = c;
    if (BlockMaxRow == kBlockUnset || r > BlockMaxRow) BlockMaxRow = r;
    if (BlockMinCol < c && c < BlockMaxCol) BlockMaxCol = c;
    if (BlockMinRow < r && r < BlockMaxRow) BlockMaxRow = r;
    RedrawBuffers();
  }

  // A selected tile outside the sheet is never painted.
  const bool tileOk = SelectedTile >= 0 && SelectedTile <= TileCount;
  if (Button == 1 && ShiftState == 0) {
    if (EditMode == kEditTiles && RoadPaintMode == 0 && tileOk) {
      int16_t keep = -1;
      if (RandomTilesOn == kOn) randomtile();
      if (AutoTileOn == kOff) {
        if (RoadMarkOfTile(SelectedTile) == 1) NewRoadPattern(c, r, SelectedTile);
        NewPattern(c, r, SelectedTile);
      }
      if (AutoTileOn == kOn) {
        int16_t t = -1;
        if (RoadMarkOfTile(SelectedTile) == 1)
          CheckRoads(c, r, t);
        else
          AutoDrawTile(c, r, t);
        if (t > -1 && t <= TileCount) {
          // When auto-tiling picks a tile of another terrain, the user's own choice is held in
          // keep and restored after painting, so the next press starts from it again. A pick of
          // the same terrain stays selected.
          if (TerrainOfTile(t) != TerrainOfTile(SelectedTile)) keep = SelectedTile;
          SelectedTile = t;
          HexTile(c, r) = t;
        }
      }
      // Layer 0 holds the terrain of the hex's tile, so the two are written together; changing one
      // alone would make them disagree.
      HexLayers(c, r, 0) = static_cast<uint8_t>(TerrainOfTile(SelectedTile));
      HexTile(c, r) = SelectedTile;
      if (RoadMarkOfTile(SelectedTile) == 1) ConnectRoads(c, r);
      const int terrain = TerrainOfTile(SelectedTile);
      // A city or port gets a road link on all six sides; layers 1 to 6 hold the links, one side
      // each.
      if (terrain == kTerrainCity || terrain == kTerrainPort)
        for (int s = 1; s <= 6; ++s) HexLayers(c, r, s) = kRoadLink;
      if (keep != -1) SelectedTile = keep;
    }
    if (EditMode == kEditTiles && RoadPaintMode > 0 && SelectedRoadPiece >= 1 &&
        SelectedRoadPiece <= 6) {
      SelectedTile = HexTile(c, r);
      // The piece number doubles as the layer of the hex side, which is why it must be 1 to 6: 0
      // would overwrite the terrain.
      HexLayers(c, r, SelectedRoadPiece) = static_cast<uint8_t>(RoadPaletteKind);
      if (AutoTileOn == kOn) {
        int16_t t = 0;
        CheckRoads(c, r, t);
        if (t > -1) HexTile(c, r) = t;
      }
    }
    // Applies in any edit mode and after the painting above, so links set by this same press are
    // cleared as well.
    if (ClearSidesOn == kOn) {
      SelectedTile = HexTile(c, r);
      for (int s = 1; s <= 6; ++s) HexLayers(c, r, s) = kNoLink;
      Print_hex(c, r, 0);
    }
    if (EditMode == kEditDeployment) {
      // A press toggles the mark. Both tests use the value read beforehand, so the second cannot
      // undo what the first has just set.
      const int old = HexDeployment(c, r);
      if (old == 0) HexDeployment(c, r) = CurrentControlNation;
      if (old > 0) HexDeployment(c, r) = 0;
    }
    if (EditMode == kEditControl) {
      SelectedTile = HexTile(c, r);
      HexOwner(c, r, 0) = static_cast<uint8_t>(CurrentControlNation);
      HexOwner(c, r, 1) = static_cast<uint8_t>(ControlPaintFeature);
      HexOriginalOwner(c, r) = static_cast<uint8_t>(CurrentOriginalOwner);
      Print_hex(c, r, 0);
      if (ControlAreaMode == 1) PaintControlArea(c, r);
    }
  }

  // The right button picks up the tile under the pointer. Auto-tiling and random tiles go off so
  // that the next press paints that very tile, and the captions change with the switches they
  // show.
  if (Button == 2) {
    EditMode = kEditTiles;
    SelectedTile = HexTile(c, r);
    RoadPaintMode = 0;
    AutoTileOn = kOff;
    Command2.SetCaption("Auto-Tile Off");
    RandomTilesOn = kOff;
    mRandom.SetCaption("Random Tiles OFF");
    mRandom.SetChecked(false);
    BlockMinCol = BlockMaxCol = BlockMinRow = BlockMaxRow = kBlockUnset;
    RedrawBuffers();
  }
  RedrawHex();
  Picture1.Refresh();
}

void Form1::Picture1_MouseMove(int, int, float X, float Y) {
  int16_t c = 0, r = 0;
  pixel_hex(X + static_cast<double>(HexColPixels) * ViewTopLeftCol,
            Y + static_cast<double>(HexRowPixels) * ViewTopLeftRow, c, r);
  const std::string s = HexReadout(c, r);
  Label3.SetCaption(s);
  Text1.SetText(s);
}

void Form1::Picture2_MouseDown(int, int, float X, float) {
  // Choosing a road piece ends side clearing; left on, it would wipe each link in the press that
  // paints it. Any RoadPaintMode above 0 selects the road branch of Picture1_MouseDown.
  ClearSidesOn = kOff;
  Command5.SetCaption("Clear Sides Off");
  EditMode = kEditTiles;
  RoadPaintMode = 2;
  RedrawBuffers();
  // The strip is a little wider than its six pieces: a press right of the sixth one
  // takes the sixth.
  const int piece = static_cast<int>(b::RoundHalfEven(X)) / TileWidth + 1;
  SelectedRoadPiece = static_cast<int16_t>(std::clamp(piece, 1, 6));
}

void Form1::Label1_Click() {
  Picture2.LoadPicture("\\bmp\\roads.bmp");
  // The strip's picture, the kind of link painted and the bold label change together, so the
  // screen shows what a press will lay.
  RoadPaletteKind = kRoadLink;
  Label1.SetFontBold(true);
  Label2.SetFontBold(false);
}

void Form1::Label2_Click() {
  Picture2.LoadPicture("\\bmp\\rr.bmp");
  RoadPaletteKind = kRailLink;
  Label2.SetFontBold(true);
  Label1.SetFontBold(false);
}

void Form1::Command5_Click() {
  ClearSidesOn = ClearSidesOn == kOff ? kOn : kOff;
  Command5.SetCaption(ClearSidesOn == kOn ? "Clear Sides ON" : "Clear Sides Off");
}

}  // namespace mapeditor
