#pragma once
// Writing the art files: folders, BMP and GIF pictures, raw bytes and text, with a
// clear error when a file cannot be written.

#include <filesystem>
#include <string_view>
#include <vector>

#include "sample/art/canvas.h"

namespace sample::art {

// installFolder / relative, creating the folders on the way.
std::filesystem::path ArtPath(const std::filesystem::path& installFolder,
                              std::string_view relative);
void WriteBmp(const std::filesystem::path& file, const Surface& s);
void WriteGif(const std::filesystem::path& file, const Surface& s);
void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);
void WriteText(const std::filesystem::path& file, std::string_view text);

}  // namespace sample::art
