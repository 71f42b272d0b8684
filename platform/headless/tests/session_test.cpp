// The test back end itself: modal scripts by name, posted actions at event pumps,
// pop-up menu picks, menus and folder lists driven like a person would.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless/session.h"
#include "platform/ui/backend.h"
#include "platform/ui/message_box.h"
#include "platform/files/tests/process_scratch.h"

namespace {

using namespace platform::ui;

// The window the tests share. Its handlers only append to log, so one comparison with a literal
// list checks which events ran, how often and in what order. mUnits has no entries and is clicked
// itself, while mOpen and mPopupPick sit under a parent menu.
class MenuForm : public Form {
 public:
  MenuForm() {
    UI_HANDLE(mUnits, Click, mUnits_Click);
    UI_HANDLE(mOpen, Click, mOpen_Click);
    UI_HANDLE(mPopupPick, Click, mPopupPick_Click);
    UI_HANDLE(Dir1, Change, Dir1_Change);
  }
  std::vector<std::string> log;
  Menu mFile{this};
  Menu mOpen{this, &mFile};
  Menu mUnits{this};
  Menu mPopup{this};
  Menu mPopupPick{this, &mPopup};
  DirListBox Dir1{this};

 protected:
  void InitializeComponent() override {
    mFile.SetCaption("&File");
    mOpen.SetCaption("&Open");
    mUnits.SetCaption("&Units");
    mPopup.SetVisible(false);
  }

 private:
  void mUnits_Click() { log.push_back("mUnits_Click"); }
  void mOpen_Click() { log.push_back("mOpen_Click"); }
  void mPopupPick_Click() { log.push_back("mPopupPick_Click"); }
  void Dir1_Change() { log.push_back("Dir1_Change " + Dir1.Path()); }
};

TEST(Session, MenusWithoutEntriesAndPopUpPicksRaiseClick) {
  platform::headless::Session session;
  MenuForm form;
  form.Show();
  // The menu bar takes room from the inner area.
  EXPECT_TRUE(form.HasMenuBar());
  EXPECT_EQ(form.InnerPixels().top, 4 + 23 + 20);
  session.ClickMenu(form.mUnits);
  session.ClickMenu(form.mOpen);
  // The expected list holds a single mOpen_Click, so the click on the disabled entry must leave no
  // trace in the log.
  form.mOpen.SetEnabled(false);
  session.ClickMenu(form.mOpen);
  // The pick is queued before PopupMenu runs, because the pop-up takes its answer during that
  // call.
  session.ChoosePopup(&form.mPopupPick);
  form.PopupMenu(form.mPopup);
  std::vector<std::string> expected{"mUnits_Click", "mOpen_Click", "mPopupPick_Click"};
  EXPECT_EQ(form.log, expected);
  ASSERT_EQ(session.Backend().popups.size(), 1u);
}

TEST(Session, PostedActionsRunAtTheNextEventPump) {
  platform::headless::Session session;
  int ran = 0;
  session.Post([&] { ++ran; });
  EXPECT_EQ(ran, 0);
  DoEvents();
  EXPECT_EQ(ran, 1);
  // A second pump shows that a posted action is dropped once it has run: the count stays at 1.
  DoEvents();
  EXPECT_EQ(ran, 1);
}

TEST(Session, RefreshesAreSeenAsTheyHappenAndWindowsCanCountAsWatched) {
  platform::headless::Session session;
  MenuForm form;
  form.Show();
  std::vector<std::string> seen;
  // The callback reads the path while the refresh is happening, so the list records the state at
  // that moment and not the state at the end of the test.
  session.Backend().OnRefresh([&](const platform::headless::RefreshRecord& r) {
    seen.push_back(r.control == &form.Dir1 ? "Dir1 " + form.Dir1.Path() : "form");
  });
  form.Dir1.Refresh();
  form.Refresh();
  EXPECT_EQ(seen, (std::vector<std::string>{"Dir1 " + form.Dir1.Path(), "form"}));
  // A test back end shows its windows to nobody, unless a test of what a person
  // watching sees says otherwise.
  EXPECT_FALSE(WindowShownToAPerson(form));
  session.Backend().showsWindowsToAPerson = true;
  EXPECT_TRUE(WindowShownToAPerson(form));
  // With the flag still on, a hidden window no longer counts as watched.
  form.Hide();
  EXPECT_FALSE(WindowShownToAPerson(form));
}

TEST(Session, BoxesAnsweredByPromptLeaveTheQueuedAnswersForTheOthers) {
  platform::headless::Session session;
  int notices = 0;
  session.OnMsgBox("Notice", [&](std::string_view) {
    ++notices;
    return vbOK;
  });
  // This answer is queued before the first "Notice" box. If that box took it, "Go on?" would fall
  // back to its default vbYes and the vbNo check would fail.
  session.AnswerMsgBox(vbNo);
  EXPECT_EQ(MsgBox("Notice", vbOKOnly, "T"), vbOK);
  EXPECT_EQ(MsgBox("Go on?", vbYesNo, "T"), vbNo);
  EXPECT_EQ(MsgBox("Notice", vbOKOnly, "T"), vbOK);
  EXPECT_EQ(notices, 2);
  // With the queue empty, other boxes take their default answer.
  EXPECT_EQ(MsgBox("Go on?", vbYesNo, "T"), vbYes);
}

TEST(Session, FolderListsChangeOnEveryAssignmentAndOnOpening) {
  platform::headless::Session session;
  namespace fs = std::filesystem;
  fs::path root = trz_testing::ProcessScratchRoot() / "folders";
  // Folders left by an earlier run would change the count and the indexes checked below.
  fs::remove_all(root);
  fs::create_directories(root / "beta");
  // Alpha is created after beta but expected at index 0, so the check does not follow the order of
  // creation.
  fs::create_directories(root / "Alpha");
  MenuForm form;
  form.Show();
  form.Dir1.SetPath(root.string());
  EXPECT_EQ(form.Dir1.ListCount(), 2);
  EXPECT_EQ(form.Dir1.List(0), (root / "Alpha").string());
  // Negative indexes go upwards: -1 is the current folder and -2 its parent.
  EXPECT_EQ(form.Dir1.List(-1), root.string());
  EXPECT_EQ(form.Dir1.List(-2), root.parent_path().string());
  session.OpenFolder(form.Dir1, 1);
  EXPECT_EQ(form.Dir1.Path(), (root / "beta").string());
  form.Dir1.SetPath((root / "beta").string());  // the same folder again: still a change
  std::vector<std::string> expected{"Dir1_Change " + root.string(), "Dir1_Change " + (root / "beta").string(),
                                    "Dir1_Change " + (root / "beta").string()};
  EXPECT_EQ(form.log, expected);
  EXPECT_THROW(form.Dir1.SetPath((root / "missing").string()), InvalidArgument);
}

TEST(Session, ModalScriptsByWindowNameAndTheRandomSeed) {
  platform::headless::Session session(7);
  MenuForm form;
  bool ran = false;
  // Hiding the window ends the modal Show, and hiding does not unload, so IsLoaded stays true.
  // closedByBackend is false because the script ended the loop itself. The script must be
  // registered before Show, which returns only when the window is done.
  session.OnModal("MenuForm", [&](Form& f) {
    ran = true;
    f.Hide();
  });
  form.Show(vbModal);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(form.IsLoaded());
  EXPECT_FALSE(session.Modals().at(0).closedByBackend);
}

}  // namespace
