// The map hover readout: on every mouse movement over the map the hex under the
// pointer is described in the unit panel (place or terrain, transport and rail
// points, the owner and its relation to the acting nation), the hovered unit is shown,
// an attack or bombing raid of the selected unit on it is previewed, and the pointer
// becomes a crosshair where the selected unit could strike. On turn 0 the first
// movement starts the game. The pointer's moves run under the keeper of pointer looks
// (pointer_looks.h): whatever a readout writes on its way is given back.

#include "game/commands/hover_readout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/combat/attack.h"
#include "game/combat/line_of_sight.h"
#include "game/combat/pointer_looks.h"
#include "game/commands/main_window_services.h"
#include "game/commands/order_display.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/commands/turn_sequence.h"
#include "game/commands/unit_commands.h"
#include "game/commands/unit_panels.h"
#include "game/opponent/opponent.h"
#include "game/screens/screens.h"
#include "game/setup/scenario_state.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/map_predicates.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/objective_fields.h"
#include "game/world/options_state.h"
#include "game/world/rule_tables.h"
#include "game/world/side_to_move.h"
#include "game/world/terrain_codes.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_objectives.h"
#include "platform/basic/format.h"

namespace game {

namespace ui = platform::ui;
namespace gdi = platform::gdi;
using platform::basic::CStr;
using platform::basic::Str;

namespace {

constexpr gdi::Colour kYellow = 0x00FFFF;  // &HBBGGRR
// One below the smallest hex distance, so the test of distance against reach fails even when the
// target is 0 hexes away.
constexpr int kNoReach = -1;
// From this value on, the trace's shooter result takes the crosshair away again.
constexpr int kSightBlocked = 255;

// A row outside the unit table reads as 0, so the handler can ask about "no unit" without a test
// of its own. A 0 from here is therefore no proof that the unit exists.
int F(int u, UnitField f) {
  return UnitData.InBounds(u, FieldNumber(f)) ? UnitData(u, f) : 0;
}
// Empty for a number outside the table; HexDescription relies on this to leave out the space after
// a missing owner.
std::string Nation(int n) {
  return NationName.InBounds(n) ? NationName(n) : std::string();
}
int Objective(int obj, ObjectiveField f) {
  return Objectives.InBounds(obj, FieldNumber(f)) ? Objectives(obj, f) : 0;
}

// The attack reach of the selected unit against the target; kNoReach when it cannot
// attack it.
int PreviewReach(int a, int t, int terrain) {
  // The class table gives a base reach, with 255 for a pairing that cannot attack; the weapon's
  // range counts when it is longer. A table value of 1 with a weapon range of 3 gives 3.
  const int ca = F(a, UnitField::Class), ct = F(t, UnitField::Class);
  const int v = ClassAttackTable.InBounds(ca, ct) ? ClassAttackTable(ca, ct) : 255;
  int R = v == 255 ? kNoReach : std::max(v, F(a, UnitField::WeaponRange));
  // A torpedo mission replaces the reach: 1 against a naval mover, none against anything else. A
  // refusal by the class table stands, because the block is skipped then.
  if (R > kNoReach && F(a, UnitField::Mission) == kMissionTorpedoes)
    R = F(t, UnitField::MoveMode) == kMoveModeNaval ? 1 : kNoReach;
  if (F(a, UnitField::BombLoad) > 0 && ca == kClassTacticalBomber &&
      F(t, UnitField::StackLayer) == kLayerAir)
    R = kNoReach;
  // The target type 0 to 3 is added to the number of SoftAttack, so the four attack fields must
  // stay adjacent and in target type order in UnitField. A type outside that range counts as
  // attack 0, which means no reach.
  const int targetType = F(t, UnitField::TargetType);
  const int attack =
      targetType >= 0 && targetType <= 3
          ? F(a, static_cast<UnitField>(FieldNumber(UnitField::SoftAttack) + targetType))
          : 0;
  if (attack == 0) R = kNoReach;
  // This case comes last and replaces whatever was decided above, a refusal included: a submarine
  // on any terrain but sea can be reached at the weapon's range, or at 1 when that range is 0.
  // Moved higher up, it would be undone by the tests before it.
  if (ct == kClassSubmarine && terrain != kTerrainSea) {
    R = F(a, UnitField::WeaponRange);
    if (R == 0) R = 1;
  }
  return R;
}

}  // namespace

// The hex must lie on the map, as the owner and terrain layers are read here without a bounds
// test; Picture1_MouseMove checks this first.
std::string HexDescription(int col, int row, const std::string& place, int& obj) {
  const int owner = HexOwner(col, row, 0);
  const int terrain = HexLayers(col, row, 0);
  obj = HexOwner(col, row, 1) > 0 ? ObjectiveAtHex(col, row) : 0;
  std::string text;
  if (SectorCount <= 1) {
    text = "(" + Str(col) + "," + Str(row) + " ) ";
  } else {
    // The world column wraps round once past the last sector. With sectors 50 wide and
    // SectorsAcross 3 the world is 200 wide, so sector column 3 and col 60 give 210, shown as 10.
    // Rows do not wrap.
    int wc = SectorCol * SectorWidth + col;
    const int worldWidth = (SectorsAcross + 1) * SectorWidth;
    if (wc > worldWidth) wc -= worldWidth;
    const int wr = SectorRow * SectorHeight + row;
    text = "(" + Str(col) + "," + Str(row) + ")" + " [" + Str(wc) + "," + Str(wr) + " ] " +
           Nation(owner);
    // The owner and the terrain or place are two words.
    if (!Nation(owner).empty()) text += ' ';
  }
  text += place.empty() ? (TerrainNames.InBounds(terrain) ? TerrainNames(terrain) : std::string())
                        : place;
  text += '\r';

  // Transport and rail points. A port where more naval transports are in use than
  // available shows none left; the readout changes no count.
  const auto sideValue = [](const basic::Array<int16_t>& a) {
    return a.InBounds(CurSide) ? int{a(CurSide)} : 0;
  };
  // Rail points are counted for the nation that owns the hex, while the transports below are those
  // of the side to move.
  const int railLeft = (RailPoints.InBounds(owner) ? RailPoints(owner) : 0) -
                       (RailPointsUsed.InBounds(owner) ? RailPointsUsed(owner) : 0);
  if (terrain == kTerrainPort) {
    if (NavalTransport == 0)
      text += "NvTr: " +
              Str(std::max(sideValue(NavalTransportAvailable) - sideValue(NavalTransportInUse), 0));
    if (RailMovementRule == 0) text += " RR: " + Str(railLeft);
  } else if (terrain == kTerrainAirfield) {
    text += "AirTr: " + Str(sideValue(AirTransportAvailable) - sideValue(AirTransportInUse));
    // The fuel reserve is told only when the airfield's owner belongs to the side to move.
    if (PrestigeProduction > 0 && NationSide.InBounds(owner) && NationSide(owner) == CurSide)
      text += " Fuel: " + CStr(FuelReserve.InBounds(owner) ? FuelReserve(owner) : 0);
  } else if (terrain == kTerrainCity && RailMovementRule == 0) {
    text += "RR: " + Str(railLeft);
  }
  // Written even when no points were shown, so that the owner stays on the third line.
  text += '\r';

  if (owner != 0) {
    text += Nation(owner);
    // Home or conquered: only a hex with a feature has an objective to tell.
    if (NewUnitPlacement == 1 && obj > 0) {
      if (Objective(obj, ObjectiveField::OwnerNation) == Objective(obj, ObjectiveField::HomeNation))
        text += " (H)";
      else
        text += " [ " + Nation(Objective(obj, ObjectiveField::HomeNation)) + " ] (Conq)";
    }
    // Both numbers are checked before they index the relation tables.
    if (CurNation >= 1 && CurNation <= NationCount && owner <= NationCount) {
      const bool war = AtWar(CurNation, owner) == 1, allied = Allied(CurNation, owner) == 1;
      if (war) text += " Enemy";
      if (allied && owner != CurNation) text += " Allied";
      // Neutral needs both relations to be exactly 0; with any value other than 0 or 1 in either
      // one, that relation adds no word.
      if (AtWar(CurNation, owner) == 0 && Allied(CurNation, owner) == 0) text += " Neutral";
    }
    const int damage = ShownBombDamage(col, row);
    // Told from 200 on, the same level from which kLinksCutDamage keeps a hex's links cut.
    if (damage > 199) text += " Damage " + CStr(damage);
  }
  return text;
}

std::string HoverDebugText(int col, int row) {
  std::string t = "\rRoad Hexsides: ";
  // Layers 1 to 6 of a hex are its six sides; the values run together without a separator, side 1
  // first.
  for (int d = 1; d <= 6; ++d) t += CStr(HexLayers(col, row, d));
  t += "\rMaze: " + Str(MoveCostMap.InBounds(col, row) ? MoveCostMap(col, row) : 0) + ":";
  // The condition covers the whole loop: without a selected unit the Maze line ends at its colon.
  if (CurUnit > 0)
    for (int d = 1; d <= 6; ++d) {
      if (d > 1) t += ",";
      t += Str(HexMoveData.InBounds(col, row, d) ? HexMoveData(col, row, d) : 0);
    }
  t += "\rsupply map:" + CStr(SupplyMap.InBounds(col, row) ? SupplyMap(col, row) : 0) + "\r";
  t += "LM(" + Str(HexLandmass.InBounds(col, row) ? HexLandmass(col, row) : 0) + ")\r";
  // The carrier distance hangs on this test too, so neither line appears while there are no
  // airfields. The entry and carrier that the searches hand back are not used.
  if (AirfieldCount > 0) {
    int entry = 0, carrier = 0;
    t += " air field prox: " + Str(NearestOwnAirfield(col, row, entry)) + "\r";
    t += "cv prox " + Str(NearestCarrierWithRoom(CurSide, col, row, carrier)) + "\r";
  }
  t += "Recon Value " + CStr(SpotMap(1, col, row)) + "\r\r";
  t += " ground ZoC:" + Str(ZOCMap.InBounds(0, col, row) ? ZOCMap(0, col, row) : 0) + "\r";
  t += " air ZoC:" + Str(ZOCMap.InBounds(1, col, row) ? ZOCMap(1, col, row) : 0) + "\r";
  const int damage = ShownBombDamage(col, row);
  if (damage != 0) t += "Bomb Damage: " + Str(damage);
  t += "\r";
  return t;
}

// The handler asks for this text only on a hex whose feature value is above 0. An objective row
// outside the table would read as zeros and empty names through the helpers above.
std::string HoverObjectiveText(int col, int row) {
  const int obj = ObjectiveAtHex(col, row);
  std::string t = "Objective Info\rObj #: " + Str(obj) + "\r";
  switch (HexOwner(col, row, 1)) {
    case 1:
      t += "Secondary";
      break;
    case 2:
      t += "Primary";
      break;
    case 3:
      t += "Oil Resource";
      break;
    default:
      t += "no value";
      break;
  }
  t += "\rOwner " + Nation(Objective(obj, ObjectiveField::OwnerNation)) + "\r";
  const int side = Objective(obj, ObjectiveField::OwnerSide);
  t += "side " + (SideName.InBounds(side) ? SideName(side) : std::string()) + "\r";
  const int home = Objective(obj, ObjectiveField::HomeNation);
  t += home == 0 ? "Controlled Territory: Not home Nation hex." : "Home Nation " + Nation(home);
  t += "\rControlled " + Str(Objective(obj, ObjectiveField::TurnsHeld)) + " turns.\r";
  const int supplied = ObjectiveSupplied.InBounds(obj) ? ObjectiveSupplied(obj) : 0;
  if (ScenarioType != 2) {
    t += "ObjStatus " + CStr(supplied) + "\r";
    t += "ObjPSS " + CStr(ObjectiveSupplyFlag.InBounds(obj) ? ObjectiveSupplyFlag(obj) : 0) + "\r";
  }
  // Both 0 and 255 mean that the objective gives no supply; any other value counts as a source.
  t += CStr(supplied) + (supplied == 0 || supplied == 255 ? ": Not a Valid Supply source."
                                                          : ": Valid supply source.");
  t += "\r";
  if (ScenarioType == 2) {
    // Starts at 0, so the index is defined whatever the lookup does with it.
    int16_t m = 0;
    ReadWorldObjectiveIndex(col, row, m);
    const auto pos = [m](int k) {
      return WorldObjectivePos.InBounds(k, m) ? int{WorldObjectivePos(k, m)} : 0;
    };
    t += "mObx # " + Str(m) + "(" + Str(pos(0)) + "," + Str(pos(1)) + ")";
  }
  return t;
}

// Runs on every pointer movement, in a fixed order: start the game if needed, find the hex, fill
// the labels, choose the target T and the shown unit D, preview a strike, and set the pointer last
// from what the previews found.
void Form1::Picture1_MouseMove(int, int, float X, float Y) {
  if (AITurnRunning == -1) return;
  if (CurUnit > UnitCount) CurUnit = 0;
  // The scroll position counts hexes, so it is turned into pixels and added to get a position on
  // the whole map. With ScrollCol 3 and a step of 40, X 10 becomes 130.
  const double x = X + static_cast<double>(ScrollCol) * HexColStep;
  const double y = Y + static_cast<double>(ScrollRow) * HexRowStep;

  if (TurnNumber == 0) {
    // The first move over the map begins the game: an act, not a look.
    const ActInsideALook begin;
    if (CampaignMode == -1) {
      if (SideDeployed.InBounds(CurSide) && SideDeployed(CurSide) == 0) FinishDeployment();
    } else if (CampaignMode == 0) {
      SetSideToMove(0);
      EndTurn();
    }
    // Starting the game may have closed this window or left no map, so both are checked again
    // before the hex is read.
    if (!IsLoaded() || MapMaxCol < 0) return;
  }

  int col = 0, row = 0;
  PixelToHex(static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y)), col, row);
  // The reads of terrain, owner and spotting below go without bounds tests of their own and depend
  // on this return.
  if (!HexLayers.InBounds(col, row, 0)) return;
  const std::string place = HexPlaceName(col, row);
  // A name made only of blanks counts as none, so the description falls back on the terrain name.
  const bool named = place.find_first_not_of(' ') != std::string::npos;
  if (ShowHexNames == -1 && named)
    PrintOnMapPicture(HexPixel(col, row, 0) - ScrollCol * HexColStep,
                      HexPixel(col, row, 1) - ScrollRow * HexRowStep, place);
  if (WeatherRules == 1 && WeatherMap.InBounds(col, row) &&
      WeatherNames.InBounds(WeatherMap(col, row)))
    Label1.SetCaption(WeatherNames(WeatherMap(col, row)));

  // Repeated because starting the game above may have changed the selection.
  if (CurUnit < 0 || CurUnit > UnitCount) CurUnit = 0;
  const int sel = CurUnit;
  const int d = HexDistance(F(sel, UnitField::Col), F(sel, UnitField::Row), col, row);
  // For an air unit with fuel 11, the integer half is 5: distances up to 5 take the normal colour
  // and 6 to 11 turn yellow.
  if (F(sel, UnitField::MoveMode) == kMoveModeAir) {
    const int fuel = F(sel, UnitField::Fuel);
    if (d <= fuel / 2)
      Label10.SetForeColor(Label2.ForeColor());
    else if (d <= fuel)
      Label10.SetForeColor(kYellow);
  }
  Label10.SetCaption("Range: " + CStr(d) + " hexes. Maze:" +
                     Str(MoveCostMap.InBounds(col, row) ? MoveCostMap(col, row) : 0));

  // An unspotted hex yields no units, so neither a target nor a shown unit can give away what
  // stands there.
  const bool seen = SpotMap(1, col, row) != 0;
  const int G = seen ? HexGroundUnit(col, row) : 0;
  const int A = seen ? HexAirUnit(col, row) : 0;

  int obj = 0;
  const std::string description = HexDescription(col, row, named ? place : std::string(), obj);
  Label3.SetForeColor(
      obj > 0 && Objective(obj, ObjectiveField::TurnsHeld) > 2 ? kYellow : Label1.ForeColor());
  Label3.SetCaption(description);
  std::string lastText = description;

  // F12 sets level 11; the 13 that F3 sets does not bring up these tables. A hex without a feature
  // passes the debug text in place of the objective text.
  if (DebugLevel == 11) {
    const std::string debug = HoverDebugText(col, row);
    const std::string objective = HexOwner(col, row, 1) > 0 ? HoverObjectiveText(col, row) : debug;
    ShowHoverDebugTables(debug, objective);
    lastText = debug;
  }

  // The unit an attack would aim at (T) and the unit shown (D).
  int T = 0, D = 0;
  const auto own = [](int u) { return F(u, UnitField::Side) == CurSide; };
  if (G > 0 && A == 0) {
    T = D = G;
  } else if (G == 0 && A > 0) {
    T = D = A;
  } else if (G > 0 && A > 0) {
    // With two sides in one hex, the target is the unit that is not of the side to move, whichever
    // layer is shown, while the unit displayed follows the layer. With an own ground unit under an
    // enemy aircraft and the air layer off, T is the aircraft and D the ground unit.
    if (own(G) != own(A)) {
      T = own(G) ? A : G;
      D = AirLayerOn == -1 ? A : G;
    } else {
      T = D = AirLayerOn != 0 ? A : G;
    }
  }

  if (D > 0) {
    Label9.SetVisible(UnitInfoOn != 0);
    // Details need a spotting value of exactly 1; any other nonzero value lets the unit count as a
    // target without describing it.
    if (SpotMap(1, col, row) == 1) {
      if (UnitInfoOn == -1) Show_UnitInfo(D);
      uLabel4(D);
      // Repainted at once only when another unit comes under the pointer, not on each movement
      // over the same one.
      if (D != LastHoverUnit) Label4.Refresh();
      LastHoverUnit = static_cast<int16_t>(D);
      Show_Passengers(D);
    }
  }
  if (T > 0) {
    const int o = F(T, UnitField::Orders);
    if (o >= 1 && o <= 9)
      Label8.SetCaption(ReadUnitName(T));
    else if (o == kOrdersHold)
      Label8.SetCaption("Defending");
    else if (o == kOrdersGoTo)
      Label8.SetCaption("Attacking ( " + CStr(F(T, UnitField::DestCol)) + " , " +
                        CStr(F(T, UnitField::DestRow)) + " )");
    else if (o > kOrdersGoTo)
      Label8.SetCaption(lastText);
  }

  bool possible = false;
  if (T > 0 && IsUnit(sel) && F(T, UnitField::Side) != F(sel, UnitField::Side) &&
      F(sel, UnitField::Fired) == 0 && F(sel, UnitField::Ammo) > 0) {
    if (d <= PreviewReach(sel, T, HexLayers(col, row, 0))) {
      possible = true;
      // Copies, so that sel and T keep their values for the tests below whatever the calls do with
      // these two.
      int a = sel, b = T;
      PreviewAttack(a, b);
      Label2.SetCaption(ExpectedLossesText(a, b));
      if (F(sel, UnitField::TargetType) == kTargetAir && A > 0) Show_Stack(col, row);
    }
  }
  // A raid is previewed only on the hex the bomber itself stands over, and only with no ground
  // unit there. The distance is then 0, so the line of sight test below does not apply.
  if (IsUnit(sel) && F(sel, UnitField::Class) == kClassLevelBomber &&
      F(sel, UnitField::Mission) != kMissionTorpedoes && HexGroundUnit(col, row) == 0 &&
      F(sel, UnitField::Fired) == 0 && F(sel, UnitField::Ammo) > 0 &&
      F(sel, UnitField::Col) == col && F(sel, UnitField::Row) == row) {
    const int owner = HexOwner(col, row, 0);
    const int nation = F(sel, UnitField::Nation);
    if (owner > 0 && owner <= NationCount && nation >= 1 && nation <= NationCount &&
        AtWar(nation, owner) == 1) {
      possible = true;
      int16_t mode = 10, unit = 0, estimate = 0;
      // Has to be made before the bombing call, and lasts to the end of the block, past the
      // reading of the caption.
      const PreviewLeavesNoTrace keep;
      StrategicBombing(mode, unit, estimate);
      Label2.SetCaption(ExpectedLossesCaption());
    }
    // On a water hex one side with a link is enough for the crosshair. This stands outside the war
    // test, so the hex's owner does not matter, and no losses are written for it.
    const int t = HexLayers(col, row, 0);
    if (t == kTerrainRiver || t == kTerrainLake || t == kTerrainCanal) {
      for (int dir = 1; dir <= 6; ++dir)
        if (HexLayers(col, row, dir) == 1) possible = true;
    }
  }
  // Sight is traced only for these five classes and only beyond the adjacent hex; other classes
  // keep the crosshair without it.
  if (possible && d > 1) {
    const int cls = F(sel, UnitField::Class);
    if (cls == kClassInfantry || cls == kClassTank || cls == kClassRecon || cls == kClassAntiTank ||
        cls == kClassAntiAircraft) {
      int shooter = 0, target = 0;
      TraceLineOfSight(F(sel, UnitField::Col), F(sel, UnitField::Row), col, row, shooter, target);
      if (shooter >= kSightBlocked) possible = false;
    }
  }
  Picture1.SetMousePointer(possible ? ui::vbCrosshair : ui::vbArrow);
  // Reached also when blocked sight has withdrawn an attack whose expected losses were already
  // written to Label2.
  if (!possible) uLabel2();
}

}  // namespace game
