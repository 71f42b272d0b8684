#pragma once
// Scrolling the map view: the scroll bars' values are the view's top-left column and
// row. A move of one column or row shifts the pixels already in the view buffer and
// draws only the strip that comes into view; a larger move redraws the whole view.

namespace mapeditor {

// What a change of a scroll bar does to the view.
enum class ScrollKind { None, OneBack, OneForward, Whole };
// The scroll for a bar moved from the view's old top-left index to a new one.
ScrollKind ScrollFor(int oldIndex, int newIndex);

void ScrollLeft();
void ScrollRight();
void ScrollUp();
void ScrollDown();
// Fits the scroll bars' maxima to the map: MapMaxCol - ViewColSpan and MapMaxRow -
// ViewRowSpan, never below 1, so that the view never starts left of column 1 or above
// row 1 on a map smaller than the view.
void SetScrollRanges();
// Puts the view at its top-left hex (1, 1) with both bars' values there, and only then
// fits the bars' maxima to the map, so that lowering a maximum never moves a bar (and,
// through its change event, the view) away from the view's position.
void StartViewAtTopLeft();
// The maximum of a bar for a map's highest index and the view's span.
int ScrollMaximum(int mapMax, int span);

}  // namespace mapeditor
