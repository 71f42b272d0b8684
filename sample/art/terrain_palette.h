#pragma once
// Colours of the terrain tiles. The open ground uses the sheet set's seasonal key
// colours: kWinterKey turns white on the frozen sheets and the kMud colours turn dark
// on the muddy sheets (see seasonal_sheets.h), so ground drawn in them changes with
// the season while trees, rock, water and buildings keep their colours.

#include "sample/art/canvas.h"

namespace sample::art {

inline constexpr Rgb kWinterKey = MakeRgb(195, 195, 119);
inline constexpr Rgb kMud[7] = {
    MakeRgb(179, 179, 115), MakeRgb(239, 219, 127), MakeRgb(227, 199, 119), MakeRgb(207, 207, 119),
    MakeRgb(223, 219, 123), MakeRgb(219, 191, 111), MakeRgb(239, 235, 163)};

// Open ground: mostly the winter key with tufts of the olive mud colours.
inline constexpr Rgb kGround = kWinterKey;
inline constexpr Rgb kGroundDark = kMud[0];
inline constexpr Rgb kGroundLight = kMud[3];
// Dirt tracks and fields.
inline constexpr Rgb kDirt = kMud[1];
inline constexpr Rgb kDirtDark = kMud[2];
inline constexpr Rgb kField = kMud[4];
inline constexpr Rgb kFieldDark = kMud[5];
inline constexpr Rgb kFieldPale = kMud[6];
inline constexpr Rgb kRoadEdge = MakeRgb(128, 104, 62);

// Vegetation.
inline constexpr Rgb kLeafDark = MakeRgb(34, 78, 30);
inline constexpr Rgb kLeaf = MakeRgb(56, 112, 42);
inline constexpr Rgb kLeafLight = MakeRgb(104, 154, 62);
inline constexpr Rgb kTreeShadow = MakeRgb(120, 122, 70);
inline constexpr Rgb kJungleDark = MakeRgb(20, 70, 36);
inline constexpr Rgb kJungleLeaf = MakeRgb(34, 104, 48);
inline constexpr Rgb kJungleLight = MakeRgb(80, 150, 70);
inline constexpr Rgb kHedge = MakeRgb(66, 100, 44);

// Relief.
inline constexpr Rgb kHillLight = MakeRgb(216, 208, 150);
inline constexpr Rgb kHillShade = MakeRgb(158, 150, 96);
inline constexpr Rgb kHillLine = MakeRgb(128, 118, 74);
inline constexpr Rgb kRockLight = MakeRgb(178, 160, 136);
inline constexpr Rgb kRock = MakeRgb(140, 124, 104);
inline constexpr Rgb kRockDark = MakeRgb(96, 84, 72);
inline constexpr Rgb kRockLine = MakeRgb(64, 56, 48);
inline constexpr Rgb kSnow = MakeRgb(244, 246, 250);
inline constexpr Rgb kSnowShade = MakeRgb(196, 204, 218);

// Water.
inline constexpr Rgb kSeaDeep = MakeRgb(40, 84, 150);
inline constexpr Rgb kSeaWater = MakeRgb(52, 100, 168);
inline constexpr Rgb kSeaShallow = MakeRgb(86, 140, 196);
inline constexpr Rgb kSeaGlint = MakeRgb(136, 178, 220);
inline constexpr Rgb kBeach = MakeRgb(232, 222, 170);
inline constexpr Rgb kRiverWater = MakeRgb(64, 124, 196);
inline constexpr Rgb kRiverBank = MakeRgb(38, 72, 120);
inline constexpr Rgb kLakeWater = MakeRgb(58, 114, 182);
inline constexpr Rgb kSwampWater = MakeRgb(82, 124, 118);

// Desert and cold ground.
inline constexpr Rgb kSand = MakeRgb(234, 212, 156);
inline constexpr Rgb kSandLight = MakeRgb(246, 228, 180);
inline constexpr Rgb kSandShade = MakeRgb(208, 180, 124);
inline constexpr Rgb kTundraGround = MakeRgb(200, 206, 186);
inline constexpr Rgb kTundraDark = MakeRgb(164, 172, 150);

// Buildings.
inline constexpr Rgb kRoof = MakeRgb(176, 72, 52);
inline constexpr Rgb kRoofDark = MakeRgb(124, 48, 36);
inline constexpr Rgb kRoofGrey = MakeRgb(120, 120, 128);
inline constexpr Rgb kWall = MakeRgb(226, 216, 196);
inline constexpr Rgb kWallShade = MakeRgb(170, 160, 144);
inline constexpr Rgb kStreet = MakeRgb(150, 146, 138);
inline constexpr Rgb kStreetDark = MakeRgb(110, 106, 100);
inline constexpr Rgb kConcrete = MakeRgb(160, 160, 156);
inline constexpr Rgb kConcreteDark = MakeRgb(104, 104, 100);
inline constexpr Rgb kOutline = MakeRgb(40, 36, 30);

}  // namespace sample::art
