#pragma once
// System message boxes and the input box. Both are modal: they return when the user
// answered. Texts may hold CR or CR LF line breaks. The title defaults to the program's
// title (App.Title()).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/constants.h"

namespace platform::ui {

// buttons: vbOKOnly, vbOKCancel, vbYesNoCancel, vbYesNo, ... plus vbDefaultButton2/3
// and an icon value. Returns vbOK, vbCancel, vbYes, vbNo, ... Closing the box without a
// button answers Cancel where the box has one, OK for an OK-only box.
int MsgBox(std::string_view prompt, int buttons = vbOKOnly, std::string_view title = {});

// Asks for a line of text; returns "" when cancelled (as the original did).
std::string InputBox(std::string_view prompt, std::string_view title = {},
                     std::string_view defaultText = {});
// The same, telling Cancel apart from an empty answer.
std::optional<std::string> InputBoxOrCancel(std::string_view prompt, std::string_view title = {},
                                            std::string_view defaultText = {});

// The answer a box gives when it is closed without a button, and its default button
// (the one Enter presses): for back ends.
int MsgBoxCloseAnswer(int buttons);
int MsgBoxDefaultAnswer(int buttons);
// The answers of the box's buttons in order, e.g. {vbYes, vbNo} for vbYesNo.
std::vector<int> MsgBoxAnswers(int buttons);

}  // namespace platform::ui
