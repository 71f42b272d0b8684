#pragma once
// The platform clock: the timer of the day, the clock time and the tick count that
// busy waits and the stopwatch read. By default it is the real clock; the headless
// back end switches it to virtual time, which moves when AdvanceVirtualClock is called
// and by a small step at every read of the clock (1 ms unless set otherwise), so a
// loop that polls the clock until a deadline ends, at once and deterministically.

#include <cstdint>

namespace platform::basic {

// Seconds since midnight, fractional (0 <= Timer() < 86400).
double Timer();
// Milliseconds since an arbitrary start, wrapping at 2^32.
uint32_t GetTickCount();
// Milliseconds of the clock as a 64-bit count that never wraps (for elapsed-time tests).
int64_t ClockMilliseconds();
// The clock time in whole seconds (since 1970 under the real clock; under virtual time
// a fixed date plus the virtual time elapsed).
int64_t ClockTimeSeconds();

enum class ClockSource { Real, Virtual };
// Switches between the real clock and virtual time (with the default start).
void SetClockSource(ClockSource source);

// Switches to virtual time starting at the given time of day (milliseconds since
// midnight) and tick count.
void UseVirtualClock(int64_t start_of_day_ms = 12LL * 3600 * 1000, uint32_t start_ticks = 1000);
// Switches back to the real clock.
void UseRealClock();
bool IsVirtualClock();
// Moves virtual time forward. Does nothing under the real clock.
void AdvanceVirtualClock(int64_t ms);
// How far each read of the virtual clock (Timer, GetTickCount, ClockTimeSeconds,
// ClockMilliseconds) moves it, in milliseconds; 0 freezes it between advances.
void SetVirtualClockStep(int64_t ms_per_read);

// Waits until the clock has moved by ms. Under the real clock it sleeps; under virtual
// time it advances the clock at once.
void WaitMilliseconds(int64_t ms);

}  // namespace platform::basic
