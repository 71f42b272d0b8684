#pragma once
// Form22, the hangar deck window of a carrier: the strip of the aircraft aboard, from
// which the player picks one and launches it onto the carrier's hex.

#include <cstdint>
#include <vector>

#include "game/view/map_view.h"
#include "platform/ui/ui.h"

namespace game {

class Form22 : public platform::ui::Form {
 public:
  Form22();

  platform::ui::PictureBox Picture1{this};  // the hangar strip
  platform::ui::HScrollBar HScroll1{this};
  // Buttons: 0 exit, 1 launch; each one's tag holds its painted state, "0" or "1".
  platform::ui::ControlArray<platform::ui::Label> Label1{this, 0, 1};

  DC BackgroundDC;
  DC DoneButtonDC;
  DC LaunchButtonDC;
  // The aircraft picked in the strip, 0 none.
  int16_t SelectedAircraft = 0;

  void Form_Load() override;
  void Form_Unload() override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void ReloadHangerPic();
  void Picture1_MouseDown(int Button, int Shift, float X, float Y);
  void Label1_Click(int Index);
  void Label1_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void Label1_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void Label1_MouseUp(int Index, int Button, int Shift, float X, float Y);
  void PaintHangarButton(int& index, int& state);

  // The carrier whose hangar the window shows (CurUnit when it loaded).
  int Carrier() const { return carrier_; }
  // The aircraft aboard, in chain order.
  std::vector<int> Aircraft() const;

 protected:
  void InitializeComponent() override;

 private:
  int HangarSlot() const;
  void Launch();
  int carrier_ = 0;
};

// The one hangar deck window of the program.
Form22& HangarDeckWindow();

}  // namespace game
