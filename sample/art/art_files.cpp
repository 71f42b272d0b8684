/*
 * Builds output paths and writes pictures, text and bytes to them, throwing std::runtime_error
 * with the file name when a write fails. The writers do not create folders, so a path should come
 * from ArtPath first.
 */
#include "sample/art/art_files.h"

#include <fstream>
#include <stdexcept>

#include "platform/gdi/picture_io.h"
#include "sample/art/quantize.h"

namespace sample::art {

std::filesystem::path ArtPath(const std::filesystem::path& installFolder,
                              std::string_view relative) {
  std::filesystem::path p = installFolder / std::filesystem::path(relative);
  std::filesystem::create_directories(p.parent_path());
  return p;
}

void WriteBmp(const std::filesystem::path& file, const Surface& s) {
  if (!platform::gdi::SaveBmp(s, file, 24))
    throw std::runtime_error("cannot write " + file.string());
}

void WriteGif(const std::filesystem::path& file, const Surface& s) {
  // GIF holds at most 256 colours per palette, so the picture is reduced first; WriteBmp keeps
  // 24-bit colour.
  if (!platform::gdi::SaveGif(Quantize(s), file))
    throw std::runtime_error("cannot write " + file.string());
}

void WriteText(const std::filesystem::path& file, std::string_view text) {
  // Binary mode leaves line ends and zero bytes as given, which is why WriteBytes can reuse this
  // function.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // A failed open also leaves the stream in a failed state, so this check reports that too.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  WriteText(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace sample::art
