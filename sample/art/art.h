#pragma once
// The pictures and sounds of the sample installation, drawn and synthesised in code.
//
// WriteArt fills an installation folder with every picture the three programs load
// (tile sheets and their seasonal variants, masks, unit counters, flags, strength
// figures, markers, effects, buttons, window backgrounds), the sounds, and the tile
// metadata of the map editor's "mapedit" folder. The tile numbering is in
// tile_catalogue.h, the counter numbering in counter_catalogue.h.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sample::art {

// How a flag is laid out from its three colours.
enum class FlagPattern : uint8_t {
  HorizontalStripes,  // colour 1 top, colour 2 middle, colour 3 bottom
  VerticalStripes,    // colour 1 left, colour 2 middle, colour 3 right
  Cross,              // field colour 1, a cross in colour 2 edged with colour 3
  Disc,               // field colour 1, a disc in colour 2 with a rim in colour 3
  Canton,             // field colour 1, upper-left quarter colour 2, a star in colour 3
  Union,              // field colour 1, a white-edged saltire and a cross in colour 2
  StarsAndStripes,    // stripes of colours 1 and 3, a canton of colour 2 with dots of 3
};

// How one nation looks. Colours are plain RGB values 0xRRGGBB.
struct NationArt {
  std::string name;      // file names of its flags and strength figures
  uint32_t colour1 = 0;  // flag colours, used as flagLayout says
  uint32_t colour2 = 0;
  uint32_t colour3 = 0;
  FlagPattern flagLayout = FlagPattern::HorizontalStripes;
  uint32_t counterColour = 0x808080;  // counter background and strength figure field
  uint32_t counterText = 0xFFFFFF;    // symbols and digits on it
};

struct ArtInputs {
  std::vector<NationArt> nations;  // nation 1 first
  // Counter colours of the generic strength rows: generic.bmp, axis_generic.bmp and
  // allies_generic.bmp (the two alliance sides).
  uint32_t genericCounterColour = 0x707070;
  uint32_t axisCounterColour = 0x6E7478;
  uint32_t alliesCounterColour = 0x8A6E48;
  // Equipment-set folders below the installation folder that get the counter sheet
  // "<set>\equipment\icons.bmp" and its mask "iconsm.bmp".
  std::vector<std::string> equipmentSets = {"default"};
  // Medal rows of medals.bmp: one row per entry (the nations' medal rows).
  int medalRows = 10;
};

// The inputs for the nations of sample/nations_table.h.
ArtInputs DefaultArtInputs();

// Writes every picture, sound and tile-metadata file below installFolder (folders bmp,
// graphics, flags, nationtiles, sounds, mapedit, <set>\equipment, and data\hexdata.txt
// with the terrain code of every tile). Existing files of those names are replaced.
// Throws std::runtime_error when a file cannot be written.
void WriteArt(const std::filesystem::path& installFolder, const ArtInputs& inputs);

// Unit sounds "\sounds\<n>.wav" for the equipment records' move and attack sounds
// (fields mv_snd, ga_snd, aa_snd, na_snd). Every number listed here has a file.
enum UnitSound : int {
  kSoundFootsteps = 1,      // infantry on the march
  kSoundTracks = 2,         // tracked vehicles
  kSoundWheels = 3,         // trucks and wheeled vehicles
  kSoundHorses = 4,         // cavalry
  kSoundRifles = 5,         // small-arms fire
  kSoundMachineGun = 6,     // machine-gun burst
  kSoundTankGun = 7,        // tank and anti-tank gun
  kSoundArtillery = 8,      // field artillery
  kSoundRockets = 9,        // rocket launchers
  kSoundFlak = 10,          // anti-aircraft fire
  kSoundPropeller = 11,     // piston aircraft flying
  kSoundHeavyEngines = 12,  // heavy bombers flying
  kSoundAirGuns = 13,       // aircraft cannon and machine guns
  kSoundBombs = 14,         // falling bombs and their blast
  kSoundShipEngine = 15,    // ships under way
  kSoundNavalGuns = 16,     // naval gunfire
  kSoundTorpedo = 17,       // torpedo run
  kSoundDepthCharge = 18,   // depth charges
  kSoundDive = 19,          // submarine diving
  kSoundDigging = 20,       // engineers at work
};
inline constexpr int kUnitSoundCount = 20;  // sounds 1 .. kUnitSoundCount
// Further numbered sounds the programs name themselves: 1218 is played for a move
// while a transport action is pending; 1098 and 1223 are played by other commands.
inline constexpr int kExtraNumberedSounds[] = {0, 1098, 1218, 1223};

}  // namespace sample::art
