#pragma once
// The map click dispatcher of the main window: waiting modes first, then the right
// click (deselect, weather and turn readout) and the left click's action on the
// current unit. Also the small transport procedures the orders call.

#include <cstdint>
#include <string>

namespace game {

// -1 while the standing-order command waits for the target hex of CurUnit.
extern int16_t TargetHexMode;

// Codes of a left click's action.
enum ClickAction : int {
  kClickNone = 0,
  kClickPickGround = 1,
  kClickPickAir = 2,
  kClickMoveSurface = 3,
  kClickMoveAir = 4,
  kClickAttackGround = 5,
  kClickAttackAir = 6,
  kClickStrategicBombing = 7,
};

// How far `attacker` reaches to attack `target`: the class table's reach raised to the
// attacker's weapon range; -1 when its class cannot attack the target's class or the
// target is missing. The map click, the stack panel's press and its preview share it.
int AttackReach(int attacker, int target);
// How far a click lets `attacker` attack `target` where it stands: the reach above,
// with the click's own rules: -1 without ammunition; a tactical bomber carrying bombs
// does not attack aircraft, while a fighter, or a tactical bomber without bombs,
// reaches an aircraft beside it; an air unit on mission 5 reaches a ship a hex
// further; a submarine in port is reached within the attacker's weapon range (1 when
// that is 0). The computer attacks only within this reach, as a person can.
int ClickAttackReach(int attacker, int target);

// The action a left click on (col, row) means for CurUnit (or for no unit); g and a
// receive the seen top units of the hex's surface and air stacks. May switch
// AirLayerOn as the click rules say.
int DeriveClickAction(int col, int row, int& g, int& a);
// Before a left click is judged: a waiting unloading whose landing marks are no longer
// on the map is given up, and an unmoved current unit whose move range the map does not
// hold gets it built again.
void PrepareClickMap();
// Carries out a click action on (col, row) with the units found by DeriveClickAction.
void RunClickAction(int code, int col, int row, int g, int a);
// The three lines a right click shows: current weather, forecast and turn.
std::string WeatherReadout();
// The passenger leaves the map and rides in the transport; false, with nothing changed,
// where the rail boarding rule refuses it.
bool BoardTransport(int transport, int passenger);

}  // namespace game
