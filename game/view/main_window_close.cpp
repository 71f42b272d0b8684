// The end of a game (the main window's unload) and the edge scrolling of the map when
// the mouse rests in a band along an edge of the screen beside the map picture.

#include <cctype>
#include <string>

#include "game/opponent/opponent.h"
#include "game/commands/move_state.h"
#include "game/setup/scenario_state.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "platform/files/dir.h"
#include "platform/files/file_numbers.h"
#include "platform/files/paths.h"
#include "platform/ui/program.h"

namespace game {

namespace files = platform::files;
namespace ui = platform::ui;

namespace {

constexpr int kWorldControlFile = 17;
constexpr int kScenarioAiFile = 18;

void DeleteIfPresent(const std::string& path) {
  if (files::Exists(path)) files::Kill(path);
}

// The logs that belong to one game: the battle logs "bttl<turn>.log" and the loss logs
// "<side> .log". Other logs of the folder (temp.log, which the diplomacy writes and the
// history reads across games) are kept.
bool IsGameLog(const std::string& name) {
  std::string lower;
  for (char ch : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (lower.size() < 5 || lower.compare(lower.size() - 4, 4, ".log") != 0) return false;
  if (lower.rfind("bttl", 0) == 0) return true;
  const std::string stem = lower.substr(0, lower.size() - 4);
  if (stem.size() < 2 || stem.back() != ' ') return false;
  for (size_t i = 0; i + 1 < stem.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(stem[i]))) return false;
  return true;
}

bool inEdgeLoop = false;

}  // namespace

void Form1::Form_Unload() {
  NoteMainWindowUnload();
  DeleteIfPresent("\\map1.bmp");
  files::Close(kHexNameIndexFile);
  files::Close(kHexNameStringFile);
  files::Close(kBombFile);
  DeleteIfPresent(std::string(kBombPath));
  files::Close(kUnitNameFile);
  DeleteIfPresent(std::string(kUnitNamesPath));
  // Each log is tried once, so a log that cannot be deleted cannot hold up the unload.
  for (const std::string& name : files::Dir("\\*.log"))
    if (IsGameLog(name)) files::Kill("\\" + name);
  if (SectorCount > 1) files::Close(kWorldControlFile);
  files::Close(kScenarioAiFile);
  FreeGameArrays();
  SectorsDown = 0;
  SectorsAcross = 0;
  SectorCol = 0;
  SectorRow = 0;
  ScrollState = 0;
  UnitCount = 0;
  CurUnit = 0;
  SectorCount = 0;
  AttackState = 0;
  TurnNumber = 0;
  CurSide = 0;
}

void Form1::Form_MouseMove(int, int, float X, float Y) {
  if (AITurnRunning == -1 || inEdgeLoop) return;
  // All tests are made in screen pixels: the event's window position is turned into
  // the screen's, like the cursor positions read while the loop runs.
  const int ox = ClientScreenX(), oy = ClientScreenY();
  const auto& p = Picture1.Pixels();
  const int L = ox + p.left, R = L + p.width, T = oy + p.top, B = T + p.height;
  const int SW = ui::ScreenPixelWidth(), SH = ui::ScreenPixelHeight();
  int key = 0;
  auto test = [&](int x, int y) {
    EdgeScrolling = 0;
    if (x < 10 && T < y && y < B) key = ui::vbKeyLeft, EdgeScrolling = -1;
    if (x > SW - 10 && T < y && y < B) key = ui::vbKeyRight, EdgeScrolling = -1;
    if (y < 10 && L < x && x < R) key = ui::vbKeyUp, EdgeScrolling = -1;
    if (y > SH - 10 && L < x && x < R) key = ui::vbKeyDown, EdgeScrolling = -1;
  };
  test(ox + static_cast<int>(X), oy + static_cast<int>(Y));
  inEdgeLoop = true;
  try {
    while (EdgeScrolling == -1 && IsLoaded()) {
      int code = key;
      const int before = ScrollCol * 65536 + ScrollRow;
      Form_KeyDown(code, 0);
      // At the map's edge nothing scrolls: wait as long as a step would take.
      if (before == ScrollCol * 65536 + ScrollRow) ui::WaitMs(20);
      // Pending events run between steps, so the cursor's moves reach the loop.
      ui::DoEvents();
      const ui::CursorPoint c = ui::GetCursorPos();
      test(c.x, c.y);
    }
  } catch (...) {
    inEdgeLoop = false;
    throw;
  }
  inEdgeLoop = false;
}

}  // namespace game
