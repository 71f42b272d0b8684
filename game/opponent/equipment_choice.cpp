// Which entry of the nation's purchase list the computer opponent buys for a class: the
// best-value score, the cheapest entries, the five candidate builders that buy through
// the purchase step, the garrison choice and the dry-run price.

#include <cmath>

#include "game/commands/question_window.h"
#include "game/opponent/funds_in_use.h"
#include "game/opponent/opponent.h"
#include "game/opponent/air_naval_phases.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/computer_turn.h"
#include "game/opponent/ground_phases.h"
#include "game/opponent/move_decisions.h"
#include "game/opponent/unit_decisions.h"
#include "game/opponent/purchase_support.h"
#include "game/opponent/purchases.h"
#include "game/screens/purchase_state.h"
#include "game/world/buying.h"
#include "game/world/engine.h"
#include "game/world/equipment_records.h"
#include "game/world/map_state.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"

namespace game {

using namespace purchase;
namespace basic = platform::basic;

namespace {

int Cls(int e) {
  return Entry(EquipmentField::Class, e);
}
int Cost(int e) {
  return Entry(EquipmentField::Cost, e);
}
int Mode(int e) {
  return Entry(EquipmentField::MoveMode, e);
}
int Move(int e) {
  return Entry(EquipmentField::MoveRate, e);
}

// 0 marks a move mode whose units may be given an organic ground transport.
int MoveModeFlag(int mode) {
  return MoveModeUsesFuel.InBounds(mode) ? MoveModeUsesFuel(mode) : 1;
}

void ClearChoice() {
  ChosenPurchase.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
  ChosenTransport.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
}

// Starts a builder: PurchaseClass and the cleared choice. False when the computer does
// not buy for CurNation.
bool BeginBuilder(int cls) {
  if (!StrategicComputer()) return false;
  PurchaseClass = Wrap16(cls);
  ClearChoice();
  return true;
}

// The purchase step for the entry and an optional transport entry (0 none); false when
// the funds did not cover the price it charges, and nothing was bought.
bool Buy(int entry, int transport) {
  SelectPurchaseType(entry);
  if (transport > 0) SelectPurchaseTransport(transport);
  return BuyChosenUnit();
}

// The price the purchase step charges for the entry alone, by the sizes it would give
// it now.
int ChargedPrice(int entry) {
  ChosenTransport.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
  SelectPurchaseType(entry);
  return ChosenUnitPrice();
}

// The best-value score of an entry: attack, defence and speed per point of cost.
// Products and quotients are 16-bit operations, the sum and the rest floating point.
float ValueScore(int e, int cls) {
  const int move2 = Wrap16(2 * Move(e));
  int base;
  if (cls == kClassAirDefense) {
    base = Wrap16(3 * Entry(EquipmentField::AirAttack, e)) +
           Entry(EquipmentField::GroundDefence, e) + move2;
  } else if (cls == kClassFighter) {
    base = Wrap16(3 * Entry(EquipmentField::AirAttack, e)) + Entry(EquipmentField::AirDefence, e) +
           (NavalAirRules == 0 ? move2 : Entry(EquipmentField::MaxFuel, e) / 10);
  } else {
    base = Entry(EquipmentField::SoftAttack, e) + Entry(EquipmentField::HardAttack, e) +
           Entry(EquipmentField::GroundDefence, e) + move2;
  }
  double s = static_cast<double>(base) + Wrap16(5 * Entry(EquipmentField::Initiative, e)) +
             Wrap16(3 * Entry(EquipmentField::SpottingRange, e)) +
             Entry(EquipmentField::MaxAmmo, e) / 3;
  const int range = Entry(EquipmentField::WeaponRange, e);
  if (range > 0) s *= range;
  // A list entry without a price has no value per point: it never wins.
  if (Cost(e) <= 0) return 0.0f;
  s /= Cost(e);
  if (AIPosture < 4 && cls == kClassArtillery && Move(e) == 0) s = 1.0;
  return static_cast<float>(s);
}

}  // namespace

void BestEquipmentForClass(int16_t& index, int cls, int16_t& equipment, int16_t& highestMove,
                           int16_t& cost) {
  highestMove = 0;
  LastAnswer = -1;
  if (!Listed(cls)) {
    index = 0;
    return;
  }
  float best = 0.0f;
  int bestEntry = 0;
  for (int e = 1; e <= EquipAvailCount; ++e) {
    if (Cls(e) != cls || Mode(e) == kMoveModeRail) continue;
    if (Move(e) > highestMove) highestMove = Wrap16(Move(e));
    const float s = ValueScore(e, cls);
    if (s > best) {
      best = s;
      bestEntry = e;
    }
  }
  index = Wrap16(bestEntry);
  equipment = Wrap16(EntryEquipment(bestEntry));
  cost = Wrap16(Cost(bestEntry));
  const double rounded = std::nearbyint(static_cast<double>(best));
  LastAnswer = bestEntry == 0 ? 0 : Wrap16(rounded > 32767 ? 32767 : static_cast<int32_t>(rounded));
  NewsKind = 0;
}

void CheapestAllowedEquipment(int cls, int16_t& index, int16_t& cost) {
  cost = 0;
  if (!Listed(cls)) return;
  int lowest = 0;
  for (int e = 1; e <= EquipAvailCount; ++e) {
    if (Cls(e) != cls) continue;
    if (lowest == 0 || Cost(e) <= lowest) {
      lowest = Cost(e);
      index = Wrap16(e);
    }
  }
  cost = Wrap16(lowest);
}

void CheapestEquipment(int16_t& index, int cls, int16_t& cost) {
  int lowest = 32000;
  bool taken = false;
  for (int e = 1; e <= EquipAvailCount; ++e) {
    if (Cls(e) != cls || Cost(e) >= lowest) continue;
    lowest = Cost(e);
    index = Wrap16(e);
    taken = true;
  }
  cost = taken ? Wrap16(lowest) : 0;
}

void CandidatesCheapest(int& cls) {
  if (!BeginBuilder(cls) || !Listed(cls)) {
    cls = -1;
    return;
  }
  const int32_t p = Funds();
  int16_t index = 0, cost = 0;
  CheapestEquipment(index, cls, cost);
  if (index == 0 || cost >= p || !Buy(index, 0)) cls = -1;
}

void CandidatesRandomPick(int& cls) {
  if (!BeginBuilder(cls) || !Listed(cls)) {
    cls = -1;
    return;
  }
  const int32_t p = Funds();
  const int k = Roll(Permission(cls));
  int chosen = 0, seen = 0;
  for (int e = 1; e <= EquipAvailCount && chosen == 0; ++e)
    if (Cls(e) == cls && ++seen == k) chosen = e;
  if (chosen == 0 || p < Cost(chosen)) {
    chosen = 0;
    for (int e = 1; e <= EquipAvailCount && chosen == 0; ++e)
      if (Cls(e) == cls && Cost(e) <= p) chosen = e;
  }
  if (chosen == 0) {
    cls = -1;
    return;
  }
  int transport = 0;
  if (TransportChoice == 0 && MoveModeFlag(Mode(chosen)) == 0 && Move(chosen) >= 0 &&
      Listed(kClassGroundTransport)) {
    for (int t = 1; t <= EquipAvailCount; ++t) {
      if (Cls(t) != kClassGroundTransport || Mode(t) == kMoveModeRail) continue;
      if (Cost(t) + Cost(chosen) > p) continue;
      // The first affordable transport decides: it is taken only when it is faster.
      if (Move(t) > Move(chosen)) transport = t;
      break;
    }
  }
  if (!Buy(chosen, transport)) cls = -1;
}

void CandidatesBestValue(int& cls) {
  if (!BeginBuilder(cls)) {
    cls = -1;
    return;
  }
  const int32_t p = Funds();
  int16_t index = 0, equipment = 0, highest = 0, cost = 0;
  BestEquipmentForClass(index, cls, equipment, highest, cost);
  if (index == 0) {
    cls = -1;
    return;
  }
  if (p < cost) {
    int16_t cheap = 0, cheapCost = 0;
    CheapestAllowedEquipment(cls, cheap, cheapCost);
    if (cheap == 0 || p <= cheapCost) {
      cls = -1;
      return;
    }
    index = cheap;
  }
  int transport = 0;
  const int m = Move(index);
  if (MoveModeFlag(Mode(index)) == 0 && m >= 0 && m <= 2) {
    int16_t t = 0, tEquipment = 0, tHighest = 0, tCost = 0;
    BestEquipmentForClass(t, kClassGroundTransport, tEquipment, tHighest, tCost);
    if (t > 0 && Cost(index) + tCost <= p) transport = t;
  }
  cls = Buy(index, transport) ? 1 : -1;
}

void CandidatesEngineer(int& cls) {
  if (!BeginBuilder(cls)) {
    cls = -1;
    return;
  }
  const int32_t p = Funds();
  // The first engineer whose price, as the purchase step charges it (halved only where
  // it makes the engineer a 5 Point Unit), is below the funds.
  int chosen = 0;
  for (int e = 1; e <= EquipAvailCount && chosen == 0; ++e) {
    ReadEquipmentRecord(EntryEquipment(e));
    if (EqpRec(EquipmentField::EngineerValue) <= 0) continue;
    if (ChargedPrice(e) < p) chosen = e;
  }
  if (chosen == 0) {
    ClearChoice();
    cls = -1;
    return;
  }
  cls = Buy(chosen, 0) ? chosen : -1;
}

void CandidatesPlannedEntry(int& entry, int cls) {
  if (!BeginBuilder(cls) || cls < 0 || entry < 1 || entry > EquipAvailCount) {
    entry = -1;
    return;
  }
  const int32_t p = Funds();
  const int full = Cost(entry);
  // The entry's own price as the purchase step charges it: a fighter bought against an
  // air threat, like an engineer, is sized (and its price halved) only under the
  // half-size rule.
  if (p < ChargedPrice(entry)) {
    ClearChoice();
    entry = -1;
    return;
  }
  int transport = 0;
  const int m = Move(entry);
  if (TransportChoice == 0 && MoveModeFlag(Mode(entry)) == 0 && m >= 0 && m <= 3) {
    int lowest = 1000;
    for (int t = 1; t <= EquipAvailCount; ++t) {
      if (Cls(t) != kClassGroundTransport || Mode(t) == kMoveModeRail) continue;
      if (Cost(t) + full < p && Move(t) > m && Cost(t) < lowest) {
        lowest = Cost(t);
        transport = t;
      }
    }
  }
  if (!Buy(entry, transport)) entry = -1;
}

void ChooseGarrisonPurchase(int16_t& index, int16_t& cls, int16_t& equipment, int16_t& cost) {
  PurchaseMode = 0;
  index = cls = equipment = cost = 0;
  int best = 0;
  for (int c : {kClassInfantry, kClassTank, kClassRecon, kClassAntiTank, kClassAntiAircraft}) {
    if (!Listed(c)) continue;
    int16_t i = 0, eq = 0, highest = 0, co = 0;
    BestEquipmentForClass(i, c, eq, highest, co);
    const int r = Roll(6);
    // A class without a scoring entry has nothing to offer a garrison.
    if (i == 0) continue;
    if (LastAnswer > best || (LastAnswer == best && r <= 3)) {
      index = i;
      cls = Wrap16(c);
      equipment = eq;
      cost = co;
      best = LastAnswer;
    }
  }
}

int16_t PurchaseCostByMode(int cls) {
  if (!Prestige.InBounds(CurNation)) return 0;
  // The price is what a purchase takes from a probe's funds, given back afterwards.
  const FundsSetAside probe(CurNation, 10000);
  int value = cls;
  switch (PurchaseMode) {
    case 0:
      CandidatesCheapest(value);
      break;
    case 1:
      CandidatesRandomPick(value);
      break;
    case 2:
      CandidatesBestValue(value);
      break;
    default:
      break;
  }
  return Wrap16(10000 - Prestige(CurNation));
}

}  // namespace game
