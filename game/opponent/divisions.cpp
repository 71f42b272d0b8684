// Divisions of the computer nations: artillery and carriers lead, free computer units
// nearby are attached by a gathering pattern, and the links are kept clean. A division
// is nothing but the leader's number in each member's division-leader field.

#include <algorithm>
#include <vector>

#include "game/opponent/ai_searches.h"
#include "game/opponent/turn_internal.h"
#include "game/world/airfields.h"
#include "game/world/hex_geometry.h"
#include "game/world/options_state.h"
#include "game/world/threat_tests.h"
#include "platform/basic/random.h"

namespace game {

int16_t DivisionAttachRadius = 0;

namespace {

using turn::CountedClass;
using turn::MayBuy;
using turn::U;
using turn::W;

// Gathering patterns of FormDivision.
constexpr int kPatternInfantryAndTank = 0;
constexpr int kPatternTanks = 1;
constexpr int kPatternInfantry = 3;
// Has no infantry or tank step of its own: while the division is incomplete it takes supply,
// anti-tank and air cover, then stops before recon, engineer and aircraft.
constexpr int kPatternDefensive = 7;
constexpr int kPatternCarrier = 21;

// The sum of the enemy strength around the hex within 16 columns and rows, kept within
// what a 16-bit threat value holds.
int ThreatAround(int col, int row) {
  // CountForcesNear reports through its arguments; only the enemy strength is used here, the
  // others are there to satisfy the call.
  basic::Array<int32_t> enemy, own;
  int c = col, r = row, enemyCount = 0, enemyStrength = 0, ownCount = 0, ownStrength = 0;
  CountForcesNear(c, r, enemy, own, enemyCount, enemyStrength, ownCount, ownStrength, 16, 0);
  // Strengths of 32767 and above come out equal, so ManageDivisions then orders those leaders by
  // unit number.
  return std::clamp(enemyStrength, 0, 32767);
}

// A unit whose transport row has the artillery class leads like artillery, mounted or not.
bool IsArtilleryLeader(int u) {
  return U(u, UnitField::Class) == kClassArtillery || UnitTransport(u, TransportField::Class) == kClassArtillery;
}

// The order of the tests matters: the defensive and carrier patterns return at once, while the
// posture test at the end overrides what the towing test chose.
int ChoosePattern(int leader) {
  const int cls = U(leader, UnitField::Class);
  if (cls == kClassArtillery && AIPosture == kPostureDefensive) return kPatternDefensive;
  if (cls == kClassCarrier) return kPatternCarrier;
  if (!IsArtilleryLeader(leader)) return kPatternInfantryAndTank;
  const int tanksOrInfantry = MayBuy(kClassTank) > 0 ? kPatternTanks : kPatternInfantry;
  int pattern = tanksOrInfantry;
  if (U(leader, UnitField::MoveMode) == kMoveModeTowed) {
    if (U(leader, UnitField::OrganicTransport) == 0) {
      // A towed gun with no transport, or with one that moves fewer than 4, does not get a pattern
      // made for tanks, as long as the posture is 5 or higher.
      pattern = kPatternInfantryAndTank;
    } else if (UnitTransport(leader, TransportField::MoveRate) < 4) {
      pattern = kPatternInfantryAndTank;
    }
  }
  if (AIPosture < 5) pattern = kPatternTanks;
  return pattern;
}

// What a division holds, its leader not counted. The engineer field is a unit number, 0 for none,
// not a count.
struct Survey {
  int infantry = 0, tanks = 0, engineer = 0;
  bool recon = false, antiTank = false, antiAircraft = false, airDefence = false, fighter = false, bomber = false,
       supply = false;
  int ships[3] = {0, 0, 0};  // submarines, light and heavy capital ships
};

// Counts and cleans in one pass: members that do not belong lose their link while the rest are
// tallied. Members are matched by side, so units of allied computer nations count too.
Survey SurveyMembers(int leader, int division) {
  Survey s;
  const int side = U(leader, UnitField::Side);
  for (int u = 1; u <= UnitCount; ++u) {
    if (u == leader || U(u, UnitField::Side) != side || U(u, UnitField::Strength) <= 0 ||
        U(u, UnitField::MapPresence) < kCarried || turn::At(NationAI, U(u, UnitField::Nation)) <= 0 ||
        U(u, UnitField::DivisionLeader) != division)
      continue;
    // A ship below strength 10 leaves the division and is not counted, so its place can be filled
    // again.
    if (U(u, UnitField::TargetType) == kTargetNaval && U(u, UnitField::Strength) < 10) {
      W(u, UnitField::DivisionLeader) = 0;
      continue;
    }
    const int maxStrength = U(u, UnitField::MaxStrength);
    switch (CountedClass(u)) {
      case kClassInfantry:
        if (maxStrength >= 10) ++s.infantry;
        // Infantry of maximum strength 5 without engineers is released, that of 6 to 9 stays
        // uncounted, and from 10 up it counts. One engineer is kept, the one with the lowest unit
        // number.
        if (maxStrength == 5 && U(u, UnitField::EngineerValue) == 0) {
          W(u, UnitField::DivisionLeader) = 0;
        } else if (U(u, UnitField::EngineerValue) > 0) {
          if (s.engineer == 0) {
            s.engineer = u;
          } else {
            W(u, UnitField::DivisionLeader) = 0;
          }
        }
        break;
      case kClassTank:
        // Tanks with a maximum strength of 5 or less stay members but leave their place open.
        if (maxStrength > 5) ++s.tanks;
        break;
      case kClassRecon: s.recon = true; break;
      case kClassAntiTank: s.antiTank = true; break;
      case kClassAntiAircraft: s.antiAircraft = true; break;
      case kClassAirDefense: s.airDefence = true; break;
      case kClassFighter: s.fighter = true; break;
      case kClassTacticalBomber:
      case kClassLevelBomber: s.bomber = true; break;
      case kClassSupply: s.supply = true; break;
      case kClassSubmarine: ++s.ships[0]; break;
      case kClassLtCapitalShip: ++s.ships[1]; break;
      case kClassHvCapitalShip: ++s.ships[2]; break;
      case kClassAirTransport: W(u, UnitField::DivisionLeader) = 0; break;
      default: break;
    }
  }
  return s;
}

// Attaches the nearest free computer unit of the class within the radius.
bool Attach(int leader, int division, int unitClass, int radius) {
  int found = -1;
  FindNearestAIUnitSameLand(leader, unitClass, found, radius);
  // False tells the calling loops to stop, since the same search repeated would find nothing
  // either.
  if (!IsUnit(found)) return false;
  W(found, UnitField::DivisionLeader) = static_cast<int16_t>(division);
  return true;
}

// Takes no account of the pass radius: the nearest free engineer of the leader's own nation on the
// map joins if it is at most 29 hexes away. Of equally near ones the lower unit number wins.
void AttachEngineer(int leader) {
  const int lc = U(leader, UnitField::Col), lr = U(leader, UnitField::Row);
  int best = 0, bestDistance = 30;
  for (int u = 1; u <= UnitCount; ++u) {
    if (U(u, UnitField::Nation) != U(leader, UnitField::Nation) || U(u, UnitField::EngineerValue) <= 0 ||
        U(u, UnitField::Strength) <= 0 || U(u, UnitField::MapPresence) < kOnMap ||
        U(u, UnitField::DivisionLeader) != 0)
      continue;
    const int d = HexDistance(lc, lr, U(u, UnitField::Col), U(u, UnitField::Row));
    if (d < bestDistance) {
      bestDistance = d;
      best = u;
    }
  }
  if (best > 0) W(best, UnitField::DivisionLeader) = static_cast<int16_t>(leader);
}

// Searches with its own wide radii, 30 for fighters and 60 for bombers, whatever the pass. A
// division that already has a bomber of either kind gets no second.
void AirStep(int leader, int division, const Survey& s) {
  if (AirfieldCount <= 0) return;
  if (MayBuy(kClassFighter) > 0 && !s.fighter) Attach(leader, division, kClassFighter, 30);
  if (s.bomber) return;
  const bool tactical = MayBuy(kClassTacticalBomber) > 0, level = MayBuy(kClassLevelBomber) > 0;
  int cls = -1;
  if (level && !tactical) cls = kClassLevelBomber;
  if (tactical && !level) cls = kClassTacticalBomber;
  // Picks class number 9 or 10 with equal chance: a draw of 0.3 gives 1.6, cut to 1, plus 8 is 9;
  // a draw of 0.7 gives 2.4, cut to 2, and so 10.
  if (tactical && level) cls = static_cast<int>(platform::basic::Rnd() * 2 + 1) + 8;
  if (cls >= 0) Attach(leader, division, cls, 60);
}

}  // namespace

// Expects the leader in CurUnit. It takes one survey, derives what is missing and attaches free
// units class by class; it buys nothing, which is left to BuildUpDivision.
void FormDivision() {
  const int leader = CurUnit;
  if (!IsUnit(leader)) return;
  // A leader without a division founds its own, since members are recognised by this number.
  if (U(leader, UnitField::DivisionLeader) == 0) W(leader, UnitField::DivisionLeader) = static_cast<int16_t>(leader);
  const int division = U(leader, UnitField::DivisionLeader);
  const int pattern = ChoosePattern(leader);
  // A snapshot: units attached below are not added to it, so the loops start from the counts held
  // before this call.
  const Survey s = SurveyMembers(leader, division);
  // What the division has or does not need. Anti-tank is always needed, and air defence
  // wherever the map has an airfield: a nation that cannot buy them still gathers the
  // rest of its division (the engineer among them) instead of counting it complete.
  const bool supplyHeld = s.supply || SupplyRule != 4;
  const bool airDefenceHeld = s.airDefence || AirfieldCount == 0;
  // Recon and anti-aircraft units that the nation may not buy count as held and do not keep the
  // division incomplete.
  const bool reconHeld = s.recon || MayBuy(kClassRecon) <= 0;
  const bool antiAircraftHeld = s.antiAircraft || MayBuy(kClassAntiAircraft) <= 0;
  const bool antiTankHeld = s.antiTank;
  const int radius = DivisionAttachRadius;

  if (pattern == kPatternCarrier) {
    // Ships are sought by the carrier's speed, not the pass radius: a move rate of 6 searches 60
    // hexes.
    const int escortRadius = 10 * U(leader, UnitField::MoveRate);
    const int classes[3] = {kClassSubmarine, kClassLtCapitalShip, kClassHvCapitalShip};
    // These are totals, not additions: a carrier that holds four submarines looks for two more.
    const int wanted[3] = {6, 6, 2};
    for (int k = 0; k < 3; ++k) {
      if (MayBuy(classes[k]) <= 0) continue;
      for (int i = s.ships[k]; i < wanted[k]; ++i)
        if (!Attach(leader, division, classes[k], escortRadius)) break;
    }
    return;
  }
  // A division complete on the ground skips the gathering steps and goes straight to its aircraft.
  const bool completeOnGround =
      airDefenceHeld && antiTankHeld && reconHeld && s.tanks + s.infantry >= 3 && supplyHeld && antiAircraftHeld;
  if (!completeOnGround) {
    if (!supplyHeld) Attach(leader, division, kClassSupply, radius);
    if (!s.antiTank && MayBuy(kClassAntiTank) > 0) Attach(leader, division, kClassAntiTank, radius);
    if (pattern == kPatternInfantryAndTank) {
      for (int i = s.infantry; i < 3; ++i)
        if (!Attach(leader, division, kClassInfantry, radius)) break;
      if (MayBuy(kClassTank) > 0 && s.tanks == 0) Attach(leader, division, kClassTank, radius);
    } else if (pattern == kPatternTanks) {
      if (s.infantry == 0) Attach(leader, division, kClassInfantry, radius);
      // Each tank place still open tries a tank first and falls back on infantry while the survey
      // showed fewer than three; the first place that finds neither ends the loop.
      for (int i = s.tanks; i < 2; ++i) {
        if (Attach(leader, division, kClassTank, radius)) continue;
        if (s.infantry < 3 && Attach(leader, division, kClassInfantry, radius)) continue;
        break;
      }
    } else if (pattern == kPatternInfantry) {
      for (int i = s.infantry; i < 3; ++i)
        if (!Attach(leader, division, kClassInfantry, radius)) break;
    }
    if (!antiAircraftHeld) Attach(leader, division, kClassAntiAircraft, radius);
    if (!s.airDefence && MayBuy(kClassAirDefense) > 0) Attach(leader, division, kClassAirDefense, radius);
    if (pattern == kPatternDefensive) return;
    if (!s.recon && MayBuy(kClassRecon) > 0) Attach(leader, division, kClassRecon, radius);
    if (s.engineer == 0) AttachEngineer(leader);
  }
  AirStep(leader, division, s);
}

// Lists the leaders once, then runs gathering and build-up for each in all six passes. Every
// leader searches at radius 1 before any searches at 2, so the most threatened one cannot draw in
// distant units ahead of leaders standing beside them.
void ManageDivisions() {
  const int16_t savedMode = PurchaseMode;
  struct Leader {
    int unit, threat;
  };
  std::vector<Leader> leaders;
  for (int u = 1; u <= UnitCount; ++u) {
    if (U(u, UnitField::Nation) != CurNation || U(u, UnitField::Strength) <= 0 || !turn::Arrived(u) ||
        U(u, UnitField::MapPresence) < kOnMap)
      continue;
    const int cls = U(u, UnitField::Class);
    // Artillery and carriers lead even if they were members of another division. Other units are
    // listed only if they already lead themselves.
    if (cls == kClassArtillery || cls == kClassCarrier) W(u, UnitField::DivisionLeader) = static_cast<int16_t>(u);
    if (U(u, UnitField::DivisionLeader) == u)
      leaders.push_back({u, ThreatAround(U(u, UnitField::Col), U(u, UnitField::Row))});
  }
  // Most threatened first; of equal threats the higher unit number.
  std::stable_sort(leaders.begin(), leaders.end(), [](const Leader& a, const Leader& b) {
    return a.threat != b.threat ? a.threat > b.threat : a.unit > b.unit;
  });
  for (int pass = 1; pass <= 6; ++pass) {
    DivisionAttachRadius = static_cast<int16_t>(pass);
    for (size_t i = 0; i < leaders.size(); ++i) {
      // The list was made before the passes, so a leader's strength is tested again each time.
      if (U(leaders[i].unit, UnitField::Strength) <= 0) continue;
      CurUnit = static_cast<int16_t>(leaders[i].unit);
      FormDivision();
      // The first leader, the most threatened, buys for best value and the others in the mode
      // found on entry. It is set for each leader because the choice for the first would otherwise
      // carry over to the next.
      if (turn::At(PoliticalStatus, CurNation) > 0) PurchaseMode = i == 0 ? kPurchaseBestValue : savedMode;
      CurUnit = static_cast<int16_t>(leaders[i].unit);
      BuildUpDivision(0);
    }
  }
  DivisionAttachRadius = 0;
  PurchaseMode = savedMode;
}

// The order of the loops matters: unfit leaders lose their link first, then members whose leader
// no longer leads, and only then do the leaders gather, so that freed units can be attached again.
void CheckGroups() {
  turn::Caption("Checking Groups");
  const int side = SideOfNation(CurNation);
  auto counts = [side](int u) {
    return U(u, UnitField::Side) == side && U(u, UnitField::Strength) > 0 &&
           turn::At(NationAI, U(u, UnitField::Nation)) > 0 && U(u, UnitField::MapPresence) >= kOnMap;
  };
  for (int u = 1; u <= UnitCount; ++u) {
    if (!counts(u)) continue;
    if (U(u, UnitField::MaxStrength) == 1 && U(u, UnitField::DivisionLeader) > 0) W(u, UnitField::DivisionLeader) = 0;
    const int cls = CountedClass(u);
    // Only artillery, air defence, carriers and class 20 may lead; another unit that points to
    // itself is cut loose, and the next loop then frees its members.
    if (U(u, UnitField::DivisionLeader) == u && cls != kClassArtillery && cls != kClassAirDefense &&
        cls != kClassCarrier && cls != 20)
      W(u, UnitField::DivisionLeader) = 0;
  }
  for (int u = 1; u <= UnitCount; ++u) {
    if (!counts(u)) continue;
    const int l = U(u, UnitField::DivisionLeader);
    if (l <= 0) continue;
    // A leader must exist, point to itself, be on the member's side and have strength. A valid
    // leader passes this test for its own link.
    if (!IsUnit(l) || U(l, UnitField::DivisionLeader) != l || U(l, UnitField::Side) != U(u, UnitField::Side) ||
        U(l, UnitField::Strength) == 0)
      W(u, UnitField::DivisionLeader) = 0;
  }
  // Gathering is for CurNation's leaders alone, while the cleaning above covers the computer units
  // of its whole side.
  auto leads = [](int u) {
    return U(u, UnitField::Nation) == CurNation && U(u, UnitField::DivisionLeader) == u &&
           U(u, UnitField::Strength) > 0 && U(u, UnitField::MapPresence) >= kOnMap;
  };
  // Carriers gather before the other leaders and so have first claim on free ships; the next loop
  // lets them gather once more.
  for (int u = 1; u <= UnitCount; ++u) {
    if (!leads(u) || U(u, UnitField::Class) != kClassCarrier) continue;
    CurUnit = static_cast<int16_t>(u);
    FormDivision();
  }
  for (int u = 1; u <= UnitCount; ++u) {
    if (!leads(u)) continue;
    CurUnit = static_cast<int16_t>(u);
    FormDivision();
  }
  // No unit is current afterwards (rather than a number past the table).
  CurUnit = 0;
}

}  // namespace game
