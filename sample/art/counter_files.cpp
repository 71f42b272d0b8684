#include "platform/files/paths.h"
#include "sample/art/art_files.h"
#include "sample/art/art_parts.h"
#include "sample/art/counter_art.h"
#include "sample/art/counter_catalogue.h"
#include "sample/art/sprite.h"
#include "sample/art/tile_catalogue.h"

namespace sample::art {

namespace {

// Types any nation may field (supply, transports, works) are drawn in a light stone
// colour that no nation's counters use, so that they never pass for one nation's
// units; the strength figure beside them carries the owner's colours.
constexpr Rgb kNeutralBody = MakeRgb(214, 206, 178);
constexpr Rgb kNeutralInk = MakeRgb(40, 40, 36);

}  // namespace

Surface CounterSheet(const ArtInputs& in, Surface* mask) {
  const int nations = static_cast<int>(in.nations.size());
  Surface c =
      SpriteCanvas(kCountersPerRow * kUnitIconWidth, CounterSheetRows(nations) * kUnitIconHeight);
  for (int n = 0; n <= nations; ++n) {
    Rgb body = n == 0 ? kNeutralBody : in.nations[n - 1].counterColour;
    Rgb ink = n == 0 ? kNeutralInk : in.nations[n - 1].counterText;
    for (int s = 0; s < kCounterSymbolCount; ++s) {
      // The neutral headquarters' cell holds the neutral infantry.
      if (n == 0 && s == kCounterHeadquarters) continue;
      int icon = CounterIcon(n, s);
      DrawCounter(c, (icon % kCountersPerRow) * kUnitIconWidth,
                  (icon / kCountersPerRow) * kUnitIconHeight, s, body & 0xFFFFFF, ink & 0xFFFFFF);
    }
  }
  DrawEmptySlot(c, (kEmptySlotIcon % kCountersPerRow) * kUnitIconWidth,
                (kEmptySlotIcon / kCountersPerRow) * kUnitIconHeight);
  Surface m = SplitSprite(c);
  if (mask) *mask = m;
  return c;
}

void WriteCounters(const std::filesystem::path& install, const ArtInputs& in) {
  Surface mask;
  Surface sheet = CounterSheet(in, &mask);
  for (const std::string& set : in.equipmentSets) {
    const std::string folder = platform::files::SafeName(set);
    WriteBmp(ArtPath(install, folder + "/equipment/icons.bmp"), sheet);
    WriteBmp(ArtPath(install, folder + "/equipment/iconsm.bmp"), mask);
  }
  // The equipment editor's fallback sheet.
  WriteBmp(ArtPath(install, "bmp/icons.bmp"), sheet);
}

}  // namespace sample::art
