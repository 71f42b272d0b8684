#pragma once
// Plays WAV files without waiting for them: a new sound cuts off the one still
// playing, an empty file name stops it. Without an audio output (a machine with no
// sound device, a test run) it stays silent and reports nothing.

#include <filesystem>
#include <memory>

class QSoundEffect;

namespace platform::qt {

class SoundPlayer {
 public:
  SoundPlayer();
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // file: an existing file, or empty to stop.
  void Play(const std::filesystem::path& file);
  void Stop();

 private:
  bool Available();

  std::unique_ptr<QSoundEffect> effect_;
  int available_ = -1;  // -1 not yet checked
};

}  // namespace platform::qt
