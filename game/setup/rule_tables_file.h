#pragma once
// Reading the rule tables of the data folder (classes, terrain, movement costs and
// modes, months, combat modifiers, research) and of the installation folder (weather,
// flag offsets) once at start-up.

namespace game {

// Reads every rule table and sizes the tables that depend on them. A missing
// required file is reported as its path followed by " not found.", a short or
// malformed one by a message naming it; the result is then false and the program
// should not start a game. The tables are sized in every case.
bool BasicArrays();

}  // namespace game
