// trz_sample_saves: writes the sample's saved games with the game's own code.
//   trz_sample_saves <installation folder> <scratch folder>
//
// The campaign's saved game (sav\campaign.sav): the campaign of the sample started as a
// campaign starts, at the Border Duel's turn 0. The game opens the duel from its title
// screen in campaign mode (weather and prestige as in a campaign), Germany played by a
// person and every other side by the computer, and every side's fighting units, in unit
// order up to the side's most core units, become its core units, which the campaign
// carries into the Northern Front. The game runs in a scratch copy of the installation,
// so that nothing it writes besides the save reaches the installation.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "game/setup/ai_options_window.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/scenario_state.h"
#include "game/setup/title_window.h"
#include "game/view/main_window.h"
#include "game/world/game_state.h"
#include "game/world/nation_state.h"
#include "game/world/platform_services.h"
#include "game/world/unit_records.h"
#include "game/world/unit_state.h"
#include "platform/basic/random.h"
#include "platform/files/file_numbers.h"
#include "platform/files/install_folder.h"
#include "platform/headless/session.h"
#include "sample/generator.h"

namespace fs = std::filesystem;

namespace {

// The scratch installation: the folders the game only reads are linked, its files and
// the folders it writes are copied or made empty.
void MakeScratchInstallation(const fs::path& install, const fs::path& scratch) {
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  for (const auto& entry : fs::directory_iterator(install)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory()) {
      if (name == "sav" || name == "ai" || name == "history" || name == "temp")
        fs::create_directories(scratch / name);
      else if (name == "world" || name == "worldsectors" || name == "newsectors")
        fs::copy(entry.path(), scratch / name, fs::copy_options::recursive);
      else
        fs::create_directory_symlink(fs::absolute(entry.path()), scratch / name);
    } else if (entry.is_regular_file() &&
               (entry.status().permissions() & fs::perms::owner_exec) == fs::perms::none) {
      fs::copy_file(entry.path(), scratch / name);
    }
  }
}

// The classes a campaign carries on as core units: the fighting units on land and in
// the air (not forts, ships, transports, supply units or factories).
bool FightingUnitOfLandOrAir(int cls) {
  return (cls >= 0 && cls <= 6) || (cls >= 8 && cls <= 10);
}

bool WriteCampaignSave(const fs::path& scratch) {
  namespace game = ::game;
  platform::headless::Session session(20261216u);
  platform::basic::SetSeedSource([] { return 20261216u; });
  platform::files::SetInstallFolder(scratch);
  // Germany (side 1) stays a person's; every other side goes to the computer.
  session.OnModal<game::Form2>([&](game::Form2& f) {
    for (int i = 1; i < f.List1.ListCount(); ++i) {
      session.Select(f.List1, i);
      session.Click(f.Label2(1));
    }
    session.Click(f.Label4);
  });
  game::TitleScreen().OpenAsCampaign("duel.scn", sample::kCampaignFileName);
  if (!game::MainWindowLoaded() || game::TurnNumber != 0 || game::CampaignMode != -1) {
    std::fprintf(stderr, "trz_sample_saves: the duel did not open as a campaign\n");
    for (const auto& m : game::MessageBoxHistory()) std::fprintf(stderr, "  %s\n", m.c_str());
    return false;
  }
  for (int side = 1; side <= 2; ++side) {
    int cores = 0;
    for (int u = 1; u <= game::UnitCount; ++u) {
      if (game::UnitData(u, game::UnitField::Side) != side || game::UnitData(u, game::UnitField::Strength) <= 0) continue;
      if (!FightingUnitOfLandOrAir(game::UnitData(u, game::UnitField::Class))) continue;
      if (cores >= game::MaxCoreUnits(side)) break;
      game::UnitData(u, game::UnitField::Core) = game::kCoreUnit;
      ++cores;
    }
  }
  game::CountCoreAuxUnits();
  const std::string save = std::string("\\sav\\") + sample::kCampaignSaveName;
  const bool saved = game::Save_Game(save);
  game::MainWindow().Unload();
  platform::files::CloseAll();
  platform::basic::SetSeedSource({});
  if (!saved) std::fprintf(stderr, "trz_sample_saves: the game did not save %s\n", save.c_str());
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: trz_sample_saves <installation folder> <scratch folder>\n");
    return 2;
  }
  try {
    const fs::path install = argv[1], scratch = argv[2];
    MakeScratchInstallation(install, scratch);
    if (!WriteCampaignSave(scratch)) return 1;
    fs::create_directories(install / "sav");
    fs::copy_file(scratch / "sav" / sample::kCampaignSaveName, install / "sav" / sample::kCampaignSaveName,
                  fs::copy_options::overwrite_existing);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "trz_sample_saves: %s\n", e.what());
    return 1;
  }
  return 0;
}
