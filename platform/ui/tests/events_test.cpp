// Events raised by assignments, silent setters, re-entrancy, option groups, scroll
// ranges and list selection.

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/headless/session.h"
#include "platform/ui/input.h"
#include "test_forms.h"

namespace {

using namespace platform::ui;
using uitest::Form1;

struct EventsTest : ::testing::Test {
  platform::headless::Session session;
  Form1 form;
  void SetUp() override {
    form.Show();
    form.log.clear();
  }
};

TEST_F(EventsTest, AssignmentsRaiseTheirEventInsideTheAssignment) {
  form.Text1.SetText("abc");
  form.List1.AddItem("a");
  form.List1.AddItem("b");
  form.List1.SetListIndex(1);
  form.HScroll1.SetValue(4);
  form.Check1.SetValue(vbChecked);
  form.Option1(2).SetValue(true);
  std::vector<std::string> expected{"Text1_Change abc", "List1_Click 1", "HScroll1_Change 4", "Check1_Click 1",
                                    "Option1_Click 2"};
  EXPECT_EQ(form.log, expected);
}

TEST_F(EventsTest, ChangeHandlerThatAssignsAgainNests) {
  form.changeRepeats = 2;
  form.Text1.SetText("x");
  std::vector<std::string> expected{"Text1_Change x", "Text1_Change x+", "Text1_Change x++"};
  EXPECT_EQ(form.log, expected);
  EXPECT_EQ(form.Text1.Text(), "x++");
}

TEST_F(EventsTest, SilentSettersRaiseNothing) {
  form.List1.AddItem("a");
  form.Text1.SetTextSilently("quiet");
  form.List1.SetListIndexSilently(0);
  form.HScroll1.SetValueSilently(7);
  form.Check1.SetValueSilently(vbChecked);
  form.Option1(1).SetValueSilently(true);
  EXPECT_TRUE(form.log.empty());
  EXPECT_EQ(form.Text1.Text(), "quiet");
  EXPECT_EQ(form.List1.ListIndex(), 0);
  EXPECT_EQ(form.HScroll1.Value(), 7);
  EXPECT_EQ(form.Check1.Value(), vbChecked);
  EXPECT_FALSE(form.Option1(0).Value());
}

TEST_F(EventsTest, UnchangedValuesRaiseNoChangeButListIndexAlwaysClicks) {
  form.Text1.SetText("design");        // the design text already
  form.HScroll1.SetValue(0);           // the value already
  form.Check1.SetValue(vbUnchecked);   // already unticked
  EXPECT_TRUE(form.log.empty());
  form.List1.AddItem("a");
  form.List1.SetListIndex(0);
  form.List1.SetListIndex(0);
  form.List1.SetListIndex(-1);
  std::vector<std::string> expected{"List1_Click 0", "List1_Click 0", "List1_Click -1"};
  EXPECT_EQ(form.log, expected);
}

TEST_F(EventsTest, OptionButtonsExcludeEachOtherWithinTheirContainer) {
  EXPECT_TRUE(form.Option1(0).Value());
  EXPECT_TRUE(form.Option9.Value());  // another frame: its own group
  form.Option1(1).SetValue(true);
  EXPECT_FALSE(form.Option1(0).Value());
  EXPECT_TRUE(form.Option1(1).Value());
  EXPECT_FALSE(form.Option1(2).Value());
  EXPECT_TRUE(form.Option9.Value());
  // Only the option switched on raises Click; setting it again raises nothing.
  form.Option1(1).SetValue(true);
  EXPECT_EQ(form.log, std::vector<std::string>{"Option1_Click 1"});
  // A user's click on the selected option raises Click again.
  session.Click(form.Option1(1));
  EXPECT_EQ(form.log.size(), 2u);
}

TEST_F(EventsTest, ScrollBarRangesMayRunBackwards) {
  struct Case {
    int min, max, assign, expected;
  };
  const Case cases[] = {
      {0, 10, 20, 10}, {0, 10, -5, 0}, {10, -5, 0, 0}, {10, -5, 20, 10}, {10, -5, -9, -5}, {-3, -30, -31, -30},
      {0, 40000, 40000, 32767},
  };
  for (const Case& c : cases) {
    form.HScroll1.SetMin(c.min);
    form.HScroll1.SetMax(c.max);
    form.HScroll1.SetValue(c.assign);
    EXPECT_EQ(form.HScroll1.Value(), c.expected) << c.min << ".." << c.max << " := " << c.assign;
  }
}

TEST_F(EventsTest, ScrollBarArrowsMoveTowardsMaxAndDragChangesOnceAtTheEnd) {
  form.HScroll1.SetMin(10);
  form.HScroll1.SetMax(0);  // backwards: the right arrow lowers the value
  form.HScroll1.SetValueSilently(5);
  form.log.clear();
  session.Scroll(form.HScroll1, input::ScrollAction::LineDown);
  EXPECT_EQ(form.HScroll1.Value(), 4);
  session.Scroll(form.HScroll1, input::ScrollAction::LineUp);
  session.Scroll(form.HScroll1, input::ScrollAction::LineUp);
  EXPECT_EQ(form.HScroll1.Value(), 6);
  form.log.clear();
  session.DragThumb(form.HScroll1, 2);
  EXPECT_EQ(form.log, std::vector<std::string>{"HScroll1_Change 2"});
  // Narrowing the range moves the value and raises Change.
  form.log.clear();
  form.HScroll1.SetMin(1);
  form.HScroll1.SetMax(1);
  EXPECT_EQ(form.log, std::vector<std::string>{"HScroll1_Change 1"});
}

// A handler of Change tells the user's hands on the bar from an assignment in code:
// arrows, the trough and the released thumb are the user's; an assignment, a range that
// moves the value, and an assignment made inside the user's own Change are the code's.
TEST_F(EventsTest, ScrollBarChangeTellsTheUsersHandsFromCode) {
  std::vector<std::string> seen;
  form.HScroll1.Change.Connect("HScroll1_Change", [&] {
    const int v = form.HScroll1.Value();
    seen.push_back(std::to_string(v) + (form.HScroll1.ChangedByUser() ? " user" : " code"));
    // At the end the handler puts the bar back from code, as a paging does.
    if (v == 10) form.HScroll1.SetValue(5);
    seen.push_back("after " + std::to_string(v) +
                   (form.HScroll1.ChangedByUser() ? " user" : " code"));
  });
  form.HScroll1.SetMin(0);
  form.HScroll1.SetMax(10);
  form.HScroll1.SetLargeChange(3);
  form.HScroll1.SetValueSilently(0);
  session.Scroll(form.HScroll1, input::ScrollAction::LineDown);
  session.Scroll(form.HScroll1, input::ScrollAction::PageDown);
  form.HScroll1.SetValue(2);
  session.DragThumb(form.HScroll1, 10);
  form.HScroll1.SetMax(4);
  EXPECT_EQ(seen, (std::vector<std::string>{"1 user", "after 1 user", "4 user", "after 4 user",
                                            "2 code", "after 2 code", "10 user", "5 code",
                                            "after 5 code", "after 10 user", "4 code",
                                            "after 4 code"}));
  EXPECT_FALSE(form.HScroll1.ChangedByUser());
}

TEST_F(EventsTest, ListEditsKeepTheSelectionOnItsEntry) {
  form.List1.AddItem("b");
  form.List1.AddItem("d");
  form.List1.SetListIndexSilently(1);   // "d"
  form.List1.AddItem("a", 0);
  form.List1.AddItem("c", 2);
  EXPECT_EQ(form.List1.ListIndex(), 3);
  EXPECT_EQ(form.List1.List(3), "d");
  form.List1.SetList(3, "D");  // in place, still selected
  EXPECT_EQ(form.List1.ListIndex(), 3);
  EXPECT_EQ(form.List1.List(3), "D");
  form.List1.RemoveItem(0);
  EXPECT_EQ(form.List1.ListIndex(), 2);
  form.List1.RemoveItem(2);
  EXPECT_EQ(form.List1.ListIndex(), -1);
  EXPECT_EQ(form.List1.List(99), "");
  EXPECT_EQ(form.List1.ListCount(), 2);
  EXPECT_THROW(form.List1.AddItem("x", 5), InvalidArgument);
  EXPECT_THROW(form.List1.SetListIndex(2), InvalidArgument);
  EXPECT_TRUE(form.log.empty());
}

TEST_F(EventsTest, SelectionSetByCodeScrollsTheListJustEnough) {
  for (int i = 0; i < 40; ++i) form.List1.AddItem("entry " + std::to_string(i));
  const int rows = form.List1.VisibleRows();
  ASSERT_GT(rows, 1);
  ASSERT_LT(rows, 40);
  form.List1.SetListIndex(30);  // below the shown entries: it becomes the last one shown
  EXPECT_EQ(form.List1.TopIndex(), 30 - rows + 1);
  form.List1.SetListIndex(30 - rows + 2);  // in sight already: no scrolling
  EXPECT_EQ(form.List1.TopIndex(), 30 - rows + 1);
  form.List1.SetListIndexSilently(2);  // above: it becomes the first one shown
  EXPECT_EQ(form.List1.TopIndex(), 2);
}

TEST_F(EventsTest, ArrayHandlersConnectFromLambdasAndNameTheProcedure) {
  std::vector<int> clicked;
  form.Label5.Connect(&Label::Click, "Label5_Click", [&](int Index) {
    clicked.push_back(Index);
    if (Index == 3) throw std::runtime_error("Overflow");
  });
  session.Click(form.Label5(1));
  session.Click(form.Label5(3));
  EXPECT_EQ(clicked, (std::vector<int>{1, 3}));
  ASSERT_EQ(session.MessageTexts().size(), 1u);
  EXPECT_EQ(session.MessageTexts()[0], "Form1.Label5_Click: Overflow");
  EXPECT_THROW(form.Label5(4), platform::basic::SubscriptOutOfRange);
}

TEST_F(EventsTest, TextBoxShowsItsTextUpToANul) {
  form.Text1.SetText(std::string("name\0\0\0", 7));
  EXPECT_EQ(form.Text1.Text().size(), 7u);
  EXPECT_EQ(form.Text1.DisplayText(), "name");
}

}  // namespace

namespace {

TEST_F(EventsTest, ComboBoxTextFollowsItsSelection) {
  ComboBox combo(&form);
  int clicks = 0;
  int changes = 0;
  combo.Click.Connect("Combo1_Click", [&] { ++clicks; });
  combo.Change.Connect("Combo1_Change", [&] { ++changes; });
  combo.AddItem("Axis");
  combo.AddItem("Allies");
  combo.SetListIndex(1);
  EXPECT_EQ(combo.Text(), "Allies");
  EXPECT_EQ(clicks, 1);
  combo.SetText("Axis");  // a drop-down list: the text picks the entry
  EXPECT_EQ(combo.ListIndex(), 0);
  EXPECT_THROW(combo.SetText("Neutral"), InvalidArgument);
  combo.SetStyle(0);
  combo.SetText("Neutral");
  EXPECT_EQ(combo.Text(), "Neutral");
  EXPECT_EQ(changes, 2);
}

TEST_F(EventsTest, WindowStateChangesRaiseResizeAndRestoreTheSize) {
  int before = form.resizes;
  int width = form.Width();
  form.SetWindowState(vbMinimized);
  EXPECT_EQ(form.ScaleHeight(), 0);
  form.SetWidth(width + 1500);  // applies when restored
  form.SetWindowState(vbNormal);
  EXPECT_EQ(form.Width(), width + 1500);
  EXPECT_EQ(form.resizes, before + 2);
  EXPECT_EQ(form.hDC().Width(), (width + 1500) / 15 - 8);
}

}  // namespace

// The program's runner of events learns where each event comes from: a person's pointer
// moving (a look), a person's other input, or the program itself; an event that a handler
// raises is the program's, and a person's input taken while a handler runs is the person's.
TEST_F(EventsTest, TheRunnerOfEventsKnowsWhereEachEventComesFrom) {
  std::vector<std::string> sources;
  SetEventRunner([&](EventSource source, const HandlerCall& handler) {
    static const char* const kNames[] = {"program", "person", "pointer"};
    sources.push_back(kNames[static_cast<int>(source)]);
    handler();
  });
  form.Label1.MouseMove.Connect("Label1_MouseMove", [this](int, int, float, float) {
    form.log.push_back("Label1_MouseMove");
    form.Text1.SetText("seen");   // raised by the handler: the program's
    input::Click(form.Command1);  // taken while the look runs: the person's
  });
  struct Reset {
    ~Reset() { SetEventRunner({}); }
  } reset;

  session.MouseMove(form.Label1, 0, 0, 5, 5);
  session.Click(form.Command1);
  form.Text1.SetText("code");
  input::MouseMove(form, 0, 0, 300, 250);

  const std::vector<std::string> expectedSources{"pointer", "program", "person",
                                                 "person",  "program", "pointer"};
  EXPECT_EQ(sources, expectedSources);
  const std::vector<std::string> expectedLog{"Label1_MouseMove",  "Text1_Change seen",
                                             "Command1_Click",    "Command1_Click",
                                             "Text1_Change code", "Form_MouseMove 300,250"};
  EXPECT_EQ(form.log, expectedLog);
  // Without a runner every handler runs as it is.
  SetEventRunner({});
  sources.clear();
  session.Click(form.Command1);
  EXPECT_TRUE(sources.empty());
  EXPECT_EQ(form.log.back(), "Command1_Click");
}
