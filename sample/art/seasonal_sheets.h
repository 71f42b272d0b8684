#pragma once
// The six sheets derived from the dry lit tile sheet. They are made by the map
// editor's own seasonal pass ("Create Seasonal Versions"), so the installation's sheets
// are exactly what the editor makes from its "\bmp\mapl.bmp":
//   darken      every byte v becomes floor(0.75 v)              (mapd, mapmd, mapwd)
//   red only    green and blue become 0                          (mapr)
//   winter      the key colour (195, 195, 119) becomes white     (mapwl)
//   mud         each mud colour c becomes floor(0.75 floor(0.75 c))  (mapml)

#include "sample/art/canvas.h"

namespace sample::art {

Surface DarkenSheet(const Surface& s);
Surface RedSheet(const Surface& s);
Surface WinterSheet(const Surface& s);
Surface MudSheet(const Surface& s);

}  // namespace sample::art
