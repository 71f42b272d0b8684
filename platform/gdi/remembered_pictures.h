#pragma once
// The pictures decoded last, each with the bytes of the file it came from: a window's
// picture read again at each showing is decoded once. A file that holds the same bytes
// when it is read again gives the pixels decoded before; one written over in between
// (a picture the map editor saves) no longer matches and is decoded afresh.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/gdi/surface.h"

namespace platform::gdi {

// out = the picture decoded from file when the file held bytes; false, out untouched,
// when no such picture is remembered.
bool FindRememberedPicture(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                           Surface& out);

// Remembers picture as the one decoded from file holding bytes, in place of what was
// remembered for file. Pictures of more than 1024 x 1024 pixels are not remembered, and
// the least recently used give way when the remembered ones with their files' bytes take
// more than 16 MiB.
void RememberPicture(const std::filesystem::path& file, std::vector<uint8_t> bytes,
                     const Surface& picture);

}  // namespace platform::gdi
