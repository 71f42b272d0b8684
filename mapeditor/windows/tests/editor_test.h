#pragma once
// The editor started on a copy of the sample installation's editor files, with the
// helpers a test uses to act as the user.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mapeditor/document/editor_state.h"
#include "mapeditor/windows/file_dialog.h"
#include "mapeditor/windows/main_window.h"
#include "mapeditor/windows/tests/editor_fixture.h"
#include "mapeditor/windows/view_drawing.h"
#include "platform/headless/session.h"

namespace mapeditor::testing {

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = MakeEditorInstallation();
    s = std::make_unique<platform::headless::Session>();
    MainWindow().Show();
    // Start-up says in a box that it builds the random tile tables; a case looks only
    // at what its own steps show.
    EXPECT_FALSE(s->MessageBoxes().empty() ||
                 s->MessageBoxes().front().prompt != "Building Random table files");
    s->ClearRecords();
  }
  void TearDown() override {
    MainWindow().Unload();
    s.reset();
  }

  Form1& main() { return MainWindow(); }

  // Opens a map through File, "Open Map File".
  void OpenMap(const fs::path& folder, const std::string& name) {
    s->ClickMenu(main().menu_file_open);
    LoadSave& d = FileDialog();
    d.Dir1.SetPath(folder.string());
    d.Text1.SetText(name);
    s->Click(d.Command1);
  }
  // Saves the map through File, "Save Map File As".
  void SaveAs(const fs::path& folder, const std::string& name) {
    fs::create_directories(folder);
    s->ClickMenu(main().menu_file_save_as);
    LoadSave& d = FileDialog();
    d.Dir1.SetPath(folder.string());
    d.Text1.SetText(name);
    s->Click(d.Command2);
  }
  // A press on hex (c, r), which must be in view; shift is what the keyboard holds.
  void PressHex(int c, int r, int button = 1) {
    const float x =
        static_cast<float>(HexPixel(c, r, 0) + HexColPixels / 2 - HexColPixels * ViewTopLeftCol);
    const float y =
        static_cast<float>(HexPixel(c, r, 1) + HexRowPixels / 2 - HexRowPixels * ViewTopLeftRow);
    s->MouseDown(main().Picture1, button, 0, x, y);
    s->MouseUp(main().Picture1, button, 0, x, y);
  }
  void Key(int code, int shift = 0) { s->PressKey(main(), code, shift); }

  fs::path root;
  std::unique_ptr<platform::headless::Session> s;
};

}  // namespace mapeditor::testing
