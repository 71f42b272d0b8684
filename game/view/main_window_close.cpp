// The end of a game (the main window's unload) and the edge scrolling of the map when
// the mouse rests in a band along an edge of the screen beside the map picture.

#include <cctype>
#include <string>

#include "game/combat/pointer_looks.h"
#include "game/commands/move_state.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/opponent.h"
#include "game/screens/force_windows.h"
#include "game/setup/scenario_state.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/engine.h"
#include "game/world/error_log.h"
#include "game/world/game_state.h"
#include "game/world/side_to_move.h"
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

bool IsErrorLog(const std::string& name) {
  const std::string error_log = files::FileNamePart(kErrorLogPath);
  if (name.size() != error_log.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(name[i])) != std::tolower(static_cast<unsigned char>(error_log[i])))
      return false;
  return true;
}

bool inEdgeLoop = false;

}  // namespace

void Form1::Form_Unload() {
  NoteMainWindowUnload();
  // The deployment list belongs to the game that ends here: it closes without placing
  // anything or going on with the turn. So do the commands that wait for a click and
  // every window of a side or of the game (the force review, the reports, the Strategic
  // View...): the title screen and the next game open their own.
  CloseDeploymentListQuietly();
  ForgetWaitingCommands();
  DeleteIfPresent("\\map1.bmp");
  files::Close(kHexNameIndexFile);
  files::Close(kHexNameStringFile);
  files::Close(kBombFile);
  DeleteIfPresent(std::string(kBombPath));
  files::Close(kUnitNameFile);
  DeleteIfPresent(std::string(kUnitNamesPath));
  // The logs of the folder end with the game: the battle logs, the loss logs and
  // temp.log, the diplomacy log of a game without a history log (the history logs of
  // the history folder stay). The error log is the program's record of faults met
  // while nobody played, kept for whoever looks after the run. Each log is tried once,
  // so a log that cannot be deleted cannot hold up the unload.
  for (const std::string& name : files::Dir("\\*.log"))
    if (!IsErrorLog(name)) files::Kill("\\" + name);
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
  SetSideToMove(0);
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
  // The arrow key of the edge the point is at; 0 away from the edges.
  auto edgeKey = [&](int x, int y) {
    int k = 0;
    if (x < 10 && T < y && y < B) k = ui::vbKeyLeft;
    if (x > SW - 10 && T < y && y < B) k = ui::vbKeyRight;
    if (y < 10 && L < x && x < R) k = ui::vbKeyUp;
    if (y > SH - 10 && L < x && x < R) k = ui::vbKeyDown;
    return k;
  };
  auto test = [&](int x, int y) {
    key = edgeKey(x, y);
    EdgeScrolling = static_cast<int16_t>(key != 0 ? -1 : 0);
  };
  // Away from the edges the move is a look and writes nothing.
  if (edgeKey(ox + static_cast<int>(X), oy + static_cast<int>(Y)) == 0) return;
  // The pointer at the screen's edge scrolls the map as the arrow keys do: a scroll, not
  // a look, which pages a world's window where the arrows would.
  const ActInsideALook scroll;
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
