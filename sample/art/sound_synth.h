#pragma once
// Short sound effects made from noise and tones, written as 8-bit mono PCM WAV files.

#include <cstdint>
#include <string_view>
#include <vector>

namespace sample::art {

inline constexpr int kSoundRate = 22050;

// A mono signal in [-1, 1] at kSoundRate samples a second.
using Signal = std::vector<float>;

// The effect of a numbered unit sound, or of a named one ("yourturn", "explode",
// "message", "capture"). Unknown names give a short click.
Signal UnitSoundSignal(int number);
Signal NamedSoundSignal(std::string_view name);

// The bytes of a WAV file: RIFF header, "fmt " chunk (PCM, mono, 8 bits), "data".
std::vector<uint8_t> WavBytes(const Signal& s);

}  // namespace sample::art
