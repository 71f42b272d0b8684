#pragma once
// The pieces a terrain tile is drawn from. Each draws into a tile cell surface
// (kTileWidth x kTileHeight, origin at its top-left) and may spill outside the hex;
// the sheet painter blacks everything outside the hex afterwards.

#include <cstdint>

#include "sample/art/canvas.h"

namespace sample::art {

// Land.
void FillGround(Surface& c, uint32_t seed, double tufts = 1.0);
void DrawTrees(Surface& c, uint32_t seed, int count, bool conifers);
void DrawJungle(Surface& c, uint32_t seed);
void DrawHills(Surface& c, uint32_t seed);
void DrawMountainPeaks(Surface& c, uint32_t seed);
// One peak with its apex at (x, y), half base width w and base line at baseY.
void DrawPeak(Surface& s, double x, double y, double w, double baseY, bool snow);
void DrawRough(Surface& c, uint32_t seed);
void DrawSwamp(Surface& c, uint32_t seed);
void DrawBocage(Surface& c, uint32_t seed);
void DrawDesert(Surface& c, uint32_t seed);
void DrawTundra(Surface& c, uint32_t seed);
void DrawFortified(Surface& c, uint32_t seed);

// Settlements.
void DrawTown(Surface& c, uint32_t seed);
void DrawCity(Surface& c, uint32_t seed);
void DrawAirfield(Surface& c, uint32_t seed, int variant);
void DrawPort(Surface& c, uint32_t seed, int variant);

// Water, roads and bridges. Masks are hex-side masks (bit 0 north, clockwise).
void DrawSea(Surface& c, uint32_t seed, int seaMask);
void DrawLake(Surface& c, uint32_t seed);
void DrawRiver(Surface& c, uint32_t seed, int mask);
void DrawRoad(Surface& c, int mask);
void DrawBridge(Surface& c, int roadAxisMask);
void DrawCanal(Surface& c, int axisMask);
void DrawCanalBridge(Surface& c, int roadAxisMask);

}  // namespace sample::art
