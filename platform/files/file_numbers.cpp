/*
 * Maps file numbers to open files in one table shared by the whole process. The three open
 * functions release the number first, open a new object and store it only on success; the
 * accessors then look it up and check its kind. Nothing here locks the table, so calls from
 * several threads need ordering from outside.
 */
#include "platform/files/file_numbers.h"

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/files/errors.h"

namespace platform::files {

namespace {

using OpenFile = std::variant<BinaryFile, TextInput, TextOutput>;

std::map<int, std::unique_ptr<OpenFile>>& Table() {
  static std::map<int, std::unique_ptr<OpenFile>> table;
  return table;
}

// A number that is missing and one open in another form end in the same FileError. The reference
// lasts until that number is closed or opened again.
template <typename T>
T& Get(int n, const char* form) {
  auto& table = Table();
  auto it = table.find(n);
  if (it == table.end() || !std::holds_alternative<T>(*it->second))
    throw FileError("Bad file name or number: file " + std::to_string(n) + " is not open " + form);
  return std::get<T>(*it->second);
}

}  // namespace

bool OpenBinary(int n, std::string_view path) {
  // Comes before the attempt, so a failed open leaves n closed even if it held a file.
  Close(n);
  auto file = std::make_unique<OpenFile>(std::in_place_type<BinaryFile>);
  if (!std::get<BinaryFile>(*file).Open(path)) return false;
  Table()[n] = std::move(file);
  return true;
}

bool OpenInput(int n, std::string_view path) {
  Close(n);
  auto file = std::make_unique<OpenFile>(std::in_place_type<TextInput>);
  if (!std::get<TextInput>(*file).Open(path)) return false;
  Table()[n] = std::move(file);
  return true;
}

bool OpenOutput(int n, std::string_view path, Mode mode) {
  Close(n);
  auto file = std::make_unique<OpenFile>(std::in_place_type<TextOutput>);
  if (!std::get<TextOutput>(*file).Open(path, mode)) return false;
  Table()[n] = std::move(file);
  return true;
}

BinaryFile& Binary(int n) { return Get<BinaryFile>(n, "for binary access"); }
TextInput& Input(int n) { return Get<TextInput>(n, "for input"); }
TextOutput& Output(int n) { return Get<TextOutput>(n, "for output"); }

bool IsOpen(int n) { return Table().count(n) != 0; }

void Close(int n) { Table().erase(n); }

void CloseAll() { Table().clear(); }

int FreeFile() {
  // With 1 and 15 open this returns 2.
  for (int n = 1; n <= 255; ++n)
    if (!IsOpen(n)) return n;
  throw FileError("Too many files");
}

}  // namespace platform::files
