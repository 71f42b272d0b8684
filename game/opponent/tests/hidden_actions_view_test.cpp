// What the computer's turn shows a person of the hexes their side cannot see: the view
// goes to a fight, a move or a unit out of supply, an explosion or a cross-hair plays,
// and a line names a unit only where the person's side sees the hex; while nobody
// plays, everything shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "game/combat/attack.h"
#include "game/combat/attack_work.h"
#include "game/combat/explosions.h"
#include "game/combat/retreat.h"
#include "game/combat/stack_combat.h"
#include "game/commands/order_display.h"
#include "game/commands/turn_sequence.h"
#include "game/opponent/attack_decisions.h"
#include "game/opponent/opponent.h"
#include "game/opponent/tests/peoples_view_fixture.h"
#include "game/rules/strategic_rules.h"
#include "game/rules/supply.h"
#include "game/setup/ai_options_window.h"
#include "game/view/battle_effects.h"
#include "game/view/main_window.h"
#include "game/view/map_view.h"
#include "game/view/solver_labels.h"
#include "game/world/engine.h"
#include "game/world/error_log.h"
#include "game/world/game_state.h"
#include "game/world/hex_geometry.h"
#include "game/world/hex_stacks.h"
#include "game/world/map_state.h"
#include "game/world/nation_state.h"
#include "game/world/options_state.h"
#include "game/world/purchase_lists.h"
#include "game/world/terrain_codes.h"
#include "game/world/unit_fields.h"
#include "game/world/unit_state.h"
#include "platform/basic/clock.h"
#include "platform/basic/format.h"
#include "platform/basic/random.h"

namespace game {
namespace {

using View = std::pair<int, int>;

// Who plays, and what the person's side sees of the action's hexes.
enum class Watch {
  SeenInComputersTurn,
  UnseenInComputersTurn,
  SightedFromAfar,
  UnseenInPersonsTurn,
  UnseenNobodyPlays
};

struct WatchCase {
  const char* what;
  Watch watch;
  bool shows;
};
const WatchCase kWatchCases[] = {
    {"computer's turn, a hex the person's side sees", Watch::SeenInComputersTurn, true},
    {"computer's turn, a hex the person's side does not see", Watch::UnseenInComputersTurn, false},
    {"computer's turn, a hex sighted from afar only", Watch::SightedFromAfar, false},
    {"the person's own turn, a hex out of sight", Watch::UnseenInPersonsTurn, true},
    {"nobody plays, a hex out of the people's sight", Watch::UnseenNobodyPlays, true},
};

class HiddenActionsView : public testing::HiddenMovesView {
 protected:
  // The duel with the person on side 1 (or nobody), side `toMove` to move, and the
  // people's sight of (col, row) as the case has it.
  void Duel(const WatchCase& c, int col, int row) {
    const bool nobody = c.watch == Watch::UnseenNobodyPlays;
    Sides(nobody ? 0u : 1u << 1);
    CurSide = c.watch == Watch::UnseenInPersonsTurn ? 1 : 2;
    CurNation = static_cast<int16_t>(ActingNation(CurSide));
    AITurnRunning = static_cast<int16_t>(CurSide == 1 && !nobody ? 0 : -1);
    UpdateSpotting(1);
    SpotMap(0, col, row) = c.watch == Watch::SeenInComputersTurn ? 1
                           : c.watch == Watch::SightedFromAfar   ? 2
                                                                 : 0;
  }
  static void ViewAtCorner() {
    MainWindow().HScroll1.SetValue(0);
    MainWindow().VScroll1.SetValue(0);
    ScrollCol = ScrollRow = 0;
  }
  static View CurrentView() { return {ScrollCol, ScrollRow}; }
  // Where centring on the hex puts the view from the map's corner.
  static View ViewCentredOn(int col, int row) {
    ViewAtCorner();
    Center_Hex(col, row);
    const View v = CurrentView();
    ViewAtCorner();
    return v;
  }
  // The virtual milliseconds a call takes: an animation pauses for each frame it shows.
  template <typename F>
  static int64_t Duration(F&& call) {
    const int64_t start = platform::basic::ClockMilliseconds();
    call();
    return platform::basic::ClockMilliseconds() - start;
  }
  // A hex far from the view's corner and from the map's edges.
  static View FarHex() { return {MapMaxCol - 4, MapMaxRow - 4}; }

  // The Northern Front with a person on Sweden, a side of its own (or with nobody
  // playing), and Germany to move.
  void NorthernFront(bool nobody) {
    Open("northern.scn");
    const int sweden = NationNamed("Sweden");
    ASSERT_GT(sweden, 0);
    swedishSide = NationSide(sweden);
    ASSERT_GT(swedishSide, 2);
    Sides(nobody ? 0u : 1u << swedishSide);
    germany = NationNamed("Germany");
    ASSERT_EQ(NationSide(germany), 1);
    CurSide = 1;
    CurNation = static_cast<int16_t>(germany);
    AITurnRunning = -1;
    AIPhaseCode = 8;
    UpdateSpotting(1);
  }
  // A land hex far from the map's edges with no unit on it.
  static bool FreeLandHex(int col, int row) {
    return col >= 4 && row >= 4 && col <= MapMaxCol - 4 && row <= MapMaxRow - 4 &&
           HexLayers(col, row, 0) == kTerrainClear && HexGroundUnit(col, row) == 0 &&
           HexAirUnit(col, row) == 0;
  }
  // A ground unit of the nation heading its hex, with two free clear hexes in a line
  // beside it (in direction `direction`); 0 when there is none.
  static int GroundUnitBesideFreeLand(int nation, int& direction) {
    for (int u = 1; u <= UnitCount; ++u) {
      if (UnitData(u, UnitField::Nation) != nation || !testing::HeadsAGroundHex(u) ||
          UnitData(u, UnitField::TargetType) > kTargetHard || UnitData(u, UnitField::MoveRate) < 2)
        continue;
      for (int d = 1; d <= 6; ++d) {
        int c = UnitData(u, UnitField::Col), r = UnitData(u, UnitField::Row);
        HexStep(c, r, d);
        if (!OnMap(c, r) || !FreeLandHex(c, r)) continue;
        HexStep(c, r, d);
        if (!OnMap(c, r) || !FreeLandHex(c, r) || c == UnitData(u, UnitField::Col)) continue;
        direction = d;
        return u;
      }
    }
    return 0;
  }
  static void MoveUnitTo(int u, int col, int row) {
    RemoveUnitFromHex(u);
    PutUnitInHex(col, row, u);
  }
  static void Sight(int col, int row, int seen) {
    SpotMap(0, col, row) = static_cast<uint8_t>(seen);
  }

  int swedishSide = 0, germany = 0;
};

// Where the view stands after an action: where it stood, or centred on one of two hexes.
enum class ViewAt { Stays, First, Second };

// An explosion, a ship's sinking, the ring explosion and the cross-hair play where the
// person's side sees the hex, in their own turn and while nobody plays; out of the
// person's sight in the computer's turn nothing is drawn, and nothing is waited for.
TEST_F(HiddenActionsView, EffectsPlayOnlyWhereThePersonsSideSeesTheHex) {
  Open("duel.scn");
  // Plain variables, not a structured binding: a lambda below uses them.
  const View far = FarHex();
  const int col = far.first, row = far.second;
  struct Effect {
    const char* what;
    void (*play)(int, int);
    int16_t scenarioType;
  } const effects[] = {
      {"explosion", &Explosion, 0},
      {"ring explosion", &Explosion, 10},
      {"sinking", &ExplosionAtHex, 0},
      {"cross-hair", &CrossHair, 0},
  };
  const int16_t keptType = ScenarioType;
  for (const Effect& e : effects) {
    for (const WatchCase& c : kWatchCases) {
      SCOPED_TRACE(std::string(e.what) + ": " + c.what);
      Duel(c, col, row);
      ScenarioType = e.scenarioType;
      // The hex is in the view, so that any drawing would show.
      Center_Hex(col, row);
      const int64_t ms = Duration([&] { e.play(col, row); });
      ScenarioType = keptType;
      EXPECT_EQ(ms >= 100, c.shows) << ms << " ms";
    }
  }
}

// The ring explosion draws the same random numbers whether it is shown or not, so that
// the game played does not depend on what a person sees of it.
TEST_F(HiddenActionsView, TheRingExplosionDrawsItsRandomNumbersAlsoOutOfSight) {
  Open("duel.scn");
  const auto [col, row] = FarHex();
  float next[2] = {};
  for (int seen = 0; seen <= 1; ++seen) {
    Duel(kWatchCases[seen ? 0 : 1], col, row);
    platform::basic::Randomize(5);
    ExplosionRings(col, row);
    next[seen] = platform::basic::Rnd();
  }
  EXPECT_EQ(next[0], next[1]);
}

// The view goes to a fight of the computer's where the person's side sees one of its
// hexes: the attacker's, else the target's; out of their sight it stays. While nobody
// plays it goes to the attacker as before.
TEST_F(HiddenActionsView, AFightMovesTheViewOnlyWhereThePersonsSideSeesIt) {
  struct Case {
    const char* what;
    bool nobody;
    int attackerSeen, targetSeen;
    ViewAt view;
  } const cases[] = {
      {"Sweden sees neither hex", false, 0, 0, ViewAt::Stays},
      {"Sweden sees the attacker's hex", false, 1, 0, ViewAt::First},
      {"Sweden sees only the target's hex", false, 0, 1, ViewAt::Second},
      {"Sweden sees the attacker's hex from afar only", false, 2, 0, ViewAt::Stays},
      {"nobody plays, neither hex in the people's sight", true, 0, 0, ViewAt::First},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NorthernFront(c.nobody);
    int direction = 0;
    const int a = GroundUnitBesideFreeLand(germany, direction);
    ASSERT_GT(a, 0);
    int d = 0;
    for (int u = 1; u <= UnitCount && d == 0; ++u)
      if (UnitData(u, UnitField::Nation) == NationNamed("France") && testing::HeadsAGroundHex(u))
        d = u;
    ASSERT_GT(d, 0);
    const int ac = UnitData(a, UnitField::Col), ar = UnitData(a, UnitField::Row);
    int dc = ac, dr = ar;
    HexStep(dc, dr, direction);
    MoveUnitTo(d, dc, dr);
    const View atAttacker = ViewCentredOn(ac, ar), atTarget = ViewCentredOn(dc, dr);
    ASSERT_NE(atAttacker, atTarget);
    Sight(ac, ar, c.attackerSeen);
    Sight(dc, dr, c.targetSeen);
    UnitData(a, UnitField::Fired) = 0;
    UnitData(a, UnitField::Ammo) = std::max<int16_t>(UnitData(a, UnitField::Ammo), 3);
    CurUnit = static_cast<int16_t>(a);
    ViewAtCorner();
    int attacker = a, defender = d, kind = kAttackNormal;
    DoAttack(attacker, defender, kind);
    const View expected = c.view == ViewAt::Stays   ? View(0, 0)
                          : c.view == ViewAt::First ? atAttacker
                                                    : atTarget;
    EXPECT_EQ(CurrentView(), expected);
  }
}

// The view goes to a computer unit's move from its start where the person's side sees
// that hex, else from its target; a move out of their sight leaves it. While nobody
// plays it goes to the start as before.
TEST_F(HiddenActionsView, AMoveIsShownFromItsTargetWhenThePersonsSideDoesNotSeeItsStart) {
  struct Case {
    const char* what;
    bool nobody;
    int startSeen, targetSeen;
    ViewAt view;
  } const cases[] = {
      {"Sweden sees the target but not the start", false, 0, 1, ViewAt::Second},
      {"Sweden sees the start", false, 1, 0, ViewAt::First},
      {"Sweden sees neither", false, 0, 0, ViewAt::Stays},
      {"nobody plays, the target in the people's sight", true, 0, 1, ViewAt::First},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NorthernFront(c.nobody);
    int direction = 0;
    const int u = GroundUnitBesideFreeLand(germany, direction);
    ASSERT_GT(u, 0);
    const int sc = UnitData(u, UnitField::Col), sr = UnitData(u, UnitField::Row);
    int tc = sc, tr = sr;
    HexStep(tc, tr, direction);
    HexStep(tc, tr, direction);
    const View atStart = ViewCentredOn(sc, sr), atTarget = ViewCentredOn(tc, tr);
    ASSERT_NE(atStart, atTarget);
    for (int col = 0; col <= MapMaxCol; ++col)
      for (int row = 0; row <= MapMaxRow; ++row) Sight(col, row, 0);
    Sight(sc, sr, c.startSeen);
    Sight(tc, tr, c.targetSeen);
    UnitData(u, UnitField::Moved) = 0;
    UnitData(u, UnitField::MovesUsed) = 0;
    UnitData(u, UnitField::Fuel) = std::max<int16_t>(UnitData(u, UnitField::Fuel), 20);
    CurUnit = static_cast<int16_t>(u);
    ViewAtCorner();
    AIMoveUnitTo(u, tc, tr);
    const View expected = c.view == ViewAt::Stays   ? View(0, 0)
                          : c.view == ViewAt::First ? atStart
                                                    : atTarget;
    EXPECT_EQ(CurrentView(), expected)
        << "unit " << u << " from " << sc << "," << sr << " to " << tc << "," << tr << ", now at "
        << UnitData(u, UnitField::Col) << "," << UnitData(u, UnitField::Row);
  }
}

// True when the view frames a hex the person's side sees as centring leaves one: within
// a quarter of the view from its middle, or between the middle and the map's edge where
// the view stands against that edge.
bool ViewFramesASeenHex() {
  Form1& f = MainWindow();
  const int midCol = ScrollCol + ViewCols / 2, midRow = ScrollRow + ViewRows / 2;
  int c0 = midCol - ViewCols / 4, c1 = midCol + ViewCols / 4;
  int r0 = midRow - ViewRows / 4, r1 = midRow + ViewRows / 4;
  if (f.HScroll1.Value() >= f.HScroll1.Max()) c1 = MapMaxCol;
  if (f.HScroll1.Value() <= f.HScroll1.Min() + 1) c0 = 0;
  if (f.VScroll1.Value() >= f.VScroll1.Max()) r1 = MapMaxRow;
  if (f.VScroll1.Value() <= f.VScroll1.Min() + 1) r0 = 0;
  for (int c = std::max(0, c0); c <= std::min<int>(MapMaxCol, c1); ++c)
    for (int r = std::max(0, r0); r <= std::min<int>(MapMaxRow, r1); ++r)
      if (SpotMap(0, c, r) == 1) return true;
  return false;
}

// The unit a line names ("Unit # N ..." or "Unit #N ..."), 0 when it names none.
int UnitNamedOnLine(const std::string& line) {
  if (line.rfind("Unit #", 0) != 0) return 0;
  return std::atoi(line.c_str() + 6);
}

// Two rounds of the Northern Front with a person on Sweden, neutral and far from the
// fronts: through the computer's turns the view moves only to hexes Sweden sees, and
// the lines name only units on hexes Sweden sees. While nobody plays, the same turns
// take the view to fights and moves Sweden's units do not see.
TEST_F(HiddenActionsView, TheNorthernFrontShowsAPersonOnSwedenOnlyWhatSwedenSees) {
  for (const bool nobody : {false, true}) {
    SCOPED_TRACE(nobody ? "nobody plays" : "a person on Sweden");
    NorthernFront(nobody);
    session.Backend().showsWindowsToAPerson = true;
    const int sweden = NationNamed("Sweden");
    // Sweden's own sight, which the people's view holds while the person plays her.
    basic::Array<uint8_t> swedenSees;
    CurSide = static_cast<int16_t>(swedishSide);
    CurNation = static_cast<int16_t>(sweden);
    AITurnRunning = 0;
    UpdateSpotting(1);
    swedenSees = SpotMap;
    int moves = 0, movesOutOfSight = 0, namedUnits = 0;
    View last = CurrentView();
    const auto seesUnit = [&](int u) {
      const int c = UnitData(u, UnitField::Col), r = UnitData(u, UnitField::Row);
      return u >= 1 && u <= UnitCount && OnMap(c, r) && SpotMap(0, c, r) == 1;
    };
    session.Backend().OnRefresh([&](const platform::headless::RefreshRecord& r) {
      if (!MainWindowLoaded() || AITurnRunning != -1 || CurSide == swedishSide) return;
      if (nobody && PersonPlaysASide()) return;
      Form1& f = MainWindow();
      if (r.control == &f.Picture1) {
        const View now = CurrentView();
        if (now == last) return;
        last = now;
        ++moves;
        if (nobody) {
          // Out of Sweden's own sight: no hex in the view's middle that she sees.
          const basic::Array<uint8_t> kept = SpotMap;
          SpotMap = swedenSees;
          movesOutOfSight += !ViewFramesASeenHex();
          SpotMap = kept;
        } else {
          EXPECT_TRUE(ViewFramesASeenHex()) << "view at " << now.first << "," << now.second
                                            << " in side " << CurSide << "'s turn " << TurnNumber;
        }
      } else if (!nobody && (r.control == &f.Label2 || r.control == &f.Label3)) {
        const std::string line = (r.control == &f.Label2 ? f.Label2 : f.Label3).Caption();
        const int u = UnitNamedOnLine(line);
        if (u == 0) return;
        ++namedUnits;
        EXPECT_TRUE(seesUnit(u)) << line << " at " << UnitData(u, UnitField::Col) << ","
                                 << UnitData(u, UnitField::Row);
      }
    });
    // Sweden ends her turn: the Axis and the Allies move in front of her, twice.
    CurSide = static_cast<int16_t>(swedishSide);
    CurNation = static_cast<int16_t>(sweden);
    if (!nobody) {
      EndTurn();
      EndTurn();
      ASSERT_EQ(TurnNumber, 3);
    } else {
      // Nobody plays: the turns run on by themselves, and the AI Options window opens
      // at each new turn; at the third, the person takes Sweden over, which stops them.
      session.OnModal<Form2>([&](Form2& f) {
        if (TurnNumber < 2) {
          session.Click(f.Label4);
          return;
        }
        session.Select(f.List1, swedishSide - 1);
        session.Click(f.Label2(0));  // Human
        session.Click(f.Label4);     // Done
      });
      EndTurn();
      ASSERT_TRUE(PersonPlaysASide());
      ASSERT_GE(TurnNumber, 3);
    }
    session.Backend().OnRefresh([](const platform::headless::RefreshRecord&) {});
    std::printf("%s: %d view moves, %d out of Sweden's sight, %d units named\n",
                nobody ? "nobody plays" : "Sweden", moves, movesOutOfSight, namedUnits);
    if (nobody) {
      EXPECT_GT(movesOutOfSight, 0);
    }
  }
}

// The line names a unit that surrenders, or mines that are cleared, only where the
// person's side sees its hex; the person's figures stay on the line otherwise.
TEST_F(HiddenActionsView, TheLineNamesASurrenderOnlyWhereThePersonsSideSeesIt) {
  Open("duel.scn");
  // A unit of the computer's side surrenders to one of the person's.
  const int unit = FirstUnitOfSide(2), enemy = FirstUnitOfSide(1);
  ASSERT_GT(unit, 0);
  ASSERT_GT(enemy, 0);
  const int col = UnitData(unit, UnitField::Col), row = UnitData(unit, UnitField::Row);
  const int16_t equipment = UnitData(unit, UnitField::Equipment);
  struct Kind {
    bool mines;
    std::string line;
  } const kinds[] = {{false, "Unit # " + platform::basic::Str(unit) + " Surrenders !"},
                     {true, "Mines Cleared"}};
  for (const Kind& k : kinds) {
    for (const WatchCase& c : kWatchCases) {
      SCOPED_TRACE(k.line + ": " + c.what);
      Duel(c, col, row);
      // A unit that cannot move has no hex to fall back to: it surrenders.
      UnitData(unit, UnitField::Strength) = 3;
      UnitData(unit, UnitField::MoveRate) = 0;
      UnitData(unit, UnitField::Equipment) = k.mines ? BuildEqp3 : equipment;
      RemoveUnitFromHex(unit);
      PutUnitInHex(col, row, unit);
      SetMessageLine("figures");
      UnitAfterCombat(unit, enemy);
      UnitData(unit, UnitField::Equipment) = equipment;
      EXPECT_EQ(MessageLine(), c.shows ? k.line : "figures");
      EXPECT_EQ(MainWindow().Label2.Caption(), MessageLine());
    }
  }
}

// A submarine that slips away is told on the message line, and its sound plays, only
// where the person's side sees the submarine's hex: a person on Sweden watching
// Germany's ship attack an Allied submarine.
TEST_F(HiddenActionsView, AnEvadingSubmarineIsToldOnlyWhereThePersonsSideSeesIt) {
  struct Case {
    const char* what;
    bool nobody;
    int seen;
    bool shows;
  } const cases[] = {
      {"Sweden sees the submarine's hex", false, 1, true},
      {"Sweden does not see the submarine's hex", false, 0, false},
      {"Sweden sights the submarine's hex from afar only", false, 2, false},
      {"nobody plays, the hex out of the people's sight", true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int evaded = 0;
    // The evasion is a roll that a veteran submarine wins on all but a six: the attack
    // is tried on a few seeds.
    for (int seed = 1; seed <= 3; ++seed) {
      NorthernFront(c.nobody);
      int direction = 0;
      const int ship = GroundUnitBesideFreeLand(germany, direction);
      ASSERT_GT(ship, 0);
      int sub = 0;
      for (int u = 1; u <= UnitCount && sub == 0; ++u)
        if (UnitData(u, UnitField::Nation) == NationNamed("France") && testing::HeadsAGroundHex(u))
          sub = u;
      ASSERT_GT(sub, 0);
      const int ac = UnitData(ship, UnitField::Col), ar = UnitData(ship, UnitField::Row);
      int dc = ac, dr = ar;
      HexStep(dc, dr, direction);
      MoveUnitTo(sub, dc, dr);
      Sight(ac, ar, 0);
      Sight(dc, dr, c.seen);
      UnitData(sub, UnitField::Class) = kClassSubmarine;
      UnitData(sub, UnitField::Experience) = 500;
      UnitData(ship, UnitField::Class) = kClassHvCapitalShip;
      UnitData(ship, UnitField::Experience) = 0;
      UnitData(ship, UnitField::Fired) = 0;
      UnitData(ship, UnitField::Ammo) = std::max<int16_t>(UnitData(ship, UnitField::Ammo), 3);
      CurUnit = static_cast<int16_t>(ship);
      SetMessageLine("figures");
      platform::basic::Randomize(seed);
      int attacker = ship, defender = sub, kind = kAttackNormal;
      DoAttack(attacker, defender, kind);
      if (kind != kAttackEvaded) continue;
      ++evaded;
      EXPECT_EQ(MessageLine().find("Submarines Evade Contact") != std::string::npos, c.shows)
          << MessageLine();
    }
    EXPECT_GT(evaded, 0);
  }
}

// An ambush is told on the phase line, in the fire exchange of an attack and in a stack
// combat, only where the person's side sees the defender's hex.
TEST_F(HiddenActionsView, AnAmbushIsToldOnlyWhereThePersonsSideSeesTheDefender) {
  Open("duel.scn");
  const int defender = FirstUnitOfSide(1), attacker = FirstUnitOfSide(2);
  ASSERT_GT(defender, 0);
  ASSERT_GT(attacker, 0);
  const auto [col, row] = FarHex();
  int ac = col, ar = row;
  HexStep(ac, ar, 1);
  for (const bool stackCombat : {false, true}) {
    for (const WatchCase& c : kWatchCases) {
      SCOPED_TRACE(std::string(stackCombat ? "stack combat: " : "fire exchange: ") + c.what);
      Duel(c, col, row);
      SpotMap(0, ac, ar) = 0;
      for (const int u : {defender, attacker}) {
        RemoveUnitFromHex(u);
        UnitData(u, UnitField::Class) = kClassInfantry;
        UnitData(u, UnitField::StackLayer) = kLayerSurface;
        UnitData(u, UnitField::MaxStrength) = 10;
        UnitData(u, UnitField::Strength) = 10;
        UnitData(u, UnitField::Ammo) = std::max<int16_t>(UnitData(u, UnitField::Ammo), 3);
      }
      PutUnitInHex(col, row, defender);
      PutUnitInHex(ac, ar, attacker);
      // Dug in deep enough that a stack combat's defender always springs its ambush.
      UnitData(defender, UnitField::Entrenchment) = 30000;
      SetPhaseCaption("-");
      if (stackCombat) {
        int status = 0;
        ResolveCombat(attacker, defender, status);
      } else {
        combat::AttackWork w;
        w.attacker = attacker;
        w.defender = defender;
        w.distance = 1;
        w.attStrength = w.defStrength = 10;
        int kind = kAttackSurprised;
        combat::FireExchange(w, kind);
      }
      EXPECT_EQ(PhaseCaption().find("Rugged Defence !") != std::string::npos, c.shows)
          << PhaseCaption();
    }
  }
}

// The computer's artillery brings the view to its target before it fires only where
// the person's side sees the target's hex.
TEST_F(HiddenActionsView, TheComputersArtilleryCentresOnlyOnATargetThePersonsSideSees) {
  Open("duel.scn");
  const int target = FirstUnitOfSide(1), gun = FirstUnitOfSide(2);
  ASSERT_GT(target, 0);
  ASSERT_GT(gun, 0);
  const auto [col, row] = FarHex();
  int gc = col, gr = row;
  HexStep(gc, gr, 1);
  HexStep(gc, gr, 1);
  const View atTarget = ViewCentredOn(col, row);
  for (const WatchCase& c : kWatchCases) {
    // The computer's artillery fires at a person's units in the computer's turn.
    if (c.watch == Watch::UnseenInPersonsTurn || c.watch == Watch::UnseenNobodyPlays) continue;
    SCOPED_TRACE(c.what);
    Duel(c, col, row);
    SpotMap(0, gc, gr) = 0;
    for (const int u : {target, gun}) RemoveUnitFromHex(u);
    PutUnitInHex(col, row, target);
    PutUnitInHex(gc, gr, gun);
    UnitData(gun, UnitField::Class) = kClassArtillery;
    UnitData(gun, UnitField::Fired) = 0;
    UnitData(gun, UnitField::Orders) = 0;
    UnitData(gun, UnitField::Ammo) = std::max<int16_t>(UnitData(gun, UnitField::Ammo), 3);
    ASSERT_EQ(NationAI(UnitData(target, UnitField::Nation)), 0);
    CurUnit = static_cast<int16_t>(gun);
    ViewAtCorner();
    AIExecuteAttack(static_cast<int16_t>(target), static_cast<int16_t>(col),
                    static_cast<int16_t>(row), 0, 1, 0, 0);
    EXPECT_EQ(CurrentView(), c.shows ? atTarget : View(0, 0));
  }
}

// The computer's own estimates of a raid stay off the line while it moves in front of a
// person; in the person's turn and while nobody plays they are shown.
TEST_F(HiddenActionsView, TheComputersEstimatesStayOffTheLineBeforeAPerson) {
  Open("duel.scn");
  const auto [col, row] = FarHex();
  for (const WatchCase& c : kWatchCases) {
    if (c.watch == Watch::SightedFromAfar || c.watch == Watch::SeenInComputersTurn) continue;
    SCOPED_TRACE(c.what);
    Duel(c, col, row);
    SetMessageLine("figures");
    SetExpectedLossesCaption("Expected Losses:\rAttk: 1 Dfnd: 2 pr");
    EXPECT_EQ(MessageLine(), c.shows ? "Expected Losses:\rAttk: 1 Dfnd: 2 pr" : "figures");
  }
}

// A unit out of supply that loses a factor is named on the phase line, and the view
// goes to it, only where the person's side sees its hex; the view goes there only while
// the map is before someone's eyes (a game nobody watches draws nothing).
TEST_F(HiddenActionsView, AnOutOfSupplyLossIsShownOnlyWhereThePersonsSideSeesIt) {
  Open("duel.scn");
  const int u = FirstUnitOfSide(2);
  ASSERT_GT(u, 0);
  const auto [col, row] = FarHex();
  RemoveUnitFromHex(u);
  PutUnitInHex(col, row, u);
  const View atUnit = ViewCentredOn(col, row);
  for (const bool watched : {true, false})
    for (const WatchCase& c : kWatchCases) {
      if (c.watch == Watch::UnseenInPersonsTurn) continue;
      SCOPED_TRACE(std::string(c.what) + (watched ? "" : ", nobody watching the map"));
      session.Backend().showsWindowsToAPerson = watched;
      Duel(c, col, row);
      SupplyRule = 2;
      ViewAtCorner();
      SetPhaseCaption("-");
      // One chance in six a turn: the upkeep is run until the unit loses its factor.
      platform::basic::Randomize(3);
      int turns = 0;
      for (; turns < 60 && UnitData(u, UnitField::Strength) == 10; ++turns) {
        UnitData(u, UnitField::Strength) = 10;
        UnitData(u, UnitField::SupplyState) = -1;
        CurUnit = static_cast<int16_t>(u);
        EndTurnUnitUpkeep();
      }
      ASSERT_EQ(UnitData(u, UnitField::Strength), 9) << "after " << turns << " turns";
      UnitData(u, UnitField::Strength) = 10;
      EXPECT_EQ(PhaseCaption().find("Out of Supply") != std::string::npos, c.shows)
          << PhaseCaption();
      EXPECT_EQ(CurrentView(), c.shows && watched ? atUnit : View(0, 0));
    }
}

// The trace line under the small scroll bar keeps the person's figures through the
// supply check of the computer's side; while nobody plays it counts the sources.
TEST_F(HiddenActionsView, TheSupplyCheckLeavesTheTraceLineToThePerson) {
  Open("northern.scn");
  for (const bool nobody : {false, true}) {
    SCOPED_TRACE(nobody ? "nobody plays" : "a person plays the Allies");
    Sides(nobody ? 0u : 1u << 2);
    CurSide = 1;
    CurNation = static_cast<int16_t>(ActingNation(CurSide));
    AITurnRunning = -1;
    UpdateSpotting(1);
    SupplyRule = 3;
    InitSupplySources();
    MainWindow().Label10.SetCaption("figures");
    SupplyPhaseSources();
    if (nobody) {
      EXPECT_NE(MainWindow().Label10.Caption(), "figures");
    } else {
      EXPECT_EQ(MainWindow().Label10.Caption(), "figures");
    }
  }
}

}  // namespace
}  // namespace game
