#pragma once
// The main window's stopwatch: long computations time themselves and show the elapsed
// milliseconds in the trace label.

#include <cstdint>

namespace game {

// Tick count (milliseconds) at the last StartTimer.
extern uint32_t StopwatchStart;

// Stores the system tick count in StopwatchStart.
void StartTimer();
// Shows the milliseconds elapsed since StartTimer in the trace label (a leading space,
// then the decimal figure).
void HaltTimer();

}  // namespace game
