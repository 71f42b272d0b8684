#pragma once
// Form14, the Game Options window: every game option as a row of clickable choices,
// the numeric options as text boxes, and " Save to Options File ". A click changes its
// option at once; closing the window converts the naval transports of a running game
// when the transport rule or the naval and air rules changed.

#include <cstdint>

#include "platform/ui/ui.h"

namespace game {

// NavalTransport and NavalAirRules when the window was created (WeatherRulesAtOpen,
// the third, is kept with the options).
extern uint8_t NavalTransportAtOpen;
extern int16_t NavalAirRulesAtOpen;

class Form14 : public platform::ui::Form {
 public:
  using LabelArray = platform::ui::ControlArray<platform::ui::Label>;
  Form14();

  LabelArray Label1{this, 0, 2};    // Show Unspotted Units ?
  LabelArray Label11{this, 0, 1};   // AutoSave OFF / ON
  platform::ui::Label Label4{this};  // "Supply Rules"
  LabelArray Label5{this, 0, 4};    // supply choices
  LabelArray Label8{this, 0, 3};    // New Builds
  platform::ui::Label Label12{this};  // "Naval/Air Transport"
  platform::ui::Label Label13{this};  // " Standard"
  platform::ui::Label Label14{this};  // " Stay on Map "
  LabelArray Label7{this, 0, 2};    // Simple AI
  platform::ui::Label Label15{this};  // "Weather Rules"
  LabelArray Label16{this, 0, 1};
  LabelArray Label31{this, 0, 2};   // Partisans ?
  LabelArray Label32{this, 0, 2};   // Training Time
  LabelArray Label17{this, 0, 0};   // "Over Runs"
  LabelArray Label18{this, 0, 1};
  LabelArray Label34{this, 0, 2};   // R/D Option
  LabelArray Label35{this, 0, 2};   // Half-Size Units ?
  LabelArray Label19{this, 0, 2};   // Dis-Banding Units
  LabelArray Label21{this, 0, 2};   // AI neutrals
  LabelArray Label22{this, 0, 2};   // Naval and Air Rules
  platform::ui::Label Label6{this};   // "unused" beside the speed multiplier
  platform::ui::TextBox Text2{this};  // naval speed multiplier (shown only)
  LabelArray Label24{this, 0, 2};   // Sound Effects
  platform::ui::Label Label20{this};  // fuel percentage title
  platform::ui::TextBox Text1{this};  // FuelPercentage
  LabelArray Label23{this, 0, 2};   // AI Bonus
  platform::ui::TextBox Text3{this};  // AiSetting
  platform::ui::TextBox Text4{this};  // AiExperienceBonus
  platform::ui::Label Label26{this};  // "Allied Equipment Purchase"
  LabelArray Label25{this, 0, 2};
  platform::ui::Label Label3{this};   // "Lendlease Fuel Exchange ?"
  LabelArray Label33{this, 0, 1};
  LabelArray Label9{this, 0, 2};    // Replacements / Re-Supply
  LabelArray Label10{this, 0, 3};   // Combat System
  LabelArray Label28{this, 0, 2};   // New Unit Placement
  LabelArray Label29{this, 0, 2};   // Rail Movement
  platform::ui::Label Label27{this};  // " Save to Options File "
  platform::ui::Label Label2{this};   // message line
  platform::ui::Label Label30{this};  // "Settings Saved"
  platform::ui::ControlArray<platform::ui::LineControl> Line1{this, 0, 17};

  void Form_Load() override;
  void Form_Unload() override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void Label27_Click();
  void Text1_Change();
  void Text3_Change();
  void Text4_Change();
  // Restyles every row from the current option values.
  void ShowOptionSettings();

 protected:
  void InitializeComponent() override;

 private:
  void Choice(LabelArray& row, int index, void (*set)(int));
  // An option changed: at the title screen (no game running) the change is the
  // person's and holds for every later game of the run; during a game it is the game's.
  void OptionChanged();
  void ConvertNavalTransports();
};

// The one Game Options window of the program.
Form14& GameOptionsWindow();

}  // namespace game
