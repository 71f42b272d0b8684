// Capture of the hex a unit ends its nation's turn on: ownership of the hex and of its
// objective, political status, war for computer nations, the neutral-territory
// question for people, the airfield, the world map and the history log.

#include "game/rules/strategic_rules.h"
#include "game/rules/turn_rules.h"
#include "game/setup/scenario_state.h"
#include "game/view/map_view.h"
#include "game/world/airfields.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/terrain_codes.h"
#include "game/world/unit_state.h"
#include "game/world/world_objectives.h"
#include "platform/files/binary_file.h"
#include "platform/files/paths.h"

namespace game {

namespace files = platform::files;

namespace {

constexpr std::string_view kCaptureSound = "\\sounds\\capture.wav";

// The nation that held the hex when the scenario began: layer 0 of the scenario's
// starting-control file (column fastest). A missing file counts as nobody's; the file
// belongs to the scenario and is never made during play.
int StartingOwner(int col, int row) {
  if (MapFileName.size() <= 3) return 0;
  const std::string path = ScenarioFolder + files::SafeName(MapFileName.substr(0, MapFileName.size() - 3) + "ctl");
  files::BinaryFile f;
  if (!files::Exists(path) || !f.OpenReadOnly(path)) return 0;
  const int64_t pos = static_cast<int64_t>(row) * (MapMaxCol + 1) + col + 1;
  return f.GetByte(pos);
}

bool HumanNationSide(int nation) {
  const int side = SideOfNation(nation);
  return side >= 1 && !SideIsComputer(side);
}

bool AlliedOrSame(int a, int b) { return a == b || IsAllied(a, b); }

void ShowObjectiveHex(int obj) { ShowActionHex(Objectives(obj, ObjectiveField::Col), Objectives(obj, ObjectiveField::Row)); }

// The nation an objective goes to when its liberator's side holds a nation of its home.
int ReceivingNation(int obj, int nation) {
  const int home = Objectives(obj, ObjectiveField::HomeNation);
  const int side = SideOfNation(nation);
  for (int n = 1; n <= NationCount; ++n)
    if (side != 0 && NationSide(n) == side && NationHome.InBounds(n) && NationHome(n) == home) return n;
  return home;
}

void ChangeStatus(int nation, int by) {
  if (PoliticalStatus.InBounds(nation)) PoliticalStatus(nation) = static_cast<int16_t>(PoliticalStatus(nation) + by);
}

}  // namespace

void CaptureObjectiveHex(int16_t u) {
  if (u < 1 || u > UnitCount) return;
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  if (!OnMap(col, row)) return;
  const int start = StartingOwner(col, row);
  const int N = UnitData(u, UnitField::Nation), S = UnitData(u, UnitField::Side);
  // Sea mines laid under the unit change hands with it.
  if (BuildEqp4 > 0 && UnitData(u, UnitField::Equipment) == BuildEqp4)
    WalkStack(UnitData(u, UnitField::NextInStack), [&](int w) {
      if (UnitData(w, UnitField::Equipment) != BuildEqp4) return;
      UnitData(w, UnitField::Nation) = static_cast<int16_t>(N);
      UnitData(w, UnitField::Side) = static_cast<int16_t>(S);
    });
  const int obj = HexOwner(col, row, 1) != 0 ? ObjectiveAtHex(col, row) : 0;
  int P = HexOwner(col, row, 0);
  if (obj > 0 && P != N) {
    ShowActionHex(col, row);
    if (files::Exists(kCaptureSound)) PlaySoundEffect(kCaptureSound);
  }
  if (TruceTurn.InBounds(N, P) && TruceTurn(N, P) > 0 && TruceTurn(N, P) > TurnNumber) return;
  const bool humanLoser = HumanNationSide(P);
  if (humanLoser && obj > 0) ShowObjectiveHex(obj);
  // War and the question are about another nation's land; an unowned hex has none.
  if (P >= 1 && P != N) {
    if (HumanNationSide(N)) {
      if (!IsAtWar(N, P)) {
        int16_t unit = u, owner = static_cast<int16_t>(P);
        NeutralTerritory(unit, owner);
        // An interned unit takes nothing.
        if (UnitData(u, UnitField::Strength) <= 0 || !IsAtWar(N, P)) return;
      }
    } else if (!IsAllied(N, P) && !IsAtWar(N, P)) {
      // A computer's move takes no land of a nation its truce binds it to spare.
      if (TruceBarsWar(N, P)) return;
      if (TruceTurn.InBounds(P, N)) TruceTurn(P, N) = 0;
      int a = N, b = P;
      DeclareWar(a, b);
      ChangeStatus(N, -1);
    }
  }
  if (obj == 0) {
    HexOwner(col, row, 0) = static_cast<uint8_t>(AlliedOrSame(N, start) ? start : N);
  } else {
    const int R = ReceivingNation(obj, N);
    const int w = HexOwner(col, row, 1);
    const int previous = Objectives(obj, ObjectiveField::OwnerNation);
    if (ScenarioType != 0) {
      ChangeStatus(previous, -w);
      ChangeStatus(N, w);
      if (!HistoryLogPath.empty()) LogHexCapture(static_cast<int16_t>(obj), u, static_cast<int16_t>(w));
    }
    const int oc = Objectives(obj, ObjectiveField::Col), orow = Objectives(obj, ObjectiveField::Row);
    if (AlliedOrSame(N, R)) {
      Objectives(obj, ObjectiveField::OwnerNation) = static_cast<int16_t>(R);
      if (OnMap(oc, orow)) HexOwner(oc, orow, 0) = static_cast<uint8_t>(R);
    } else {
      Objectives(obj, ObjectiveField::OwnerNation) = static_cast<int16_t>(N);
      HexOwner(col, row, 0) = static_cast<uint8_t>(N);
      UpdateCaptureTurn(obj);
    }
    Objectives(obj, ObjectiveField::OwnerSide) = static_cast<int16_t>(S);
    Objectives(obj, ObjectiveField::TurnsHeld) = 0;
  }
  if (HexLayers(col, row, 0) == kTerrainAirfield) SetAirfieldOwner(col, row, S);
  if (humanLoser && obj > 0) {
    ShowObjectiveHex(obj);
    RedrawBuffers();
  }
  if (ScenarioType == 2) UpdateWorldOwner(col, row);
}

}  // namespace game
