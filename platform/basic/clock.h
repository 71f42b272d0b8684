#pragma once
// The platform clock: the timer of the day and the tick count that busy waits and the
// stopwatch read. By default it is the real clock; the headless back end switches it
// to virtual time, which only moves when AdvanceVirtualClock is called (its busy waits
// call it), so waits finish at once and deterministically.

#include <cstdint>

namespace platform::basic {

// Seconds since midnight, fractional (0 <= Timer() < 86400).
double Timer();
// Milliseconds since an arbitrary start, wrapping at 2^32.
uint32_t GetTickCount();
// Milliseconds of the clock as a 64-bit count that never wraps (for elapsed-time tests).
int64_t ClockMilliseconds();

// Switches to virtual time starting at the given time of day (milliseconds since
// midnight) and tick count.
void UseVirtualClock(int64_t start_of_day_ms = 12LL * 3600 * 1000, uint32_t start_ticks = 1000);
// Switches back to the real clock.
void UseRealClock();
bool IsVirtualClock();
// Moves virtual time forward. Does nothing under the real clock.
void AdvanceVirtualClock(int64_t ms);

// Waits until the clock has moved by ms. Under the real clock it sleeps; under virtual
// time it advances the clock at once.
void WaitMilliseconds(int64_t ms);

}  // namespace platform::basic
