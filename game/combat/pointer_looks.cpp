#include "game/combat/pointer_looks.h"

#include <memory>

#include "game/combat/attack.h"
#include "platform/ui/dispatch.h"

namespace game {

namespace {

namespace ui = platform::ui;

// The keeper of the look running now: null outside a look and while an act inside it
// runs; and how many looks run (a look may run inside an act that a look set off).
std::unique_ptr<PreviewLeavesNoTrace> lookKept;
int looksRunning = 0;

// Runs one handler of the game's windows as its source asks.
void RunEvent(ui::EventSource source, const ui::HandlerCall& handler) {
  if (source == ui::EventSource::Pointer && lookKept == nullptr) {
    ++looksRunning;
    lookKept = std::make_unique<PreviewLeavesNoTrace>();
    struct EndOfLook {
      ~EndOfLook() {
        lookKept.reset();
        --looksRunning;
      }
    } end;
    handler();
    return;
  }
  if (source == ui::EventSource::Person && lookKept != nullptr) {
    // A person's input taken while the look waited (a modal window, pending events let
    // run) is an act of its own.
    const ActInsideALook act;
    handler();
    return;
  }
  handler();
}

}  // namespace

void KeepTheGameThroughPointerLooks() {
  ui::SetEventRunner(RunEvent);
}

bool PointerLookRunning() {
  return looksRunning > 0;
}

ActInsideALook::ActInsideALook() : resumes_(lookKept != nullptr && PreviewKeepersAlive() == 1) {
  if (resumes_) lookKept.reset();
}

ActInsideALook::~ActInsideALook() {
  if (resumes_) lookKept = std::make_unique<PreviewLeavesNoTrace>();
}

}  // namespace game
