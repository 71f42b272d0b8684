// The Politics and Diplomacy, Peace Negotiations and Cede Territory windows.

#include <gtest/gtest.h>

#include "game/rules/cede_window.h"
#include "game/rules/peace_window.h"
#include "game/rules/politics_window.h"
#include "game/rules/tests/diplomacy_fixture.h"
#include "game/view/main_window.h"
#include "game/world/nations.h"

namespace game::testing {
namespace {

// Drives the three diplomacy windows through a headless session and checks both what they show and
// what they do to the shared world tables. A test first arranges wars, alliances, truces or
// objectives, then shows the window, clicks its controls and reads the tables back. The order
// matters, because opening the politics window already repairs relations, and the peace and
// cession windows carry out their decision only when they are unloaded. Window objects and tables
// outlive a single scenario, so tests with several scenarios unload the window and rebuild the
// world between them.
std::vector<std::string> Items(platform::ui::ListBox& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
  return out;
}

// Turns a nation number into its list row. Rows count from 0 and the nation list is taken to count
// from 1, so a nation at k = 3 is in row 2. A nation that is not listed gives -1.
int RowOf(int nation) {
  for (int k = ActiveNationList.LBound(); k <= ActiveNationList.UBound(); ++k)
    if (ActiveNationList(k) == nation) return k - 1;
  return -1;
}

class PoliticsWindowTest : public DiplomacyTest {
 protected:
  void SetUp() override {
    MakeWorld();
    SortNationNames();
  }
  // Unloading here also covers tests that leave the window open, as a failed assertion or a last
  // Act does, so the next test loads it afresh.
  void TearDown() override { PoliticsWindow().Unload(); }

  // Opens the window, picks the primary and secondary nations and clicks the action.
  Form15& Act(int primary, int secondary, int action) {
    Form15& f = PoliticsWindow();
    f.Show();
    session_.Select(f.List1, RowOf(primary));
    // A secondary of 0 leaves the second list alone, for actions that concern the primary nation
    // only.
    if (secondary > 0) session_.Select(f.List2, RowOf(secondary));
    session_.Click(f.Label5(action));
    // Clicking an action only selects it and builds the sentence; entry 6 carries it out. Without
    // this click the tables would stay as they were.
    session_.Click(f.Label5(6));
    return f;
  }
};

TEST_F(PoliticsWindowTest, OpensConsistentAndShowsTheRelations) {
  SetWar(1, 3);
  SetWar(1, 2);  // partners at war: made consistent when the window opens
  // A nation at war with itself is the second inconsistency that opening the window must clear.
  AtWar(4, 4) = 1;
  // Truces are stored per direction: 1 towards 3 still runs until turn 7, while 3 towards 1 has
  // expired. Showing the pair must report the first and erase the second.
  TruceTurn(1, 3) = 7;
  TruceTurn(3, 1) = 1;
  PoliticalStatus(1) = -12;
  NationalMod(1, 3) = -40;
  Form15& f = PoliticsWindow();
  f.Show();
  EXPECT_EQ(f.Caption(), "Politics and Diplomacy");
  EXPECT_EQ(DialogMode, kDialogPoliticsWindow);
  EXPECT_EQ(AtWar(1, 2), 0);
  EXPECT_EQ(Allied(1, 2), 1);
  EXPECT_EQ(AtWar(4, 4), 0);
  EXPECT_EQ(f.List1.ListCount(), 5);
  EXPECT_EQ(f.PrimaryNation, 1);
  EXPECT_EQ(f.Label6.Caption(), "Ostland");
  EXPECT_EQ(f.Label10.Caption(), "PS: -12");
  // Lists 3 and 4 hold the primary nation's allies and enemies; lists 5 and 6 hold the same for
  // the secondary. Mittenia appears as an ally here only because opening turned the war set above
  // into an alliance.
  EXPECT_EQ(Items(f.List3), (std::vector<std::string>{"Mittenia"}));
  EXPECT_EQ(Items(f.List4), (std::vector<std::string>{"Westmark"}));
  session_.Select(f.List2, RowOf(3));
  EXPECT_EQ(f.SecondaryNation, 3);
  EXPECT_EQ(Items(f.List5), (std::vector<std::string>{"Sudria"}));
  EXPECT_EQ(Items(f.List6), (std::vector<std::string>{"Ostland"}));
  EXPECT_EQ(f.Label13.Caption(), "National Mod -40");
  EXPECT_TRUE(f.Label11.Visible());
  EXPECT_EQ(f.Label11.Caption(), "Restricted Truce until turn # 7");
  EXPECT_EQ(TruceTurn(3, 1), 0) << "an expired truce is erased when the pair is shown";
  // The sentence: primary, action and secondary one after the other.
  session_.Click(f.Label5(1));
  EXPECT_EQ(f.Label8.Caption(), " Declares War on ");
  // Label widths depend on the text, so the check is that each part starts to the right of the
  // previous part's right edge, not that it sits at a fixed position.
  EXPECT_GT(f.Label8.Left(), f.Label6.Left() + f.Label6.Width());
  EXPECT_GT(f.Label7.Left(), f.Label8.Left() + f.Label8.Width());
  EXPECT_TRUE(f.Label5(1).FontBold());
  f.Unload();
  EXPECT_EQ(DialogMode, 0);
}

TEST_F(PoliticsWindowTest, ActionsChangeExactlyWhatTheySay) {
  Form15& f = Act(5, 3, 1);
  EXPECT_EQ(AtWar(5, 3), 1);
  // War was declared on nation 3 alone; nation 4, its partner, is drawn in as well.
  EXPECT_EQ(AtWar(5, 4), 1);
  EXPECT_EQ(f.Label9.Caption(), "Nordhavn Declares War on Westmark !");
  EXPECT_EQ(f.Label6.Caption(), "");
  EXPECT_EQ(f.Label8.Caption(), "");
  f.Unload();

  MakeWorld();
  Act(1, 3, 2);
  EXPECT_EQ(Allied(1, 3), 0) << "Axis and Allies may not ally";
  EXPECT_EQ(PoliticsWindow().Label9.Caption(), "Axis and Allied Countries may NOT ally !");
  PoliticsWindow().Unload();

  MakeWorld();
  SetWar(5, 1);
  Act(5, 1, 2);
  // The order was given as 5 to 1 and is read back as 1 to 5, which shows that both directions are
  // written. The war between them ends with the alliance.
  EXPECT_EQ(Allied(1, 5), 1);
  EXPECT_EQ(AtWar(1, 5), 0);
  EXPECT_EQ(PoliticsWindow().Label9.Caption(), "Nordhavn allies with Ostland.");
  // The stored action and nations stay: a second click repeats it.
  session_.Click(PoliticsWindow().Label5(3));
  session_.Click(PoliticsWindow().Label5(6));
  EXPECT_EQ(Allied(1, 5), 0);
  PoliticsWindow().Unload();

  MakeWorld();
  Act(1, 0, 4);
  EXPECT_EQ(Allied(1, 2), 0);
  // Leaving all alliances must spare the diagonal: a nation stays allied with itself.
  EXPECT_EQ(Allied(1, 1), 1);
  EXPECT_EQ(NationSide(1), 1) << "the side does not change";
  PoliticsWindow().Unload();

  MakeWorld();
  SetWar(1, 3);
  Act(1, 0, 5);
  // A nation on its own gets side 2 + its number, so nation 1 moves to side 3, clear of the main
  // sides 1 and 2. Leaving the side also ends its war with nation 3.
  EXPECT_EQ(NationSide(1), 3);
  EXPECT_EQ(AtWar(1, 3), 0);
  PoliticsWindow().Unload();
}

TEST_F(PoliticsWindowTest, JoiningAMainSide) {
  // A computer nation joins the Axis: the Axis stays computer-run.
  Act(3, 0, 9);
  EXPECT_EQ(NationSide(3), 1);
  EXPECT_EQ(SideIsAI(1), 1);
  EXPECT_EQ(Allied(3, 1), 1);
  EXPECT_EQ(PoliticsWindow().Label9.Caption(), "Westmark joins the Axis !");
  PoliticsWindow().Unload();

  // A person's nation joins the Allies: the Allies become a side played by people.
  MakeWorld();
  // 0 marks a nation played by a person. Joining passes this on to the side, unlike the computer
  // nation above, which leaves its new side computer-run.
  NationAI(5) = 0;
  Act(5, 0, 8);
  EXPECT_EQ(NationSide(5), 2);
  EXPECT_EQ(SideIsAI(2), 0);
  PoliticsWindow().Unload();

  // The reset: every nation alone, both main sides computer-run.
  MakeWorld();
  SideIsAI(1) = 0;
  Act(1, 0, 7);
  // Sides 1 and 2 are kept for the main sides, so nations 1 to 5 end on sides 3 to 7.
  for (int n = 1; n <= NationCount; ++n) EXPECT_EQ(NationSide(n), 2 + n);
  EXPECT_EQ(SideIsAI(1), 1);
}

TEST_F(PoliticsWindowTest, FreeStateListAndDeclaration) {
  // Nordhavn's four home objectives: Ostland holds all of them (enemies on them),
  // Westmark's three of four with more enemies than friends is not listed.
  for (int i = 0; i < 4; ++i) AddObjective(i, 2, 1, 1, 5, 5);
  // The last argument is the home nation. Here nation 4's home is split, with i = 0 to 2 held by
  // nation 1 and i = 3 by nation 3, as a contrast to the fully held home of nation 5.
  for (int i = 0; i < 4; ++i) AddObjective(i, 4, i < 3 ? 1 : 3, 1, 5, 4);
  SetWar(1, 3);
  Unit(3, 0, 2);
  Unit(3, 0, 4);
  Form15& f = PoliticsWindow();
  f.Show();
  EXPECT_EQ(Items(f.List7), (std::vector<std::string>{"Nordhavn"}));
  // The answer is queued before the click because the message box is modal and is answered while
  // the click is still running.
  session_.AnswerMsgBox(platform::ui::vbOK);
  session_.Select(f.List7, 0);
  session_.Click(f.Label14);
  EXPECT_EQ(session_.MessageBoxes().back().prompt, "Ostland Declares Free State Nordhavn");
  EXPECT_EQ(Objectives(1, ObjectiveField::OwnerNation), 5);
  // The freed nation joins the side of the nation that declared it, and takes back its home
  // objectives.
  EXPECT_EQ(NationSide(5), 1);
  EXPECT_TRUE(Items(f.List7).empty());
  // Nothing selected: nobody is set free.
  f.Unload();
}

TEST_F(PoliticsWindowTest, PoliticalReportLayout) {
  SetWar(1, 3);
  SetWar(1, 4);
  SetWar(5, 3);
  // Allies on different sides are reported as a trade alliance, those on the same side as a
  // military one. Mittenia and Nordhavn are on different sides, and so are Westmark and Sudria
  // once Sudria's side is 0.
  Allied(5, 2) = Allied(2, 5) = 1;
  NationSide(4) = 0;
  Form15& f = PoliticsWindow();
  f.Show();
  session_.AnswerMsgBox(platform::ui::vbOK);
  session_.Click(f.Label12);
  EXPECT_EQ(session_.MessageBoxes().back().prompt, "Report Saved as \\politics.txt");
  // Sudria takes no part (side 0): no heading; its side name is empty where it is named.
  const std::string expected =
      "Ostland [Axis]\r\n"
      "\r\n"
      "   Westmark [Allies] (War)\r\n"
      "   Sudria [] (War)\r\n"
      "\r\n"
      "   Mittenia (Military Alliance) \r\n"
      "Mittenia [Axis]\r\n"
      "\r\n"
      "   Ostland (Military Alliance) \r\n"
      "\r\n"
      "   Nordhavn (Trade Alliance) \r\n"
      "Westmark [Allies]\r\n"
      "\r\n"
      "   Ostland [Axis] (War)\r\n"
      "   Nordhavn (War)\r\n"
      "\r\n"
      "   Sudria (Trade Alliance) \r\n"
      "Nordhavn\r\n"
      "\r\n"
      "   Westmark [Allies] (War)\r\n"
      "\r\n"
      "   Mittenia (Trade Alliance) \r\n";
  EXPECT_EQ(ReadText(root_ / "politics.txt"), expected);
  // A second report replaces the first.
  SetWar(5, 1);
  session_.AnswerMsgBox(platform::ui::vbOK);
  // The window has stayed open since the first report, so the new war appears only if the report
  // reads the tables at the click.
  session_.Click(f.Label12);
  const std::string second = ReadText(root_ / "politics.txt");
  EXPECT_EQ(second.rfind("Ostland [Axis]\r\n", 0), 0u);
  EXPECT_NE(second.find("   Ostland [Axis] (War)\r\n   Westmark [Allies] (War)\r\n\r\n"),
            std::string::npos)
      << second;
  // The first report has 22 lines; the new war adds one under Ostland and one under Nordhavn,
  // making 24. Appending to the old file would give 46.
  EXPECT_EQ(std::count(second.begin(), second.end(), '\n'), 24);
  f.Unload();
}

TEST_F(PoliticsWindowTest, TheMapWindowsF11OpensItWhenPoliticsAreOn) {
  SideIsAI(CurSide) = 0;  // the key is pressed by the person of the side to move
  int opened = 0;
  session_.OnModal<Form15>([&](Form15& f) {
    ++opened;
    EXPECT_EQ(f.PrimaryNation, CurNation);
    // The handler has to close the window itself, since the key press returns only after the modal
    // window has gone.
    session_.Close(f);
  });
  // -1 is true and 0 false in the option's convention. Two key presses with one opening prove that
  // the option decides.
  for (const int politics : {-1, 0}) {
    PoliticsOn = static_cast<int16_t>(politics);
    int key = platform::ui::vbKeyF11;
    MainWindow().Form_KeyDown(key, 0);
  }
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(DialogMode, 0);
}

using PeaceWindowTest = DiplomacyTest;

TEST_F(PeaceWindowTest, HeadlineKindsAndTermLimits) {
  PeaceNation1 = 5;
  PeaceNation2 = 3;
  GameYear = 1940;
  Form9& f = PeaceWindow();
  f.Show();
  EXPECT_EQ(f.Caption(), "Peace Negotiations");
  // Nation 5 sues nation 3, which belongs to a main side, so the headline names the side. With the
  // two swapped, further down, the victor stands alone and is named itself.
  EXPECT_EQ(f.Label1.Caption(), "Nordhavn Sues the Allies for Peace !");
  EXPECT_FALSE(f.Label7.Visible());
  EXPECT_FALSE(f.Check2(8).Visible());
  EXPECT_EQ(f.Check1(3).Caption(), "blank");
  for (int i = 0; i <= 3; ++i) EXPECT_TRUE(f.Frame2(i).Visible());
  session_.Click(f.Option1(1));
  EXPECT_EQ(f.Kind(), 1);
  EXPECT_TRUE(f.Frame2(1).Visible());
  EXPECT_FALSE(f.Frame2(2).Visible());
  // Before a kind is chosen all four term frames show; choosing one hides the others and moves its
  // frame up against the kind frame.
  EXPECT_EQ(f.Frame2(1).Left(), f.Frame1.Left() + f.Frame1.Width());
  session_.Click(f.Check1(0));
  EXPECT_EQ(f.Label8.Caption(), "1 more selection.");
  session_.Click(f.Check1(6));
  EXPECT_FALSE(f.Check1(1).Enabled()) << "two conditional terms at most";
  EXPECT_EQ(f.Label8.Caption(),
            "You have 2 selected.\rDe-select one to choose another, \ror Close form to continue.");
  session_.Click(f.Check1(6));
  EXPECT_TRUE(f.Check1(1).Enabled());
  // Another kind clears every tick.
  session_.Click(f.Option1(2));
  EXPECT_EQ(f.Check1(0).Value(), 0);
  session_.Click(f.Check2(0));
  // Unconditional terms allow three choices, so one tick leaves two, where the conditional kind
  // stops at two in all.
  EXPECT_EQ(f.Label8.Caption(), " 2 more choices.");
  f.Unload();

  // A lone victor: the headline names it.
  PeaceNation1 = 3;
  PeaceNation2 = 5;
  f.Show();
  EXPECT_EQ(f.Label1.Caption(), "Westmark Sues Nordhavn for Peace !");
  f.Unload();
}

TEST_F(PeaceWindowTest, ClosingDecidesThePeace) {
  // Besides -1, a kind of -2 also leaves the kind unchosen but ticks the reparations term.
  struct Case {
    const char* what;
    int kind;  // -1: no kind chosen
    int status;
    bool peace;
    int rows;
  };
  const Case cases[] = {
      {"closed at once: informal peace", -1, 0, true, 0},
      {"reparations ticked without a kind", -2, 0, true, 1},
      {"conditional", 1, 0, true, 1},
      {"total war", 3, 0, false, 0},
      {"unconditional against status -100 is mostly rejected", 2, -100, false, 0},
  };
  for (const Case& c : cases) {
    MakeWorld();
    SetWar(5, 3);
    PeaceNation1 = 3;
    PeaceNation2 = 5;
    PoliticalStatus(3) = static_cast<int16_t>(c.status);
    // Acceptance of unconditional terms is partly chance, so each case starts from the same seed
    // to give a repeatable result.
    platform::basic::Randomize(1);
    Form9& f = PeaceWindow();
    f.Show();
    if (c.kind >= 0) session_.Click(f.Option1(c.kind));
    if (c.kind == -2 || c.kind == 1) session_.Click(f.Check1(2));
    // Nothing is decided by the clicks; unloading settles peace or war and writes the rows of
    // terms.
    f.Unload();
    EXPECT_EQ(AtWar(5, 3) == 0, c.peace) << c.what;
    EXPECT_EQ(PeaceTermCount(), c.rows) << c.what;
    if (c.rows > 0) {
      EXPECT_EQ(PeaceTerms(1, 2), kTermReparationsQuarter) << c.what;
    }
  }
}

using CedeWindowTest = DiplomacyTest;

TEST_F(CedeWindowTest, PicksMoveBetweenTheLists) {
  // Nation 5 owns four objectives, and objective h has nation h as its home, so each list entry
  // stands for exactly one objective.
  for (int h = 1; h <= 4; ++h) AddObjective(h, 3, 5, 2, 5, h);
  PeaceNation1 = 5;
  PeaceNation2 = 3;
  Form21& f = CedeWindow();
  f.LoadList1(5);
  EXPECT_EQ(HexChoosingMode, -1);
  EXPECT_EQ(Items(f.List1),
            (std::vector<std::string>{"Ostland", "Mittenia", "Westmark", "Sudria"}));
  EXPECT_EQ(Items(f.List2), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(f.Label1.Caption(), "Westmark Pick Three");
  f.Show();
  // A picked row is blanked, not removed, so index i still names the original entry. The first
  // three picks fill the three empty rows and the fourth changes nothing.
  for (int i = 0; i < 4; ++i) session_.Select(f.List1, i);
  EXPECT_EQ(Items(f.List2), (std::vector<std::string>{"Ostland", "Mittenia", "Westmark"}));
  EXPECT_EQ(Items(f.List1), (std::vector<std::string>{"", "", "", "Sudria"}))
      << "a fourth pick finds no empty row";
  session_.Select(f.List2, 1);
  EXPECT_EQ(Items(f.List1), (std::vector<std::string>{"Mittenia", "", "", "Sudria"}))
      << "an un-picked area goes to the first empty row";
  f.Unload();
  // Ostland and Westmark are still picked, so objectives 1 and 3 pass to nation 3, while 2 and 4
  // stay with nation 5. The areas are found by name: Mittenia now sits in row 0, yet it is not
  // objective 1 that stays behind.
  EXPECT_EQ(Objectives(1, ObjectiveField::OwnerNation), 3);
  EXPECT_EQ(Objectives(2, ObjectiveField::OwnerNation), 5);
  EXPECT_EQ(Objectives(3, ObjectiveField::OwnerNation), 3);
  EXPECT_EQ(Objectives(4, ObjectiveField::OwnerNation), 5);
  EXPECT_EQ(HexChoosingMode, 0);

  // Closing without a pick cedes nothing.
  MakeWorld();
  AddObjective(1, 3, 5, 2, 5, 1);
  PeaceNation1 = 5;
  PeaceNation2 = 3;
  f.LoadList1(5);
  f.Unload();
  EXPECT_EQ(Objectives(1, ObjectiveField::OwnerNation), 5);
}

}  // namespace
}  // namespace game::testing
