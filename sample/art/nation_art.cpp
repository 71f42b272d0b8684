// Pictures per nation: the three flag sizes, the strength-figure rows, the medals.
#include "sample/art/nation_art.h"

#include <cmath>
#include <string>

#include "platform/files/paths.h"
#include "sample/art/art_files.h"
#include "sample/art/art_parts.h"

namespace sample::art {

namespace {

void Star5(Surface& s, double cx, double cy, double r, Rgb c) {
  std::vector<PointF> pts;
  for (int i = 0; i < 10; ++i) {
    double a = -M_PI / 2 + i * M_PI / 5;
    double rr = (i % 2) ? r * 0.42 : r;
    pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
  }
  FillPolygon(s, pts, c);
}

std::string NationFileName(const std::string& name) {
  return platform::files::SafeName(name);
}

}  // namespace

void DrawFlag(Surface& s, int ox, int oy, int w, int h, const NationArt& n, bool border) {
  const Rgb c1 = n.colour1 & 0xFFFFFF, c2 = n.colour2 & 0xFFFFFF, c3 = n.colour3 & 0xFFFFFF;
  switch (n.flagLayout) {
    case FlagPattern::HorizontalStripes:
      for (int y = 0; y < h; ++y) {
        Rgb c = y * 3 < h ? c1 : (y * 3 < 2 * h ? c2 : c3);
        FillRect(s, ox, oy + y, w, 1, c);
      }
      break;
    case FlagPattern::VerticalStripes:
      for (int x = 0; x < w; ++x) {
        Rgb c = x * 3 < w ? c1 : (x * 3 < 2 * w ? c2 : c3);
        FillRect(s, ox + x, oy, 1, h, c);
      }
      break;
    case FlagPattern::Cross: {
      FillRect(s, ox, oy, w, h, c1);
      int t = std::max(1, h / 5);                                  // arm width
      int cx = ox + (w * 2) / 5 - t / 2, cy = oy + h / 2 - t / 2;  // shifted to the hoist
      FillRect(s, cx - 1, oy, t + 2, h, c3);
      FillRect(s, ox, cy - 1, w, t + 2, c3);
      FillRect(s, cx, oy, t, h, c2);
      FillRect(s, ox, cy, w, t, c2);
      break;
    }
    case FlagPattern::Disc: {
      FillRect(s, ox, oy, w, h, c1);
      double r = h * 0.32;
      FillEllipse(s, ox + w / 2.0, oy + h / 2.0, r + 1, r + 1, c3);
      FillEllipse(s, ox + w / 2.0, oy + h / 2.0, r, r, c2);
      break;
    }
    case FlagPattern::Canton: {
      FillRect(s, ox, oy, w, h, c1);
      if (c1 != c2) {
        // Field stripes in the second colour's light partner.
        for (int y = 1; y < h; y += 2) FillRect(s, ox, oy + y, w, 1, Mix(c1, kWhite, 0.85));
      }
      int cw = (w + 1) / 2, ch = (h + 1) / 2;
      FillRect(s, ox, oy, cw, ch, c2);
      Star5(s, ox + cw / 2.0, oy + ch / 2.0 + 0.3, std::max(1.6, ch * 0.42), c3);
      break;
    }
    case FlagPattern::Union: {
      // Blue field; a white saltire with a thin red one on it; a white-edged red cross
      // in the middle, drawn over the saltire.
      FillRect(s, ox, oy, w, h, c1);
      const Clip clip{ox, oy, ox + w, oy + h};
      const double x0 = ox, y0 = oy, x1 = ox + w, y1 = oy + h;
      // The smallest flag has no room for the saltire: the field shows round the cross.
      if (h >= 12) {
        const double white = h * 0.2, red = std::max(1.0, h * 0.07);
        ThickLine(s, {x0, y0}, {x1, y1}, white, c3, clip);
        ThickLine(s, {x0, y1}, {x1, y0}, white, c3, clip);
        ThickLine(s, {x0, y0}, {x1, y1}, red, c2, clip);
        ThickLine(s, {x0, y1}, {x1, y0}, red, c2, clip);
      }
      // Each bar takes the parity of the side it crosses, so it centres exactly.
      const int base = std::max(3, (h * 3 + 5) / 10);
      const int armV = base + (w - base) % 2, armH = base + (h - base) % 2;
      FillRect(s, ox + (w - armV) / 2, oy, armV, h, c3);
      FillRect(s, ox, oy + (h - armH) / 2, w, armH, c3);
      FillRect(s, ox + (w - armV + 2) / 2, oy, std::max(1, armV - 2), h, c2);
      FillRect(s, ox, oy + (h - armH + 2) / 2, w, std::max(1, armH - 2), c2);
      break;
    }
    case FlagPattern::StarsAndStripes: {
      // As many alternate stripes as the height allows (13 at most), colour 1 at top and
      // bottom; a canton over the upper stripes with a grid of dots for the stars.
      const int stripes = std::min(13, h % 2 ? h : h - 1);
      for (int y = 0; y < h; ++y) FillRect(s, ox, oy + y, w, 1, (y * stripes / h) % 2 ? c3 : c1);
      const int cw = std::max(3, (w * 2 + 2) / 5), ch = std::max(3, (h * 7 + 6) / 13);
      FillRect(s, ox, oy, cw, ch, c2);
      for (int y = 1; y < ch - 1; y += 2)
        for (int x = 1 + (y / 2) % 2; x < cw - 1; x += 2) Put(s, ox + x, oy + y, c3);
      break;
    }
  }
  if (border) FrameRect(s, ox, oy, w, h, MakeRgb(32, 32, 32));
}

namespace {

// Bold 5 x 7 digits, crisp at the size of a strength cell.
constexpr const char* kDigits[10][7] = {
    {".###.", "##.##", "##.##", "##.##", "##.##", "##.##", ".###."},
    {"..##.", ".###.", "..##.", "..##.", "..##.", "..##.", ".####"},
    {".###.", "##.##", "...##", "..##.", ".##..", "##...", "#####"},
    {"####.", "...##", "...##", ".###.", "...##", "...##", "####."},
    {"...##", "..###", ".#.##", "#..##", "#####", "...##", "...##"},
    {"#####", "##...", "####.", "...##", "...##", "##.##", ".###."},
    {".###.", "##...", "####.", "##.##", "##.##", "##.##", ".###."},
    {"#####", "...##", "..##.", "..##.", ".##..", ".##..", ".##.."},
    {".###.", "##.##", "##.##", ".###.", "##.##", "##.##", ".###."},
    {".###.", "##.##", "##.##", "##.##", ".####", "...##", ".###."},
};

void Digits(Surface& s, int cx, int y, int value, Rgb c) {
  std::string t = std::to_string(value);
  int w = static_cast<int>(t.size()) * 6 - 1;
  int x = cx - w / 2;
  for (char ch : t) {
    const auto& g = kDigits[ch - '0'];
    for (int r = 0; r < 7; ++r)
      for (int k = 0; k < 5; ++k)
        if (g[r][k] == '#') Put(s, x + k, y + r, c);
    x += 6;
  }
}

}  // namespace

// One strength row of a file of nationtiles: figures 1..20 in 16 x 12 cells; the core
// row shows them on a plate of the ink colour.
void DrawFigureRow(Surface& s, int oy, Rgb body, Rgb ink, bool core) {
  body &= 0xFFFFFF;
  ink &= 0xFFFFFF;
  for (int f = 1; f <= 20; ++f) {
    int ox = 16 * (f - 1);
    FillRect(s, ox, oy, 16, 12, body);
    Rgb digits = ink;
    if (core) {
      FillRect(s, ox + 1, oy + 1, 14, 10, ink);
      digits = body;
    }
    Digits(s, ox + 8, oy + 2, f, digits);
  }
}

void WriteNationArt(const std::filesystem::path& install, const ArtInputs& in) {
  // Flags in three sizes, and the blank flags for nations without their own.
  struct Size {
    int w, h;
    const char* suffix;
  };
  const Size sizes[3] = {{21, 14, ""}, {20, 13, "02"}, {9, 9, "03"}};
  for (const Size& z : sizes) {
    for (const NationArt& n : in.nations) {
      Surface f(z.w, z.h);
      DrawFlag(f, 0, 0, z.w, z.h, n, true);
      WriteBmp(ArtPath(install, "flags/" + NationFileName(n.name) + z.suffix + ".bmp"), f);
    }
    Surface blank(z.w, z.h);
    FillRect(blank, 0, 0, z.w, z.h, MakeRgb(200, 200, 196));
    ThinLine(blank, 0, z.h - 1, z.w - 1, 0, MakeRgb(150, 150, 146));
    FrameRect(blank, 0, 0, z.w, z.h, MakeRgb(32, 32, 32));
    WriteBmp(ArtPath(install, std::string("flags/blank") + z.suffix + ".bmp"), blank);
  }

  // Strength figures: generic rows, the two alliance sides, then one file per nation.
  auto figureFile = [&](const std::string& name, Rgb body, Rgb ink) {
    Surface s(320, 24);
    DrawFigureRow(s, 0, body, ink, false);
    DrawFigureRow(s, 12, body, ink, true);
    WriteBmp(ArtPath(install, "nationtiles/" + name + ".bmp"), s);
  };
  figureFile("generic", in.genericCounterColour, kWhite);
  figureFile("axis_generic", in.axisCounterColour, kWhite);
  figureFile("allies_generic", in.alliesCounterColour, kWhite);
  for (const NationArt& n : in.nations)
    figureFile(NationFileName(n.name), n.counterColour, n.counterText);

  // The first-start figure sheet: the same rows, generic ones below, and the rows 126
  // and 127 for aircraft seen from afar.
  {
    Surface s(320, 128 * 12);
    for (int r = 0; r < 128; r += 2) {
      Rgb body = in.genericCounterColour, ink = kWhite;
      int k = r / 2;
      if (k == 1) body = in.axisCounterColour;
      if (k == 2) body = in.alliesCounterColour;
      if (k >= 3 && k - 3 < static_cast<int>(in.nations.size())) {
        body = in.nations[k - 3].counterColour;
        ink = in.nations[k - 3].counterText;
      }
      if (r == 126) {
        body = MakeRgb(60, 60, 64);
        ink = MakeRgb(220, 220, 220);
      }
      DrawFigureRow(s, r * 12, body, ink, false);
      DrawFigureRow(s, (r + 1) * 12, body, ink, true);
    }
    WriteBmp(ArtPath(install, "bmp/factors.bmp"), s);
  }

  // Medals: one row per medal set; 0 to 4 fifths of a medal, then the full one.
  {
    const int rows = std::max(1, in.medalRows);
    Surface s(48, 12 * rows);
    FillRect(s, 0, 0, s.Width(), s.Height(), MakeRgb(212, 208, 200));
    for (int r = 0; r < rows; ++r) {
      Rgb r1 = MakeRgb(160, 30, 30), r2 = MakeRgb(240, 240, 240);
      if (r < static_cast<int>(in.nations.size())) {
        r1 = in.nations[r].colour1 & 0xFFFFFF;
        r2 = in.nations[r].colour2 & 0xFFFFFF;
        if (r1 == r2) r2 = in.nations[r].colour3 & 0xFFFFFF;
      }
      for (int k = 0; k <= 5; ++k) {
        int ox = 8 * k, oy = 12 * r;
        // Ribbon.
        FillRect(s, ox + 1, oy, 6, 4, r1);
        FillRect(s, ox + 3, oy, 2, 4, r2);
        // Medal: an outline, filled from the bottom by fifths.
        FillEllipse(s, ox + 4, oy + 7.5, 3.5, 3.5, MakeRgb(90, 70, 20));
        FillEllipse(s, ox + 4, oy + 7.5, 2.6, 2.6, MakeRgb(200, 196, 186));
        int fill = (k * 7 + 4) / 5;  // rows of the 7-pixel disc
        for (int y = 0; y < 7; ++y) {
          if (7 - y > fill) continue;
          for (int x = 0; x < 8; ++x) {
            double dx = x + 0.5 - 4, dy = y + 4.5 - 7.5;
            if (dx * dx + dy * dy <= 2.6 * 2.6 + 0.5)
              Put(s, ox + x, oy + 4 + y, MakeRgb(236, 190, 40));
          }
        }
        if (k == 5) Put(s, ox + 3, oy + 6, MakeRgb(255, 240, 170));
      }
    }
    WriteBmp(ArtPath(install, "bmp/medals.bmp"), s);
  }
}

}  // namespace sample::art
