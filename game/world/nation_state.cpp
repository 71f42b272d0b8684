/*
 * Holds the nation and side tables that the game shares, and answers who is allied, at war or
 * bound by a truce. The relation matrices take their size from NationCount, so the nations must be
 * loaded before RedimRelationTables runs. The queries test bounds before each table read, while
 * SetAtWar expects both nations to lie inside AtWar.
 */
#include "game/world/nation_state.h"

#include <utility>

#include "game/world/game_state.h"
#include "game/world/war_and_truce.h"

namespace game {

uint8_t NationCount = 0;
basic::Array<std::string> NationName;
basic::Array<int16_t> NationTileRow;
basic::Array<int16_t> NationMedals;
basic::Array<int16_t> NationSorted;
basic::Array<int16_t> ActiveNationList;
basic::Array<int16_t> NationHome;
int32_t ListBackColor = 0xFFFFFF;
int32_t ListForeColor = 0;

basic::Array<uint8_t> NationSide;
basic::Array<int32_t> Prestige;
basic::Array<int16_t> PoliticalStatus;
basic::Array<int16_t> ResearchPurchases;
basic::Array<float> ResearchSpending;
basic::Array<int16_t> Reserves;
basic::Array<int16_t> AirBudget;
basic::Array<int16_t> NavalBudget;
basic::Array<int16_t> NationAI;
basic::Array<uint8_t> PoliticalAI;
basic::Array<uint8_t> StrategicAI;
basic::Array<uint8_t> TacticalAI;
basic::Array<uint8_t> NationAggrieved;
basic::Array<int32_t> NationRefund;
basic::Array<float> ProductionRate;
basic::Array<int32_t> NationProduction;
basic::Array<int16_t> RailPoints;
basic::Array<int16_t> RailPointsUsed;
basic::Array<int16_t> NationSpareValues;
basic::Array<int16_t> ClassPermission;
basic::Array<int16_t> ResearchLevel;

basic::Array<uint8_t> AtWar;
basic::Array<uint8_t> Allied;
basic::Array<int16_t> NationalMod;
// Sized with the per-nation tables when the nations load, not by RedimRelationTables.
basic::Array<int16_t> TruceTurn;
basic::Array<int16_t> ReparationsTable;

int16_t SideCount = 0;
basic::Array<std::string> SideName;
basic::Array<int16_t> SideIsAI;
basic::Array<uint8_t> SideDeployed;
basic::Array<int32_t> SidePrestige;
basic::Array<uint8_t> PrestigeInterval;
basic::Array<int16_t> PrestigePool;
basic::Array<int16_t> SideObjectiveCount;
basic::Array<uint8_t> MaxCoreUnits;
basic::Array<uint8_t> MaxAuxUnits;
basic::Array<int16_t> AirTransportAvailable;
basic::Array<int16_t> AirTransportInUse;
basic::Array<int16_t> NavalTransportAvailable;
basic::Array<int16_t> NavalTransportInUse;
basic::Array<int16_t> SideAirTransport;
basic::Array<int16_t> SideNavalTransport;

// Only the value 1 counts as allied.
bool IsAllied(int a, int b) { return Allied.InBounds(a, b) && std::as_const(Allied)(a, b) == 1; }
// Equality is tested first, so a nation matches itself whatever Allied holds.
bool NationsAllied(int a, int b) { return a == b || IsAllied(a, b); }
bool IsAtWar(int a, int b) { return AtWar.InBounds(a, b) && std::as_const(AtWar)(a, b) == 1; }

// Reads one direction only; the last turn is included. With last = 12 the truce holds on turn 12
// and is over on turn 13.
bool TruceRunsFrom(int x, int y) {
  if (!TruceTurn.InBounds(x, y)) return false;
  const int last = TruceTurn(x, y);
  return last != 0 && TurnNumber <= last;
}

// A truce may be recorded under either order of the pair, so both cells are tried.
bool TruceBetween(int a, int b) { return TruceRunsFrom(a, b) || TruceRunsFrom(b, a); }

// Returns false and changes nothing when a running truce forbids war; value 0 skips that test, so
// peace can be set at any time.
bool SetAtWar(int a, int b, int value) {
  if (value != 0 && a != b && TruceBetween(a, b)) return false;
  // Both halves are written together to keep the matrix symmetric, since IsAtWar reads just one of
  // them.
  AtWar(a, b) = AtWar(b, a) = static_cast<uint8_t>(value);
  return true;
}

int SideOfNation(int nation) { return NationSide.InBounds(nation) ? NationSide(nation) : 0; }

bool SideIsComputer(int side) { return SideIsAI.InBounds(side) && SideIsAI(side) >= 1; }

void RedimSideTables(int count) {
  SideCount = static_cast<int16_t>(count);
  const basic::Dim s(0, count), f(0, 30);
  SideName.Redim(s);
  SideIsAI.Redim(s);
  SideDeployed.Redim(s);
  SidePrestige.Redim(s);
  PrestigeInterval.Redim(s);
  PrestigePool.Redim(s);
  SideObjectiveCount.Redim(s);
  MaxCoreUnits.Redim(s);
  MaxAuxUnits.Redim(s);
  AirTransportAvailable.Redim(s);
  AirTransportInUse.Redim(s);
  NavalTransportAvailable.Redim(s);
  NavalTransportInUse.Redim(s);
  SideAirTransport.Redim(s, f);
  SideNavalTransport.Redim(s, f);
}

void RedimRelationTables() {
  // Element 0 is kept for "no nation", so each dimension has NationCount + 1 entries.
  const basic::Dim n(0, NationCount);
  NationSide.Redim(n);
  AtWar.Redim(n, n);
  Allied.Redim(n, n);
  NationalMod.Redim(n, n);
}

}  // namespace game
