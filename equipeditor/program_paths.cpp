/*
 * Builds paths under the program's folder, turns paths into the short form shown in messages, and
 * opens text files for output, replacing an old file and telling the user of a failure.
 */
#include "equipeditor/editor_commands.h"
#include "platform/files/install_folder.h"
#include "platform/files/dir.h"
#include "platform/files/paths.h"
#include "platform/files/text_output.h"

namespace equipeditor {

std::string ProgramFile(std::string_view name) {
  // Plain joining: callers put the leading backslash in the name themselves.
  return platform::files::AppPath() + std::string(name);
}

std::string DisplayPath(std::string_view path) {
  return platform::files::ToProgramPath(platform::files::Resolve(path).lexically_normal());
}

bool CreateTextFile(platform::files::TextOutput& out, const std::string& path) {
  platform::files::Kill(path);
  if (out.Open(path)) return true;
  ShowMessage(DisplayPath(path) + "\rcould not be written.");
  return false;
}

}  // namespace equipeditor
