/*
 * Synthesises the game's sound effects and saves them as WAV files. Burst (filtered noise) and
 * Tone (a gliding pitch) are the raw material; Boom, Cracks and Engine combine them, and Mixin
 * layers the parts at their start times. UnitSoundSignal and NamedSoundSignal choose a recipe by
 * number or name and level its peak, WavBytes packs the samples as 8-bit mono, and WriteSounds
 * stores the results. The noise seeds are fixed numbers, so changing one changes how that sound
 * comes out.
 */
#include "sample/art/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "sample/art/art.h"
#include "sample/art/art_files.h"
#include "sample/art/art_parts.h"
#include "sample/art/canvas.h"

namespace sample::art {

namespace {

constexpr double kPi = 3.14159265358979323846;

Signal Silence(double seconds) {
  return Signal(static_cast<size_t>(seconds * kSoundRate), 0.0f);
}

// Adds src into dst starting at time t (seconds), scaled by gain.
void Mixin(Signal& dst, const Signal& src, double t, double gain = 1.0) {
  // dst grows with silence when src runs past its end, so a recipe can start from an empty Signal
  // and leave gaps between hits. Overlapping parts are summed and may exceed 1; Normalise brings
  // them back into range later.
  size_t off = static_cast<size_t>(t * kSoundRate);
  if (dst.size() < off + src.size()) dst.resize(off + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[off + i] += static_cast<float>(src[i] * gain);
}

// Noise through a one-pole low-pass filter (cut from 0 dark to 1 bright), with an
// attack and an exponential decay.
Signal Burst(uint64_t seed, double seconds, double cut, double decay, double attack = 0.002) {
  Rng rng(seed);
  Signal s(static_cast<size_t>(seconds * kSoundRate));
  double y = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kSoundRate;
    double x = rng.Uniform() * 2 - 1;
    // y moves the fraction cut of the way to each new noise value: 1 passes the noise unchanged,
    // while small values keep only the slow rumble.
    y += cut * (x - y);
    // A linear rise times an exponential fall; after decay seconds about 37 % is left. An attack
    // of 0 never reaches the division.
    double env = (t < attack ? t / attack : 1.0) * std::exp(-t / decay);
    s[i] = static_cast<float>(y * env);
  }
  return s;
}

// A tone gliding from f0 to f1 Hz; shape 0 sine, 1 square-ish, 2 saw.
Signal Tone(double seconds, double f0, double f1, int shape, double decay, double attack = 0.005) {
  Signal s(static_cast<size_t>(seconds * kSoundRate));
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kSoundRate;
    double f = f0 + (f1 - f0) * t / seconds;
    // The phase is summed step by step because the frequency changes. Multiplying the current
    // frequency by t instead would make the glide overshoot f1.
    phase += 2 * kPi * f / kSoundRate;
    double v = std::sin(phase);
    // Flattens the sine's peaks towards a square wave: 0.5 becomes about 0.96.
    if (shape == 1) v = std::tanh(4 * v);
    if (shape == 2) v = std::fmod(phase / (2 * kPi), 1.0) * 2 - 1;
    // A decay of 0 or less means a steady level, not an instant end.
    double env = (t < attack ? t / attack : 1.0) * (decay > 0 ? std::exp(-t / decay) : 1.0);
    // Fades the last 20 ms to nothing, so the tone does not stop with a click. A 0.03 s tone
    // starts this fade after 0.01 s.
    double release = std::min(1.0, (seconds - t) / 0.02);
    s[i] = static_cast<float>(v * env * release);
  }
  return s;
}

// Low noise, a falling sine and a 30 ms bright click at the start. A larger depth lowers both the
// noise filter and the pitch: depth 2 glides from 35 to 19 Hz.
Signal Boom(uint64_t seed, double seconds, double depth) {
  Signal s = Burst(seed, seconds, 0.08 / depth, seconds * 0.35);
  Mixin(s, Tone(seconds, 70 / depth, 38 / depth, 0, seconds * 0.3), 0, 0.8);
  Mixin(s, Burst(seed + 1, 0.03, 0.6, 0.01), 0, 0.6);
  return s;
}

// Each shot is a sharp crack followed 10 ms later by a duller, quieter tail. Seven shots 0.055 s
// apart last 0.46 s: the last tail starts at 0.34 and runs for 0.12.
Signal Cracks(uint64_t seed, int count, double gap, double bright) {
  Signal s;
  for (int k = 0; k < count; ++k) {
    Mixin(s, Burst(seed + k, 0.06, bright, 0.012), k * gap, 0.9);
    Mixin(s, Burst(seed + 100 + k, 0.12, 0.1, 0.04), k * gap + 0.01, 0.35);
  }
  return s;
}

Signal Engine(double seconds, double hz, double roughness, uint64_t seed) {
  Signal s = Tone(seconds, hz, hz * 1.04, 2, 0, 0.05);
  // A decay of 10 s is practically flat over half a second, so the noise runs on evenly under the
  // tone.
  Signal n = Burst(seed, seconds, 0.05, 10, 0.05);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kSoundRate;
    // The loudness throbs between 0.4 and 1.0 at a sixth of the pitch, about nine times a second
    // for 55 Hz.
    double am = 0.7 + 0.3 * std::sin(2 * kPi * hz / 6 * t);
    s[i] = static_cast<float>((s[i] * 0.35 * am + n[i] * roughness) *
                              std::min(1.0, (seconds - t) / 0.05));
  }
  // Smooth the saw wave a little.
  double y = 0;
  for (float& v : s) {
    y += 0.3 * (v - y);
    v = static_cast<float>(y);
  }
  return s;
}

void Normalise(Signal& s, double peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::abs(v));
  // Silent or empty signals stay as they are; dividing by a peak of 0 would fill them with invalid
  // values.
  if (m <= 0) return;
  for (float& v : s) v = static_cast<float>(v / m * peak);
}

}  // namespace

Signal UnitSoundSignal(int n) {
  Signal s;
  switch (n) {
    case kSoundFootsteps:
      for (int k = 0; k < 4; ++k) Mixin(s, Burst(10 + k, 0.07, 0.12, 0.02), k * 0.1);
      break;
    case kSoundTracks:
      s = Engine(0.42, 55, 0.5, 20);
      for (int k = 0; k < 10; ++k) Mixin(s, Tone(0.03, 900, 700, 1, 0.006), k * 0.04, 0.25);
      break;
    case kSoundWheels:
      s = Engine(0.38, 85, 0.25, 30);
      break;
    case kSoundHorses:
      // Odd beats come 0.02 s late, so the hoofs fall at 0, 0.11, 0.18 and 0.29 s, an uneven gait
      // instead of a steady tick.
      for (int k = 0; k < 4; ++k)
        Mixin(s, Tone(0.05, 700 - k * 40, 500, 0, 0.012), k * 0.09 + (k % 2) * 0.02);
      break;
    case kSoundRifles:
      s = Cracks(50, 2, 0.18, 0.7);
      break;
    case kSoundMachineGun:
      s = Cracks(60, 7, 0.055, 0.65);
      break;
    case kSoundTankGun:
      s = Boom(70, 0.42, 1.0);
      Mixin(s, Burst(71, 0.02, 0.9, 0.006), 0, 0.8);
      break;
    case kSoundArtillery:
      s = Boom(80, 0.45, 1.3);
      break;
    case kSoundRockets:
      // The long attack makes the hiss swell for 0.15 s before the three blasts, which start at
      // 0.22 s.
      s = Burst(90, 0.3, 0.25, 0.5, 0.15);
      for (int k = 0; k < 3; ++k) Mixin(s, Boom(91 + k, 0.12, 0.8), 0.22 + k * 0.06, 0.5);
      break;
    case kSoundFlak:
      for (int k = 0; k < 4; ++k) Mixin(s, Boom(100 + k, 0.12, 0.7), k * 0.09, 0.8);
      break;
    case kSoundPropeller:
      s = Engine(0.45, 110, 0.15, 110);
      break;
    case kSoundHeavyEngines:
      s = Engine(0.45, 78, 0.1, 120);
      // The second engine runs 5 Hz higher, so the two drift in and out of step about five times a
      // second.
      Mixin(s, Engine(0.45, 83, 0.1, 121), 0, 0.8);
      break;
    case kSoundAirGuns:
      s = Cracks(130, 8, 0.045, 0.85);
      break;
    case kSoundBombs:
      // The whistle has no decay and is turned down before the blast is added, so only the whistle
      // gets quieter. The blast at 0.24 s overlaps its last 10 ms.
      s = Tone(0.25, 1400, 500, 0, 0, 0.03);
      for (float& v : s) v *= 0.35f;
      Mixin(s, Boom(140, 0.2, 1.1), 0.24);
      break;
    case kSoundShipEngine:
      s = Engine(0.45, 45, 0.3, 150);
      Mixin(s, Burst(151, 0.45, 0.3, 10, 0.1), 0, 0.15);
      break;
    case kSoundNavalGuns:
      s = Boom(160, 0.45, 1.6);
      break;
    case kSoundTorpedo:
      s = Burst(170, 0.45, 0.4, 10, 0.05);
      for (int k = 0; k < 6; ++k)
        Mixin(s, Tone(0.04, 300 + k * 60, 500 + k * 60, 0, 0.015), k * 0.06, 0.4);
      break;
    case kSoundDepthCharge:
      s = Boom(180, 0.45, 2.0);
      Mixin(s, Burst(181, 0.3, 0.03, 0.15), 0.08, 0.6);
      break;
    case kSoundDive:
      Mixin(s, Tone(0.18, 380, 520, 1, 0), 0, 0.6);
      Mixin(s, Tone(0.22, 520, 300, 1, 0), 0.19, 0.6);
      break;
    case kSoundDigging:
      for (int k = 0; k < 3; ++k) Mixin(s, Burst(200 + k, 0.1, 0.45, 0.05, 0.03), k * 0.14);
      break;
    case 1098:
      return UnitSoundSignal(kSoundDepthCharge);
    case 1218:  // a ship's horn for transport moves
      s = Tone(0.45, 110, 108, 2, 0, 0.04);
      Mixin(s, Tone(0.45, 165, 163, 0, 0, 0.04), 0, 0.5);
      for (float& v : s) v *= 0.6f;
      break;
    case 1223:  // sonar ping and bubbles of a submarine slipping away
      s = Tone(0.4, 1250, 1240, 0, 0.12);
      for (int k = 0; k < 5; ++k)
        Mixin(s, Tone(0.03, 250 + k * 70, 450 + k * 70, 0, 0.01), 0.15 + k * 0.05, 0.3);
      break;
    case 0:
      // Returns before the levelling and trimming below, as does 1098, whose signal has already
      // been through both.
      return Silence(0.05);
    default:
      // A number without a recipe gives a short noise click, seeded with the number itself.
      s = Burst(static_cast<uint64_t>(n), 0.05, 0.5, 0.01);
      break;
  }
  Normalise(s, 0.9);
  // A cap on the length. The longest recipes above last 0.46 s and are not cut; a longer one would
  // lose its end without a fade.
  if (s.size() > static_cast<size_t>(0.48 * kSoundRate))
    s.resize(static_cast<size_t>(0.48 * kSoundRate));
  return s;
}

Signal NamedSoundSignal(std::string_view name) {
  Signal s;
  if (name == "yourturn") {
    // A bugle call: three rising notes.
    const double notes[3] = {392.0, 523.3, 659.3};
    for (int k = 0; k < 3; ++k)
      Mixin(s, Tone(k == 2 ? 0.2 : 0.12, notes[k], notes[k], 1, 0.4, 0.01), k * 0.13, 0.5);
  } else if (name == "explode") {
    s = Boom(300, 0.45, 1.2);
  } else if (name == "message") {
    Mixin(s, Tone(0.18, 880, 880, 0, 0.08), 0, 0.6);
    Mixin(s, Tone(0.25, 660, 660, 0, 0.1), 0.12, 0.6);
  } else if (name == "capture") {
    const double notes[4] = {523.3, 659.3, 784.0, 1046.5};
    for (int k = 0; k < 4; ++k)
      Mixin(s, Tone(0.11, notes[k], notes[k], 1, 0.3, 0.01), k * 0.09, 0.45);
  } else {
    // An unknown name gives a short click, not an empty signal.
    s = Burst(1, 0.05, 0.5, 0.01);
  }
  Normalise(s, 0.9);
  return s;
}

// Multi-byte fields go out low byte first, whatever the byte order of the machine.
std::vector<uint8_t> WavBytes(const Signal& s) {
  std::vector<uint8_t> out;
  auto u32 = [&](uint32_t v) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(v >> (8 * k)));
  };
  auto u16 = [&](uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(t[k]));
  };
  // One byte per sample, so the sample count is also the data size in bytes.
  const uint32_t dataSize = static_cast<uint32_t>(s.size());
  tag("RIFF");
  // The 36 bytes are the WAVE tag (4), the whole format chunk (24) and the data chunk's header
  // (8). The padding byte counts here but not in the data size: 3 samples give 40 here and 3
  // there.
  u32(36 + dataSize + (dataSize & 1));
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kSoundRate);
  u32(kSoundRate);  // bytes per second
  u16(1);           // block align
  u16(8);           // bits per sample
  tag("data");
  u32(dataSize);
  for (float v : s) {
    double c = std::clamp(static_cast<double>(v), -1.0, 1.0);
    // Eight-bit WAV samples are unsigned with silence at 128: -1 becomes 1, 0 becomes 128 and 1
    // becomes 255. The clamp keeps louder input from wrapping round.
    out.push_back(static_cast<uint8_t>(std::lround(128 + c * 127)));
  }
  // Chunks must end on an even byte, so an odd count gets one more sample of silence.
  if (dataSize & 1) out.push_back(128);
  return out;
}

void WriteSounds(const std::filesystem::path& install) {
  // Counting starts at 1, so this loop does not write the silent sound 0.
  for (int n = 1; n <= kUnitSoundCount; ++n)
    WriteBytes(ArtPath(install, "sounds/" + std::to_string(n) + ".wav"),
               WavBytes(UnitSoundSignal(n)));
  for (int n : kExtraNumberedSounds)
    WriteBytes(ArtPath(install, "sounds/" + std::to_string(n) + ".wav"),
               WavBytes(UnitSoundSignal(n)));
  for (const char* name : {"yourturn", "explode", "message", "capture"})
    WriteBytes(ArtPath(install, std::string("sounds/") + name + ".wav"),
               WavBytes(NamedSoundSignal(name)));
}

}  // namespace sample::art
