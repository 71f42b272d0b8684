#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/world/map_state.h"
#include "platform/basic/array.h"
#include "platform/basic/array_journal.h"
#include "world_fixture.h"

namespace game {
namespace {

namespace basic = platform::basic;

// Notes every range of elements it is told of before a change.
class ToldRanges final : public basic::ArrayWatch {
 public:
  void BeforeChange(std::size_t first, std::size_t count) override {
    ranges.emplace_back(first, count);
  }
  void BeforeWholeChange() override { whole = true; }
  bool Covers(std::size_t i) const {
    if (whole) return true;
    for (const auto& [first, count] : ranges)
      if (i >= first && i < first + count) return true;
    return false;
  }
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  bool whole = false;
};

// Fills both layers with a pattern in which some rows of the two layers agree.
void FillSpotLayers(int cols, int rows) {
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      SpotMap(1, c, r) = static_cast<uint8_t>((c * 7 + r * 3) % 3);
      SpotMap(0, c, r) = r % 3 == 0 ? SpotMap(1, c, r) : static_cast<uint8_t>((c + r) % 3);
    }
}

// The copy over every shape the spot map takes against the map: sized to it, larger in
// either direction (cells beyond the map keep their values), and short of it (nothing
// changes). Every changed element is told to the array's watches first, so a journal
// gives the layer back exactly.
TEST(SpotLayers, CopyReachesTheMapAndTellsTheWatchesOfEveryChange) {
  struct Case {
    int arrayCols, arrayRows, mapCols, mapRows, from, to;
  };
  for (const Case k :
       {Case{20, 15, 20, 15, 1, 0}, Case{23, 15, 20, 15, 1, 0}, Case{20, 18, 20, 15, 1, 0},
        Case{1, 1, 1, 1, 1, 0}, Case{20, 15, 21, 15, 1, 0}, Case{20, 15, 20, 16, 1, 0},
        Case{23, 17, 23, 17, 0, 1}, Case{23, 17, 22, 16, 0, 1}, Case{9, 4, 9, 4, 1, 1}}) {
    SCOPED_TRACE(::testing::Message() << k.arrayCols << "x" << k.arrayRows << " map " << k.mapCols
                                      << "x" << k.mapRows << " layer " << k.from << " to " << k.to);
    testing::MakeMap(k.arrayCols - 1, k.arrayRows - 1);
    FillSpotLayers(k.arrayCols, k.arrayRows);
    MapMaxCol = static_cast<int16_t>(k.mapCols - 1);
    MapMaxRow = static_cast<int16_t>(k.mapRows - 1);
    const basic::Array<uint8_t> before = SpotMap;
    ToldRanges told;
    SpotMap.AddWatch(&told);
    auto journal = std::make_unique<basic::ArrayJournal<uint8_t>>(SpotMap);
    CopySpotLayer(k.from, k.to);
    SpotMap.RemoveWatch(&told);
    const bool reaches = k.mapCols <= k.arrayCols && k.mapRows <= k.arrayRows;
    const basic::Array<uint8_t>& spot = SpotMap;
    const uint8_t* now = spot.data();
    const uint8_t* was = before.data();
    for (int r = 0; r < k.arrayRows; ++r)
      for (int c = 0; c < k.arrayCols; ++c) {
        const bool onMap = reaches && c < k.mapCols && r < k.mapRows;
        EXPECT_EQ(spot(k.from, c, r), before(k.from, c, r));
        EXPECT_EQ(spot(k.to, c, r), onMap ? before(k.from, c, r) : before(k.to, c, r))
            << c << "," << r;
      }
    for (std::size_t i = 0; i < spot.Count(); ++i)
      if (now[i] != was[i]) {
        EXPECT_TRUE(told.Covers(i)) << "element " << i << " changed untold";
      }
    EXPECT_EQ(journal->Unchanged(), SpotMap == before);
    journal->Stop();
    journal->GiveBack();
    EXPECT_TRUE(SpotMap == before);
  }
}

// Rows whose layers already agree are not reached for writing: a journal open over a
// copy that changes nothing keeps nothing.
TEST(SpotLayers, CopyOfEqualLayersTouchesNothing) {
  testing::MakeMap(30, 12);
  for (int r = 0; r <= 12; ++r)
    for (int c = 0; c <= 30; ++c)
      SpotMap(0, c, r) = SpotMap(1, c, r) = static_cast<uint8_t>((c + r) % 3);
  ToldRanges told;
  SpotMap.AddWatch(&told);
  CopySpotLayer(1, 0);
  SpotMap.RemoveWatch(&told);
  EXPECT_TRUE(told.ranges.empty());
  EXPECT_FALSE(told.whole);
}

}  // namespace
}  // namespace game
