// Open on the title screen: a scenario, a saved game or an e-mail turn becomes the
// running game in the main window, and the title screen closes.

#include "game/commands/main_window_services.h"
#include "game/commands/objectives.h"
#include "game/commands/question_window.h"
#include "game/commands/side_start_view.h"
#include "game/commands/turn_sequence.h"
#include "game/rules/strategic_rules.h"
#include "game/screens/force_tables.h"
#include "game/screens/screens.h"
#include "game/setup/game_end.h"
#include "game/setup/new_game.h"
#include "game/setup/scenario_state.h"
#include "game/setup/saved_game_format.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/scenario_start.h"
#include "game/setup/title_window.h"
#include "game/view/battle_effects.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/view_settings.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/game_state.h"
#include "game/world/side_to_move.h"
#include "game/world/map_predicates.h"
#include "game/world/nation_state.h"
#include "game/world/spotting.h"
#include "game/world/transports.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "game/world/zones_of_control.h"
#include "platform/files/paths.h"

namespace game {

namespace ui = platform::ui;
namespace files = platform::files;

namespace {

constexpr const char* kWorldScenario = "world.scn";

}  // namespace

void ShowLoadedGameWindows() {
  Form1& main = MainWindow();
  // A window loaded before the game was read names the game opened.
  ShowScenarioCaption();
  main.Show();
  LoadList1();
  if (ScenarioType == 2) ScrollState = -1;
  if (HexOutlinesOn == -1) ShowHexOutlines();
  if (UnitListMode == -1) ShowDeploymentList();
}

void Form4::Label8_Click() {
  if (SelectedFile.empty()) return;
  // No game is drawn with a hex geometry the map cannot be drawn with.
  if (!HexGeometryProblem().empty()) {
    ui::MsgBox(HexGeometryProblem());
    return;
  }
  SetMousePointer(ui::vbHourglass);
  bool opened = false;
  if (ListMode == "scn") {
    EmailGame = 0;
    OpenScenario();
    opened = MainWindowLoaded();
  } else if (ListMode == "sav") {
    EmailGame = 0;
    OpenSavedGame();
    opened = MainWindowLoaded();
  } else if (ListMode == "eml") {
    OpenEmailTurn();
    opened = MainWindowLoaded();
  }
  SetMousePointer(ui::vbDefault);
  if (!opened) return;  // the title screen stays for another choice
  if (SideIsAI.InBounds(CurSide) && SideIsAI(CurSide) == 0) {
    UnitDone.Redim(platform::basic::Dim(0, UnitCount));
  }
  // A new single scenario leaves out of play the nations it gives nothing, and numbers
  // the tile rows of the nations in play; so does a saved game of a layout that holds no
  // acting nation, whose side model gives every nation a side. A later saved game keeps
  // its nations' sides and rows as it saved them.
  const bool olderSave = ListMode != "scn" && SavedGameActingNation() == -1;
  if ((ListMode == "scn" || olderSave) && ScenarioType != 2) {
    PurgeNations();
    LoadNationTiles();
  }
  Unload();
}

void Form4::OpenAsCampaign(const std::string& scenario, const std::string& campaignFile) {
  campaignToBegin_ = campaignFile;
  ListMode = "scn";
  SelectedFile = scenario;
  Label8_Click();
  campaignToBegin_.clear();
}

void Form4::OpenScenario() {
  const bool world = SelectedFile == kWorldScenario;
  if (world && !files::Exists("\\world\\world.dat")) {
    ui::MsgBox("\\world\\world.dat not found.");
    return;
  }
  // A new game is never the debug window's reload of a running game's map, whatever
  // question or window the last game left open.
  DialogMode = 0;
  // The title opens every scenario as a single scenario: a campaign goes on only by its
  // own step or from its saved game.
  EndGameLeftForTitle();
  if (!campaignToBegin_.empty()) {
    CampaignMode = -1;
    CampaignFile = campaignToBegin_;
  }
  // A scenario that cannot be started leaves the title screen in place, not an empty
  // world in the main window.
  if (!Start_Scenario(SelectedFile)) return;
  DialogMode = 0;
  ShowAIOptionsWindow();
  MainWindow().Show();
  if (!world) {
    PlaceDueUnits();
    for (CurSide = 1; CurSide <= SideCount; ++CurSide) {
      if (SideIsAI(CurSide) != 0) continue;
      // The side's own nation acts: its reinforcements arrive and its view (the
      // people's, which the map shows while the computer moves) is built by its sight,
      // not by whichever nation the loading left in CurNation.
      const int acting = ActingNation(CurSide);
      if (acting != 0) CurNation = static_cast<int16_t>(acting);
      deploy(CurSide, 0);
      ArriveReinforcements();
      UpdateSpotting(0);
    }
  }
  if (ScenarioType == 0) ReloadPassengers();
  CurUnit = 0;
  // No side is to move until the first turn begins.
  SetSideToMove(0);
  CheckObjectives();
}

void Form4::OpenSavedGame() {
  ShowMessage("Loading Saved Game");
  Label3.Refresh();
  if (!LoadSavedGame("\\sav\\" + files::SafeName(SelectedFile))) {
    Label3.SetVisible(false);
    return;
  }
  // The load has set the side to move and the nation that acted for it at the save; no
  // step of the opening changes them.
  ShowLoadedGameWindows();
  BuildAlliedCarrierList();
  BuildOwnAirfieldList();
  Label3.SetVisible(false);
  // The game sees what it saw when it was saved, and knows the zones of control it knew;
  // a file that does not hold them has them worked out again from where its units stand.
  const bool sightHeld = LoadedGameHoldsItsSight();
  if (!sightHeld) {
    for (int u = 1; u <= UnitCount; ++u) UnitData(u, UnitField::Spotted) = 0;
    UpdateSpotting(1);
    if (SideIsAI.InBounds(CurSide) && SideIsAI(CurSide) > 0) UpdateSpotting(0);
  }
  if (!sightHeld) BuildSpottedZOC();
  BuildObjectiveLists();
  UpdateAirfieldSides();
  // A game saved with the deployment list open shows the side what the list shows it.
  ShowDeploymentSight();
  // The main window's load put the view in the window's corner: a person's side to move
  // sees units of its own, as at the side's start.
  ShowTheSidesOwnUnitsInView();
  // The command bar is the loaded game's, for the selection the load gives (none), not
  // the one the program showed before the load.
  ButtonStatus();
  RedrawBuffers();
  BlitPic1();
  ShowTurnBanner();
}

void Form4::OpenEmailTurn() {
  const std::string path = "\\sav\\" + files::SafeName(SelectedFile);
  if (!LoadSavedGame(path)) return;
  EmailGame = -1;
  EmailGamePath = path;
  ShowLoadedGameWindows();
  BuildAlliedCarrierList();
  BuildOwnAirfieldList();
  EndTurn();
  if (!MainWindowLoaded()) return;
  RedrawBuffers();
  BlitPic1();
}

}  // namespace game
