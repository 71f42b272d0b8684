/*
 * Clears away a load that failed and puts back what stood before it. A StateBeforeLoad copies the
 * global options and names when it is built, so it must exist before the load writes any of them;
 * Refuse then empties the game through AbandonLoad and writes the copies back.
 */
#include "game/setup/game_discard.h"

#include "game/setup/loading_messages.h"
#include "game/setup/options_file.h"
#include "game/setup/scenario_state.h"
#include "game/world/airfields.h"
#include "game/world/carriers.h"
#include "game/world/engine.h"
#include "game/world/game_state.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/nations.h"
#include "game/world/platform_services.h"
#include "game/world/unit_state.h"
#include "game/world/work_files.h"
#include "game/world/world_sectors.h"
#include "platform/files/file_numbers.h"

namespace game {

void AbandonLoad(std::string_view message) {
  // Files of the load that may still be open: the map (2) and the text or saved game (1).
  platform::files::Close(1);
  platform::files::Close(2);
  HideLoadingMessage();
  FreeGameArrays();
  UnitCount = 0;
  ObjectiveCount = 0;
  Objectives.Erase();
  AirfieldCount = 0;
  AirfieldTable.Erase();
  HangarTable.Erase();
  SupplyMap.Erase();
  SpotMap.Erase();
  WeatherMap.Erase();
  SideCount = 0;
  SideName.Erase();
  SideIsAI.Erase();
  DiscardWorldTables();
  OobLoadedFlag = 0;
  // With -1 a loop from 0 to MapMaxCol runs no times; 0 would still let it run once.
  MapMaxCol = -1;
  MapMaxRow = -1;
  // The map loading may have switched to the converted-scenario folder.
  ScenarioFolder = "\\scenario\\";
  CloseWorkFiles();
  // The message is a view read only here, after the clearing, so it must not point into a string
  // reset above, such as ScenarioFolder.
  ShowMessageBox(message);
}

StateBeforeLoad::StateBeforeLoad()
    : options_(TakeEveryOption()),
      rules_(TakeGameOptions()),
      campaignMode_(CampaignMode),
      scenarioType_(ScenarioType),
      campaignFile_(CampaignFile),
      dataSet_(DataSetFolder),
      scenario_(ScenarioFile),
      map_(MapFileName),
      strategicMap_(StrategicMapFile),
      description_(ScenarioDescription) {}

void StateBeforeLoad::Refuse(std::string_view message) const {
  AbandonLoad(message);
  PutEveryOption(options_);
  PutGameOptions(rules_);
  CampaignMode = campaignMode_;
  ScenarioType = scenarioType_;
  CampaignFile = campaignFile_;
  ScenarioFile = scenario_;
  MapFileName = map_;
  StrategicMapFile = strategicMap_;
  ScenarioDescription = description_;
  // The nation tables are read again only when the load switched sets, and DataSetFolder must be
  // put back first because it is the argument.
  if (DataSetFolder != dataSet_) {
    DataSetFolder = dataSet_;
    LoadNations(DataSetFolder);
  }
}

// AbandonLoad sets SideCount to 0, which alone makes this false afterwards.
bool GameLoaded() { return UnitData.IsAllocated() && HexLayers.IsAllocated() && SideCount > 0; }

}  // namespace game
