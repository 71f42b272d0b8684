#pragma once
// Small services the whole game calls: the pause between visible steps, sound effects,
// record-string trimming, the missing-file warning, the current nation's funds, the
// release of the game tables, showing a map action, news messages and bitmaps.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gdi/surface.h"

namespace game {

// How NewsFlash presents a message: 0 a passing news item, else one the player closes.
extern int16_t NewsKind;

// Waits 0.1 s (whatever the duration asked for, as the game always has) without
// handling input; never longer than 5 s.
void Pause(int milliseconds);
// Lets pending window events run (DoEvents) from inside a long step of the game, such as
// the computer's turn.
void LetEventsRun();
// True while a step of the game pauses or lets events run: an event handled then arrives
// in the middle of the game's own work (a side's start, the computer's turn, a search)
// and is no act of a person's phase.
bool GameStepLetsEventsRun();
// Called when the main window unloads. A person who closes it while the game pauses or
// lets events run has ended the program: it ends as soon as that pause or event run
// returns, so the step that was running goes no further over the game tables that the
// unload released (and no turn is played on under a window that is gone).
void NoteMainWindowUnload();
// Plays a WAV file (a program path such as "\sounds\1098.wav") when SoundEffects is 1,
// then pauses either way.
void PlaySoundEffect(std::string_view file);
// Removes trailing characters of code 0 and blanks from a fixed-width record string;
// the argument is changed too and returned. Inner blanks stay.
std::string TrimRecordString(std::string& text);
std::string TrimRecordString(std::string_view text);
// Shows path & " not found." when no file of that name exists.
void FileMustExist(std::string_view path);
// Prestige(CurNation), read and written.
int32_t GetPrestige();
void SetPrestige(int32_t value);
// Releases the game tables when the main window unloads.
void FreeGameArrays();
// Shows a map action: stack panel, centring, redraw, highlight, Strategic View.
void ShowActionHex(int col, int row);
// Shows a news item as DialogMode and NewsKind ask.
void NewsFlash(std::string_view text);
// Loads a BMP file into a new memory surface; a missing file gives an empty surface.
std::shared_ptr<platform::gdi::Surface> LoadBitmapDC(std::string_view path);

}  // namespace game
