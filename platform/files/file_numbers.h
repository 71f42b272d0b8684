#pragma once
// The original's numbered files: a program opens a file under a number and refers to
// it by that number until it closes it. Only the bookkeeping is kept here: a number
// holds a binary file, a text reader or a text writer. Closing a number that is not
// open does nothing; CloseAll (the End statement) closes everything.

#include <string_view>

#include "platform/files/binary_file.h"
#include "platform/files/text_input.h"
#include "platform/files/text_output.h"

namespace platform::files {

// Opens path as a binary file under number n (closing what n held). False when the
// file cannot be opened.
bool OpenBinary(int n, std::string_view path);
// Opens path for `Input #` under number n. False when the file is missing.
bool OpenInput(int n, std::string_view path);
// Opens path for output or append under number n. False when it cannot be written.
bool OpenOutput(int n, std::string_view path, Mode mode = Mode::Output);

// The file open under n. Throws FileError ("Bad file name or number") when n is not
// open in that form.
BinaryFile& Binary(int n);
TextInput& Input(int n);
TextOutput& Output(int n);

bool IsOpen(int n);
// Closes number n; does nothing when it is not open.
void Close(int n);
// Closes every numbered file.
void CloseAll();
// The lowest number 1..255 that is not open (FreeFile).
int FreeFile();

}  // namespace platform::files
