// Spotting around one unit after a move, a mount, an unloading or a placement: the
// hexes within its recon range become seen, the enemy units there are stamped with the
// spot stamp of the move and their zones of control are entered. A new sighting
// blocks the undo of the move.

#include <algorithm>

#include "game/commands/order_display.h"
#include "game/commands/orders.h"
#include "game/opponent/opponent.h"
#include "game/view/map_view.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/platform_services.h"
#include "game/world/spotting.h"
#include "game/world/unit_state.h"
#include "game/world/zones_of_control.h"
#include "platform/basic/random.h"

namespace game {

namespace {

bool AtWarWithTop(int first) { return first > 0 && IsAtWar(CurNation, UnitData(first, UnitField::Nation)); }

// The air stack of a hex: the zone of control of its top unit, and the stamp on every
// unit not spotted yet (which counts as a revelation).
void SpotAirStack(int col, int row, int16_t stamp, bool& revealed) {
  const int first = HexAirUnit(col, row);
  if (!AtWarWithTop(first)) return;
  MarkUnitZOC(UnitData(first, UnitField::StackLayer), col, row, first);
  WalkStack(first, [&](int w) {
    if (UnitData(w, UnitField::Spotted) == 0) {
      revealed = true;
      UnitData(w, UnitField::Spotted) = stamp;
    }
  });
}

}  // namespace

void UnitRecon(int layer, int unit) {
  if (unit < 1 || unit > UnitCount) return;
  DrawIntoMapBuffer();
  SpottedCount = 0;
  bool revealed = false;
  const int x = UnitData(unit, UnitField::Col), y = UnitData(unit, UnitField::Row);
  if (!OnMap(x, y) || !SpotMap.InBounds(1, x, y)) return;

  if (SpotMap(1, x, y) != 1) {
    SpotMap(1, x, y) = 1;
    const int16_t stamp = SpotStamp != 0 ? SpotStamp : SpotMap(layer, x, y);
    SpotAirStack(x, y, stamp, revealed);
    const int first = HexGroundUnit(x, y);
    if (AtWarWithTop(first)) {
      WalkStack(first, [&](int w) {
        if (UnitData(w, UnitField::Spotted) >= 1) return;
        if (UnitData(w, UnitField::Spotted) == 0) revealed = true;
        UnitData(w, UnitField::Spotted) = stamp;
        if (DebugLevel == 13 && UnitData(w, UnitField::Spotted) < 1) {
          ShowMessageBox("Check Unit Recon");
          ShowMessageBox("check unit recon");
        }
        if (UnitData(w, UnitField::Spotted) > 0) MarkUnitZOC(UnitData(w, UnitField::StackLayer), x, y, w);
      });
    }
  }

  const int range = UnitData(unit, UnitField::SpottingRange);
  const bool human = !SideIsComputer(CurSide);
  // Rings beyond the map's reach pass no hex of it, whatever range the unit holds.
  const int rings = RingsReachingMap(x, y, range);
  for (int r = 1; r <= rings; ++r) {
    WalkRing(x, y, r, [&](int c, int rw) {
      if (!OnMap(c, rw)) return;
      const uint8_t seen = SpotMap(layer, c, rw);
      if (seen == 1 && r != 1) return;
      SpottedCount = -1;
      if (AIPhaseCode == 1 || range < 7 || r < 3) {
        SpotMap(layer, c, rw) = 1;
      } else if (seen == 0) {
        SpotMap(layer, c, rw) = 2;
      }
      const int16_t stamp = SpotStamp != 0 ? SpotStamp : SpotMap(layer, c, rw);
      SpotAirStack(c, rw, stamp, revealed);
      const int first = HexGroundUnit(c, rw);
      if (AtWarWithTop(first)) {
        WalkStack(first, [&](int w) {
          if (UnitData(w, UnitField::Spotted) >= 1) return;
          int roll = 6;
          if (r >= 2 && UnitData(w, UnitField::Class) == kClassSubmarine) {
            roll = platform::basic::Roll(6);
            // A move whose sighting was rolled is not given back, whatever the roll
            // showed: moving again must not roll again.
            UndoBlocked = stamp;
          }
          if (roll < 4) {
            UnitData(w, UnitField::Spotted) = -1;
          } else {
            if (UnitData(w, UnitField::Spotted) == 0) revealed = true;
            UnitData(w, UnitField::Spotted) = stamp;
          }
          if (UnitData(w, UnitField::Spotted) > 0) MarkUnitZOC(UnitData(w, UnitField::StackLayer), c, rw, w);
        });
      }
      if (revealed) {
        if (human) Print_hex(c, rw, 0);
        UndoBlocked = stamp;
        revealed = false;
      }
    });
  }
}

}  // namespace game
