#pragma once
// The colour rules of Reduce Colours and of the Colours menu's separation, one pixel
// byte or one pixel at a time; the window's commands apply them to ImageBytes.

#include <cstdint>
#include <string_view>

namespace mapeditor {

// A colour byte cut down to a multiple of the reduction value (a negative value acts
// as its absolute value; a value above 255 gives 0). The value must not be 0.
uint8_t ReduceColourByte(int value, int reduction);

// Separation of one colour component (0 blue, 1 green, 2 red): a pixel in which that
// component is at least as strong as each other keeps only it; any other pixel becomes
// white.
void SeparatePixel(int channel, int& red, int& green, int& blue);

// The reduction value typed into the frame: its leading number rounded half to even,
// held within the 16-bit range.
int16_t ReductionValueFromText(const std::string_view text);

// Redraws the working picture every this many columns while a tool runs, as its
// progress display.
inline constexpr int kProgressColumns = 64;

}  // namespace mapeditor
