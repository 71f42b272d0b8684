// The map view of the main window at the headless back end's 1920 x 1080 screen, on
// the large sample scenario: a full redraw (RedrawBuffers with its BlitPic1), a
// one-column scroll (the buffer shifted, one strip painted, the picture copied) and
// the strategic picture with its unit markers.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/large_sample.h"
#include "game/setup/rule_tables_file.h"
#include "game/setup/scenario_start.h"
#include "game/view/bitmap_resources.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/strategic_picture.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/spotting.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "platform/files/install_folder.h"
#include "platform/headless/session.h"

namespace {

// The large sample scenario shown in the main window, its units on their hexes and
// the view in the middle of the map. False when the sample is missing.
bool OpenMainWindow() {
  static int ready = -1;
  if (ready >= 0) return ready == 1;
  ready = 0;
  static platform::headless::Session session;
  if (!bench::StartLargeSampleIn("trz_map_view_bench", [] { game::LoadGameBitmaps(); })) return false;
  game::CurSide = 1;
  game::CurNation = 1;
  game::UpdateSpotting(1);
  game::MainWindow().Show();
  game::Center_Hex(game::MapMaxCol / 2, game::MapMaxRow / 2);
  game::RedrawBuffers();
  ready = 1;
  return true;
}

void BM_FullRedraw(benchmark::State& state) {
  if (!OpenMainWindow()) {
    state.SkipWithError("the sample installation has not been generated");
    return;
  }
  for (auto _ : state) game::RedrawBuffers();
  state.counters["hexes"] = (game::ViewCols + 3) * (game::ViewRows + 4);
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

void BM_OneColumnScroll(benchmark::State& state) {
  if (!OpenMainWindow()) {
    state.SkipWithError("the sample installation has not been generated");
    return;
  }
  // Back and forth by one column, as the scroll-bar change event does it (without its
  // 20 ms pacing).
  bool right = true;
  for (auto _ : state) {
    game::ScrollCol = static_cast<int16_t>(game::ScrollCol + (right ? 1 : -1));
    if (right) game::ScrollRight();
    else game::ScrollLeft();
    game::BlitPic1();
    right = !right;
  }
}
BENCHMARK(BM_OneColumnScroll)->Unit(benchmark::kMicrosecond);

void BM_StrategicPicture(benchmark::State& state) {
  if (!OpenMainWindow()) {
    state.SkipWithError("the sample installation has not been generated");
    return;
  }
  game::StrategicDisplay = 0;
  for (auto _ : state) game::ZoomMap();
}
BENCHMARK(BM_StrategicPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
