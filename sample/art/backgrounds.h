#pragma once
// The window background pictures, one function per picture.

#include "sample/art/canvas.h"

namespace sample::art {

Surface TitleBackground();                       // 612 x 260
Surface DarkBoard(int w, int h, uint32_t seed);  // 720 x 520 setup windows
Surface PurchaseBackground();                    // 720 x 520
Surface QuestionBackground(bool kamikaze);       // 368 x 189
Surface BannerBackground();                      // 122 x 113
Surface NameBackground();                        // 216 x 122
Surface SmallPanelBackground();                  // 312 x 213
Surface EngineerBackground();                    // 128 x 113
Surface CarrierBackground();                     // hangar deck window
Surface QuestionPicture(int k);                  // pictures shown beside questions

}  // namespace sample::art
