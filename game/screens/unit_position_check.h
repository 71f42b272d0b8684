#pragma once
// The unit-position check of the debug window: ValidateUnits (declared with the other
// screens' procedures in screens.h) compares the unit table with the two per-hex stacks
// and the transport links, mends what it can and rebuilds the stacks with ReDeploy
// when it counted a location error.

#include <string>
#include <vector>

namespace game {

// Empties both stacks and puts every placed unit of the table back on its hex: first
// the units of maximum strength below 2, then the others (an air-flagged unit that does
// not move by air joins the surface stack).
void ReDeploy();

// The findings of the latest check (with those of the checks it ran nested), in the
// order they were found. They are shown in message boxes only to a person at their own
// side's turn; while a computer side or nation moves in a game a person plays they go
// to the error log, since they may name units the person does not see.
const std::vector<std::string>& UnitCheckReports();
// How many findings every check of this run has made so far, and the first twenty of
// them. Besides the reports these count the faults of the stacks and transports that
// each check finds before it mends anything (FindStackFaults), and the units holding
// fuel, ammunition or strength above their maxima (SuppliesAboveMaxima), in every kind
// of scenario; those are neither shown nor reported.
int UnitCheckFindingsInRun();
const std::vector<std::string>& FirstUnitCheckFindingsInRun();

}  // namespace game
