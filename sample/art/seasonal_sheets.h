#pragma once
// The six sheets derived from the dry lit tile sheet, by the same colour rules the map
// editor's "Create Seasonal Versions" uses, so that the installation's sheets equal
// what the editor makes from its own "\bmp\mapl.bmp":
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
