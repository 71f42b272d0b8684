#include "game/setup/new_game.h"

#include "game/combat/combat_records.h"
#include "game/commands/main_window_services.h"
#include "game/commands/move_state.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/commands/question_window.h"
#include "game/commands/unit_cycling.h"
#include "game/commands/unit_panels.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/computer_state.h"
#include "game/opponent/opponent.h"
#include "game/opponent/unit_decisions.h"
#include "game/rules/calendar.h"
#include "game/rules/strategic_rules.h"
#include "game/screens/force_tables.h"
#include "game/screens/purchase_state.h"
#include "game/screens/screens.h"
#include "game/setup/options_file.h"
#include "game/setup/scenario_state.h"
#include "game/setup/title_window.h"
#include "game/view/display_options.h"
#include "game/view/map_view.h"
#include "game/view/strategic_picture.h"
#include "game/view/strategic_view.h"
#include "game/world/airfields.h"
#include "game/world/buying.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/movement_globals.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/spotting.h"
#include "game/world/transport_pool.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_sectors.h"
#include "platform/basic/random.h"

namespace game {

void ResetForNewGame() {
  // The person's options, the half-size units and the experience bonus among them: a
  // new game plays under them, whatever options the game before played with.
  RestorePlayerOptions();
  // CampaignMode and CampaignFile stay: the campaign step starts its next scenario
  // through here and the scenario's start reads them; the title ends the campaign of
  // the game left (EndGameLeftForTitle, and again at its Open), a saved game reads them.
  CoreUsed.Erase();
  AuxUsed.Erase();
  // The game's random numbers start anew from the seed source, not from wherever the
  // last game left the sequence: a fixed seed plays one game, whatever ran before it.
  platform::basic::Randomize();
  // A scenario sets its hex scale only when its settings file names one; a saved game
  // does not store it. Either way the last game's scale must not apply.
  HexScale = 1;
  AvgProduction = 0;
  AITurnRunning = 0;
  AttackState = 0;
  // The last game's move is not this game's to undo.
  ForgetLastMove();
  // What the last game's units were paid is not this game's: a scenario's units are
  // bounded as it starts, and a saved game's as it is read.
  UnitPaid.Erase();
  TransportPoolPaid.Erase();
  NewUnitPaid = 0;
  // A command that waited for a click of the last game ends with it (and the deployment
  // list closes) before its tables are replaced.
  EndWaitingCommand(WaitingEnd::GameReplaced);
  // A deployment list a loaded game had open is not the next game's either.
  ForgetWaitingCommands();
  // The Strategic View closed with the last game (above) kept that game's size, fitted
  // to another map: the new game's first opening takes the size of its own picture.
  StrategicViewWidth = 0;
  StrategicViewHeight = 0;
  GameOver = 0;
  // The file of the last game's e-mail turn is not this game's.
  EmailGamePath.clear();
  SectorCol = 0;
  SectorRow = 0;
  // A single map until a world's load sizes the world: the last world game's sectors
  // must not page, close a world file or size the Strategic View of this game.
  SectorCount = 1;
  SectorsAcross = SectorsDown = 0;
  SectorWidth = SectorHeight = 0;
  SectorColSaved = SectorRowSaved = 0;
  WorldMaxCol = WorldMaxRow = 0;
  // The world's tables (its owners, objectives and their home values) are of the last
  // world game; a world start reads them anew.
  DiscardWorldTables();
  HistoryLogPath.clear();
  // What the computer opponent and combat kept from the turns of an earlier game (the
  // transport rule, the blocking unit, the stance, the last air attacker and support
  // unit of each nation, the last attack's outcome) is not this game's, and a saved
  // game holds none of it: the game starts them as a fresh program does, so a scenario
  // or a save plays the same whatever ran before.
  ResetComputerOpponentState();
  ForgetComputerTallies();
  SpotStamp = 0;
  SpottedCount = 0;
  // The last game's supply source is a unit of that game, and so is its last depot
  // search.
  SupplySourceUnit = 0;
  LastDepotSearch = {};
  // The damage byte read last was of the last game's map.
  BombDamage = 0;
  LastAirAttacker.Erase();
  LastSupportUnit.Erase();
  StackedAirStrikeSeen = 0;
  AIDelay = 0;
  // The airfields are built from the map of the game to come (a scenario's objective
  // table, a saved game's load); the last game's rows name hexes of another map.
  ForgetAirfields();
  // The scroll bars page world windows only in a world game, which sets the paging
  // again once its windows are known; the last game's paging is not this game's.
  ScrollState = 0;
  // The last game's cost map, its mode and target are of another map and game.
  MoveCostMapMode = 0;
  CostMapTargetCol = CostMapTargetRow = -1;
  // What the last game showed and had in hand: its overlay and layer, the hexes of its
  // last action and its stack panel, the unit of its undo snapshot and its unit
  // information, the acting nation's objective lists, nation list and purchase lists.
  // The new game builds each of them for itself as a fresh program's first game does.
  ViewMode = 0;
  OverlayKind = 0;
  AirLayerOn = 0;
  // The Strategic View's display of the last game (its units shown by class, kind or
  // state, or every unit of every side) and the sight that "View ALL Units" lifted from
  // it: the new game shows its own units by its own sight.
  StrategicDisplay = 0;
  ForgetViewAllUnits();
  ActionHexCol = ActionHexRow = 0;
  StackPanelCol = StackPanelRow = 0;
  StackPanelUnits.Erase();
  LastHoverUnit = 0;
  CombinePartner = 0;
  // The terrain-only view and the debug window's free set-up are the last game's.
  LabelByte = 0;
  FreeSetupMode = 0;
  UndoSnapshotUnit = 0;
  UndoFired = UndoEntrench = UndoMovesUsed = UndoFuel = UndoRailPoints = 0;
  UndoState = 0;
  SelectedCol = SelectedRow = 0;
  UndoBlocked = 0;
  UnitInfoOn = 0;
  CloseUnitInfoWindow();
  OwnObjCount = TargetObjCount = 0;
  OwnObjList.Erase();
  TargetObjList.Erase();
  ListNation.Erase();
  ActiveNationList.Erase();
  EquipAvailCount = 0;
  EquipAvail.Redim(platform::basic::Dim(0, FieldNumber(PurchaseColumn::Last)), platform::basic::Dim(0, 0));
  EquipAvailName.Redim(platform::basic::Dim(0, 0));
  OwnClassEntries.Erase();
  OfferedLists.Erase();
  PurchaseClass = 0;
  LastPurchaseClass = 0;
  PurchaseFirstRow = TransportFirstRow = 1;
  ClassEntries.Redim(platform::basic::Dim(0, FieldNumber(PurchaseColumn::Last)), platform::basic::Dim(0, 0));
  ClassEntryNames.Redim(platform::basic::Dim(0, 0));
  PurchasePricePaid = 0;
  PurchasedUnit = 0;
  ChosenPurchase.Redim(platform::basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
  ChosenTransport.Redim(platform::basic::Dim(0, FieldNumber(PurchaseColumn::Last)));
  NewUnitName.clear();
  FacingFlag = 0;
  AITargetUnit = 0;
  PeaceNation1 = PeaceNation2 = 0;
  // The answer and the text of the last game's last question are not this game's.
  LastAnswer = 0;
  DialogText.clear();
}

void EndGameLeftForTitle() {
  RestorePlayerOptions();
  CampaignMode = 0;
  CampaignFile.clear();
}

}  // namespace game
