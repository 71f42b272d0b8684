// Window backgrounds of the game (GIF pictures named after their size or purpose),
// the hangar deck pictures, and the pictures shown beside questions.
#include "sample/art/backgrounds.h"

#include <cmath>
#include <string>

#include "sample/art/art_files.h"
#include "sample/art/art_parts.h"
#include "sample/art/scene_art.h"

namespace sample::art {

namespace {

// Paints each picture into a Surface in memory from back to front, so later shapes cover earlier
// ones and the order of the drawing calls matters. Positions are fixed pixel values that belong to
// the surface size chosen at the top of each function. WriteBackgrounds calls the drawing
// functions and saves the results under the graphics folder.
constexpr Rgb kOlive = MakeRgb(66, 72, 52);
constexpr Rgb kSteel = MakeRgb(58, 64, 72);
constexpr Rgb kCaption = MakeRgb(236, 222, 150);

// The dark copy, one pixel right and down, must come first; drawn second, it would cover the
// lettering.
void Engrave(Surface& s, int x, int y, std::string_view t, int size, Rgb c) {
  Text(s, x + 1, y + 1, t, MakeRgb(12, 12, 10), size, true);
  Text(s, x, y, t, c, size, true);
}

}  // namespace

Surface TitleBackground() {
  Surface s(612, 260);
  // A dusk sky down to the horizon at y 162; below it the dark ground, kept plain for
  // the scenario description that the title screen writes there.
  Sky(s, 0, 162, MakeRgb(18, 24, 46), MakeRgb(214, 120, 58));
  // Sun setting behind the ridge.
  FillEllipse(s, 470, 166, 26, 26, MakeRgb(240, 170, 80));
  FillEllipse(s, 470, 166, 19, 19, MakeRgb(252, 206, 120));
  // Both ridges are drawn after the sun so that they hide its lower part.
  Hills(s, 148, 8, 11, MakeRgb(60, 40, 42));
  Hills(s, 155, 5, 12, MakeRgb(34, 24, 28));
  // Covers y 162 to 259, wiping out whatever sun and hills reached below the horizon. The
  // silhouettes drawn next use the same colour, so they merge with the ground they stand on.
  FillRect(s, 0, 162, 612, 98, MakeRgb(14, 10, 12));
  TankSilhouette(s, 350, 162, 0.9, MakeRgb(14, 10, 12));
  TankSilhouette(s, 540, 162, 0.7, MakeRgb(14, 10, 12));
  SoldierSilhouette(s, 272, 162, 0.6, MakeRgb(14, 10, 12));
  SoldierSilhouette(s, 258, 162, 0.65, MakeRgb(14, 10, 12));
  // Aircraft right of the title.
  PlaneSilhouette(s, 520, 42, 0.9, MakeRgb(40, 30, 44), true);
  PlaneSilhouette(s, 578, 56, 0.6, MakeRgb(54, 40, 52), false);
  // Title, right of the controls that stand on the left.
  Engrave(s, 330, 18, "TRZ 3", 40, MakeRgb(240, 214, 130));
  Engrave(s, 334, 70, "Campaigns of the Second World War", 13, MakeRgb(236, 226, 200));
  return s;
}

// The seed affects only the background noise; grid and frame depend on the size alone. The two 720
// by 520 boards use seeds 21 and 31 to get different mottling.
Surface DarkBoard(int w, int h, uint32_t seed) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double n = Noise2(seed, x, y, 40.0);
      s.Row(y)[x] = Mix(MakeRgb(4, 8, 6), MakeRgb(14, 24, 18), n);
    }
  HexGrid(s, 0, 0, w, h, 18, MakeRgb(22, 40, 28));
  // A thin double frame.
  FrameRect(s, 0, 0, w, h, MakeRgb(70, 90, 60));
  FrameRect(s, 3, 3, w - 6, h - 6, MakeRgb(40, 56, 36));
  return s;
}

Surface PurchaseBackground() {
  Surface s = DarkBoard(720, 520, 31);
  // A faint map of a coastline behind everything.
  for (int y = 4; y < 516; ++y)
    for (int x = 4; x < 716; ++x) {
      double n = Noise2(77, x, y, 140.0);
      // Only pixels above the threshold are tinted, which gives the land a sharp edge, and the
      // partial blend lets the board show through.
      if (n > 0.55) s.Row(y)[x] = Mix(s.Row(y)[x], MakeRgb(30, 44, 26), 0.4);
    }
  // The tint has also passed over the grid from DarkBoard, so a slightly brighter one is drawn on
  // top. It starts at 4 to stay inside the inner frame line at 3.
  HexGrid(s, 4, 4, 712, 512, 18, MakeRgb(26, 46, 32));
  FrameRect(s, 0, 0, 720, 520, MakeRgb(70, 90, 60));
  return s;
}

Surface QuestionBackground(bool kamikaze) {
  Surface s(368, 189);
  Panel(s, 0, 0, 368, 189, kOlive, 5);
  // The picture band (x 22 to 136) and the question text area (from x 152).
  Inset(s, 18, 30, 122, 110, MakeRgb(24, 26, 20));
  Inset(s, 146, 32, 204, 104, MakeRgb(12, 18, 12));
  if (kamikaze) {
    // The loops cover x 19 to 138 and y 31 to 138, one pixel inside the inset, so its edge
    // survives. The blend fraction runs from 0 to 107/108.
    for (int y = 31; y < 139; ++y)
      for (int x = 19; x < 139; ++x)
        s.Row(y)[x] = Mix(MakeRgb(120, 20, 10), MakeRgb(240, 150, 60), (y - 31) / 108.0);
    for (int k = 0; k < 12; ++k) {
      // Angles fan out around straight up, which is -pi/2 because y grows downwards. For k = 6 the
      // ray runs from y 138 to -2, far past the picture band, so the lines need the clip.
      double a = -M_PI / 2 + (k - 6) * 0.18;
      ThinLine(s, 79, 138, 79 + static_cast<int>(std::cos(a) * 140),
               138 + static_cast<int>(std::sin(a) * 140), MakeRgb(250, 190, 110),
               Clip{19, 31, 139, 139});
    }
    PlaneSilhouette(s, 72, 78, 1.4, MakeRgb(20, 14, 14), false);
    ShipSilhouette(s, 80, 132, 0.55, MakeRgb(30, 20, 20), true);
  }
  return s;
}

Surface BannerBackground() {
  Surface s(122, 113);
  Panel(s, 0, 0, 122, 113, kOlive, 9);
  Inset(s, 6, 13, 110, 62, MakeRgb(20, 24, 16));
  return s;
}

Surface NameBackground() {
  Surface s(216, 122);
  Panel(s, 0, 0, 216, 122, kOlive, 13);
  Engrave(s, 12, 14, "Unit name", 12, kCaption);
  Engrave(s, 12, 64, "HQ #", 12, kCaption);
  // Both boxes are left empty: the name box lies below its caption, the HQ box to the right of its
  // own.
  Inset(s, 10, 32, 192, 28, MakeRgb(30, 34, 22));
  Inset(s, 54, 61, 147, 22, MakeRgb(30, 34, 22));
  return s;
}

Surface SmallPanelBackground() {
  Surface s(312, 213);
  Panel(s, 0, 0, 312, 213, kSteel, 17);
  // The grid keeps 4 pixels clear on every side: 4 + 304 is 312 - 4, and 4 + 205 is 213 - 4.
  HexGrid(s, 4, 4, 304, 205, 14, Mix(kSteel, kWhite, 0.08));
  return s;
}

Surface EngineerBackground() {
  Surface s(128, 113);
  Panel(s, 0, 0, 128, 113, kOlive, 19);
  // The engineers' emblem at the bottom, below the menu's five lines: a bridge over water.
  Inset(s, 12, 96, 104, 12, MakeRgb(40, 70, 110));
  FillRect(s, 20, 98, 88, 2, MakeRgb(150, 120, 80));
  // Five piers, at x 26, 42, 58, 74 and 90; the next step, 106, ends the loop.
  for (int x = 26; x < 106; x += 16) FillRect(s, x, 100, 3, 6, MakeRgb(110, 86, 56));
  return s;
}

Surface CarrierBackground() {
  Surface s(480, 160);
  Sky(s, 0, 110, MakeRgb(90, 130, 190), MakeRgb(190, 210, 226));
  // The sea is painted from y 110, but the deck drawn next covers down to y 117, so water shows
  // only below that.
  for (int y = 110; y < 160; ++y)
    for (int x = 0; x < 480; ++x)
      s.Row(y)[x] = Noise2(3, x, y, 10) > 0.6 ? MakeRgb(40, 76, 130) : MakeRgb(50, 90, 150);
  // The flight deck seen from astern, with the strip of aircraft slots on it.
  FillPolygon(s, {{0, 70}, {480, 70}, {480, 118}, {0, 118}}, MakeRgb(120, 112, 96));
  for (int x = 0; x < 480; x += 12) ThinLine(s, x, 70, x, 117, MakeRgb(104, 96, 82));
  // Drawn after the plank seams so that the line runs across them unbroken.
  FillRect(s, 0, 92, 480, 2, MakeRgb(236, 236, 220));
  // The superstructure ends at y 70, where the deck begins, and the mast above it ends at y 20,
  // where the superstructure begins. Move one and the others must follow.
  FillRect(s, 380, 20, 40, 50, MakeRgb(96, 100, 108));
  FillRect(s, 394, 4, 8, 16, MakeRgb(80, 84, 92));
  return s;
}

// The index picks both scene and sky: odd values get the bluish sky, even ones the brownish. Any
// value other than 0, 1 or 2 draws the soldiers.
Surface QuestionPicture(int k) {
  Surface s(100, 96);
  Rgb top = k % 2 ? MakeRgb(120, 150, 190) : MakeRgb(160, 140, 110);
  Sky(s, 0, 96, top, MakeRgb(230, 220, 190));
  Hills(s, 72, 6, 40 + k, MakeRgb(90, 86, 60));
  switch (k) {
    case 0:
      TankSilhouette(s, 50, 86, 1.0, MakeRgb(30, 32, 26));
      break;
    case 1:
      PlaneSilhouette(s, 50, 36, 1.3, MakeRgb(30, 32, 40), true);
      break;
    case 2:
      // The water replaces the hills from y 70 down, so it has to be painted after them and before
      // the ship.
      for (int y = 70; y < 96; ++y)
        FillRect(s, 0, y, 100, 1, Mix(MakeRgb(60, 90, 140), MakeRgb(30, 50, 90), (y - 70) / 26.0));
      ShipSilhouette(s, 50, 80, 0.75, MakeRgb(28, 30, 36), false);
      break;
    default:
      SoldierSilhouette(s, 44, 92, 1.5, MakeRgb(30, 30, 26));
      SoldierSilhouette(s, 70, 90, 1.2, MakeRgb(40, 40, 34));
      break;
  }
  FrameRect(s, 0, 0, 100, 96, MakeRgb(20, 20, 16));
  return s;
}

// Each path goes through ArtPath, which creates the folder before the writer opens the file. Where
// a name states a size, the surface has that size: 312x213.gif comes from a 312 by 213 surface, so
// change both together.
void WriteBackgrounds(const std::filesystem::path& install) {
  WriteGif(ArtPath(install, "graphics/612x260.gif"), TitleBackground());
  WriteGif(ArtPath(install, "graphics/720x520.gif"), DarkBoard(720, 520, 21));
  WriteGif(ArtPath(install, "graphics/purchase.gif"), PurchaseBackground());
  WriteGif(ArtPath(install, "graphics/312x213.gif"), SmallPanelBackground());
  WriteGif(ArtPath(install, "graphics/122x113.gif"), BannerBackground());
  WriteGif(ArtPath(install, "graphics/blank.gif"), QuestionBackground(false));
  WriteGif(ArtPath(install, "graphics/kamikaze01.gif"), QuestionBackground(true));
  WriteGif(ArtPath(install, "graphics/namegroup.gif"), NameBackground());
  WriteGif(ArtPath(install, "graphics/engineer.gif"), EngineerBackground());
  WriteBmp(ArtPath(install, "graphics/carrier.bmp"), CarrierBackground());
  {
    Surface slot(60, 50);
    // Dividing by 49, not 50, makes the last row reach a fraction of exactly 1.
    for (int y = 0; y < 50; ++y)
      FillRect(slot, 0, y, 60, 1, Mix(MakeRgb(250, 236, 150), MakeRgb(200, 170, 80), y / 49.0));
    FrameRect(slot, 0, 0, 60, 50, MakeRgb(120, 90, 20));
    WriteBmp(ArtPath(install, "graphics/bg01.bmp"), slot);
  }
  // File numbers are one above the index: pic1 is the tank and pic4 the soldiers.
  for (int k = 0; k < 4; ++k)
    WriteGif(ArtPath(install, "graphics/pics/pic" + std::to_string(k + 1) + ".gif"),
             QuestionPicture(k));
}

}  // namespace sample::art
