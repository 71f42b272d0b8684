// A whole Border Duel played by two people in hot seat, each of whom opens every menu and
// window that acts for one unit (the engineers' menu, a level bomber's mission menu, a
// submarine's mines menu, a carrier's hangar deck, the bombs or torpedoes labels, a pick
// in the divisions window), then picks another unit (N, Space, B, the divisions window,
// the stack panel, the force review), ends the side's turn, saves or loads, and then
// clicks every command the window offers. Watched from outside: those clicks change
// nothing of the game (no unit's record, no hex, no funds, no hangar), and a window left
// open after such an act acts for nobody.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/commands/divisions_window.h"
#include "game/commands/hangar_window.h"
#include "game/commands/main_window_services.h"
#include "game/commands/order_display.h"
#include "game/commands/order_state.h"
#include "game/commands/orders.h"
#include "game/commands/turn_sequence.h"
#include "game/commands/unit_menu.h"
#include "game/commands/unit_panels.h"
#include "game/commands/waiting_command.h"
#include "game/opponent/whole_game_tests/whole_game_fixture.h"
#include "game/screens/force_review_window.h"
#include "game/setup/title_window.h"
#include "game/view/main_window.h"
#include "game/world/carriers.h"
#include "game/world/game_state.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/unit_state.h"

namespace game {
namespace {

namespace ui = platform::ui;

// Everything a command of a unit's menu or window may write: every field of every unit
// row, the map's layers, the funds and the hangars.
struct World {
  int units = 0;
  std::vector<int16_t> unitData, hexLayers, hangars;
  std::vector<int32_t> funds;

  static World Take() {
    World w;
    w.units = UnitCount;
    w.unitData.assign(UnitData.begin(), UnitData.end());
    w.hexLayers.assign(HexLayers.begin(), HexLayers.end());
    w.hangars.assign(HangarTable.begin(), HangarTable.end());
    w.funds.assign(Prestige.begin(), Prestige.end());
    return w;
  }
  // The first differences, in words; empty when there are none.
  std::string Differences(const World& now) const {
    std::ostringstream s;
    if (units != now.units) s << "unit count " << units << " -> " << now.units << "; ";
    if (unitData.size() == now.unitData.size()) {
      const int fields = UnitData.UBound(1) - UnitData.LBound(1) + 1;
      int shown = 0;
      for (std::size_t i = 0; i < unitData.size() && shown < 6; ++i)
        if (unitData[i] != now.unitData[i]) {
          s << "unit " << static_cast<int>(i) / fields + UnitData.LBound(2) << " field "
            << static_cast<int>(i) % fields + UnitData.LBound(1) << ": " << unitData[i] << " -> "
            << now.unitData[i] << "; ";
          ++shown;
        }
    } else {
      s << "unit table resized; ";
    }
    if (hexLayers != now.hexLayers) s << "the map's layers changed; ";
    if (hangars != now.hangars) s << "the hangars changed; ";
    if (funds != now.funds) s << "the funds changed; ";
    return s.str();
  }
};

// The menus and windows a unit opens.
enum class Opener { EngineerMenu, MissionMenu, MinesMenu, HangarDeck, WeaponChoice, DivisionsPick };
const char* Name(Opener o) {
  switch (o) {
    case Opener::EngineerMenu: return "the engineers' menu";
    case Opener::MissionMenu: return "the mission menu";
    case Opener::MinesMenu: return "the mines menu";
    case Opener::HangarDeck: return "the hangar deck";
    case Opener::WeaponChoice: return "the bombs or torpedoes labels";
    default: return "the divisions window's pick";
  }
}
constexpr Opener kOpeners[] = {Opener::EngineerMenu, Opener::MissionMenu,  Opener::MinesMenu,
                               Opener::HangarDeck,   Opener::WeaponChoice, Opener::DivisionsPick};

class WholeGamesUnitWindows : public testing::WholeGameFixture {
 protected:
  WholeGamesUnitWindows() : WholeGameFixture(20261216u) {}
  void SetUp() override {
    WholeGameFixture::SetUp();
    if (IsSkipped()) return;
    AnswerEveryQuestionYes();
  }
  void TearDown() override {
    if (ReviewWindow().IsLoaded()) ReviewWindow().Unload();
    CloseDivisionsWindow();
    CloseHangarDeck();
    UnloadForm20();
    WholeGameFixture::TearDown();
  }

  static bool Standing(int u) {
    return UnitInPlay(u) && UnitData(u, UnitField::Strength) > 0;
  }
  // An unmoved unit of the side in play that the test may take for the opener.
  static int OpenerUnit(int side, Opener o) {
    for (int u = 1; u <= UnitCount; ++u) {
      if (UnitData(u, UnitField::Side) != side || !Standing(u) || UnitData(u, UnitField::Moved) != 0 ||
          UnitData(u, UnitField::Fired) != 0)
        continue;
      const int cls = UnitData(u, UnitField::Class);
      switch (o) {
        case Opener::EngineerMenu:
          if (cls == kClassInfantry && UnitData(u, UnitField::EngineerValue) > 0) return u;
          break;
        case Opener::MissionMenu:
          if (cls == kClassLevelBomber) return u;
          break;
        case Opener::MinesMenu:
          if (cls == kClassSubmarine) return u;
          break;
        case Opener::HangarDeck:
          if (cls == kClassCarrier) return u;
          break;
        case Opener::WeaponChoice:
          if (UnitData(u, UnitField::StackLayer) == kLayerAir && UnitData(u, UnitField::NavalAttack) > 9)
            return u;
          break;
        case Opener::DivisionsPick:
          if (cls == kClassInfantry && UnitData(u, UnitField::DivisionLeader) == 0 &&
              UnitData(u, UnitField::MaxStrength) > 1)
            return u;
          break;
      }
    }
    return 0;
  }
  // Another unit of the side in play, on another hex than `u`.
  static int OtherUnit(int side, int u) {
    for (int k = 1; k <= UnitCount; ++k)
      if (k != u && UnitData(k, UnitField::Side) == side && Standing(k) &&
          (UnitData(k, UnitField::Col) != UnitData(u, UnitField::Col) ||
           UnitData(k, UnitField::Row) != UnitData(u, UnitField::Row)))
        return k;
    return 0;
  }

  // Picks the unit in the divisions window (F6) as a person does, by a press on its row
  // of the unattached units; false when the window does not list it.
  bool PickInDivisionsWindow(int u) {
    Press(ui::vbKeyF6);
    Form25& w = DivisionsWindow();
    if (!w.IsLoaded()) return false;
    for (int e = 1; e <= w.TroopCount; ++e)
      if (w.mTroops(e) == u) {
        w.VScroll1.SetValue(std::max(1, std::min<int>(e, w.VScroll1.Max())));
        const int row = e - std::max<int>(w.TroopTop, 1);
        if (row < 0) return false;
        session_.MouseDown(w.Label1, ui::vbLeftButton, 0, 1, static_cast<float>(row * UnitIconHeight + 1));
        return true;
      }
    return false;
  }

  // Opens the window for the unit as a person does; true when it is up for it.
  bool Open(Opener o, int u) {
    if (o == Opener::DivisionsPick) return PickInDivisionsWindow(u) && CurUnit == u;
    PickByClick(u);
    if (CurUnit != u) return false;
    switch (o) {
      case Opener::EngineerMenu:
        return UnitMenuWindow().IsLoaded() && UnitMenuWindow().Mode() == kMenuEngineer;
      case Opener::MissionMenu:
        return UnitMenuWindow().IsLoaded() && UnitMenuWindow().Mode() == kMenuAltitude;
      case Opener::MinesMenu:
        return UnitMenuWindow().IsLoaded() && UnitMenuWindow().Mode() == kMenuMines;
      case Opener::HangarDeck:
        session_.Click(MainWindow().Label6);
        return HangarDeckWindow().IsLoaded();
      case Opener::WeaponChoice:
        return MainWindow().Label11.Visible();
      default:
        return false;
    }
  }

  // Every command the window offers, clicked as a person clicks: only what is up and lit
  // takes the click.
  void ClickEveryCommand(Opener o) {
    switch (o) {
      case Opener::EngineerMenu:
      case Opener::MissionMenu:
      case Opener::MinesMenu: {
        Form20& w = UnitMenuWindow();
        for (ui::Label* l : {&w.Label1, &w.Label2, &w.Label3, &w.Label4, &w.Label5})
          if (w.IsLoaded()) session_.Click(*l);
        // A rail link that its command started waits for its direction: it is let go.
        if (DepotPlacementMode != 0) ClickRight();
        break;
      }
      case Opener::HangarDeck: {
        Form22& w = HangarDeckWindow();
        if (!w.IsLoaded()) break;
        session_.MouseDown(w.Picture1, ui::vbLeftButton, 0, 1, 1);
        if (w.IsLoaded()) session_.Click(w.Label1(1));
        break;
      }
      case Opener::WeaponChoice:
        session_.Click(MainWindow().Label12);
        session_.Click(MainWindow().Label11);
        break;
      case Opener::DivisionsPick: {
        Form25& w = DivisionsWindow();
        for (ui::CommandButton* b : {&w.Command2, &w.Command3, &w.Command4, &w.Command5})
          if (w.IsLoaded()) session_.Click(*b);
        break;
      }
    }
  }

  // After the act, every command of the window acts for nobody.
  void ClickAndWatch(Opener o, const std::string& when) {
    const World before = World::Take();
    ClickEveryCommand(o);
    const std::string changed = before.Differences(World::Take());
    EXPECT_TRUE(changed.empty()) << when << ": " << changed;
    ++watched_;
  }

  // The acts that pick another unit between the window's opening and its commands.
  struct Pick {
    const char* name;
    std::function<void(int opener, int other)> act;
  };
  std::vector<Pick> Picks() {
    return {
        {"N", [this](int, int) { Press('N'); }},
        {"Space", [this](int, int) { Press(ui::vbKeySpace); }},
        {"B", [this](int, int) { Press('B'); }},
        {"a pick in the divisions window", [this](int, int other) {
           PickInDivisionsWindow(other);
         }},
        {"a press in the stack panel", [this](int, int other) { PressInStackPanel(other); }},
        {"a pick in the force review", [this](int, int other) {
           review& r = ReviewWindow();
           r.Show();
           const std::vector<int> rows = r.RowUnits();
           for (std::size_t i = 0; i < rows.size() && i < 9; ++i)
             if (rows[i] == other) {
               session_.MouseDown(r.Label5, ui::vbLeftButton, 0, 5, static_cast<float>(i * 50 + 10));
               session_.Click(r.Label4);
               break;
             }
           if (r.IsLoaded()) r.Unload();
         }},
    };
  }

  // One side's turn: every window of the side's units, then every pick between it and
  // its commands, a save and a load.
  void PlaySide(int side) {
    const std::string who = "turn " + std::to_string(TurnNumber) + ", side " + std::to_string(side);
    for (const Opener o : kOpeners) {
      for (const Pick& p : Picks()) {
        // The divisions window's own pick is what its commands act for.
        if (o == Opener::DivisionsPick && p.name == std::string("a pick in the divisions window")) continue;
        const int u = OpenerUnit(side, o);
        const int other = OtherUnit(side, u);
        if (u == 0 || other == 0) continue;
        if (!Open(o, u)) continue;
        ++opened_[static_cast<int>(o)];
        p.act(u, other);
        ClickAndWatch(o, who + ": " + Name(o) + " of unit " + std::to_string(u) + ", then " + p.name);
      }
      // A save (F5) between.
      if (const int u = OpenerUnit(side, o); u > 0 && Open(o, u)) {
        Press(ui::vbKeyF5);
        ClickAndWatch(o, who + ": " + Name(o) + " of unit " + std::to_string(u) + ", then a save");
      }
    }
    // A load between, once in the game: the side's own save, opened from the title.
    if (TurnNumber == 2 && !loaded_) {
      for (const Opener o : kOpeners) {
        const int u = OpenerUnit(side, o);
        if (u == 0 || !Open(o, u)) continue;
        TitleScreen().Load();
        ListMode = "sav";
        SelectedFile = "autosav" + std::to_string(side) + ".sav";
        TitleScreen().Label8_Click();
        ASSERT_TRUE(MainWindowLoaded()) << who;
        ClickAndWatch(o, who + ": " + Name(o) + " of unit " + std::to_string(u) + ", then a load");
        loaded_ = true;
      }
    }
  }

  int watched_ = 0;
  int opened_[6] = {};
  bool loaded_ = false;
};

TEST_F(WholeGamesUnitWindows, EveryMenuAndWindowClickedAfterAnotherUnitWasPickedActsForNobody) {
  ASSERT_TRUE(OpenFromTitle("duel.scn", Players::People));
  ScenarioTurns = 3;
  EndTurn();  // the first move of the mouse over the map starts the game
  int ends = 0;
  for (; GameOver == 0 && TurnNumber <= ScenarioTurns && ends < 4 * ScenarioTurns; ++ends) {
    const int side = CurSide;
    PlaySide(side);
    if (HasFatalFailure()) return;
    // The side's turn ends with a window open for one of its units: the next side's
    // clicks on its commands act for nobody.
    Opener left = Opener::EngineerMenu;
    int u = 0;
    for (const Opener o : kOpeners)
      if (o != Opener::DivisionsPick && (u = OpenerUnit(side, o)) > 0 && Open(o, u)) {
        left = o;
        break;
      } else {
        u = 0;
      }
    Press('E');
    if (u > 0 && CurSide != side)
      ClickAndWatch(left, "after side " + std::to_string(side) + "'s End: " + Name(left) + " of unit " +
                              std::to_string(u));
  }
  EXPECT_GE(TurnNumber, 3);
  EXPECT_TRUE(loaded_);
  for (const Opener o : kOpeners) EXPECT_GT(opened_[static_cast<int>(o)], 0) << Name(o) << " never opened";
  std::printf("[ game     ] duel in hot seat, unit windows: %d opened then clicked after another act, %d ends\n",
              watched_, ends);
}

}  // namespace
}  // namespace game
