#include "game/world/engine.h"

#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/view/map_view.h"
#include "game/world/airfields.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "game/world/transport_pool.h"
#include "game/world/unit_state.h"
#include "platform/basic/strings.h"
#include "platform/files/paths.h"
#include "platform/gdi/picture_io.h"
#include "platform/ui/backend.h"
#include "platform/ui/program.h"

namespace game {

namespace files = platform::files;

int16_t NewsKind = 0;

namespace {

// The game's pauses and event runs in progress, and whether the main window was
// unloaded inside one of them.
int pumpsRunning = 0;
bool endAfterPump = false;

template <class F>
void RunPump(F&& pump) {
  ++pumpsRunning;
  try {
    pump();
  } catch (...) {
    --pumpsRunning;
    endAfterPump = false;
    throw;
  }
  --pumpsRunning;
  if (endAfterPump) {
    endAfterPump = false;
    platform::ui::End();
  }
}

}  // namespace

void NoteMainWindowUnload() {
  if (pumpsRunning > 0) endAfterPump = true;
}

bool GameStepLetsEventsRun() { return pumpsRunning > 0; }

void LetEventsRun() {
  if (platform::ui::HasBackend()) RunPump([] { platform::ui::DoEvents(); });
}

void Pause(int) {
  // Every step of a move, a sound or a news item waits the same short moment; the
  // window is repainted meanwhile but takes no input.
  RunPump([] { platform::ui::WaitMs(100); });
}

void PlaySoundEffect(std::string_view file) {
  if (SoundEffects == 1) PlayWaveAsync(file);
  Pause(200);
}

std::string TrimRecordString(std::string& text) {
  text = platform::basic::TrimRecordString(text);
  return text;
}

std::string TrimRecordString(std::string_view text) { return platform::basic::TrimRecordString(text); }

void FileMustExist(std::string_view path) {
  if (!files::Exists(path)) ShowMessageBox(std::string(path) + " not found.");
}

int32_t GetPrestige() { return Prestige.InBounds(CurNation) ? Prestige(CurNation) : 0; }

void SetPrestige(int32_t value) {
  if (Prestige.InBounds(CurNation)) Prestige(CurNation) = value;
}

void FreeGameArrays() {
  Prestige.Erase();
  MoveCostMap.Erase();
  HexMoveData.Erase();
  UnitData.Erase();
  UnitTransport.Erase();
  UnitPaid.Erase();
  TransportPoolPaid.Erase();
  HexTile.Erase();
  HexLayers.Erase();
  HexLandmass.Erase();
  HexOwner.Erase();
  HexGroundUnit.Erase();
  HexAirUnit.Erase();
  ZOCMap.Erase();
  ForgetAirfields();
}

void ShowActionHex(int col, int row) {
  // While the computer moves in front of a person, the map goes to an action and marks
  // it only where the person's side sees the hex: an unseen unit's act neither moves
  // the view nor shows its stack.
  const bool shown = MapShowsHexToThePerson(col, row);
  if (shown) {
    Show_Stack(col, row);
    Center_Hex(col, row);
  }
  RedrawBuffers();
  if (shown) BlueHex(col, row);
  if (StrategicViewOn == -1) RefreshStrategicView();
}

void NewsFlash(std::string_view text) {
  if (DialogMode == -1) {
    PrintOnMapPicture(10, 10, DialogText);
  } else if (DialogMode == 0) {
    if (NewsKind == 0) {
      ShowMessageWindow(text, false);
      RunPump([] { platform::ui::WaitMs(750); });
      Pause(500);
      CloseMessageWindow();
    } else {
      ShowMessageWindow(text, true);
      NewsKind = 0;
    }
  }
}

std::shared_ptr<platform::gdi::Surface> LoadBitmapDC(std::string_view path) {
  auto surface = std::make_shared<platform::gdi::Surface>();
  platform::gdi::LoadPicture(files::Resolve(path), *surface);
  return surface;
}

}  // namespace game
