#pragma once
// Texts of the route solvers' traces in the main window.

#include <string>

namespace game::movement {

// A number as the traces write it: a space before a number >= 0, a minus sign before a
// negative one.
inline std::string SignedText(int value) {
  std::string text;
  if (value >= 0) text = ' ';
  text += std::to_string(value);
  return text;
}

// "<name>: <unit> -> (<col>,<row>) <distance>" with the signed forms.
inline std::string SolverTraceText(const char* name, int unit, int col, int row, int distance) {
  return std::string(name) + ": " + std::to_string(unit) + " -> (" + SignedText(col) + "," + SignedText(row) + ") " +
         SignedText(distance);
}

}  // namespace game::movement
