#pragma once
// The deployment of turn 0 of a campaign game: every unit a side has waiting for its
// deployment (entry turn -1) enters play at the side's turn 0. A person places them from
// the deployment list; what the person leaves (End, or the list's close) and what a side
// the computer plays has waiting are put on the side's deployment hexes here.

namespace game {

// Puts every unit of the side that waits for its deployment on a hex of the deployment
// rule: its own hex when that is the side's and free for it (where the scenario put a
// unit its player was to place), else a marked hex (owned by a nation of the side, no
// surface unit there), then, only for a ship that no mark takes, the free hex of no
// enemy nation nearest to the side's marks; always a hex whose terrain takes the unit and
// whose stack of the unit's layer is empty, and never the same hex twice for one layer.
// A land unit or an aircraft stands nowhere but on the side's ground: with that ground
// full it keeps waiting, named in the error log. Returns the number of the side's units
// still waiting (none unless the map has no hex left for them).
int PlaceWaitingUnitsOnDeploymentHexes(int side);

// The deployment of a campaign's turn 0 goes on from the side to move: a side the
// computer plays, or a side with nothing waiting, is placed and marked deployed and the
// next side follows; at a side of people with units waiting the list opens for it (only
// when `mayOpenList`, else the side waits for the map's next hover to open it); after the
// last side the first turn begins. No other side is left to move in between.
void GoOnWithCampaignDeployment(bool mayOpenList);

}  // namespace game
