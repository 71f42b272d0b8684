#include "equipeditor/editor_commands.h"
#include "platform/files/install_folder.h"
#include "platform/files/paths.h"

namespace equipeditor {

std::string ProgramFile(std::string_view name) {
  return platform::files::AppPath() + std::string(name);
}

std::string DisplayPath(std::string_view path) {
  return platform::files::Resolve(path).lexically_normal().string();
}

}  // namespace equipeditor
