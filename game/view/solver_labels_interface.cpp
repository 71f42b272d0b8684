// The trace label with only the behaviour that the world model needs of it so far: it
// keeps its caption. Replaced when the main window is built.

#include <string>

#include "game/view/solver_labels.h"

namespace game {

namespace {
std::string trace_caption;
}

void SetTraceLabelCaption(std::string_view text) { trace_caption = text; }
std::string TraceLabelCaption() { return trace_caption; }

}  // namespace game
