// The end of a game: each side's result from the objectives it holds and, in a
// campaign, the step to the next scenario with the surviving core units.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/commands/campaign_deployment.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/side_start_view.h"
#include "game/rules/strategic_rules.h"
#include "game/setup/campaign_file.h"
#include "game/setup/game_end.h"
#include "game/setup/options_file.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/scenario_start.h"
#include "game/setup/scenario_state.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/buying.h"
#include "game/world/error_log.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/movement_globals.h"
#include "game/world/nation_state.h"
#include "game/world/side_to_move.h"
#include "game/world/objective_fields.h"
#include "game/world/platform_services.h"
#include "game/world/transport_fields.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"
#include "game/world/war_and_truce.h"
#include "game/world/work_files.h"
#include "platform/files/errors.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"

namespace game {

namespace files = platform::files;

int16_t EmailGame = 0;

namespace {

constexpr int kTransportFields = 30;
// Hex features (HexOwner layer 1) of the objectives that decide a game.
constexpr int kFeaturePrimaryObjective = 2;

int Feature(int objective) {
  const int col = Objectives(objective, ObjectiveField::Col);
  const int row = Objectives(objective, ObjectiveField::Row);
  return HexOwner.InBounds(col, row, 1) ? HexOwner(col, row, 1) : 0;
}

enum class CampaignEntry { Found, Missing, NoFile };

// Reads the current scenario's entry. A missing file is reported; a file that has no
// complete entry for the scenario ends the campaign with that scenario.
CampaignEntry ReadCampaignRecord(CampaignRecord& record) {
  const std::string path = "\\scenario\\" + files::SafeName(CampaignFile);
  files::TextInput in;
  if (!files::Exists(path) || !in.Open(path)) {
    ShowMessageBox(path + " not found.");
    return CampaignEntry::NoFile;
  }
  return FindCampaignRecord(in, ScenarioFile, record) ? CampaignEntry::Found : CampaignEntry::Missing;
}

// A unit carried into the next scenario.
struct KeptUnit {
  std::string name;
  std::vector<int16_t> fields;
  std::vector<int16_t> transport;
  int32_t paid = 0;  // the funds paid into it and not given back
};

KeptUnit PrepareCoreUnit(int u) {
  UnitData(u, UnitField::Col) = 0;
  UnitData(u, UnitField::Row) = 0;
  // A full unit, but never above its own maximum (a half-size unit holds 5).
  const int maxStrength = UnitData(u, UnitField::MaxStrength);
  UnitData(u, UnitField::Strength) =
      static_cast<int16_t>(maxStrength >= 1 && maxStrength < 10 ? maxStrength : 10);
  UnitData(u, UnitField::EntryTurn) = -1;
  const int cls = UnitData(u, UnitField::Class);
  if (cls == kClassAirTransport || cls == kClassNavalTransport) ApplyEquipmentToUnit(u, UnitData(u, UnitField::Equipment));
  if (UnitData(u, UnitField::Mounted) == 1) {
    UnitData(u, UnitField::Mounted) = 0;
    if (UnitData(u, UnitField::OrganicTransport) > 0) {
      // The unit holds its own record again: fields 31 to 60 against the transport's 1 to 30.
      for (int k = 1; k <= kTransportFields; ++k) std::swap(UnitData(u, 30 + k), UnitTransport(u, k));
    }
  }
  UnitData(u, UnitField::Fuel) = static_cast<int16_t>(
      std::max<int>(UnitData(u, UnitField::MaxFuel), UnitTransport(u, TransportField::MaxFuel)));
  UnitData(u, UnitField::Ammo) = UnitData(u, UnitField::MaxAmmo);
  UnitData(u, UnitField::Moved) = 0;
  UnitData(u, UnitField::Fired) = 0;
  // The unit goes on alone, waiting to be deployed or placed in the next scenario: a
  // passenger leaves its transport, a transport its passenger (the rows they name are the
  // old table's), and a unit not yet arrived or off the map aboard is no longer so.
  UnitData(u, UnitField::MapPresence) = kWaitingForDeployment;
  UnitData(u, UnitField::CarriedBy) = 0;
  // Nothing of the old game's turn stays with it: its stack link, division and goal name
  // rows and hexes of the old tables.
  for (UnitField f : {UnitField::NextInStack, UnitField::DivisionLeader, UnitField::TargetObjective,
                      UnitField::MovesUsed, UnitField::Entrenchment, UnitField::Suppressed, UnitField::Orders})
    UnitData(u, f) = 0;
  UnitData(u, UnitField::SupplyState) = kSupplied;
  if (cls == kClassAirTransport || cls == kClassNavalTransport) UnitData(u, UnitField::Passenger) = 0;
  KeptUnit k;
  k.name = ReadUnitName(u);
  for (int f = 0; f <= UnitFieldMax; ++f) k.fields.push_back(UnitData(u, f));
  for (int f = 0; f <= kTransportFields; ++f) k.transport.push_back(UnitTransport(u, f));
  k.paid = PaidIntoUnit(u);
  return k;
}

bool Alive(int u) { return UnitData(u, UnitField::Strength) > 0; }

// An entry turn no game reaches: a unit that holds it is not due.
constexpr int16_t kNotYetDue = 32767;

// Who controls a nation, as the AI options window sets it: the nation's computer flag
// and its political, strategic and tactical levels, with the side it was set for.
struct NationControl {
  std::string name;
  int side = 0;
  int16_t ai = 0;
  uint8_t political = 0, strategic = 0, tactical = 0;
};

std::vector<NationControl> KeepNationControl() {
  std::vector<NationControl> kept;
  for (int n = 1; n <= NationCount; ++n) {
    NationControl c;
    c.name = NationName.InBounds(n) ? NationName(n) : std::string();
    c.side = NationSide.InBounds(n) ? NationSide(n) : 0;
    c.ai = NationAI.InBounds(n) ? NationAI(n) : 0;
    c.political = PoliticalAI.InBounds(n) ? PoliticalAI(n) : 0;
    c.strategic = StrategicAI.InBounds(n) ? StrategicAI(n) : 0;
    c.tactical = TacticalAI.InBounds(n) ? TacticalAI(n) : 0;
    kept.push_back(c);
  }
  return kept;
}

// The next scenario's nations are controlled as they were: a nation that was in play on
// the same side keeps its flag and levels; any other nation is wholly its side's (the
// computer's when the side is the computer's or the nation has no side, else people's),
// as the side's choice in the AI options window makes it. Without this the scenario's
// opening defaults (every level human) would hand the computer's nations to people.
void RestoreNationControl(const std::vector<NationControl>& kept) {
  for (int n = 1; n <= NationCount; ++n) {
    if (!NationAI.InBounds(n) || !PoliticalAI.InBounds(n) || !StrategicAI.InBounds(n) ||
        !TacticalAI.InBounds(n))
      continue;
    const int side = NationSide.InBounds(n) ? NationSide(n) : 0;
    const NationControl* same = nullptr;
    for (const NationControl& c : kept)
      if (c.name == NationName(n) && c.side == side && side > 0) same = &c;
    if (same != nullptr) {
      NationAI(n) = same->ai;
      PoliticalAI(n) = same->political;
      StrategicAI(n) = same->strategic;
      TacticalAI(n) = same->tactical;
      continue;
    }
    const bool computer = side <= 0 || (SideIsAI.InBounds(side) && SideIsAI(side) != 0);
    const uint8_t level = computer ? 1 : 0;
    NationAI(n) = level;
    PoliticalAI(n) = StrategicAI(n) = TacticalAI(n) = level;
  }
}

// Whether a kept unit may take the place of unit u of the new scenario: u stands on the
// map in a stack of the kept unit's layer, carries nothing, and its hex's terrain takes
// the kept unit (a land unit never takes the place of a ship or of an aircraft over the
// sea).
bool KeptUnitMayTakePlaceOf(const KeptUnit& kept, int u) {
  const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
  if (UnitData(u, UnitField::MapPresence) < kOnMap || UnitData(u, UnitField::EntryTurn) > TurnNumber) return false;
  if (!OnMap(col, row) || !MapHexInPlay(col, row)) return false;
  if (UnitData(u, UnitField::StackLayer) != kept.fields[static_cast<size_t>(UnitField::StackLayer)]) return false;
  for (int v = 1; v <= UnitCount; ++v)
    if (Alive(v) && UnitData(v, UnitField::CarriedBy) == u && UnitData(v, UnitField::MapPresence) < kOnMap)
      return false;
  return MoveModeMayBePlacedOn(kept.fields[static_cast<size_t>(UnitField::MoveMode)], col, row);
}

// The unit of the new scenario of the side that a kept unit replaces, 0 when none may.
int UnitToReplace(int side, const KeptUnit& kept) {
  const int nation = kept.fields[static_cast<size_t>(UnitField::Nation)];
  const int cls = kept.fields[static_cast<size_t>(UnitField::Class)];
  for (int test = 0; test < 4; ++test)
    for (int u = 1; u <= UnitCount; ++u) {
      if (!Alive(u) || UnitData(u, UnitField::Side) != side || !KeptUnitMayTakePlaceOf(kept, u)) continue;
      const bool sameNation = UnitData(u, UnitField::Nation) == nation;
      const bool sameClass = UnitData(u, UnitField::Class) == cls;
      if ((test == 0 && sameNation && sameClass) || (test == 1 && sameNation) || (test == 2 && sameClass) || test == 3)
        return u;
    }
  return 0;
}

// The side of the next scenario that a unit carried for side s of the last one is carried
// for: an alliance side keeps its number; a nation's own side (the sides after the
// alliance sides) is the same nation's own side there. 0 when the next scenario has no
// such side.
int SideInNextScenario(int s, int lastAllianceSides) {
  const int allianceSides = SideCount - NationCount;
  const int t =
      s <= lastAllianceSides ? (s <= allianceSides ? s : 0) : s - lastAllianceSides + allianceSides;
  return t >= 1 && t <= SideCount ? t : 0;
}

// A nation the next scenario does not field joins side t as its order of battle would
// have placed it there: allied with the side's nations, and at war with every nation the
// side is at war with (with politics off, with every nation of another side, as the
// opening sets the sides at war).
void JoinSideForTheCampaign(int n, int t) {
  NationSide(n) = static_cast<uint8_t>(t);
  Allied(n, n) = 1;
  for (int m = 1; m <= NationCount; ++m) {
    if (m == n || NationSide(m) == 0) continue;
    if (NationSide(m) == t) {
      Allied(n, m) = Allied(m, n) = 1;
      SetAtWar(n, m, 0);
      for (int j = 1; j <= NationCount; ++j)
        if (j != n && NationSide(j) != t && AtWar(m, j) == 1) SetAtWar(n, j, 1);
    } else if (PoliticsOn == 0) {
      SetAtWar(n, m, 1);
    }
  }
}

// The kept units of each side of the last scenario, by the side of the next one they are
// carried for. A unit stays its side's: its nation is of that side there, or, when the
// next scenario does not field the nation, the nation joins the side. A unit the next
// scenario cannot take (it has no such side, the unit's nation fights for another side
// there, or neither the side nor the nation holds a hex of the map or has a unit on it,
// where the unit could be deployed) leaves the campaign; its name and why are added to
// `leaving`.
std::vector<std::vector<KeptUnit>> CarryIntoNextScenario(std::vector<std::vector<KeptUnit>>& kept,
                                                         int lastAllianceSides,
                                                         std::vector<std::string>& leaving) {
  std::vector<std::vector<KeptUnit>> carried(static_cast<size_t>(SideCount) + 1);
  // The sides and nations that hold ground on the new map.
  std::vector<bool> sideHolds(static_cast<size_t>(SideCount) + 1, false),
      nationHolds(static_cast<size_t>(NationCount) + 1, false);
  for (int c = 0; c <= MapMaxCol; ++c)
    for (int r = 0; r <= MapMaxRow; ++r) {
      const int owner = HexOwner(c, r, 0);
      if (owner < 1 || owner > NationCount || !MapHexInPlay(c, r)) continue;
      nationHolds[static_cast<size_t>(owner)] = true;
      if (NationSide.InBounds(owner) && NationSide(owner) <= SideCount)
        sideHolds[NationSide(owner)] = true;
    }
  // A side with units on the map has room where they stand (a kept unit may take the place
  // of one of them).
  for (int u = 1; u <= UnitCount; ++u) {
    const int side = UnitData(u, UnitField::Side);
    if (Alive(u) && side >= 1 && side <= SideCount && UnitData(u, UnitField::MapPresence) >= kOnMap)
      sideHolds[static_cast<size_t>(side)] = true;
  }
  for (size_t s = 1; s < kept.size(); ++s)
    for (KeptUnit& k : kept[s]) {
      const int n = k.fields[static_cast<size_t>(UnitField::Nation)];
      const int t = SideInNextScenario(static_cast<int>(s), lastAllianceSides);
      const std::string nation = NationName.InBounds(n) && !NationName(n).empty()
                                     ? NationName(n)
                                     : "nation " + std::to_string(n);
      std::string name = k.name;
      while (!name.empty() && name.back() == ' ') name.pop_back();
      const std::string unit = name + " (" + nation + "): ";
      if (t == 0 || !NationSide.InBounds(n)) {
        leaving.push_back(unit + "the scenario has no side for it");
        continue;
      }
      if (NationSide(n) == 0 || NationSide(n) == t) {
        if (!sideHolds[static_cast<size_t>(t)] && !nationHolds[static_cast<size_t>(n)]) {
          leaving.push_back(unit + "its side holds no ground here");
          continue;
        }
      }
      if (NationSide(n) == 0) JoinSideForTheCampaign(n, t);
      if (NationSide(n) != t) {
        const int other = NationSide(n);
        leaving.push_back(
            unit + nation + " fights for " +
            (SideName.InBounds(other) ? SideName(other) : "side " + std::to_string(other)) +
            " here");
        continue;
      }
      k.fields[static_cast<size_t>(UnitField::Side)] = static_cast<int16_t>(t);
      carried[static_cast<size_t>(t)].push_back(std::move(k));
    }
  return carried;
}

void SingleGameResults();

void CampaignStep() {
  CampaignRecord record;
  switch (ReadCampaignRecord(record)) {
    case CampaignEntry::Found: break;
    case CampaignEntry::NoFile: return;
    case CampaignEntry::Missing:
      // The campaign's last scenario: the game ends as a single scenario does.
      SingleGameResults();
      return;
  }
  int16_t result = 0, firstResult = 0;
  for (CurSide = 1; CurSide <= SideCount; ++CurSide) {
    if (SideIsAI(CurSide) != 0 && CurSide != 1) continue;
    WhatVictory(result, static_cast<int16_t>(record.turnLimit));
    if (CurSide == 1) firstResult = result;
    if (result >= 1 && result <= 3)
      SidePrestige(CurSide) = static_cast<int32_t>(std::clamp(std::nearbyint(SidePrestige(CurSide) + record.prestige[result - 1]),
                                                             -2147483648.0, 2147483647.0));
  }
  SetSideToMove(1);
  if (firstResult < 1 || firstResult > 3) return;
  const std::string next = record.next[firstResult - 1];
  if (firstResult == 3 && next == "LOSS") return;  // the campaign is lost
  ScenarioFile = next + ".scn";

  for (; TurnNumber <= ScenarioTurns; ++TurnNumber) {
    ProductionPhase();
    for (int i = 1; i <= ObjectiveCount; ++i) ++Objectives(i, ObjectiveField::TurnsHeld);
  }
  std::vector<std::vector<KeptUnit>> kept(static_cast<size_t>(SideCount) + 1);
  for (int u = 1; u <= UnitCount; ++u) {
    if (!Alive(u) || UnitData(u, UnitField::Core) != kCoreUnit) continue;
    const int side = UnitData(u, UnitField::Side);
    if (side < 1 || side > SideCount) continue;
    kept[static_cast<size_t>(side)].push_back(PrepareCoreUnit(u));
  }
  std::vector<int16_t> keptAI;
  for (int s = 0; s <= SideCount; ++s) keptAI.push_back(SideIsAI(s));
  std::vector<int32_t> prestige;
  for (int s = 0; s <= SideCount; ++s) prestige.push_back(SidePrestige(s));
  const int oldSides = SideCount;
  const int lastAllianceSides = SideCount - NationCount;
  // The campaign goes on as one game: who controls each nation, and the history log
  // chosen for it, stay as they were.
  const std::vector<NationControl> control = KeepNationControl();
  const std::string historyLog = HistoryLogPath;

  // The campaign goes on by its own rules, not the installation's options: the options
  // the campaign's saved game holds (the transport, supply and weather rules among them),
  // the half-size units and the computer's experience bonus.
  const GameOptions rules = TakeGameOptions();
  const int16_t campaign = CampaignMode;
  const std::string campaignFile = CampaignFile;
  if (!Start_Scenario(ScenarioFile, &rules)) return;
  CampaignMode = campaign;
  CampaignFile = campaignFile;
  HistoryLogPath = historyLog;
  LoadMapGraphics();
  for (int s = 1; s <= SideCount && s <= oldSides; ++s) {
    SideIsAI(s) = keptAI[static_cast<size_t>(s)];
    if (SideIsAI(s) == 0) SidePrestige(s) = prestige[static_cast<size_t>(s)];
  }
  // Each kept unit stays its side's, or leaves the campaign, said in words below.
  std::vector<std::string> leaving;
  kept = CarryIntoNextScenario(kept, lastAllianceSides, leaving);
  RestoreNationControl(control);
  const bool firstHuman = SideIsAI(1) == 0;
  if (firstHuman && MoveCostMap.IsAllocated()) {
    // Every unit on a deployment hex, whatever its side, makes room for the carried core
    // units.
    for (int u = 1; u <= UnitCount; ++u) {
      const int col = UnitData(u, UnitField::Col), row = UnitData(u, UnitField::Row);
      if (MoveCostMap.InBounds(col, row) && MoveCostMap(col, row) > 0)
        UnitData(u, UnitField::Strength) = 0;
    }
  }
  // A kept unit that takes no unit's place waits for its deployment: its side places it
  // on its deployment hexes (a side the computer plays, at once below).
  std::vector<std::vector<bool>> placed(static_cast<size_t>(SideCount) + 1);
  for (int s = 1; s <= SideCount; ++s) {
    placed[static_cast<size_t>(s)].assign(kept[static_cast<size_t>(s)].size(), false);
    if (s == 1 && firstHuman) continue;
    for (size_t i = 0; i < kept[static_cast<size_t>(s)].size(); ++i) {
      KeptUnit& k = kept[static_cast<size_t>(s)][i];
      const int u = UnitToReplace(s, k);
      if (u == 0) continue;
      UnitData(u, UnitField::Strength) = 0;
      k.fields[static_cast<size_t>(UnitField::Col)] = UnitData(u, UnitField::Col);
      k.fields[static_cast<size_t>(UnitField::Row)] = UnitData(u, UnitField::Row);
      placed[static_cast<size_t>(s)][i] = true;
    }
  }
  // The new unit table: per side its kept core units, then the new scenario's units.
  std::vector<KeptUnit> table;
  std::vector<int> waitingRows;  // the kept units that took no unit's place
  for (int s = 1; s <= SideCount; ++s) {
    for (size_t i = 0; i < kept[static_cast<size_t>(s)].size(); ++i) {
      table.push_back(kept[static_cast<size_t>(s)][i]);
      if (!placed[static_cast<size_t>(s)][i]) waitingRows.push_back(static_cast<int>(table.size()));
    }
    for (int u = 1; u <= UnitCount; ++u) {
      if (!Alive(u) || UnitData(u, UnitField::Side) != s) continue;
      KeptUnit n;
      n.name = ReadUnitName(u);
      for (int f = 0; f <= UnitFieldMax; ++f) n.fields.push_back(UnitData(u, f));
      for (int f = 0; f <= kTransportFields; ++f) n.transport.push_back(UnitTransport(u, f));
      n.paid = PaidIntoUnit(u);
      table.push_back(std::move(n));
    }
  }
  RedimUnitTables(static_cast<int>(table.size()));
  UnitStrengthTile.Redim(platform::basic::Dim(0, 1), platform::basic::Dim(0, UnitCount));
  for (int u = 1; u <= UnitCount; ++u) {
    const KeptUnit& k = table[static_cast<size_t>(u - 1)];
    for (int f = 0; f <= UnitFieldMax && f < static_cast<int>(k.fields.size()); ++f) UnitData(u, f) = k.fields[static_cast<size_t>(f)];
    for (int f = 0; f <= kTransportFields && f < static_cast<int>(k.transport.size()); ++f) UnitTransport(u, f) = k.transport[static_cast<size_t>(f)];
    UnitPaid(u) = k.paid;
    WriteUnitName(u, k.name);
  }
  // The counters' strength figures of the new table, as a load sets them.
  SetUnitStrengthTiles();
  // The hex stacks are rebuilt from the new table.
  if (HexGroundUnit.IsAllocated()) HexGroundUnit.Fill(0);
  if (HexAirUnit.IsAllocated()) HexAirUnit.Fill(0);
  CountCoreAuxUnits();
  // The due units of the computer's sides stand on their hexes; a kept unit without a
  // hex of its own is held back from that (it is not due yet while it is put there).
  for (int u : waitingRows) UnitData(u, UnitField::EntryTurn) = kNotYetDue;
  PlaceDueUnits();
  for (int u : waitingRows) UnitData(u, UnitField::EntryTurn) = -1;
  // A person's side's units due at the start stand on their hexes; those the scenario
  // leaves to its player to place wait for the side's deployment list beside the kept
  // core units.
  for (int u = 1; u <= UnitCount; ++u) {
    const int side = UnitData(u, UnitField::Side);
    if (!SideIsAI.InBounds(side) || SideIsAI(side) != 0 || UnitData(u, UnitField::Core) == kCoreUnit) continue;
    if (!Alive(u) || UnitData(u, UnitField::EntryTurn) > TurnNumber || UnitWaitsForDeployment(u)) continue;
    PutUnitInHex(UnitData(u, UnitField::Col), UnitData(u, UnitField::Row), u);
  }
  // A side the computer plays places its kept units that took no unit's place on its
  // deployment hexes now, the scenario's own units standing.
  for (int s = 1; s <= SideCount; ++s)
    if (SideIsComputer(s)) PlaceWaitingUnitsOnDeploymentHexes(s);
  // The next scenario's turn 0 starts with its first side and that side's acting nation,
  // as the nations' control carried over says who plays them.
  SetSideToMove(1);
  // The window's title and banner name the new scenario, and a first side that a person
  // plays is shown its own start, nothing of the scenario before left in view.
  ShowScenarioTitle();
  ShowSideStart();
  if (!leaving.empty()) {
    std::string text = ScenarioFile + " cannot take these core units, which leave the campaign:";
    for (const std::string& line : leaving) text += "\r" + line;
    ReportGameError(text);
  }
}

// A side takes part when at least one nation belongs to it; the scenario's other
// movement sequences have no result to tell.
bool SideInPlay(int s) {
  for (int n = 1; n <= NationCount; ++n)
    if (NationSide.InBounds(n) && NationSide(n) == s) return true;
  return false;
}

void SingleGameResults() {
  const int16_t side = CurSide;
  for (int s = 1; s <= SideCount; ++s) {
    if (!SideInPlay(s)) continue;
    int counted = 0, held = 0;
    bool lostKey = false;
    for (int i = 1; i <= ObjectiveCount; ++i) {
      const int owner = Objectives(i, ObjectiveField::OwnerSide);
      if (owner <= 0) continue;
      ++counted;
      if (owner == s)
        ++held;
      else if (Feature(i) >= kFeaturePrimaryObjective)
        lostKey = true;
    }
    const char* result = lostKey ? ": Loss" : (held == counted ? ": Major victory" : ": Minor Victory");
    CurSide = static_cast<int16_t>(s);
    ShowMessageWindow(SideName(s) + result, true);
  }
  CurSide = side;
}

}  // namespace

bool FindCampaignRecord(files::TextInput& in, std::string_view scenarioFile, CampaignRecord& record) {
  try {
    if (!in.Eof()) in.ReadItem();
    while (!in.Eof()) {
      CampaignRecord r;
      r.scenario = in.ReadItem();
      bool complete = true;
      for (std::string& n : r.next) {
        if (in.Eof()) complete = false;
        if (complete) n = in.ReadItem();
      }
      double values[4] = {0, 0, 0, 0};
      for (double& v : values) {
        if (in.Eof()) complete = false;
        if (complete) v = in.ReadDouble();
      }
      if (!complete) return false;
      if (!std::isfinite(values[0]) || std::fabs(values[0]) > 32767) values[0] = 0;
      r.turnLimit = static_cast<int>(std::nearbyint(values[0]));
      for (int k = 0; k < 3; ++k) r.prestige[k] = std::isfinite(values[k + 1]) ? values[k + 1] : 0;
      if (r.scenario + ".scn" == scenarioFile) {
        record = r;
        return true;
      }
    }
  } catch (const files::FileFormatError&) {
  }
  return false;
}

int16_t WhatVictory(int16_t& result, int16_t limit) {
  const int s = CurSide;
  int primaries = 0, held = 0, latest = 0;
  for (int i = 1; i <= ObjectiveCount; ++i) {
    if (Feature(i) != kFeaturePrimaryObjective) continue;
    ++primaries;
    if (Objectives(i, ObjectiveField::OwnerSide) != s) continue;
    ++held;
    latest = std::max(latest, TurnNumber - Objectives(i, ObjectiveField::TurnsHeld));
  }
  result = held < primaries ? 3 : (latest > limit ? 2 : 1);
  static const char* const kTexts[4] = {"", " Major Victory", " Minor Victory", " Loss"};
  ShowMessageWindow(SideName(s) + "\r" + kTexts[result], true);
  return result;
}

void VictoryStep() {
  if (CampaignMode == -1)
    CampaignStep();
  else
    SingleGameResults();
}

}  // namespace game
