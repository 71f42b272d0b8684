// The equipment set "default": the record file pair, the nations, the purchase lists
// and the special numbers, read as the game and the equipment editor read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "sample/art/art.h"
#include "sample/art/art_parts.h"
#include "sample/art/counter_catalogue.h"
#include "sample/art/tile_catalogue.h"
#include "sample/equipment_catalogue.h"
#include "sample/nations_table.h"
#include "sample/rule_tables.h"
#include "sample/tests/installation_fixture.h"

namespace sample::testing {
namespace {

TEST(EquipmentSet, RecordFileAndNamesFileHoldTheSameRecords) {
  const fs::path folder = GeneratedInstallation() / "default" / "equipment";
  const auto records = ReadBytes(folder / "trzeqp.eqp");
  const auto names = ReadBytes(folder / "trzeqp.txt");
  const auto& set = EquipmentSet();
  ASSERT_EQ(records.size(), set.size() * 92);
  ASSERT_EQ(names.size(), set.size() * 20);
  for (std::size_t r = 0; r < set.size(); ++r) {
    for (int f = 0; f < 46; ++f)
      ASSERT_EQ(Int16At(records, r * 92 + 2 * f), set[r].fields[f]) << r << "/" << f;
    std::string name(names.begin() + static_cast<long>(r * 20),
                     names.begin() + static_cast<long>(r * 20 + 20));
    EXPECT_EQ(name.substr(0, set[r].name.size()), set[r].name);
    EXPECT_EQ(name.find('\0'), std::string::npos);
  }
}

TEST(EquipmentSet, OrganicTransportsAreEachNationsOwn) {
  // Every nation buys its ground transports in its own colours: the transport slot of a
  // unit shows no other nation's colours. Trains stay one type open to every nation.
  const auto& set = EquipmentSet();
  for (int n = 1; n <= kNationCount; ++n) {
    int own = 0;
    for (std::size_t r = 1; r < set.size(); ++r) {
      const auto& f = set[r].fields;
      if (f[1] != kGroundTransport || f[16] == kRail || f[22] <= 0 || (f[44] != 0 && f[44] != n)) continue;
      EXPECT_EQ(f[44], n) << set[r].name << " is open to nation " << n;
      EXPECT_EQ(f[23] / art::kCounterSymbolCount, n) << set[r].name;
      ++own;
    }
    EXPECT_GE(own, 3) << "nation " << n;
  }
}

TEST(EquipmentSet, TypesCoverEveryClassWithConsistentValues) {
  const auto& set = EquipmentSet();
  std::set<int> classes;
  std::set<std::string> names;
  int purchasable = 0;
  for (std::size_t r = 1; r < set.size(); ++r) {
    const auto& f = set[r].fields;
    const std::string what = set[r].name;
    classes.insert(f[1]);
    EXPECT_TRUE(names.insert(set[r].name).second) << "duplicate name " << what;
    EXPECT_LE(set[r].name.size(), 20u);
    EXPECT_GE(f[28], 1939) << what;
    EXPECT_LE(f[29], 1945) << what;
    EXPECT_LE(f[28], f[29]) << what;
    EXPECT_TRUE(f[27] >= 1 && f[27] <= 12) << what;
    EXPECT_TRUE(f[16] >= 0 && f[16] < kMoveModeCount) << what;
    EXPECT_EQ(f[15], f[16] == kAirMode ? 1 : 0) << what;  // air units fly in the air mode
    if (MoveModes()[f[16]].usesFuel && f[17] > 0) {
      EXPECT_GT(f[18], 0) << what;
    }
    if (!MoveModes()[f[16]].usesFuel) {
      EXPECT_EQ(f[18], 0) << what;
    }
    EXPECT_TRUE(f[9] >= 0 && f[9] <= 3) << what;
    if (f[1] == kAircraftCarrier) {
      EXPECT_GT(f[41], 0) << what;
    }
    if (f[42] == 1) {
      EXPECT_EQ(f[15], 1) << what;
    }
    for (int s = 31; s <= 34; ++s) EXPECT_TRUE(f[s] >= 1 && f[s] <= art::kUnitSoundCount) << what;
    EXPECT_LT(f[23], art::CounterSheetRows(kNationCount) * art::kCountersPerRow) << what;
    EXPECT_EQ(f[44], f[45]) << what;
    EXPECT_EQ(f[44], set[r].nation) << what;
    if (f[22] > 0) ++purchasable;
    // Attackers have ammunition; what attacks nothing needs none.
    if (f[2] + f[3] + f[4] + f[5] > 0) {
      EXPECT_GT(f[19], 0) << what;
    }
  }
  for (int c = 0; c <= kClassMax; ++c) EXPECT_TRUE(classes.count(c)) << "no type of class " << c;
  EXPECT_GE(purchasable, 50);
  // Engineers that build bridges (engineer value 4 to 7) exist for every nation.
  for (int n = 1; n <= kNationCount; ++n) {
    const auto& f = set[EquipmentNumber("engineers", n)].fields;
    EXPECT_TRUE(f[35] >= 4 && f[35] <= 7);
  }
}

// The equipment editor's checks ("Check Stuff" and what showing a record warns about)
// find nothing in any record, record 0 included: fuel agrees with the move mode, air
// units fly in the air mode with a passenger type, carriers have a capacity.
TEST(EquipmentSet, PassesTheEquipmentEditorsChecks) {
  const auto& set = EquipmentSet();
  for (std::size_t r = 0; r < set.size(); ++r) {
    const auto& f = set[r].fields;
    const std::string what = std::to_string(r) + " " + set[r].name;
    ASSERT_TRUE(f[16] >= 0 && f[16] < kMoveModeCount) << what;
    if (MoveModes()[f[16]].usesFuel) {
      EXPECT_GE(f[18], 1) << what;
    } else {
      EXPECT_LE(f[18], 0) << what;
    }
    if (f[15] == 1) {
      EXPECT_EQ(f[16], kAirMode) << what;
      EXPECT_NE(f[30], 0) << what;
    }
    if (f[1] == kAircraftCarrier) {
      EXPECT_NE(f[41], 0) << what;
    }
  }
}

// Counter 0 is what the programs draw where a panel shows no unit: an empty slot on the
// main window's ground, opaque, since the panels copy it without its mask. No type but
// the blank record 0 points at it, the partisans included, whose infantry counter it
// used to be; and the types that share a cell show one symbol.
TEST(EquipmentSet, CounterZeroIsTheEmptySlotAndEverySymbolHasItsOwnCell) {
  platform::gdi::Surface mask;
  const platform::gdi::Surface sheet = art::CounterSheet(art::DefaultArtInputs(), &mask);
  std::set<std::uint32_t> colours;
  int seeThrough = 0;
  for (int y = 0; y < art::kUnitIconHeight; ++y)
    for (int x = 0; x < art::kUnitIconWidth; ++x) {
      colours.insert(sheet.Row(y)[x] & 0xFFFFFF);
      seeThrough += (mask.Row(y)[x] & 0xFFFFFF) != 0 ? 1 : 0;
    }
  EXPECT_LE(colours.size(), 2u) << "cell 0 holds a picture";
  EXPECT_EQ(sheet.Row(0)[0] & 0xFFFFFF, art::MakeRgb(44, 48, 40)) << "the main window's ground";
  EXPECT_EQ(seeThrough, 0);

  std::map<std::string_view, int> symbolOf;
  for (const Design& d : Designs()) symbolOf[d.key] = d.symbol;
  const auto& set = EquipmentSet();
  EXPECT_EQ(set[0].fields[23], art::kEmptySlotIcon);
  std::map<int, int> symbolInCell;
  for (std::size_t r = 1; r < set.size(); ++r) {
    const int icon = set[r].fields[23];
    const int symbol = symbolOf.at(set[r].designKey);
    EXPECT_NE(icon, art::kEmptySlotIcon) << set[r].name;
    EXPECT_EQ(symbolInCell.emplace(icon, symbol).first->second, symbol)
        << set[r].name << " shares cell " << icon;
  }
  // The partisans' own cell shows a counter.
  const int icon = set[EquipmentNumber("partisans")].fields[23];
  const int x0 = (icon % art::kCountersPerRow) * art::kUnitIconWidth;
  const int y0 = (icon / art::kCountersPerRow) * art::kUnitIconHeight;
  colours.clear();
  for (int y = y0; y < y0 + art::kUnitIconHeight; ++y)
    for (int x = x0; x < x0 + art::kUnitIconWidth; ++x) colours.insert(sheet.Row(y)[x] & 0xFFFFFF);
  EXPECT_GE(colours.size(), 5u);
}

TEST(EquipmentSet, NationsAndMedalsListEveryNation) {
  const fs::path folder = GeneratedInstallation() / "default" / "nations";
  auto nations = OpenItems(folder / "nations.txt");
  ASSERT_EQ(nations.ReadInt(), kNationCount);
  for (int n = 1; n <= kNationCount; ++n) {
    EXPECT_EQ(nations.ReadItem(), kNations[n - 1].name);
    const int row = nations.ReadInt();
    EXPECT_EQ((row - 1) % 2, 0) << "strength rows are even half rows";
  }
  EXPECT_TRUE(nations.Eof());
  auto medals = OpenItems(folder / "medals.txt");
  medals.Skip();
  for (int n = 1; n <= kNationCount; ++n) {
    medals.Skip();
    EXPECT_GE(medals.ReadInt(), 0);
  }
  EXPECT_TRUE(medals.Eof());
}

// Reads a purchase list as the game does: the nation name, then class headings each
// followed by numbers up to -1. Returns (heading, numbers) per section.
std::vector<std::pair<std::string, std::vector<int>>> ReadList(const fs::path& file,
                                                               std::string& heading) {
  auto in = OpenItems(file);
  heading = in.ReadItem();
  std::vector<std::pair<std::string, std::vector<int>>> sections;
  while (!in.Eof()) {
    sections.push_back({in.ReadItem(), {}});
    for (int n = in.ReadInt(); n != -1; n = in.ReadInt()) sections.back().second.push_back(n);
  }
  return sections;
}

TEST(EquipmentSet, PurchaseListsOfferEveryNationItsOwnAndTheCommonTypes) {
  const fs::path folder = GeneratedInstallation() / "default" / "equipment";
  const auto& set = EquipmentSet();
  for (int n = 0; n <= kNationCount; ++n) {
    const fs::path file =
        folder / (n == 0 ? std::string("basic.eqs") : std::string(kNations[n - 1].name) + ".eqs");
    std::string heading;
    const auto sections = ReadList(file, heading);
    EXPECT_EQ(heading, n == 0 ? std::string("Any") : std::string(kNations[n - 1].name));
    ASSERT_EQ(sections.size(), 20u) << file;
    int own = 0;
    for (int c = 0; c <= kClassMax; ++c) {
      EXPECT_EQ(sections[c].first, ClassNames()[c]);
      for (int r : sections[c].second) {
        ASSERT_TRUE(r > 0 && r < static_cast<int>(set.size())) << file;
        const auto& f = set[r].fields;
        EXPECT_EQ(f[1], c);
        EXPECT_GT(f[22], 0);
        EXPECT_TRUE(f[44] == 0 || f[44] == n);
        if (f[44] == n && n > 0) ++own;
      }
    }
    EXPECT_FALSE(sections[16].second.empty()) << "no air transport in " << file;
    EXPECT_FALSE(sections[17].second.empty()) << "no naval transport in " << file;
    if (n > 0) {
      EXPECT_GE(own, 20) << file;
    }
  }
}

TEST(EquipmentSet, GenericListNamesNineSpecialTypes) {
  auto in = OpenItems(GeneratedInstallation() / "default" / "equipment" / "generic.eqs");
  std::vector<int> numbers;
  for (int k = 0; k < 9; ++k) {
    in.Skip();
    numbers.push_back(in.ReadInt());
  }
  EXPECT_TRUE(in.Eof());
  const auto& set = EquipmentSet();
  for (int r : numbers) ASSERT_TRUE(r > 0 && r < static_cast<int>(set.size()));
  EXPECT_EQ(set[numbers[0]].fields[1], kSupplyUnit);
  EXPECT_EQ(set[numbers[1]].fields[1], kFactoryUnit);
  EXPECT_EQ(set[numbers[3]].fields[16], kRail);
  EXPECT_EQ(set[numbers[7]].fields[16], kNavalMode);  // sea mines
}

}  // namespace
}  // namespace sample::testing
