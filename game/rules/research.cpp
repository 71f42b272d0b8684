// Research: computer nations put their points into the class they field most, every
// nation rolls once per class it researches, and a success improves one equipment
// value of the class; research spending also raises the production rate a little.

#include <algorithm>
#include <string>
#include <vector>

#include "game/commands/question_window.h"
#include "game/rules/turn_rules.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/random.h"

namespace game {

namespace {

namespace basic = platform::basic;

// Turns research points into better equipment and a higher production rate. ResearchLevel drives
// it: slot 0 of a nation and class holds the points, and the other slots, numbered by equipment
// field, count the improvements won. ResearchRoll first lets computer nations add their spending
// to slot 0, then rolls for each class with points, and last converts the spending into production
// rate and clears it. A won roll passes from RollClass through ImprovedField, which picks the
// slot, to ImprovementText, which words the news.
constexpr int kRollSides = 1000;
// Must match the cases 1 to 14 of ImprovedField, since RollClass draws its type from this range.
constexpr int kImprovementTypes = 14;
// Equipment fields with a text of their own.
constexpr int kFieldMaxFuel = 18;
constexpr int kFieldCost = 22;

// The class number is the index into the table, so the order of the names matters; a number
// outside it gives an empty text.
std::string ClassText(int c) {
  static const char* const kNames[] = {"Infantry",      "Tank Ordnance",        "Optics",          "Anti-Tank",
                                       "Artillery",     "Anti-Aircraft",        "Anti-Aircraft",   "Fortress Tech",
                                       "Fighter Tech",  "Tactical Bomber Tech", "Level Bomber Tech", "Submarine Tech",
                                       "Destroyer Tech", "CA/BB Tech",          "Aircraft Carrier Tech", "Ground Transport",
                                       "Air Transport", "Naval Transport",      "Supply",          "Factory"};
  return c >= 0 && c < static_cast<int>(std::size(kNames)) ? kNames[c] : "";
}

// Has a text for every nonzero field that ImprovedField can return; a new field there needs a case
// here.
std::string FieldText(int k) {
  switch (k) {
    case 2: return "Soft Attack HE/SA";
    case 3: return "Hard Attack HA/AP";
    case 4: return "Air Attack";
    case 5: return "Naval Attack";
    case 6: return "Ground Def";
    case 7: return "Air Def";
    case 8: return "Close Def";
    case 10: return "Bomb Damage";
    case 12: return "Initiative";
    case 13: return "Weapon Range";
    case 14: return "Recon Value";
    case 17: return "Move Rate";
    case kFieldMaxFuel: return "Max Fuel + 10%";
    case kFieldCost: return "Cost - $12";
    default: return "";
  }
}

// Draws 2 or 3, soft or hard attack, with equal chance. Because of the draw, two calls of
// ImprovedField with the same arguments can differ, so the caller keeps the first result.
int EitherAttack() { return static_cast<int>(2 * basic::Rnd() + 1) + 1; }

}  // namespace

// The equipment field that improvement type t improves for class c; 0 where the type
// means nothing for the class (no improvement then).
int ImprovedField(int c, int t) {
  switch (t) {
    case 1: return 2;
    case 2: return 3;
    case 3: return 4;
    case 4:
      if (c >= 0 && c <= 4) return 2;
      if (c == 5 || c == 6) return 3;
      if (c >= 8 && c <= 14) return 5;
      return 0;
    case 5: return 6;
    case 6: return 7;
    case 7:
      if (c == 8 || c == 9 || c == 10 || c == 16) return 7;
      if ((c >= 11 && c <= 14) || c == 17) return 6;
      return 8;
    case 8: return c == 10 ? 10 : EitherAttack();
    case 9: return 12;
    case 10:
      if (c >= 0 && c <= 3) return EitherAttack();
      if (c == 4) return 13;
      if (c == 5 || c == 6 || c == 8) return 4;
      if (c == 9 || c == 10) return 7;
      if (c >= 11 && c <= 13) return 5;
      if (c == 14 || c == 15) return 17;
      if (c == 16) return 18;
      return 0;
    case 11: return 14;
    case 12:
      if (c == 7) return 6;
      if (c == 8 || c == 9 || c == 10 || c == 16) return NavalAirRules > 0 ? 18 : 17;
      return 17;
    case 13: return 22;
    case 14: return 18;
    default: return 0;
  }
}

// The improvement's text with its progress: the first one whole, later ones as a part
// of a full point until they make one.
std::string ImprovementText(int k, int earlier, int needed) {
  if (k == kFieldMaxFuel) return FieldText(k);
  std::string suffix;
  // With needed at 3, the first improvement reads "+1", the second to fifth read "1/3", and the
  // sixth and ninth read "+1" again. The test for a quotient above 1 keeps the third from counting
  // as a full point, as the first was already announced whole.
  if (earlier == 0) {
    suffix = k == kFieldCost ? "" : " +1";
  } else if (needed > 0 && (earlier + 1) % needed == 0 && (earlier + 1) / needed > 1) {
    suffix = " +1";
  } else {
    suffix = " 1/" + basic::Str(needed);
  }
  return FieldText(k) + suffix;
}

namespace {

bool HumanNation(int n) {
  const int side = SideOfNation(n);
  return side >= 1 && !SideIsComputer(side);
}

// A computer nation's points go into the class it fields most beyond its research.
void InvestComputerPoints(int n) {
  CurNation = static_cast<int16_t>(n);
  ClearPurchaseList();
  LoadNationEquipment(0, n);
  std::vector<int> totals(static_cast<std::size_t>(ClassMax) + 1, 0);
  for (int u = 1; u <= UnitCount; ++u) {
    if (UnitData(u, UnitField::Nation) != n || UnitData(u, UnitField::MapPresence) < 0) continue;
    // Fields 31 on describe the form the unit is in: its transport's while it rides.
    const int cls = UnitData(u, UnitField::Class);
    if (cls >= 0 && cls <= ClassMax) ++totals[static_cast<std::size_t>(cls)];
  }
  // Class 0 is left out of the comparison and serves as the fallback when no permitted class has
  // more units than points.
  int chosen = 0, best = 0;
  for (int c = 1; c <= ClassMax; ++c) {
    if (!ResearchLevel.InBounds(n, c, 0) || !ClassPermission.InBounds(n, c) || ClassPermission(n, c) <= 0) continue;
    // 12 units with 5 points score 7 and beat 9 units with 3 points, which score 6. On a tie the
    // lower class number wins.
    const int score = totals[static_cast<std::size_t>(c)] - ResearchLevel(n, c, 0);
    if (score > best) {
      best = score;
      chosen = c;
    }
  }
  if (!ResearchLevel.InBounds(n, chosen, 0)) return;
  const double level = basic::RoundHalfEven(ResearchLevel(n, chosen, 0) + static_cast<double>(ResearchSpending(n)));
  // The clamp keeps the sum within the 16-bit slot.
  ResearchLevel(n, chosen, 0) = static_cast<int16_t>(std::clamp(level, -32768.0, 32767.0));
}

void RollClass(int n, int c) {
  const int level = ResearchLevel(n, c, 0);
  const int roll = static_cast<int>(basic::Rnd() * kRollSides) + 1;
  if (HumanNation(n)) NewsFlash("R/D roll =" + std::to_string(roll) + "\r" + "You needed to roll <=" + basic::Str(level));
  // The roll runs from 1 to 1000, so 25 points succeed 2.5 percent of the time and 1000 points
  // always.
  if (roll > level) return;
  const int t = static_cast<int>(basic::Rnd() * kImprovementTypes) + 1;
  // A zero in the table means this class cannot gain from this type; the successful roll is then
  // spent without effect.
  if (!TechTable.InBounds(c, t) || TechTable(c, t) == 0) return;
  const int k = ImprovedField(c, t);
  if (k == 0 || !ResearchLevel.InBounds(n, c, k)) return;
  const int earlier = ResearchLevel(n, c, k);
  DialogMode = 0;
  NewsFlash(NationName(n) + "\r" + "Improvement in " + ClassText(c) + "\r" + ImprovementText(k, earlier, TechTable(c, t)));
  ResearchLevel(n, c, k) = static_cast<int16_t>(std::min(earlier + 1, 32767));
}

}  // namespace

// The order of the three passes matters: invested points count in the same phase's rolls, and the
// spending is cleared only after both uses.
void ResearchRoll() {
  if (ScenarioType == 2 || !ResearchLevel.IsAllocated()) return;
  for (int n = 1; n <= NationCount; ++n)
    if (NationAI.InBounds(n) && NationAI(n) > 0 && ResearchSpending.InBounds(n) && ResearchSpending(n) > 0) InvestComputerPoints(n);
  for (int n = 1; n <= NationCount; ++n)
    for (int c = 0; c <= ClassMax; ++c)
      if (ResearchLevel.InBounds(n, c, 0) && ResearchLevel(n, c, 0) >= 1) RollClass(n, c);
  for (int n = 1; n <= NationCount; ++n) {
    if (!ResearchSpending.InBounds(n) || !(ResearchSpending(n) > 0)) continue;
    // One round per point of spending, with the cap bounding the loop.
    const double rounds = std::min(basic::RoundHalfEven(ResearchSpending(n)), 32767.0);
    for (int i = 0; i < rounds; ++i) {
      // Each round raises the rate by 0.1 to 0.6 percent, compounding: 10 rounds multiply it by
      // about 1.010 to 1.062.
      const int d = static_cast<int>(basic::Rnd() * 6) + 1;
      if (ProductionRate.InBounds(n)) ProductionRate(n) = static_cast<float>(ProductionRate(n) * (1.0 + d / 1000.0));
    }
    ResearchSpending(n) = 0;
  }
}

}  // namespace game
