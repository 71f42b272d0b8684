#pragma once
// Form16, the unit editor ("Unit Editor"), a testing tool of the debug window: every
// field 0 to 66 of one unit in its own box, stepping through the units or picking one
// by number, and writing the boxes back. The unit shown is shown on the map as a pick is
// (at its carrier's hex when carried) and its hex marked in the overlay view.

#include <cstdint>
#include <string>

#include "platform/ui/ui.h"

namespace game {

class Form16 : public platform::ui::Form {
 public:
  static constexpr int kLastField = 66;

  Form16();

  platform::ui::ControlArray<platform::ui::TextBox> Text1{this, 0,
                                                          kLastField};  // box k: unit field k
  platform::ui::ControlArray<platform::ui::Label> Label1{this, 0, kLastField};  // captions
  platform::ui::TextBox Text2{this};                                            // unit number
  platform::ui::Label Label3{this};                                             // unit name
  // 0 "Prev", 1 " Next ", 2 " Get ", 3 " Write ", 4 " Exit ".
  platform::ui::ControlArray<platform::ui::Label> Label2{this, 0, 4};

  // The unit shown, and the highest button index.
  int16_t ShownUnit = 0;
  int16_t LastButton = 4;

  void Form_Load() override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void Label2_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void Label2_Click(int Index);
  // Shows the unit ShownUnit (unit 1 when out of range) and marks its hex.
  void LoadText();
  // Writes the boxes into the unit shown. Refused, with a message and nothing
  // written, when a box holds a number beyond the 16-bit fields or a stack link that
  // would break the unit chains (a unit that does not exist, or a loop).
  bool WriteBoxes();

 protected:
  void InitializeComponent() override;
};

// The one unit editor of the program.
Form16& UnitEditorWindow();

// The caption of the editor's box for unit field k.
const char* UnitEditorCaption(int field);

}  // namespace game
