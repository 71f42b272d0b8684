#include "game/setup/options_file.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "game/rules/strategic_rules.h"
#include "game/world/map_state.h"
#include "game/world/options_state.h"
#include "game/world/platform_services.h"
#include "platform/basic/format.h"
#include "platform/files/dir.h"
#include "platform/files/errors.h"
#include "platform/files/paths.h"
#include "platform/files/text_input.h"
#include "platform/files/text_output.h"

namespace game {

namespace basic = platform::basic;
namespace files = platform::files;

namespace {

constexpr const char* kOptionsPath = "\\opt_set.txt";

// One option of the file: its variable, its default (none for the options that keep
// their value when the file is missing), its description line, its name, the values the
// game has rules for (free values span their type), and whether saved games hold it.
struct Option {
  std::variant<uint8_t*, int16_t*, float*> value;
  std::optional<double> fallback;
  const char* description;
  const char* name;
  int low, high;
  bool saved;
};

constexpr int kFree = INT16_MAX;

const Option kOptions[25] = {
    {&ShowUnspotted, 0, "Show_unspotted 0=no 1=yes", "ShowUnspotted", 0, 1, true},
    {&SupplyRule, 2, "Supply_Rules 0=none 1= standard, 2=advanced", "SupplyRule", 0, 4, true},
    {&PrestigeProduction, 1, "Prestige_Production 0=old prestige 1=new production",
     "PrestigeProduction", 0, 2, true},
    {&AutoSave, 0, "AutoSave 0=off 1=on", "AutoSave", 0, 1, true},
    {&NavalTransport, 0, "Naval_Transport 0=standard 1=stay on map", "NavalTransport", 0, 1, true},
    {&CombatOverruns, 1, "Combat Overruns 0=no 1=yes", "CombatOverruns", 0, 1, true},
    {&WeatherRules, 1, "Weather Rules: 0=none 1=big map 2=LQ standard", "WeatherRules", 0, 2, true},
    {&DisbandOption, 2, "disband options 1=recover full 2=recover half with delay", "DisbandOption",
     1, 2, false},
    {&AiWar, 1, "aiWar 0=No 1=Yes (AI coutries declare war on each other)", "AiWar", 0, 1, true},
    {&NavalAirRules, 0, "naval and air rules 0=standard 1=optional", "NavalAirRules", 0, 1, true},
    {&NavalSpeedMultiplier, 1,
     "Naval Speed Multiplier e-file value x 1 - 5. Only if naval and air rules = 1 ! )",
     "NavalSpeedMultiplier", 1, 5, true},
    {&FuelPercentage, 50, "fuel percentage of production 50% default", "FuelPercentage", -kFree - 1,
     kFree, false},
    {&SoundEffects, 1, "Sound Effects 0=off 1=on", "SoundEffects", 0, 1, false},
    {&AiSetting, 1.0, "AI Setting 1=Normal 2=Twice production 100 Experience bonus, etc.",
     "AiSetting", 0, 0, true},
    {&NavalEmbarkation, 1, "Naval Embarkation 0=Port Only 1=Any Coastal hex", "NavalEmbarkation", 0,
     1, false},
    {&AlliedEquipmentPurchase, 1, "allied equipment purchase 0=none 1=limited 2=full",
     "AlliedEquipmentPurchase", 0, 2, true},
    {&Partisans, 1, "partisans 0=no 1=yes ( Always 0 in scenario type 0 games )", "Partisans", 0, 1,
     true},
    {&ReplacementRule, 0, "Replacement Rule (0=standard 1=Incremental)", "ReplacementRule", 0, 1,
     true},
    {&CombatSystem, std::nullopt, "Combat system (0=standard 1=optional)", "CombatSystem", 0, 2,
     true},
    {&NewUnitPlacement, std::nullopt,
     "New Unit Placement hexes (0=standard 1=Origianl Home Nation Hexes)", "NewUnitPlacement", 0, 1,
     false},
    {&RailMovementRule, std::nullopt,
     "Rail Movement Rule (0=Rail Points 1=Rail Units (stay on map))", "RailMovementRule", 0, 1,
     true},
    {&TrainingPenalty, std::nullopt, "New Unit Training / Exp penalty 0=No 1=Yes",
     "TrainingPenalty", 0, 1, true},
    {&CriticalHitNumber, std::nullopt, "Critical hit number", "CriticalHitNumber", 0, kFree, false},
    {&LendLease, 1, "Lend Lease (Active Allies Fuel Exchange Option) 0=No 1=Yes", "LendLease", 0, 1,
     true},
    {&ResearchOption, std::nullopt, "Research and Developement R/D 0=No 1=Yes", "ResearchOption", 0,
     1, true},
};

// The whole value of an option that takes one; none for the AI setting.
std::optional<int> WholeValue(const Option& o) {
  if (auto* p = std::get_if<uint8_t*>(&o.value)) return **p;
  if (auto* p = std::get_if<int16_t*>(&o.value)) return **p;
  return std::nullopt;
}

// Sets an option to its default; options without one keep their value.
void SetDefault(const Option& o) {
  if (!o.fallback) return;
  const double v = *o.fallback;
  std::visit([v](auto* p) { *p = static_cast<std::remove_pointer_t<decltype(p)>>(v); }, o.value);
}

// Reads the kept item of one option; throws FileFormatError when it is out of range.
void ReadValue(files::TextInput& in, const Option& o) {
  if (auto* p = std::get_if<uint8_t*>(&o.value)) **p = in.ReadByte();
  if (auto* p = std::get_if<int16_t*>(&o.value)) **p = in.ReadInt();
  if (auto* p = std::get_if<float*>(&o.value)) **p = in.ReadSingle();
}

std::string ValueText(const Option& o) {
  if (auto* p = std::get_if<uint8_t*>(&o.value)) return std::to_string(**p);
  if (auto* p = std::get_if<int16_t*>(&o.value)) return std::to_string(**p);
  return basic::WriteNumber(**std::get_if<float*>(&o.value));
}

// Reads the items of the open options file; a missing or bad value takes its default.
void ReadOptionItems(files::TextInput& in) {
  bool ended = false;
  for (const Option& o : kOptions) {
    if (ended) {
      SetDefault(o);
      continue;
    }
    try {
      in.Skip();
      ReadValue(in, o);
    } catch (const files::EndOfFile&) {
      ended = true;
      SetDefault(o);
    } catch (const files::FileFormatError&) {
      SetDefault(o);
    }
  }
  in.Close();
  // A value the game has no rule for becomes the nearest value it has one for: a rule
  // tested only for its known values would otherwise play by none of them.
  for (const Option& o : kOptions) {
    const std::optional<int> v = WholeValue(o);
    if (!v) continue;
    const int kept = std::clamp(*v, o.low, o.high);
    if (kept == *v) continue;
    std::visit([kept](auto* p) { *p = static_cast<std::remove_pointer_t<decltype(p)>>(kept); },
               o.value);
  }
}

// The person's options (see RestorePlayerOptions), held for the options file they belong
// to: a program pointed at another installation reads that installation's file.
struct PlayerOptions {
  std::filesystem::path file;
  std::vector<double> values;
  int16_t halfSizeUnits = 0;
  int32_t aiExperienceBonus = 0;
};
std::optional<PlayerOptions> playerOptions;

std::filesystem::path OptionsFilePath() { return files::Resolve(kOptionsPath); }

bool HoldsPlayerOptions() { return playerOptions && playerOptions->file == OptionsFilePath(); }

}  // namespace

void KeepPlayerOptions() {
  playerOptions = PlayerOptions{OptionsFilePath(), TakeEveryOption(), HalfSizeUnits, AiExperienceBonus};
}

void ForgetPlayerOptions() { playerOptions.reset(); }

GameOptions TakeGameOptions() {
  GameOptions kept;
  for (const Option& o : kOptions)
    if (o.saved)
      std::visit([&](auto* p) { kept.saved.push_back(static_cast<double>(*p)); }, o.value);
  kept.halfSizeUnits = HalfSizeUnits;
  kept.aiExperienceBonus = AiExperienceBonus;
  return kept;
}

void PutGameOptions(const GameOptions& options) {
  std::size_t k = 0;
  for (const Option& o : kOptions) {
    if (!o.saved || k >= options.saved.size()) continue;
    const double v = options.saved[k++];
    std::visit([v](auto* p) { *p = static_cast<std::remove_pointer_t<decltype(p)>>(v); }, o.value);
  }
  HalfSizeUnits = options.halfSizeUnits;
  AiExperienceBonus = options.aiExperienceBonus;
}

std::vector<double> TakeEveryOption() {
  std::vector<double> values;
  for (const Option& o : kOptions)
    std::visit([&](auto* p) { values.push_back(static_cast<double>(*p)); }, o.value);
  return values;
}

void PutEveryOption(const std::vector<double>& values) {
  std::size_t k = 0;
  for (const Option& o : kOptions) {
    if (k >= values.size()) break;
    const double v = values[k++];
    std::visit([v](auto* p) { *p = static_cast<std::remove_pointer_t<decltype(p)>>(v); }, o.value);
  }
}

std::string SavedOptionOutOfRange() {
  for (const Option& o : kOptions) {
    const std::optional<int> v = WholeValue(o);
    if (!o.saved || !v || *v == 0 || (*v >= o.low && *v <= o.high)) continue;
    return std::string(o.name) + " " + std::to_string(*v);
  }
  if (HalfSizeUnits != 0 && HalfSizeUnits != 1)
    return "HalfSizeUnits " + std::to_string(HalfSizeUnits);
  return {};
}

void LoadOptions() {
  files::TextInput in;
  if (!in.Open(kOptionsPath)) {
    for (const Option& o : kOptions) SetDefault(o);
  } else {
    ReadOptionItems(in);
  }
  if (AiSetting == 0.0f) {
    AiSetting = 1.0f;
    // The Game Options dialog, created to write the file, corrects these two as well.
    if (NavalSpeedMultiplier < 1) NavalSpeedMultiplier = 1;
    if (FuelPercentage < 0) FuelPercentage = 1;
    WeatherRulesAtOpen = WeatherRules;
    SaveSettings();
  }
  KeepPlayerOptions();
}

void RestorePlayerOptions() {
  if (HoldsPlayerOptions()) {
    PutEveryOption(playerOptions->values);
    HalfSizeUnits = playerOptions->halfSizeUnits;
    AiExperienceBonus = playerOptions->aiExperienceBonus;
    return;
  }
  for (const Option& o : kOptions)
    std::visit([](auto* p) { *p = static_cast<std::remove_pointer_t<decltype(p)>>(0); }, o.value);
  HalfSizeUnits = 0;
  AiExperienceBonus = 0;
  files::TextInput in;
  if (in.Open(kOptionsPath)) ReadOptionItems(in);
  KeepPlayerOptions();
}

bool SaveSettings() {
  files::Kill(kOptionsPath);
  files::TextOutput out;
  bool ok = out.Open(kOptionsPath);
  if (ok) {
    for (const Option& o : kOptions) {
      out.WriteItems({o.description});
      out.PrintLine(ValueText(o));
    }
    ok = out.Close();
  }
  if (!ok) ShowMessageBox(std::string(kOptionsPath) + " could not be written.");
  // What the file now holds is the person's; the two values the file does not hold stay
  // as the person chose them.
  if (ok) {
    const int16_t halfSize = HoldsPlayerOptions() ? playerOptions->halfSizeUnits : 0;
    const int32_t bonus = HoldsPlayerOptions() ? playerOptions->aiExperienceBonus : 0;
    playerOptions = PlayerOptions{OptionsFilePath(), TakeEveryOption(), halfSize, bonus};
  }
  // Hex weather switched on during a game takes effect at once; without a loaded map
  // there is no weather to prepare.
  if (WeatherRules != WeatherRulesAtOpen && WeatherRules == 1 && HexLayers.IsAllocated() && MapMaxCol >= 0) {
    WeatherMap.Redim(basic::Dim(0, MapMaxCol), basic::Dim(0, MapMaxRow));
    WeatherPhase();
  }
  return ok;
}

}  // namespace game
