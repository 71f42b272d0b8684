// A saved game gives the same game whatever the program did before it was opened: each
// layout the loader reads (the older layout without a header, and the headed layout of
// every version at which the loader reads otherwise) opened from the title window in a
// program that has played no game and in one that has just played a turn of another
// scenario, then played for a turn on one seed, saves the same bytes. The load of every
// layout holds the units the game saved: an older file's repairs make none (under the
// standard transport rule an empty air transport is seated again, not boarded).

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/commands/turn_sequence.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/setup/saved_game_loading.h"
#include "game/setup/tests/older_layouts.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "platform/basic/random.h"
#include "platform/files/paths.h"

namespace game {
namespace {

// The versions at which the headed layout's reader or the load's repairs change what
// they do (each reads as its own version does and as the one before the next does), the
// version the game writes, and 0 for the older layout. Versions 604 to 608 are read as
// 609 reads them but for the terrain check that tells reserves per side from reserves
// per nation, which 609 brought: a game of fewer sides than nations in that layout is
// taken for one of reserves per side, so the range is left out.
constexpr int kLayoutVersions[] = {0,   553, 554, 580, 582, 590, 598, 609, 612, 615, 619,
                                   630, 639, 641, 648, 656, 657, 658, 660, 665, 686, 694, 696,
                                   717, 733, 752, 766, 767, 783, 786, 789, 791, 799, GameVersion};

std::string FileOf(int version) { return "v" + std::to_string(version) + ".sav"; }

std::string BytesOf(const std::string& path) {
  std::ifstream in(platform::files::Resolve(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct LoadCase {
  const char* scenario;
  const char* other;
  const char* supplyRule;
  const char* navalTransport;
};

class LoadVersions : public testing::WholeGameFixture, public ::testing::WithParamInterface<LoadCase> {
 protected:
  LoadVersions() : WholeGameFixture(20261216u) {}

  // Runs body in a program of its own forked from this one (so in this program's state);
  // "" when it ended well, else what it wrote on failing.
  static std::string InAForkedProgram(const std::function<std::string()>& body) {
    std::fflush(nullptr);
    const std::string failure = platform::files::Resolve("\\sav\\failure.txt").string();
    std::remove(failure.c_str());
    const pid_t child = fork();
    if (child < 0) return "no process could be forked";
    if (child == 0) {
      std::string problem;
      try {
        problem = body();
      } catch (const std::exception& e) {
        problem = std::string("an exception: ") + e.what();
      } catch (...) {
        problem = "an exception";
      }
      if (!problem.empty()) std::ofstream(failure) << problem;
      std::fflush(nullptr);
      std::_Exit(problem.empty() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
    std::ifstream in(failure);
    const std::string written(std::istreambuf_iterator<char>(in), {});
    return written.empty() ? "the program ended with " + std::to_string(status) : written;
  }

  // Plays turns until the turn number has gone up by one (or the game ended).
  static void PlayATurn() {
    const int first = TurnNumber;
    for (int ends = 0; TurnNumber == first && GameOver == 0 && ends < 3 * (SideCount + 1); ++ends) EndTurn();
  }

  static std::string Shown() {
    std::string all;
    for (const std::string& m : MessageBoxHistory()) all += "\n  " + m;
    return all;
  }

  // Opens the file from the title window, plays a turn on the seed and saves the game.
  std::string OpenPlayAndSave(int version, const std::string& out) {
    return InAForkedProgram([&]() -> std::string {
      ClearMessageBoxHistory();
      GameOver = 0;
      TitleScreen().Load();
      if (!OpenSaveFromTitle(FileOf(version))) return FileOf(version) + " did not open:" + Shown();
      // The load makes no unit: an older file's repairs give the game as saved.
      int saved = -1;
      std::ifstream(platform::files::Resolve("\\sav\\units.txt")) >> saved;
      if (UnitCount != saved)
        return FileOf(version) + ": the load holds " + std::to_string(UnitCount) + " units, the game saved " +
               std::to_string(saved);
      platform::basic::Randomize(20261217u);
      const int first = TurnNumber;
      PlayATurn();
      if (TurnNumber != first + 1) return FileOf(version) + ": no turn was played";
      if (!Save_Game(out)) return FileOf(version) + ": no save";
      return "";
    });
  }
};

TEST_P(LoadVersions, EveryLayoutGivesTheSameGameInAFreshProgramAndAfterAnotherGame) {
  const LoadCase c = GetParam();
  ASSERT_TRUE(testing::SetOptionInFile(root_, "Supply_Rules", c.supplyRule));
  ASSERT_TRUE(testing::SetOptionInFile(root_, "Naval_Transport", c.navalTransport));

  // The game, in a program of its own: a turn played, then written in every layout.
  int emptyAirTransports = 0;
  ASSERT_EQ(InAForkedProgram([&]() -> std::string {
              if (!OpenFromTitle(std::string(c.scenario) + ".scn", Players::FirstSideAPerson))
                return std::string(c.scenario) + " did not open:" + Shown();
              PlayATurn();
              // The empty air transports have flown: half their fuel is spent, which a
              // refit would make up from some reserve.
              for (int u = 1; u <= UnitCount; ++u)
                if (UnitData(u, UnitField::Class) == kClassAirTransport && UnitData(u, UnitField::Passenger) == 0)
                  UnitData(u, UnitField::Fuel) = static_cast<int16_t>(UnitData(u, UnitField::MaxFuel) / 2);
              if (!Save_Game("\\sav\\" + FileOf(GameVersion))) return "no save";
              for (const int v : kLayoutVersions) {
                if (v == GameVersion) continue;
                if (v == 0) {
                  std::ofstream out(platform::files::Resolve("\\sav\\" + FileOf(0)), std::ios::binary);
                  out << testing::OlderLayoutOfTheGame();
                } else {
                  try {
                    if (!testing::SaveAtVersion("\\sav\\" + FileOf(v), v)) return "no save of version " + std::to_string(v);
                  } catch (const std::exception& e) {
                    return "version " + std::to_string(v) + ": " + e.what();
                  }
                }
              }
              int empty = 0;
              for (int u = 1; u <= UnitCount; ++u)
                empty += UnitData(u, UnitField::Class) == kClassAirTransport && UnitData(u, UnitField::Strength) > 0 &&
                         UnitData(u, UnitField::Passenger) == 0 && UnitData(u, UnitField::MapPresence) == kOnMap;
              std::ofstream(platform::files::Resolve("\\sav\\empty.txt")) << empty;
              std::ofstream(platform::files::Resolve("\\sav\\units.txt")) << UnitCount;
              return "";
            }),
            "");
  std::ifstream(platform::files::Resolve("\\sav\\empty.txt")) >> emptyAirTransports;
  EXPECT_GT(emptyAirTransports, 0) << "no air transport stands empty on the map, which older files repair";

  // A program that has played no game: no unit or nation is current.
  CurUnit = 0;
  CurNation = 0;
  for (const int v : kLayoutVersions)
    EXPECT_EQ(OpenPlayAndSave(v, "\\sav\\fresh_" + FileOf(v)), "") << "version " << v;

  // A turn of another scenario, left with a nation and a unit current as a person leaves
  // them who picks a unit and goes back to the title window.
  ASSERT_TRUE(OpenFromTitle(std::string(c.other) + ".scn", Players::FirstSideAPerson)) << Shown();
  PlayATurn();
  CurNation = 1;
  CurUnit = 1;
  for (const int v : kLayoutVersions) {
    ASSERT_EQ(OpenPlayAndSave(v, "\\sav\\after_" + FileOf(v)), "") << "version " << v;
    const std::string fresh = BytesOf("\\sav\\fresh_" + FileOf(v)), after = BytesOf("\\sav\\after_" + FileOf(v));
    ASSERT_FALSE(fresh.empty()) << "version " << v;
    std::size_t at = 0;
    while (at < fresh.size() && at < after.size() && fresh[at] == after[at]) ++at;
    EXPECT_TRUE(fresh == after) << "version " << v << ": the saves after a turn differ from byte " << at << " of "
                                << fresh.size() << "/" << after.size();
  }
}

INSTANTIATE_TEST_SUITE_P(Sample, LoadVersions,
                         ::testing::Values(LoadCase{"northern", "duel", "2", "1"},
                                           LoadCase{"duel", "northern", "4", "0"}),
                         [](const auto& info) {
                           return std::string(info.param.scenario) + "_SupplyRule" + info.param.supplyRule;
                         });

}  // namespace
}  // namespace game
