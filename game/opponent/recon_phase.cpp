// The recon phase: aircraft fly over hidden enemy ground units that the side's artillery
// could fire at, so that they are spotted before the attacks; ground units mount an
// organic transport that scouts better.

#include "game/commands/orders.h"
#include "game/opponent/ground_phase_support.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_executor.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/purchases.h"
#include "game/opponent/unit_decisions.h"
#include "game/view/map_view.h"
#include "game/world/airfields.h"

namespace game {

using namespace phases;

namespace {

constexpr int kReconPhase = 10;
constexpr int kStartBound = 1000;
constexpr int kTransportSpotting = 14;  // the spotting range in a transport record
constexpr int kSpotterClasses[] = {kClassLevelBomber, kClassTacticalBomber, kClassFighter};

bool Hidden(int t) {
  return F(t, UnitField::Spotted) == kNotSpotted;
}
bool AirUnitAt(int col, int row) {
  return HexAirUnit(col, row) != 0;
}

void SpotHex(int t, int& col, int& row) {
  col = Col(t);
  row = Row(t);
  if (!AirUnitAt(col, row)) return;
  for (int dir = 1; dir <= 6; ++dir) {
    int nc = 0, nr = 0;
    if (Neighbour(Col(t), Row(t), dir, nc, nr) && !AirUnitAt(nc, nr)) {
      col = nc;
      row = nr;
      return;
    }
  }
}

// The spotter is done for the phase: it goes on along its path or takes orders.
void Finish(int spotter) {
  CurUnit = static_cast<int16_t>(spotter);
  MoveSelectedAlongPath();
  CurUnit = static_cast<int16_t>(spotter);
  if (F(spotter, UnitField::Moved) == kNotMoved) AIUnitOrders();
}

int NearestSpotter(int cls, int col, int row) {
  int best = 0, bestDist = kStartBound;
  for (int u = 1; u <= UnitCount; ++u) {
    if (F(u, UnitField::Class) != cls || F(u, UnitField::Side) != CurSide ||
        !ComputerRun(F(u, UnitField::Nation)))
      continue;
    if (F(u, UnitField::Moved) != kNotMoved || !OnTheMap(u)) continue;
    const int s = F(u, UnitField::Strength);
    if (s < 10 && s < F(u, UnitField::MaxStrength)) continue;
    if (AirRangeCheck(col, row, u) != 1) continue;
    const int d = Distance(Col(u), Row(u), col, row);
    if (d < bestDist) {
      bestDist = d;
      best = u;
    }
  }
  return best;
}

}  // namespace

void AIReconPhase() {
  SetPhaseCaption("AI Recon Phase");
  AIPhaseCode = kReconPhase;
  // Whether hidden units are shown to the players is a display option: the computer
  // scouts as it always does and changes nobody's spotting beyond what its flights see.
  int spotter = 0;
  CurUnit = 0;
  for (int a = 1; a <= UnitCount; ++a) {
    if (F(a, UnitField::Class) != kClassArtillery || F(a, UnitField::Side) != CurSide) continue;
    if (F(a, UnitField::MaxStrength) > F(a, UnitField::Strength)) continue;
    for (int t = 1; t <= UnitCount && OnTheMap(a); ++t) {
      if (!Alive(t) || !IsAtWar(F(t, UnitField::Nation), F(a, UnitField::Nation))) continue;
      if (F(t, UnitField::TargetType) >= kTargetAir || !Hidden(t) || !OnTheMap(t)) continue;
      if (UnitDistance(a, t) > F(a, UnitField::WeaponRange) + F(t, UnitField::WeaponRange))
        continue;
      int sc = 0, sr = 0;
      SpotHex(t, sc, sr);
      if (spotter > 0) {
        if (AirRangeCheck(sc, sr, spotter) == 1) {
          if (!AirUnitAt(sc, sr)) MoveAs(spotter, sc, sr);
        } else {
          Finish(spotter);
          spotter = 0;
        }
      }
      if (spotter == 0 && Hidden(t)) {
        for (const int cls : kSpotterClasses) {
          if (AirUnitAt(sc, sr)) break;
          const int s = NearestSpotter(cls, sc, sr);
          if (s == 0) continue;
          spotter = s;
          MoveAs(s, sc, sr);
          if (!Hidden(t)) break;
        }
      }
      CurUnit = static_cast<int16_t>(spotter);
    }
  }
  if (spotter > 0) {
    const int16_t savedNation = CurNation;
    CurNation = F(spotter, UnitField::Nation);
    Finish(spotter);
    CurNation = savedNation;
  }

  for (int u = 1; u <= UnitCount; ++u) {
    if (F(u, UnitField::Side) != CurSide || F(u, UnitField::OrganicTransport) <= 0) continue;
    if (F(u, UnitField::Moved) != kNotMoved || !Alive(u) || !ComputerRun(F(u, UnitField::Nation)) ||
        !OnTheMap(u))
      continue;
    if (!UnitTransport.InBounds(u, kTransportSpotting)) continue;
    if (F(u, UnitField::SpottingRange) < UnitTransport(u, kTransportSpotting)) {
      int16_t unit = static_cast<int16_t>(u);
      MountDismount(unit);
    }
  }
  AIPhaseCode = 0;
}

}  // namespace game
