/*
 * Answers clock reads from one of two sources, the system's clocks or a counter of virtual
 * milliseconds. One shared state holds the active flag, and the readers test it on each call.
 * While it is set they go through ReadVirtual, so a read also moves time on for the next reader,
 * whichever function that is.
 */
#include "platform/basic/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace platform::basic {

namespace {

constexpr int64_t kDayMs = 24LL * 3600 * 1000;

struct VirtualClock {
  bool active = false;
  int64_t day_ms = 0;     // milliseconds since midnight at elapsed 0
  uint32_t ticks = 0;     // tick count at elapsed 0
  int64_t elapsed = 0;    // milliseconds advanced so far
  int64_t step = 1;       // milliseconds added by every read
};

// 1 January 2000, 00:00:00 UTC: the date virtual time starts on.
constexpr int64_t kVirtualEpochSeconds = 946684800;

VirtualClock& Virtual() {
  static VirtualClock v;
  return v;
}

// Reads the virtual clock: the value before this read's step.
int64_t ReadVirtual() {
  auto& v = Virtual();
  const int64_t now = v.elapsed;
  v.elapsed += v.step;
  return now;
}

// The start is fixed at the first call, so the count begins near 0, and setting the system time
// does not move it.
int64_t SteadyMs() {
  using namespace std::chrono;
  static const auto start = steady_clock::now();
  return duration_cast<milliseconds>(steady_clock::now() - start).count();
}

double RealTimer() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto frac = duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000;
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + static_cast<double>(frac) / 1e6;
}

}  // namespace

double Timer() {
  const auto& v = Virtual();
  if (!v.active) return RealTimer();
  const int64_t now = ReadVirtual();
  // The remainder wraps at midnight: a start of 86399500 ms with 1000 ms elapsed gives 500, so 0.5
  // seconds.
  return static_cast<double>((v.day_ms + now) % kDayMs) / 1000.0;
}

uint32_t GetTickCount() {
  const auto& v = Virtual();
  if (!v.active) return static_cast<uint32_t>(static_cast<uint64_t>(SteadyMs()) + 1000u);
  const int64_t now = ReadVirtual();
  // The sum is made in 64 bits and then cut to 32, so 4294967295 ticks plus 1 ms gives 0.
  return static_cast<uint32_t>(v.ticks + static_cast<uint64_t>(now));
}

int64_t ClockMilliseconds() {
  const auto& v = Virtual();
  return v.active ? ReadVirtual() : SteadyMs();
}

int64_t ClockTimeSeconds() {
  const auto& v = Virtual();
  if (!v.active) {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
  }
  const int64_t now = ReadVirtual();
  // No wrap at midnight here, so the date moves on: a noon start reads 946684800 + 43200 =
  // 946728000.
  return kVirtualEpochSeconds + (v.day_ms + now) / 1000;
}

void SetClockSource(ClockSource source) {
  if (source == ClockSource::Virtual) UseVirtualClock();
  else UseRealClock();
}

void SetVirtualClockStep(int64_t ms_per_read) { Virtual().step = ms_per_read > 0 ? ms_per_read : 0; }

void UseVirtualClock(int64_t start_of_day_ms, uint32_t start_ticks) {
  auto& v = Virtual();
  v.active = true;
  // The second remainder brings a negative start into the day: -1000 becomes 86399000. The step is
  // left as it was set.
  v.day_ms = ((start_of_day_ms % kDayMs) + kDayMs) % kDayMs;
  v.ticks = start_ticks;
  v.elapsed = 0;
}

void UseRealClock() { Virtual().active = false; }

bool IsVirtualClock() { return Virtual().active; }

void AdvanceVirtualClock(int64_t ms) {
  auto& v = Virtual();
  if (v.active && ms > 0) v.elapsed += ms;
}

void WaitMilliseconds(int64_t ms) {
  if (ms <= 0) return;
  if (IsVirtualClock()) {
    AdvanceVirtualClock(ms);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace platform::basic
