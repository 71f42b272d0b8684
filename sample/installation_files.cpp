/*
 * Creates the folder tree of an installation and fills it with small text files whose content is
 * fixed in the code. Each writer pairs a constant table with a TextFile: it walks the table in
 * order, hands over one entry at a time and ends with Save. Nothing is computed or read back, so
 * table order is file order. The functions share nothing but the installation path; the two
 * documents go into trz_info, one of the folders made by MakeInstallationFolders.
 */
#include "sample/installation_files.h"

#include <string>
#include <string_view>

#include "sample/output_files.h"

namespace sample {

void MakeInstallationFolders(const fs::path& install) {
  // Forward slashes separate nested names on every platform, since std::filesystem accepts them.
  // The parents scenario and mapedit stand before their subfolders, but default has no entry of
  // its own: default/equipment relies on MakeFolder to create the missing parent as well.
  static constexpr std::string_view kFolders[] = {"data",
                                                  "bmp",
                                                  "graphics",
                                                  "flags",
                                                  "nationtiles",
                                                  "sounds",
                                                  "scenario",
                                                  "scenario/kwlq",
                                                  "sav",
                                                  "history",
                                                  "ai",
                                                  "world",
                                                  "worldsectors",
                                                  "mapedit",
                                                  "mapedit/forestpatterns",
                                                  "temp",
                                                  "trz_info",
                                                  "newsectors",
                                                  "default/equipment",
                                                  "default/nations"};
  for (auto f : kFolders) MakeFolder(install / fs::path(std::string(f)));
}

void WriteOptions(const fs::path& install) {
  struct Option {
    // Held without the surrounding quotes, which are added on writing. Nothing escapes a double
    // quote inside the text, so a description must not contain one.
    std::string_view description;
    // Text rather than a number because it is written as it stands.
    std::string_view value;
  };
  // Transports stay on the map: both sample scenarios field convoys and air transports
  // as units of their own, which the standard rule would drop when nobody is aboard.
  static constexpr Option kOptions[25] = {
      {"Show_unspotted 0=no 1=yes", "0"},
      {"Supply_Rules 0=none 1= standard, 2=advanced", "2"},
      {"Prestige_Production 0=old prestige 1=new production", "1"},
      {"AutoSave 0=off 1=on", "0"},
      {"Naval_Transport 0=standard 1=stay on map", "1"},
      {"Combat Overruns 0=no 1=yes", "1"},
      {"Weather Rules: 0=none 1=big map 2=LQ standard", "1"},
      {"disband options 1=recover full 2=recover half with delay", "2"},
      {"aiWar 0=No 1=Yes (AI coutries declare war on each other)", "1"},
      {"naval and air rules 0=standard 1=optional", "0"},
      {"Naval Speed Multiplier e-file value x 1 - 5. Only if naval and air rules = 1 ! )", "1"},
      {"fuel percentage of production 50% default", "50"},
      {"Sound Effects 0=off 1=on", "1"},
      {"AI Setting 1=Normal 2=Twice production 100 Experience bonus, etc.", "1"},
      {"Naval Embarkation 0=Port Only 1=Any Coastal hex", "1"},
      {"allied equipment purchase 0=none 1=limited 2=full", "1"},
      {"partisans 0=no 1=yes ( Always 0 in scenario type 0 games )", "1"},
      {"Replacement Rule (0=standard 1=Incremental)", "0"},
      {"Combat system (0=standard 1=optional)", "0"},
      {"New Unit Placement hexes (0=standard 1=Origianl Home Nation Hexes)", "0"},
      {"Rail Movement Rule (0=Rail Points 1=Rail Units (stay on map))", "0"},
      {"New Unit Training / Exp penalty 0=No 1=Yes", "0"},
      {"Critical hit number", "5"},
      {"Lend Lease (Active Allies Fuel Exchange Option) 0=No 1=Yes", "1"},
      {"Research and Developement R/D 0=No 1=Yes", "1"},
  };
  TextFile f(install / "opt_set.txt");
  for (const Option& o : kOptions) {
    f.Line("\"" + std::string(o.description) + "\"");
    f.Line(o.value);
  }
  f.Save();
}

// Writes two independent files, one label per record. Neither puts a number or key beside a label,
// so its position alone identifies it: insert or drop one and the labels after it all move.
void WriteTooltips(const fs::path& install) {
  // The four unused entries hold places 21 to 24. Without them the label for ending the turn, the
  // 25th, would become the 21st. The array has a fixed size of 32: an extra label fails to
  // compile, while a missing one leaves an empty label at the end.
  static constexpr std::string_view kCommandBar[32] = {
      "Undo the last move",
      "Mount or dismount the unit's transport",
      "Embark or disembark",
      "Upgrade the unit",
      "Switch between air and ground units",
      "Show Terrain",
      "Disband the unit",
      "Rename the unit",
      "Elite replacements",
      "Resupply fuel and ammunition",
      "Replacements",
      "Save the game",
      "Next unit",
      "Show or hide place names",
      "Unit information on or off",
      "Strategic view",
      "Review your forces",
      "Casualties",
      "Deploy units",
      "Buy new units",
      "Not used",
      "Not used",
      "Not used",
      "Not used",
      "End your turn",
      "Leave the game",
      "Hex outlines on or off",
      "Human or computer control",
      "Send the unit to a target hex",
      "Hold position",
      "Move the unit by rail",
      "Previous unit",
  };
  TextFile bar(install / "trzlabel.txt");
  for (auto t : kCommandBar) bar.Record({std::string(t)});
  bar.Save();

  // The reserved and unused fields keep their labels as place holders: the purchase price is the
  // 23rd label only because the reserved one before it counts. Codes in the texts, such as 0 soft
  // and 1 hard, are explanations for the reader; nothing here checks them against the equipment
  // data.
  static constexpr std::string_view kFields[31] = {
      "Name of the unit type, at most 20 characters",
      "Unit class: infantry, tank, ... factory",
      "Attack against soft targets (infantry, guns, trucks)",
      "Attack against hard targets (tanks, fortifications)",
      "Attack against aircraft",
      "Attack against ships",
      "Defence against ground attacks",
      "Defence against air attacks",
      "Defence in close combat (cities, forests, rough ground)",
      "What the unit is as a target: 0 soft, 1 hard, 2 air, 3 naval",
      "Bomb load; for torpedo aircraft the torpedo attack; 0 for anti-aircraft units",
      "Long-term suppression of its targets: 0 no, 1 yes",
      "Initiative: who fires first",
      "Weapon range in hexes",
      "Spotting range in hexes",
      "0 surface unit, 1 air unit",
      "Movement mode (see the movement modes list)",
      "Movement allowance per turn",
      "Fuel capacity",
      "Ammunition capacity",
      "Attack against submarines",
      "Reserved",
      "Purchase price in production points",
      "Counter picture number in icons.bmp",
      "Unused",
      "Animation",
      "Reserved",
      "Month of first availability",
      "Year of first availability",
      "Last year of availability",
      "Passenger type: 0 none, 1 naval, 2 air or naval, 3 airborne",
  };
  TextFile armory(install / "trzarmory.txt");
  // Each label is passed as the single field of its record, even where it contains commas, as the
  // one for soft targets does.
  for (auto t : kFields) armory.Record({std::string(t)});
  armory.Save();
}

void WriteDocuments(const fs::path& install) {
  TextFile rules(install / "trz_info" / "trzrules.txt");
  // Turn counts, nations and file names of the scenarios are fixed text here: 10 turns for
  // duel.scn, 24 for northern.scn, 20 for world.scn. Nothing links them to the scenarios
  // themselves, so a change there has to be repeated here. The array takes its size from its
  // entries, so lines can be added without adjusting a count.
  static constexpr std::string_view kRules[] = {
      "Trz3 - a short guide",
      "",
      "Three scenarios come with the game:",
      "  Border Duel (duel.scn): a quick game on a small coastal map, Germany against Britain,",
      "  10 turns. Every kind of unit takes part: armour and infantry ashore, a carrier group and",
      "  submarines at sea, fighters and bombers above.",
      "  Northern Front (northern.scn): a larger campaign of 24 turns. The Axis (Germany, Italy,",
      "  Hungary) fights the Allies (Britain, France, Poland) for the cities, ports and oil of a",
      "  divided continent; Sweden stays neutral unless someone marches in.",
      "  World at War (world.scn): the whole world in twenty sectors, 20 turns. Germany and Italy",
      "  hold the west, France and Britain the east; the map follows your units from sector to",
      "  sector, and the world wraps from east to west, so the front also runs across the seam.",
      "",
      "Playing a turn:",
      "  Click a unit to select it; the hexes it can reach are shown. Click a hex to move there,",
      "  click an enemy unit to attack it. Units in supply regain fuel and ammunition with the",
      "  resupply button; damaged units take replacements. Cities and ports are objectives:",
      "  primary objectives decide the victory, secondary ones bring production.",
      "  Roads and rails speed movement; rivers are crossed at bridges or with bridging engineers.",
      "  Ships load troops in ports; air transports carry them between airfields.",
      "  End the turn with the end-turn button; the computer then plays its nations.",
      "",
      "Production: each turn your nations earn production points from the cities they hold.",
      "Spend them on new units with the buy button, or on upgrades.",
  };
  for (auto l : kRules) rules.Line(l);
  rules.Save();

  TextFile help(install / "trz_info" / "s2_help.txt");
  // These lines name keys and buttons of the map editor and have to be kept in step with it by
  // hand.
  static constexpr std::string_view kHelp[] = {
      "Left button: paint the selected tile or terrain",
      "Right button: pick the tile under the pointer",
      "F1: jump map",
      "F5: keep an undo copy, F7: undo",
      "Arrow keys: scroll the map",
      "Control window: set owners, objectives and deployment hexes",
      "Save the map to write its control file and strategic picture",
      "Hex names: type a name and press Rename",
  };
  for (auto l : kHelp) help.Line(l);
  help.Save();
}

}  // namespace sample
