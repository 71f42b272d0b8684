/*
 * Builds the list of unit types that CurNation may buy from the .eqs list files. ClearPurchaseList
 * empties the list, LoadNationEquipment in mode 0 appends the nation's own types and records its
 * class counts in OwnClassEntries, and only then can BuildPurchaseLists judge which allied and
 * captured types to append. For each number in a list file the record is read into the shared
 * EqpRec, its price is adjusted there, and AddEntry copies it with research bonuses into
 * EquipAvail. The date globals are shifted during a load and restored at its end.
 */
#include "game/world/purchase_lists.h"

#include <algorithm>
#include <vector>

#include "game/screens/screens.h"
#include "game/setup/equipment_file_build.h"
#include "game/view/map_view.h"
#include "game/world/engine.h"
#include "game/world/equipment_records.h"
#include "game/world/error_log.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/rule_tables.h"
#include "game/world/unit_state.h"
#include "platform/basic/numbers.h"
#include "platform/basic/strings.h"
#include "platform/files/errors.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"

namespace game {

namespace basic = platform::basic;
namespace files = platform::files;

// Entry 0 is a placeholder; real entries start at 1, so an empty list still has valid bounds.
basic::Array<int16_t> EquipAvail(basic::Dim(0, FieldNumber(PurchaseColumn::Last)), basic::Dim(0, 0));
basic::Array<std::string> EquipAvailName(basic::Dim(0, 0));
int16_t EquipAvailCount = 0;
basic::Array<int16_t> OwnClassEntries;
basic::Array<int16_t> OfferedLists;

int16_t GenericEqp1 = 0;
int16_t GenericEqp2 = 0;
int16_t UprisingEqp = 0;
int16_t GenericEqp4 = 0;
int16_t BridgeEqp = 0;
int16_t BuildEqp2 = 0;
int16_t BuildEqp3 = 0;
int16_t BuildEqp4 = 0;
int16_t GenericEqp9 = 0;
int16_t GenericIcon = 0;

namespace {

// Research column of each equipment field (0: no research bonus).
int ResearchColumn(int field) {
  // The result is a column of TechTable. AddEntry treats 13 (cost) and 14 (fuel) by rules of their
  // own, so these two numbers must match the tests there.
  switch (static_cast<EquipmentField>(field)) {
    case EquipmentField::SoftAttack: return 1;
    case EquipmentField::HardAttack: return 2;
    case EquipmentField::AirAttack: return 3;
    case EquipmentField::NavalAttack: return 4;
    case EquipmentField::GroundDefence: return 5;
    case EquipmentField::AirDefence: return 6;
    case EquipmentField::CloseDefence: return 7;
    case EquipmentField::BombLoad: return 8;
    case EquipmentField::Initiative: return 9;
    case EquipmentField::WeaponRange: return 10;
    case EquipmentField::SpottingRange: return 11;
    case EquipmentField::MoveRate: return 12;
    case EquipmentField::MaxFuel: return 14;
    case EquipmentField::Cost: return 13;
    default: return 0;
  }
}

void EnsureClassTables() {
  // Preserving the contents matters: the counts of the other nations stay in the same table.
  const basic::Dim nations(0, NationCount), classes(0, ClassTableMax());
  if (!ClassPermission.InBounds(NationCount, ClassTableMax())) ClassPermission.RedimPreserve(nations, classes);
}

std::string NationListPath(int nation) {
  const std::string name = NationName.InBounds(nation) ? NationName(nation) : std::string();
  return EquipmentFolderPath() + files::SafeName(name) + ".eqs";
}

int Round(double v) { return static_cast<int>(basic::RoundHalfEven(v)); }

// Makes room for entry e, growing the tables by half again at a time so that a long
// list is read in time proportional to its length; FitEntries trims them afterwards.
void ReserveEntry(int e) {
  if (EquipAvail.InBounds(FieldNumber(PurchaseColumn::Last), e) && EquipAvailName.InBounds(e)) return;
  // Entry 101 makes room up to 151. The cap is the largest value that the 16-bit EquipAvailCount
  // can hold.
  const int room = std::min(32767, std::max(e, e + e / 2));
  EquipAvail.RedimPreserve(basic::Dim(0, FieldNumber(PurchaseColumn::Last)), basic::Dim(0, room));
  EquipAvailName.RedimPreserve(basic::Dim(0, room));
}

// The tables end at the last entry, as the screens that show the list expect.
void FitEntries() {
  if (EquipAvail.InBounds(FieldNumber(PurchaseColumn::Last), EquipAvailCount) && EquipAvail.UBound(2) == EquipAvailCount &&
      EquipAvailName.UBound() == EquipAvailCount)
    return;
  EquipAvail.RedimPreserve(basic::Dim(0, FieldNumber(PurchaseColumn::Last)), basic::Dim(0, EquipAvailCount));
  EquipAvailName.RedimPreserve(basic::Dim(0, EquipAvailCount));
}

// Adds one offered type (in EqpRec and EquipmentName) to the list.
void AddEntry(int n, const std::string& name) {
  const int cls = EqpRec(EquipmentField::Class);
  // LoadNationEquipment catches this and reports it; the entries added so far stay in the list.
  if (EquipAvailCount >= 32767) throw files::FileFormatError("more than 32767 entries");
  EquipAvailCount = static_cast<int16_t>(EquipAvailCount + 1);
  const int e = EquipAvailCount;
  ReserveEntry(e);
  // Counts the entry for its class in modes 1 and 2 too, which is why the own counts are copied to
  // OwnClassEntries before other nations' lists are added.
  if (ClassPermission.InBounds(CurNation, cls)) ClassPermission(CurNation, cls) += 1;
  int level_sum = 0;
  for (int k = FieldNumber(EquipmentField::CopyFirst); k <= FieldNumber(EquipmentField::CopyLast); ++k) {
    int value = EqpRec(k);
    const int level = ResearchLevel.InBounds(CurNation, cls, k) ? ResearchLevel(CurNation, cls, k) : 0;
    if (level > 0) {
      level_sum += level;
      const int c = ResearchColumn(k);
      const int d = (c > 0 && TechTable.InBounds(cls, c)) ? TechTable(cls, c) : 0;
      if (d > 0) {
        // A positive level gives at least one step: with d = 2, level 1 gives 1 and level 5 gives
        // 2.
        int b = std::max(1, level / d);
        if (c == 13) {
          // Research lowers a price by no more than half, rounded down: a price of 7 loses at most
          // 3, a price of 1 nothing.
          b = std::min(b, value / 2);
          value -= b;
        } else if (c == 14) {
          // Each step adds a tenth of the fuel, up to five steps: 45 with 3 steps gains 13.5,
          // rounded to 14, and becomes 59.
          b = std::min(b, 5);
          value += Round(value / 10.0 * b);
        } else {
          value += b;
        }
      }
    }
    EquipAvail(k, e) = basic::Wrap16(value);
  }
  // Runs after the copy loop, so the capacity replaces whatever the loop put in this column,
  // research bonus included.
  if (cls == kClassCarrier) EquipAvail(EquipmentField::BombLoad, e) = EqpRec(EquipmentField::CarrierCapacity);
  // The mark number is the sum of the research levels, not of the bonuses: levels 2 and 3 on two
  // fields give "Mk-5".
  EquipAvailName(e) = level_sum > 0 ? TrimRecordString(std::string_view(name)) + " Mk-" + std::to_string(level_sum) : name;
  if (FreeSetupMode == -1) EquipAvail(EquipmentField::Cost, e) = 0;
  EquipAvail(PurchaseColumn::Equipment, e) = static_cast<int16_t>(n);
}

bool AlreadyListed(int n) {
  for (int e = 1; e <= EquipAvailCount; ++e)
    if (EquipAvail(PurchaseColumn::Equipment, e) == n) return true;
  return false;
}

// Reads a list file as a first item to skip, then sections of a class heading and equipment
// numbers closed by -1. AddEntry takes its data from EqpRec, so nothing may read another record
// between ReadEquipmentRecord and AddEntry.
void AddListEntries(files::TextInput& list, int mode, int nation, int year_limit) {
  const EquipmentFilesKeptOpen keptOpen;
  list.Skip();
  while (!list.Eof()) {
    list.Skip();  // class heading
    while (!list.Eof()) {
      const int n = list.ReadInt();
      if (n == -1) break;
      ReadEquipmentRecord(n);
      std::string name = EquipmentName;
      if (mode == 1 || mode == 2) {
        const std::string nation_name = NationName.InBounds(nation) ? NationName(nation) : std::string();
        name = TrimRecordString(std::string_view(EquipmentName)) + " (" + basic::Left(nation_name, 2) + ")";
      }
      // A type whose user differs from its origin is offered only if the origin nation is allied
      // to CurNation or its equipment counts as captured.
      const int origin = EqpRec(EquipmentField::OriginOf);
      bool offered = EqpRec(EquipmentField::UsedBy) == origin || IsAllied(origin, CurNation) ||
                     (OfferedLists.InBounds(origin) && OfferedLists(origin) == 1);
      if (offered) {
        // GameYear has already been held back to StartYear by LoadNationEquipment, while
        // year_limit has not. In a game begun in 1939 and now in 1942, a type whose last year is
        // 1940 therefore stays on offer.
        offered = GameYear <= EqpRec(EquipmentField::LastYear) &&
                  (EqpRec(EquipmentField::FirstYear) < year_limit || (EqpRec(EquipmentField::FirstYear) == year_limit && EqpRec(EquipmentField::FirstMonth) <= GameMonth));
      }
      if (!offered) continue;
      const int cls = EqpRec(EquipmentField::Class);
      if (PrestigeProduction > 0 && cls != 0) {
        int price = EqpRec(EquipmentField::Cost);
        if (mode == 2) price = Round(price * 1.5);
        const int years = GameYear - EqpRec(EquipmentField::FirstYear);
        const int months = (GameMonth - EqpRec(EquipmentField::FirstMonth)) + 12 * years;
        if (years >= 0 && months >= 0) {
          // A new type costs 1.9 times its price, falling by 0.1 a month to a floor of 0.9: a
          // price of 100 is 160 after three months. The floor is a float just below 0.9, which
          // shows when rounding: 15 becomes 13, where a double 0.9 would give 14.
          const double factor = std::max(1.9 - months / 10.0, static_cast<double>(0.9f));
          price = Round(price * factor);
        }
        // Stored back in the record because AddEntry copies the cost from there.
        EqpRec(EquipmentField::Cost) = basic::Wrap16(price);
      }
      if (mode == 1 || mode == 2) {
        if (cls == kClassInfantry || cls == kClassFortification || cls == kClassCarrier || cls >= kClassNavalTransport)
          continue;
        const bool own_has_class = OwnClassEntries.InBounds(cls) && OwnClassEntries(cls) != 0;
        // Applies to captured lists as well: option 1 lets in only classes missing from the
        // nation's own list, and option 0 lets in nothing.
        if (!(AlliedEquipmentPurchase == 2 || (AlliedEquipmentPurchase == 1 && !own_has_class))) continue;
        // The first offer of a type wins, with the price it was given then.
        if (AlreadyListed(n)) continue;
      }
      AddEntry(n, name);
    }
  }
}

}  // namespace

// Call this before loading the own list, since loads only append. The counts of other nations are
// left alone.
void ClearPurchaseList() {
  EquipAvailCount = 0;
  EnsureClassTables();
  if (CurNation >= 0 && CurNation <= NationCount)
    for (int c = 0; c <= ClassTableMax(); ++c) ClassPermission(CurNation, c) = 0;
  EquipAvail.Redim(basic::Dim(0, FieldNumber(PurchaseColumn::Last)), basic::Dim(0, 0));
  EquipAvailName.Redim(basic::Dim(0, 0));
}

void MarkCapturedEquipmentNations() {
  OfferedLists.Redim(basic::Dim(0, NationCount));
  const int my_side = SideOfNation(CurNation);
  for (int n = 1; n <= NationCount; ++n) {
    // The nation's own equipment and that of its allies reach the list by other ways, so they are
    // never marked as captured.
    if (n == CurNation || IsAllied(n, CurNation)) continue;
    int home = 0, held = 0, enemies = 0, friends = 0;
    for (int k = 1; k <= ObjectiveCount; ++k) {
      if (Objectives(k, ObjectiveField::HomeNation) != n) continue;
      ++home;
      if (Objectives(k, ObjectiveField::OwnerNation) == CurNation) ++held;
      WalkStack(FirstUnitInStack(0, Objectives(k, ObjectiveField::Col), Objectives(k, ObjectiveField::Row)), [&](int u) {
        if (IsAtWar(UnitData(u, UnitField::Nation), CurNation)) ++enemies;
        if (SideOfNation(UnitData(u, UnitField::Nation)) == my_side) ++friends;
      });
    }
    // Holding all home objectives is enough. With only part of them, more than half must be held
    // and the enemy units on the home objectives must not outnumber the friendly ones: of 4
    // objectives, 2 are too few and 3 will do.
    if (home > 0 && (held >= home || (held > home / 2.0 && enemies <= friends))) OfferedLists(n) = 1;
  }
}

// Allied lists go first, so a type found in both an allied and a captured list keeps the allied
// price without the half-again surcharge. An ally without a list file of its own is passed over,
// as the load would otherwise fall back to basic.eqs.
void BuildPurchaseLists() {
  const int16_t year = GameYear;
  MarkCapturedEquipmentNations();
  if (AlliedEquipmentPurchase > 0) {
    for (int n = 1; n <= NationCount; ++n) {
      if (n != CurNation && IsAllied(n, CurNation) && files::Exists(NationListPath(n))) LoadNationEquipment(1, n);
    }
  }
  for (int n = 1; n <= NationCount; ++n) {
    if (OfferedLists.InBounds(n) && OfferedLists(n) == 1) LoadNationEquipment(2, n);
  }
  GameYear = year;
}

void LoadNationEquipment(int mode, int nation) {
  const int16_t saved_year = GameYear;
  const uint8_t saved_month = GameMonth;
  // Puts the date back on each way out, the early return for low tech levels included.
  struct Restore {
    int16_t year;
    uint8_t month;
    ~Restore() {
      GameYear = year;
      GameMonth = month;
    }
  } restore{saved_year, saved_month};

  EnsureClassTables();
  MarkCapturedEquipmentNations();
  // Research purchases move the date ahead for this load: 10 purchases at 7 days a turn are 70
  // days, or 2 whole months, so November becomes January of the next year.
  if (mode != 2 && ResearchPurchases.InBounds(nation) && ResearchPurchases(nation) > 0) {
    const int months = basic::CLng(DaysPerTurn * ResearchPurchases(nation)) / 30;
    int month = GameMonth + months;
    int year = GameYear;
    while (month > 12) {
      month -= 12;
      ++year;
    }
    GameMonth = static_cast<uint8_t>(month);
    GameYear = static_cast<int16_t>(year);
  }
  // Must be taken before GameYear is held back below. A nation of another side offers types one
  // year late, a captured list two years late.
  int year_limit = GameYear;
  if (nation != CurNation) {
    if (mode == 1 && SideOfNation(nation) != SideOfNation(CurNation)) year_limit = GameYear - 1;
    if (mode == 2) year_limit = GameYear - 2;
  }
  if (GameYear > StartYear) GameYear = StartYear;

  // Level 5 means the nation's own list. Under the factories rule the level is the number of
  // factories: 0 to 4 select basic00.eqs to basic04.eqs, 5 or more the own list.
  int level = 5;
  if (PrestigeProduction == 2) {
    level = 0;
    for (int u = 1; u <= UnitCount; ++u)
      if (UnitData(u, UnitField::Nation) == nation && UnitData(u, UnitField::Class) == kClassFactory) ++level;
  }
  std::string path;
  if (level <= 4) {
    static const char* const kCaptions[] = {"Tech Level 0", "Tech Level 01", "Tech Level 02", "Tech Level 03",
                                            "Tech Level 04"};
    path = EquipmentFolderPath() + "basic0" + std::to_string(level) + ".eqs";
    if (mode == 0) SetPhaseCaption(kCaptions[level]);
    // A missing basic file raises the level so that the next branch picks the nation's list
    // instead.
    if (!files::Exists(path)) level = 6;
  }
  if (level > 4) {
    if (mode == 0) SetPhaseCaption("Tech Level 6");
    path = NationListPath(nation);
    if (!files::Exists(path)) path = EquipmentFolderPath() + "basic.eqs";
  }
  // A nation with fewer than three factories adds nothing to another's list.
  if ((mode == 1 || mode == 2) && level < 3) return;

  files::TextInput list;
  if (list.Open(path)) {
    try {
      AddListEntries(list, mode, nation, year_limit);
    } catch (const files::FileFormatError& e) {
      ReportGameError("Error reading " + path + ": " + e.what());
    }
    FitEntries();
  } else if (mode == 0) {
    // A missing list is reported only for the nation's own load; allied and captured lists are
    // optional.
    ReportGameError(path + " not found.");
  }
  // Taken now, while the counts hold only the own entries; later allied and captured entries raise
  // them.
  if (mode == 0 && nation == CurNation) {
    OwnClassEntries.Redim(basic::Dim(0, ClassTableMax()));
    for (int c = 0; c <= ClassTableMax(); ++c)
      OwnClassEntries(c) = ClassPermission.InBounds(CurNation, c) ? ClassPermission(CurNation, c) : 0;
  }
}

bool IsSpecialEquipment(int equipment) {
  for (int special : {BridgeEqp, BuildEqp2, BuildEqp3, BuildEqp4, GenericEqp9})
    if (equipment == special) return true;
  return false;
}

// Creates the equipment set first if its main file is missing, because the steps after it read
// from that folder.
void LoadEquipmentBasics() {
  const std::string folder = EquipmentFolderPath();
  if (!files::Exists(folder + "trzeqp.eqp")) Create_New_Efile();
  const std::string generic = folder + "generic.eqs";
  FileMustExist(generic);
  files::TextInput in;
  if (!in.Open(generic)) return;
  // The order is that of the values in generic.eqs; changing it would give the numbers to the
  // wrong variables.
  int16_t* const targets[] = {&GenericEqp1, &GenericEqp2, &UprisingEqp, &GenericEqp4, &BridgeEqp,
                              &BuildEqp2,   &BuildEqp3,   &BuildEqp4,   &GenericEqp9};
  // A special type is a record of the equipment file or none (0): the game makes units of
  // these types (supply units, factories, partisans, engineers' works), and a unit of a
  // type past the file's end would play on with a blank record and be refused by the
  // load of every save that holds it.
  const int types = EquipmentRecordCount();
  try {
    for (int16_t* t : targets) {
      in.Skip();
      const int value = in.ReadInt();
      *t = static_cast<int16_t>(value >= 0 && value < types ? value : 0);
    }
  } catch (const files::FileFormatError& e) {
    // Numbers read before the error are kept, and the remaining variables keep their earlier
    // values.
    ShowMessageBox("Error reading " + generic + ": " + e.what());
  }
  // Leaves this record as the current one in EqpRec.
  ReadEquipmentRecord(GenericEqp4);
  GenericIcon = EqpRec(EquipmentField::Icon);
}

}  // namespace game
