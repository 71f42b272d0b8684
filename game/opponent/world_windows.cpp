// The wartime turn in a world of sectors: the body of the turn runs once for every
// window of 3 x 3 sectors that the nation has reason to play, the sector with the most
// enemies among those holding the nation's world objectives first.

#include <algorithm>
#include <functional>

#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/opponent/turn_internal.h"
#include "game/world/world_objectives.h"
#include "game/world/world_sectors.h"

namespace game::turn {

namespace {

constexpr int kOwnObjectives = 0;
constexpr int kEnemyUnits = 3;

// A sector column beyond the last stands for one counted again from column 0, as the
// window load wraps the world round.
int WrapSectorColumn(int col) {
  const int columns = SectorsAcross + 1;
  return ((col % columns) + columns) % columns;
}

}  // namespace

int WalkWorldWindows(const basic::Array<int16_t>& assets, const std::function<void(int, int)>& play) {
  if (SectorsAcross < 0 || SectorsDown < 0) return 0;
  auto count = [&](int c, int r, int k) { return assets.InBounds(c, r, k) ? assets(c, r, k) : 0; };
  basic::Array<uint8_t> done(basic::Dim(0, SectorsAcross), basic::Dim(0, SectorsDown));
  // Every pass marks at least the chosen sector done, so there are never more passes
  // than sectors.
  const int maxPasses = (SectorsAcross + 1) * (SectorsDown + 1);
  int passes = 0;
  for (; passes < maxPasses; ++passes) {
    int chosenCol = -1, chosenRow = -1, best = 0;
    for (int c = 0; c <= SectorsAcross; ++c)
      for (int r = 0; r <= SectorsDown; ++r) {
        if (done(c, r) || count(c, r, kOwnObjectives) <= 0 || count(c, r, kEnemyUnits) < best) continue;
        best = count(c, r, kEnemyUnits);
        chosenCol = c;
        chosenRow = r;
      }
    if (chosenCol < 0) {
      for (int k = 1; k <= WorldObjectiveCount; ++k) {
        if (!WorldObjectives.InBounds(static_cast<int>(kWorldObjOwner), k)) break;
        if (WorldObjectives(kWorldObjOwner, k) != CurNation) continue;
        const int c = WrapSectorColumn(WorldObjectives(kWorldObjSectorCol, k));
        const int r = WorldObjectives(kWorldObjSectorRow, k);
        if (r > SectorsDown) continue;
        if (count(c, r, kEnemyUnits) == 0) done(c, r) = 1;
        if (done(c, r) == 0) {
          chosenCol = c;
          chosenRow = r;
          break;
        }
      }
    }
    if (chosenCol < 0) break;
    // The window with the chosen sector in its middle, brought into the world as the
    // window load does: columns wrap round, the top row stays within 0 to SectorsDown - 2.
    const int middleRow = std::min(chosenRow, SectorsDown - 2);
    const int left = WrapSectorColumn(chosenCol - 1);
    const int top = std::clamp(middleRow - 1, 0, std::max(0, SectorsDown - 2));
    for (int c = left; c <= left + 2; ++c)
      for (int r = top; r <= top + 2; ++r) {
        const int mc = c > SectorsAcross ? c - SectorsAcross - 1 : c;
        const int mr = std::min(r, static_cast<int>(SectorsDown));
        if (done.InBounds(mc, mr)) done(mc, mr) = 1;
      }
    // The chosen sector may lie below the window when it is in the last sector row.
    done(chosenCol, chosenRow) = 1;
    play(left, top);
  }
  return passes;
}

void PlayWorldWindows() {
  CountSectorAssets();
  WalkWorldWindows(SectorAssets, [](int left, int top) {
    SectorCol = static_cast<int16_t>(left);
    SectorRow = static_cast<int16_t>(top);
    AITurnRunning = -1;
    RecordStep("LoadMapSector");
    // A window that cannot be loaded is not played: the loaded one has had its turn.
    if (LoadMapSector()) WartimeBody();
  });
}

}  // namespace game::turn
