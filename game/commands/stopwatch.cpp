/*
 * Times one span at a time, because each start overwrites the single shared tick.
 */
#include "game/commands/stopwatch.h"

#include <string>

#include "game/view/solver_labels.h"
#include "platform/basic/clock.h"

namespace game {

uint32_t StopwatchStart = 0;

void StartTimer() { StopwatchStart = platform::basic::GetTickCount(); }

void HaltTimer() {
  // Unsigned subtraction keeps the difference right across a wrap of the tick count.
  const uint32_t elapsed = platform::basic::GetTickCount() - StopwatchStart;
  std::string caption(1, ' ');
  caption += std::to_string(elapsed);
  SetTraceLabelCaption(caption);
}

}  // namespace game
