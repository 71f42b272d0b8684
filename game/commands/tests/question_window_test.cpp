// The question window: each code's text and buttons, the answers, the end-of-turn key
// and the disband question; the message window.

#include <gtest/gtest.h>

#include "game/commands/orders.h"
#include "game/commands/tests/orders_fixture.h"
#include "game/commands/unit_commands.h"
#include "game/rules/strategic_rules.h"
#include "game/world/buying.h"
#include "game/world/hex_stacks.h"
#include "platform/headless/session.h"

namespace game {
namespace {

using namespace testing;
namespace ui = platform::ui;

// The script of every question of a test: records the text and runs the answer of
// the moment (the session keeps its first matching script for the whole test).
std::function<void(Form13&)> answer;
std::string shown;

void Answering(platform::headless::Session& s) {
  s.OnModal<Form13>([](Form13& f) {
    shown = f.Label1.Caption();
    if (answer) answer(f);
  });
}

// Asks a question, answering with the script, and returns the text it showed.
std::string Ask(platform::headless::Session&, int code, std::function<void(Form13&)> a) {
  shown.clear();
  answer = std::move(a);
  DialogMode = static_cast<int16_t>(code);
  ShowQuestionWindow();
  return shown;
}

void Yes(platform::headless::Session& s, Form13& f) {
  s.MouseDown(f.Label3, ui::vbLeftButton, 0, 1, 1);
  s.MouseUp(f.Label3, ui::vbLeftButton, 0, 1, 1);
}
void No(platform::headless::Session& s, Form13& f) {
  s.MouseDown(f.Label2, ui::vbLeftButton, 0, 1, 1);
  s.MouseUp(f.Label2, ui::vbLeftButton, 0, 1, 1);
}

TEST(QuestionWindow, EachCodeShowsItsTextAndButtonsAndReturnsTheAnswer) {
  platform::headless::Session s;
  Answering(s);
  OrdersMap({"..."});
  DialogText = "Caller text ";
  PeaceNation1 = 3;
  PeaceNation2 = 1;
  const std::string offer = NationName(3) + "\r offers a Military Alliance to \r" + SideName(1) + "\r(move in same sequence)";
  const struct {
    int code;
    std::string text;
    QuestionButtons buttons;
  } cases[] = {
      {0, "Caller text ", QuestionButtons::OkCancel},
      {3, "Caller text ", QuestionButtons::AcceptReject},
      {4, "Caller text Cancel Supply or OK to Procede ?", QuestionButtons::OkCancel},
      {9, "Caller text Cancel Supply or OK to Procede ?", QuestionButtons::OkCancel},
      {10, offer, QuestionButtons::AcceptReject},
      {13, "This is a neutral unit.\rAre you sure you want to attack it ?", QuestionButtons::YesNo},
      {14, "\r   Kamikaze Attack ?\r", QuestionButtons::YesNo},
      {17, "Caller text ", QuestionButtons::OkCancel},
      {21, "Land on Aircraft Carrier ?", QuestionButtons::YesNo},
      {22, "Caller text ", QuestionButtons::YesNo},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(ButtonsForQuestion(c.code), c.buttons);
    LastAnswer = 7;
    EXPECT_EQ(Ask(s, c.code, [&](Form13& f) { Yes(s, f); }), c.text);
    EXPECT_EQ(LastAnswer, 1);
    EXPECT_FALSE(QuestionWindow().IsLoaded());
    Ask(s, c.code, [&](Form13& f) { No(s, f); });
    EXPECT_EQ(LastAnswer, 0);
    // Closed without an answer: the caller's preset stays.
    LastAnswer = 5;
    Ask(s, c.code, [&](Form13& f) { f.Unload(); });
    EXPECT_EQ(LastAnswer, 5);
  }
}

TEST(QuestionWindow, OnlyTheEndOfTurnQuestionTakesAnyKeyAsYes) {
  platform::headless::Session s;
  Answering(s);
  OrdersMap({"..."});
  CurSide = 1;
  NationAI(2) = 1;  // nation 2 of side 1 is played by the computer
  LastAnswer = 0;
  const std::string text = Ask(s, kQuestionEndTurn, [&](Form13& f) { s.PressKey(f, 'Q'); });
  EXPECT_EQ(text, "Are you sure you want to end your turn ?\rAI will finish moving AI units.");
  EXPECT_EQ(LastAnswer, 1);
  LastAnswer = 1;
  Ask(s, kQuestionEndTurn, [&](Form13& f) { s.PressKey(f, ui::vbKeyEscape); });
  EXPECT_EQ(LastAnswer, 0);  // Escape backs out
  LastAnswer = 0;
  bool stillOpen = false;
  Ask(s, kQuestionPlain, [&](Form13& f) {
    s.PressKey(f, 'Y');
    stillOpen = f.IsLoaded();
    f.Unload();
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(LastAnswer, 0);
  NationAI(2) = 0;
  EXPECT_EQ(Ask(s, kQuestionEndTurn, [&](Form13& f) { No(s, f); }), "Are you sure you want to end your turn ?");
}

TEST(QuestionWindow, DisbandShowsTheRefundAndDisbandsOnYes) {
  platform::headless::Session s;
  Answering(s);
  OrdersMap({"..."});
  CurSide = 1;
  DisbandOption = 2;
  PrestigeProduction = 0;
  TurnNumber = 5;
  NationRefund.Redim(basic::Dim(0, NationCount), basic::Dim(0, 1));
  const int u = AddMover(1, 1, 0, kLeg, 3);
  UnitData(u, UnitField::Cost) = 24;
  UnitData(u, UnitField::SupplyState) = 1;
  // A unit of the scenario: it holds what the refund rule gives for it.
  BoundPaidByRefundRule(u);
  CurUnit = static_cast<int16_t>(u);
  LastAnswer = 9;
  const std::string text = Ask(s, kQuestionDisband, [&](Form13& f) { No(s, f); });
  EXPECT_EQ(text, " Are you sure you want to disband \r\nUnit #  " + std::to_string(u) +
                      " ?\r\n and regain  12 prestige points.\rOn turn  7.");
  EXPECT_EQ(LastAnswer, 0);
  EXPECT_EQ(UnitData(u, UnitField::Strength), 10);

  LastAnswer = 9;
  Ask(s, kQuestionDisband, [&](Form13& f) { Yes(s, f); });
  EXPECT_EQ(LastAnswer, 9);  // the disband answers nothing
  EXPECT_EQ(NationRefund(1, 1), 12);
  EXPECT_LT(UnitData(u, UnitField::Strength), 1);
  EXPECT_EQ(CurUnit, 0);

  // A ship away from a port is told it regains nothing; a No leaves its supply
  // state as it was.
  const int ship = AddMover(1, 0, 0, kMoveModeNaval, 3);
  UnitData(ship, UnitField::SupplyState) = 1;
  UnitData(ship, UnitField::Cost) = 50;
  CurUnit = static_cast<int16_t>(ship);
  const std::string shipText = Ask(s, kQuestionDisband, [&](Form13& f) { No(s, f); });
  EXPECT_NE(shipText.find("Not in friendly port.\rNo points will be reclaimed."), std::string::npos);
  EXPECT_EQ(UnitData(ship, UnitField::SupplyState), 1);
  EXPECT_EQ(shipText.find("lost with it"), std::string::npos) << "a ship that carries nobody";

  // A transport's question says that the unit aboard is lost with it, and the Yes loses
  // both.
  UnitData(ship, UnitField::Class) = kClassNavalTransport;
  const int rider = AddMover(1, 2, 0, kLeg, 3);
  RemoveUnitFromHex(rider);
  UnitData(rider, UnitField::MapPresence) = kCarried;
  UnitData(rider, UnitField::CarriedBy) = static_cast<int16_t>(ship);
  UnitData(ship, UnitField::Passenger) = static_cast<int16_t>(rider);
  const std::string carrying = Ask(s, kQuestionDisband, [&](Form13& f) { No(s, f); });
  EXPECT_NE(carrying.find("\rUnit #  " + std::to_string(rider) + " aboard is lost with it."), std::string::npos)
      << carrying;
  Ask(s, kQuestionDisband, [&](Form13& f) { Yes(s, f); });
  EXPECT_LT(UnitData(ship, UnitField::Strength), 1);
  EXPECT_LT(UnitData(rider, UnitField::Strength), 1);
}

TEST(QuestionWindow, ADisbandedUnitGivesBackNoMoreThanItsPurchaseInAnyTurn) {
  // Under the full-value refund a 1 Point Unit of a type of 15 to 19 was bought for 1
  // and a 5 Point Unit of a type of 19 for 9: their value, a tenth of the price for each
  // strength point cut as the purchase cuts it, is what they cost, in the turn of the
  // purchase and in any later one (rounded to the nearest it would be 2 and 10). The
  // value of a unit with its organic transport counts both prices.
  platform::headless::Session s;
  Answering(s);
  OrdersMap({"...."});
  CurSide = 1;
  CurNation = 1;
  DisbandOption = 1;
  PrestigeProduction = 0;
  struct Case {
    int cost, transportCost, strength, maxStrength, back;
    int paid = -1;  // what was paid into the unit; -1: the price of its strength
  };
  // The last two: a point of a type of 85 bought for 8 and given nine points of
  // replacements for 24 gives back the 32 paid, not 85; a unit the game made gives back
  // nothing.
  const Case cases[] = {{15, 0, 1, 10, 1},   {18, 0, 1, 10, 1},     {19, 0, 1, 10, 1},
                        {19, 0, 5, 5, 9},    {8, 12, 1, 10, 2},     {85, 20, 10, 10, 105},
                        {48, 0, 7, 10, 33},  {85, 0, 10, 10, 32, 32}, {85, 0, 10, 10, 0, 0}};
  for (const Case& c : cases)
    for (const int later : {0, 1, 5}) {
      SCOPED_TRACE(std::to_string(c.cost) + "+" + std::to_string(c.transportCost) + " at strength " +
                   std::to_string(c.strength) + ", " + std::to_string(later) + " turns later");
      TurnNumber = 4;
      NewUnit.Redim(basic::Dim(0, UnitFieldMax));
      NewTransport.Redim(basic::Dim(0, UnitFieldMax));
      NewUnit(UnitField::Strength) = static_cast<int16_t>(c.strength);
      NewUnit(UnitField::MaxStrength) = static_cast<int16_t>(c.maxStrength);
      NewUnit(UnitField::Side) = 1;
      NewUnit(UnitField::Nation) = 1;
      NewUnit(UnitField::Equipment) = 1;
      NewUnit(UnitField::Cost) = static_cast<int16_t>(c.cost);
      NewUnit(UnitField::SupplyState) = 1;
      if (c.transportCost > 0) {
        NewUnit(UnitField::OrganicTransport) = 2;
        NewTransport(UnitField::Cost) = static_cast<int16_t>(c.transportCost);
      }
      // What the purchase charged (and replacements since) goes into the unit with it.
      NewUnitPaid = c.paid >= 0 ? c.paid : PriceOfStrength(c.cost + c.transportCost, c.strength);
      PutNewUnitDown(1, 0);
      const int u = CurUnit;
      TurnNumber = static_cast<int16_t>(TurnNumber + later);
      Prestige(1) = 100;
      Ask(s, kQuestionDisband, [&](Form13& f) { Yes(s, f); });
      EXPECT_LT(UnitData(u, UnitField::Strength), 1);
      EXPECT_EQ(Prestige(1), 100 + c.back);
    }
  DisbandOption = 2;
}

TEST(MessageWindow, ClosesOnAnyCharacterKeyOrItsButton) {
  platform::headless::Session s;
  int key = 0;
  bool shown12 = false;
  s.OnModal<Form12>([&](Form12& f) {
    shown12 = f.Label2.Caption() == "News";
    if (key != 0) {
      s.PressKey(f, key);
    } else {
      s.MouseDown(f.Label1, ui::vbLeftButton, 0, 1, 1);
      s.MouseUp(f.Label1, ui::vbLeftButton, 0, 1, 1);
    }
  });
  for (int k : {13, 27, 65}) {
    key = k;
    shown12 = false;
    ShowMessageWindow("News", true);
    EXPECT_TRUE(shown12);
    EXPECT_FALSE(MessageWindow().IsLoaded());
    EXPECT_EQ(s.Modals().back().closedByBackend, false);
  }
  key = 0;
  ShowMessageWindow("Done", true);
  EXPECT_FALSE(MessageWindow().IsLoaded());
  EXPECT_EQ(MessageWindowHistory().back(), "Done");
  // A passing message stays until its caller closes it.
  ShowMessageWindow("Moving", false);
  EXPECT_TRUE(MessageWindow().VisibleValue());
  CloseMessageWindow();
  EXPECT_FALSE(MessageWindow().IsLoaded());
}

TEST(MessageWindow, ALongMessageGrowsTheWindowSoNoLineIsCutOff) {
  platform::headless::Session s;
  // A turn banner of a long scenario description: its last line is "Turn #".
  const std::string banner =
      "The whole world in twenty sectors: the fronts meet twice.\rJune  1, 1941\rAxis\r Turn #  1";
  ShowMessageWindow("Short", false);
  Form12& f = MessageWindow();
  const int designHeight = f.ScaleHeight();
  CloseMessageWindow();
  ShowMessageWindow(banner, false);
  EXPECT_GT(f.Label2.Height(), 57);
  EXPECT_LE(f.Label2.Top() + f.Label2.Height(), f.Label1.Top());
  EXPECT_LE(f.Label1.Top() + f.Label1.Height(), f.ScaleHeight());
  EXPECT_GT(f.ScaleHeight(), designHeight);
  CloseMessageWindow();
  // A short message keeps the design size.
  ShowMessageWindow("Short", false);
  EXPECT_EQ(MessageWindow().ScaleHeight(), designHeight);
  CloseMessageWindow();
}

}  // namespace
}  // namespace game
