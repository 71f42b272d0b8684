// The nations of the sample equipment set "default".
//
// This table is the single source of the nation list: the data generator writes
// nations.txt, medals.txt and the scenarios from it, and the art generator
// (sample/art) draws the flags, the strength-figure rows and the medal rows from it.
// Nation numbers are 1-based in the order of the table (the first entry is nation 1).
// Colours are plain RGB values 0xRRGGBB (the art code converts them as it needs).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace sample {

// How a flag is laid out: the art code draws it from the three colours.
enum class FlagLayout : std::uint8_t {
  HorizontalStripes,  // colour 1 top, colour 2 middle, colour 3 bottom
  VerticalStripes,    // colour 1 left, colour 2 middle, colour 3 right
  Cross,              // field colour 1, a centred cross in colour 2 edged with colour 3
  Disc,               // field colour 1, a disc in colour 2 with a rim in colour 3
  Canton,             // field colour 1, upper-left quarter colour 2, a star in colour 3
  Union,              // field colour 1, a white-edged saltire and a cross in colour 2
  StarsAndStripes,    // stripes of colours 1 and 3, a canton of colour 2 with dots of 3
};

struct NationEntry {
  std::string_view
      name;  // as written to nations.txt (also the side name where a nation is its own side)
  std::uint32_t counterColour;  // background of the unit counters and strength figures
  std::uint32_t counterText;    // digits and symbols on the counters
  FlagLayout flagLayout;
  std::uint32_t flagColour1;
  std::uint32_t flagColour2;
  std::uint32_t flagColour3;
  // Strength-figure row as nations.txt stores it (1-based item; the game keeps it less 1,
  // an even half-row index). Nation n uses 2 * (n + 2) + 1: file row n + 2 of the
  // strength-digit sheet, right after the three generic rows, which is where the game
  // puts the nationtiles picture of each nation in play.
  int tileRow;
  int medalRow;  // row of the medal sheet
};

inline constexpr std::array<NationEntry, 10> kNations = {{
    {"Germany", 0x7A8288, 0xFFFFFF, FlagLayout::HorizontalStripes, 0x101010, 0xD01010, 0xF0C020, 7,
     0},
    {"Italy", 0x5E7A4A, 0xFFFFFF, FlagLayout::VerticalStripes, 0x109040, 0xF4F4F4, 0xD02020, 9, 1},
    {"Hungary", 0x7A5A66, 0xFFFFFF, FlagLayout::HorizontalStripes, 0xD02020, 0xF4F4F4, 0x207040, 11,
     2},
    {"France", 0x4060B0, 0xFFFFFF, FlagLayout::VerticalStripes, 0x1030A0, 0xF4F4F4, 0xD02020, 13,
     3},
    {"Britain", 0xB08A50, 0x101010, FlagLayout::Union, 0x102870, 0xD02020, 0xF4F4F4, 15, 4},
    {"Poland", 0xC05050, 0xFFFFFF, FlagLayout::HorizontalStripes, 0xF4F4F4, 0xF4F4F4, 0xD02030, 17,
     5},
    {"USSR", 0xA03020, 0xF0D040, FlagLayout::Canton, 0xC01818, 0xC01818, 0xF0D040, 19, 6},
    {"USA", 0x6A7A40, 0xFFFFFF, FlagLayout::StarsAndStripes, 0xB02030, 0x203070, 0xF4F4F4, 21,
     7},
    {"Sweden", 0x2A8A8A, 0xF0D040, FlagLayout::Cross, 0x2060B0, 0xF0D040, 0xF0D040, 23, 8},
    {"Spain", 0xC09030, 0x101010, FlagLayout::HorizontalStripes, 0xC01818, 0xF0C020, 0xC01818, 25,
     9},
}};

inline constexpr int kNationCount = static_cast<int>(kNations.size());

// The alliance sides of the sample scenarios: side 1 and side 2 (the game calls them the
// Axis and the Allies). Every scenario has SideCount = 2 + kNationCount: after the two
// alliance sides comes one own side per nation (side 2 + n for nation n), named after
// the nation, where a nation stands when it is neutral or leaves its alliance.
inline constexpr std::array<std::string_view, 2> kAllianceSides = {"Axis", "Allies"};
inline constexpr std::uint32_t kAxisCounterColour = 0x6E7478;
inline constexpr std::uint32_t kAlliesCounterColour = 0x8A6E48;

}  // namespace sample
