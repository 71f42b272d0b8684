// Load on first use, Show without reload, Unload back to design values, modal nesting
// and errors in handlers.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/basic/array.h"
#include "platform/headless/session.h"
#include "test_forms.h"

namespace {

using namespace platform::ui;
using uitest::Form1;

// Checks when a window loads, shows, unloads and returns from a modal Show, and what becomes of
// errors raised in its handlers. Each test builds its own windows, and all but the last open a
// headless Session first, which plays the user and records message boxes and modal windows.
// Counters and logs in the windows tell which events ran. A modal Show blocks its caller, so the
// clicks that answer it are registered with OnModal beforehand.
TEST(Lifecycle, TouchingAControlLoadsTheWindowOnceWithoutShowingIt) {
  platform::headless::Session session;
  Form1 form;
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_EQ(form.loads, 0);
  form.Label1.SetCaption("Touched");
  EXPECT_TRUE(form.IsLoaded());
  // IsLoaded and VisibleValue can be asked without loading the window, which is why the checks
  // before the first touch hold.
  EXPECT_FALSE(form.VisibleValue());
  EXPECT_EQ(form.loads, 1);
  // Design values (a text, a selected option) raised no events.
  EXPECT_EQ(form.log, std::vector<std::string>{"Form_Load"});
  // Showing the loaded window does not load it again, and keeps the caption written.
  form.Show();
  EXPECT_EQ(form.loads, 1);
  EXPECT_TRUE(form.VisibleValue());
  EXPECT_EQ(form.Label1.Caption(), "Touched");
  EXPECT_EQ(form.resizes, 1);  // the first display raises Form_Resize
  form.Show();
  EXPECT_EQ(form.resizes, 1);
}

TEST(Lifecycle, CallingAProcedureOrDrawingLoadsTheWindow) {
  platform::headless::Session session;
  Form1 a;
  EXPECT_EQ(a.Greeting(), "Hello");
  EXPECT_EQ(a.loads, 1);
  // A fresh window for each way in, since a window that is already loaded could not show that the
  // call loads it.
  Form1 b;
  b.Picture1.PSet(1, 1, vbRed);
  EXPECT_EQ(b.loads, 1);
  Form1 c;
  (void)c.hDC();
  EXPECT_EQ(c.loads, 1);
}

TEST(Lifecycle, UnloadRunsFormUnloadAndRestoresDesignValues) {
  platform::headless::Session session;
  Form1 form;
  form.Show();
  form.Label1.SetCaption("changed");
  form.Label1.SetFontBold(true);
  form.List1.AddItem("entry");
  form.Text1.SetTextSilently("typed");
  form.Option1(2).SetValueSilently(true);
  form.SetCaption("Renamed");
  form.Unload();
  EXPECT_EQ(form.unloads, 1);
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_FALSE(form.VisibleValue());
  form.Unload();  // not loaded: nothing happens
  EXPECT_EQ(form.unloads, 1);

  // This read loads the window again, so the state after Unload has to be checked above it and the
  // design values below it.
  EXPECT_EQ(form.Label1.Caption(), "Hello");  // reloads with design values
  EXPECT_EQ(form.loads, 2);
  EXPECT_FALSE(form.Label1.FontBold());
  EXPECT_EQ(form.List1.ListCount(), 0);
  EXPECT_EQ(form.Text1.Text(), "design");
  EXPECT_TRUE(form.Option1(0).Value());
  EXPECT_FALSE(form.Option1(2).Value());
  EXPECT_EQ(form.Caption(), "Test window");
}

// A window that unloads itself in a handler and goes on running.
class SelfClosing : public Form {
 public:
  // The body runs after the members are built, so Yes exists here although it is declared further
  // down.
  SelfClosing() { UI_HANDLE(Yes, Click, Yes_Click); }
  int answer = -1;
  // Starts as the opposite of what the test expects, so a handler that never ran cannot pass for
  // one that saw the window unloaded.
  bool stillLoadedAfterUnload = true;
  Label Yes{this};

 private:
  void Yes_Click() {
    Unload();
    // Unload ends the window's loaded state but not the C++ object, so the handler may still use
    // its members.
    stillLoadedAfterUnload = IsLoaded();
    answer = 1;
  }
};

// Window A, shown modally, opens window B modally from a button.
class Inner : public Form {
 public:
  Inner() { UI_HANDLE(Close, Click, Close_Click); }
  // Borrowed from the window that opens this one. Close_Click uses it without a null check, so it
  // must be set before the button can be clicked.
  std::vector<std::string>* trace = nullptr;
  CommandButton Close{this};

 private:
  void Close_Click() {
    trace->push_back("B closes");
    // Hiding is enough to end the modal Show, and it leaves the window loaded, unlike Unload.
    Hide();
  }
};

class Outer : public Form {
 public:
  Outer() { UI_HANDLE(Open, Click, Open_Click); }
  // Reaches 2 in the modal test: once when this window is shown and once more when the inner one
  // goes away.
  void Form_Activate() override { ++activations; }
  int activations = 0;
  std::vector<std::string> trace;
  // Not owned; the test sets it before showing this window, and both live on the test's stack.
  Inner* inner = nullptr;
  CommandButton Open{this};

 private:
  void Open_Click() {
    trace.push_back("A opens B");
    inner->trace = &trace;
    // Returns only once the inner window is hidden, which puts "B closes" before "A continues" in
    // the trace.
    inner->Show(vbModal);
    trace.push_back("A continues");
    // Closing the inner window made this one the active window again.
    trace.push_back("activations " + std::to_string(activations));
    // Ends this window's own modal Show, so the test's caller goes on after the handler returns.
    Unload();
  }
};

TEST(Lifecycle, ModalWindowsNestAndReturnWhenHiddenOrUnloaded) {
  platform::headless::Session session;
  Outer a;
  Inner b;
  a.inner = &b;
  session.OnModal<Outer>([&](Outer& f) { session.Click(f.Open); });
  session.OnModal<Inner>([&](Inner& f) {
    // Has to be asked in here, while the inner window is still open; after the click the block is
    // over.
    EXPECT_FALSE(input::AcceptsInput(a));  // the outer window is blocked meanwhile
    session.Click(f.Close);
  });
  a.Show(vbModal);
  a.trace.push_back("caller continues");
  std::vector<std::string> expected{"A opens B", "B closes", "A continues", "activations 2", "caller continues"};
  // The trace is a plain member that Unload does not reset, so it is readable although the window
  // is no longer loaded.
  EXPECT_EQ(a.trace, expected);
  EXPECT_TRUE(b.IsLoaded());   // hidden, not unloaded
  EXPECT_FALSE(b.VisibleValue());
  EXPECT_FALSE(a.IsLoaded());
  ASSERT_EQ(session.Modals().size(), 2u);
  EXPECT_TRUE(session.Modals()[1].scripted);
}

TEST(Lifecycle, CodeRunsOnAfterUnloadInsideTheWindowsOwnHandler) {
  platform::headless::Session session;
  SelfClosing form;
  // Registered by the window's name instead of its type; the click goes to the captured form, not
  // to the argument.
  session.OnModal("SelfClosing", [&](Form&) { session.Click(form.Yes); });
  form.Show(vbModal);
  EXPECT_EQ(form.answer, 1);
  EXPECT_FALSE(form.stillLoadedAfterUnload);
  EXPECT_FALSE(form.IsLoaded());
}

TEST(Lifecycle, AnUnansweredModalWindowIsClosedAndRecorded) {
  platform::headless::Session session;
  SelfClosing form;
  // No answer is registered, so the back end closes the window itself and Show returns instead of
  // waiting.
  form.Show(vbModal);
  EXPECT_FALSE(form.IsLoaded());
  ASSERT_EQ(session.Modals().size(), 1u);
  EXPECT_TRUE(session.Modals()[0].closedByBackend);
}

class Faulty : public Form {
 public:
  Faulty() {
    UI_HANDLE(Command1, Click, Command1_Click);
    UI_HANDLE_ARRAY(Label2, Click, Label2_Click);
  }
  bool after = false;
  CommandButton Command1{this};
  ControlArray<Label> Label2{this, 0, 1};

 private:
  void Command1_Click() {
    platform::basic::Array<int> a(0, 3);
    // The bounds are 0 to 3 inclusive, so 4 is the first index outside them and the access throws.
    a(4) = 1;
  }
  // The array holds indexes 0 and 1, so a click on label 1 asks for 6 and throws before any
  // caption is set.
  void Label2_Click(int Index) { Label2(Index + 5).SetCaption("x"); }
};

TEST(Lifecycle, AnExceptionInAHandlerIsReportedAndTheProgramGoesOn) {
  platform::headless::Session session;
  Faulty form;
  form.Show();
  session.Click(form.Command1);
  session.Click(form.Label2(1));
  ASSERT_EQ(session.MessageBoxes().size(), 2u);
  // The text joins the window's class, the handler's name and the error's message.
  EXPECT_EQ(session.MessageBoxes()[0].prompt, "Faulty.Command1_Click: Subscript out of range");
  EXPECT_EQ(session.MessageBoxes()[1].prompt, "Faulty.Label2_Click: Subscript out of range");
  EXPECT_EQ(session.MessageBoxes()[0].title, "Test");
  // The window still works.
  session.Click(form.Command1);
  // The same click reports again, so a failed handler stays connected.
  EXPECT_EQ(session.MessageBoxes().size(), 3u);
  EXPECT_TRUE(form.IsLoaded());
}

TEST(Lifecycle, AReporterThatTakesAHandlersErrorKeepsTheBoxAwayAndOnlyThen) {
  platform::headless::Session session;
  Faulty form;
  form.Show();
  std::vector<std::string> taken;
  bool take = true;
  SetHandlerErrorReporter([&](std::string_view text) {
    taken.emplace_back(text);
    // True means the error is dealt with and no box appears; false lets the box appear as well.
    return take;
  });
  session.Click(form.Command1);
  EXPECT_TRUE(session.MessageBoxes().empty());
  take = false;
  session.Click(form.Label2(1));
  // Removed before the last click, so that error goes to the box alone. The lambda also refers to
  // locals of this test and must not outlive them.
  SetHandlerErrorReporter({});
  session.Click(form.Command1);
  // Three errors occur: the first reaches only the reporter, the second both the reporter and a
  // box, the third only a box.
  EXPECT_EQ(taken, (std::vector<std::string>{"Faulty.Command1_Click: Subscript out of range",
                                             "Faulty.Label2_Click: Subscript out of range"}));
  ASSERT_EQ(session.MessageBoxes().size(), 2u);
  EXPECT_EQ(session.MessageBoxes()[0].prompt, "Faulty.Label2_Click: Subscript out of range");
  EXPECT_EQ(session.MessageBoxes()[1].prompt, "Faulty.Command1_Click: Subscript out of range");
}

TEST(Lifecycle, EndLeavesWithoutUnloadEvents) {
  platform::headless::Session session;
  Form1 form;
  form.Show();
  // End leaves by throwing, so nothing after it in the calling code runs.
  EXPECT_THROW(End(), EndProgram);
  EXPECT_TRUE(session.Ended());
  EXPECT_EQ(form.unloads, 0);
  // Through RunProgram the program ends with the exit code.
  Form1 other;
  // RunProgram catches what End throws and turns it into its return value, here 3.
  int code = RunProgram([&] {
    other.Show();
    End(3);
  });
  EXPECT_EQ(code, 3);
  EXPECT_EQ(other.unloads, 0);
}

TEST(Lifecycle, AWindowWithoutSessionUsesTheDefaultBackEnd) {
  // No Session: the headless back end installs itself on first use.
  Form1 form;
  form.Show();
  EXPECT_EQ(form.loads, 1);
  EXPECT_EQ(MsgBox("hello"), vbOK);
  // Fatal on failure, because the next line dereferences the pointer.
  ASSERT_NE(platform::headless::Current(), nullptr);
  EXPECT_EQ(platform::headless::Current()->messageBoxes.back().prompt, "hello");
}

}  // namespace
