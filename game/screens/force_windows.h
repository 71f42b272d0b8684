#pragma once
// What the main window uses of the force windows beyond the openers in screens.h: the
// force review, the objectives report and the deployment list's part in the map clicks.

namespace game {

// The force review window ("Review Forces") of the side to move, modeless.
void ShowReviewWindow();
// The objectives and production report of the current nation beside the map
// (DialogMode 1), modeless; a report already open comes to the front unchanged.
void ShowObjectivesReport();
// Closes the report and the force review (a command-bar press closes both first).
void CloseReportWindows();

// The deployment list's answers to the map clicks of the deployment mode, each done
// only while the list is open: after a unit was picked back up from the map (the list
// scrolls to it), and after every click (the rows are redrawn and the list shown).
void DeploymentUnitPickedUp(int unit);
void DeploymentClickDone();
// Marks in MoveCostMap, on a map cleared first, the hexes where the side may deploy:
// owned by one of its nations and holding no surface unit. Nothing else is touched.
void MarkDeploymentHexes(int side);
// Closes the deployment list without its closing steps (no side marked deployed, no
// next side at turn 0): the side or the game it was open for has changed.
void CloseDeploymentListQuietly();
// Closes the deployment list as its window's close does, with its closing steps: at
// turn 0 what the side still has waiting is placed on its deployment hexes and the
// deployment goes on with the next side.
void CloseDeploymentList();

}  // namespace game
