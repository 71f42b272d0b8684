#pragma once
// Form4, the title screen ("Start"): the game's start-up window. Its first load does
// the program's one-time start-up work (hex geometry, bitmaps, rule tables, options,
// list colours); it lists scenarios, converted older scenarios, saved games and e-mail
// turns, describes the selected scenario, and opens the selected file as a game.

#include <string>
#include <string_view>

#include "platform/ui/ui.h"

namespace platform::files {
class TextInput;
}

namespace game {

// The list mode: "scn" scenarios, "sav" saved games, "eml" e-mail turns ("cam" only
// between the "KW/LQ" click and its listing).
extern std::string ListMode;
// The file name (without folder) of the entry last clicked; empty until then.
extern std::string SelectedFile;
// The path of the e-mail turn file of a play-by-e-mail game.
extern std::string EmailGamePath;

class Form4 : public platform::ui::Form {
 public:
  Form4();

  platform::ui::ListBox List1{this};
  platform::ui::Label Label1{this};   // "Optional Rules"
  platform::ui::Label Label2{this};   // version line
  platform::ui::Label Label3{this};   // message line
  platform::ui::ControlArray<platform::ui::Label> Label4{this, 0, 5};  // description
  platform::ui::Label Label5{this};   // "TRZ Campaigns"
  platform::ui::Label Label6{this};   // "KW/LQ"
  platform::ui::Label Label7{this};   // " Saved"
  platform::ui::Label Label8{this};   // " Open "
  platform::ui::Label Label9{this};   // " Quit "
  platform::ui::Label Label10{this};  // " Credits "
  platform::ui::Label Label11{this};  // " Email Moves"
  platform::ui::Label Label12{this};  // "New Player-Help"

  void Form_Load() override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void List1_Click();
  void Label1_Click();
  void Label5_Click();
  void Label6_Click();
  void Label7_Click();
  void Label8_Click();
  void Label9_Click();
  void Label10_Click();
  void Label11_Click();
  void Label12_Click();

  // Fills List1 with the files of the current list mode.
  void ListFiles();
  // Empties the message line and hides the six description lines.
  void HideLabels();
  // Shows a text on the message line.
  void ShowMessage(std::string_view text);
  // Opens the scenario of the installation as the first scenario of the campaign file
  // named, as Open opens a scenario otherwise (the campaign's saved game is written from
  // such an opening). Open itself always begins a single scenario.
  void OpenAsCampaign(const std::string& scenario, const std::string& campaignFile);

 protected:
  void InitializeComponent() override;

 private:
  // A new list: the selection of another list is forgotten and Open hidden; a list of
  // exactly one entry selects it.
  void AfterListing(const char* emptyMessage);
  void OpenScenario();
  void OpenSavedGame();
  void OpenEmailTurn();
  // The campaign file that the scenario being opened begins; empty for a single scenario.
  std::string campaignToBegin_;
  // Stacks the shown description lines in the area below the buttons, each wrapped.
  void LayoutDescription();
};

// The message of the hex geometry file read by the title screen's last load when the
// map cannot be drawn with it (no game starts then); empty when the geometry is usable.
const std::string& HexGeometryProblem();

// The one title screen of the program.
Form4& TitleScreen();
// The title screen is the program's start-up window.
inline Form4& StartWindow() { return TitleScreen(); }

// The six description lines of a scenario's description file (empty when missing);
// the first item of the file in first.
struct ScenarioDescriptionLines {
  std::string first;
  std::string lines[6];
};
ScenarioDescriptionLines ReadScenarioDescription(std::string_view path);
// The same from an open text: the first three items on line 0 (three blanks between
// them), then one item a line; a short text leaves the later lines empty.
ScenarioDescriptionLines ReadScenarioDescription(platform::files::TextInput& in);

}  // namespace game
