// The main window's text lines that the rest of the game writes: the phase caption
// (Label3), the trace line (Label10), text printed on the map picture, and the map
// picture's mouse pointer. The captions are kept while the window is not loaded, and
// shown by the window once it is.

#include <string>

#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/solver_labels.h"

namespace game {

namespace {
std::string phaseCaption;
std::string traceCaption;
std::string messageLine;
int32_t phaseColour = 0xE8E4D2;
}  // namespace

void SetPhaseCaption(std::string_view text) {
  phaseCaption = text;
  if (!MainWindowLoaded()) return;
  MainWindow().Label3.SetCaption(text);
  MainWindow().Label3.Refresh();
}

std::string PhaseCaption() { return phaseCaption; }

void SetTraceLabelCaption(std::string_view text) {
  // While the computer moves in front of a person, the line keeps what the person's
  // side put there: the computer's move targets and odds are its own.
  if (PeoplesViewShown()) return;
  traceCaption = text;
  if (!MainWindowLoaded()) return;
  MainWindow().Label10.SetCaption(text);
  MainWindow().Label10.Refresh();
}

std::string TraceLabelCaption() { return traceCaption; }

int32_t PhaseCaptionColour() {
  return static_cast<int32_t>(MainWindowLoaded() ? MainWindow().Label3.ForeColor() : phaseColour);
}

void SetPhaseCaptionColour(int32_t colour) {
  phaseColour = colour;
  if (MainWindowLoaded()) MainWindow().Label3.SetForeColor(static_cast<platform::gdi::Colour>(colour));
}

void SetMessageLine(std::string_view text) {
  messageLine = text;
  if (!MainWindowLoaded()) return;
  MainWindow().Label2.SetCaption(text);
  MainWindow().Label2.Refresh();
}

std::string MessageLine() { return messageLine; }

platform::gdi::Surface& MapPictureSurface() {
  static platform::gdi::Surface unshown;
  return MainWindowLoaded() ? MainWindow().Picture1.hDC() : unshown;
}

void RefreshMapPicture() {
  if (MainWindowLoaded()) MainWindow().Picture1.Refresh();
}

void PrintOnMapPicture(int x, int y, std::string_view text) {
  if (!MainWindowLoaded()) return;
  auto& p = MainWindow().Picture1;
  p.SetForeColor(0xFFFFFF);
  p.SetCurrentX(static_cast<float>(x));
  p.SetCurrentY(static_cast<float>(y));
  p.Print(text);
  p.Refresh();
}

void SetMapPointer(int pointer) {
  if (!MainWindowLoaded()) return;
  MainWindow().Picture1.SetMousePointer(pointer);
}

}  // namespace game
