// The software picture of windows and controls.

#include "platform/ui/render.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gdi/blit.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/text.h"
#include "platform/ui/buttons.h"
#include "platform/ui/folder_lists.h"
#include "platform/ui/frame.h"
#include "platform/ui/image_control.h"
#include "platform/ui/internal.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/text_box.h"

namespace platform::ui {
namespace {

using gdi::Colour;
using gdi::Surface;

// Paints a window from the bottom up on plain surfaces. RenderWindow copies the form's surface and
// DrawChildren walks the controls of one container, handing each to DrawControl. That copies what
// lies beneath into a surface of the control's size, lets PaintInto choose the painter for its
// kind, draws contained controls by calling DrawChildren again, and copies the result back. The
// painters therefore work from (0, 0) and are clipped by their surface. They read controls through
// const accessors and change nothing in them.
constexpr Colour kShadow = 0x808080;
constexpr Colour kLight = 0xFFFFFF;
constexpr Colour kDark = 0x404040;
constexpr Colour kGreyText = 0x808080;
constexpr Colour kHighlight = 0x6A240A;  // selected list entries
constexpr Colour kTrough = 0xE0E0E0;

gdi::Font FontOf(const Control& c) { return detail::GdiFont(c.Font()); }

// Drops the access-key marks: "&File" gives "File", "Save && Exit" gives "Save & Exit". A single
// '&' at the end vanishes too.
std::string WithoutMnemonic(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&') {
      if (i + 1 < s.size() && s[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += s[i];
  }
  return out;
}

Colour TextColour(const Control& c) { return c.ShownEnabled() ? c.ForeColorValue() : kGreyText; }

// Dark above and left with light below and right looks pressed in; Raised swaps the sides.
void Sunken(Surface& s, int w, int h) {
  gdi::Line(s, 0, 0, w - 1, 0, kShadow);
  gdi::Line(s, 0, 0, 0, h - 1, kShadow);
  gdi::Line(s, 0, h - 1, w - 1, h - 1, kLight);
  gdi::Line(s, w - 1, 0, w - 1, h - 1, kLight);
}

void Raised(Surface& s, int x, int y, int w, int h) {
  gdi::Line(s, x, y, x + w - 1, y, kLight);
  gdi::Line(s, x, y, x, y + h - 1, kLight);
  gdi::Line(s, x, y + h - 1, x + w - 1, y + h - 1, kDark);
  gdi::Line(s, x + w - 1, y, x + w - 1, y + h - 1, kDark);
  // The inner shadow sits one pixel inside the edge, so it needs at least 3 pixels each way.
  if (w > 2 && h > 2) {
    gdi::Line(s, x + 1, y + h - 2, x + w - 2, y + h - 2, kShadow);
    gdi::Line(s, x + w - 2, y + 1, x + w - 2, y + h - 2, kShadow);
  }
}

// Text centred vertically in a band of height h at x.
void TextLine(Surface& s, int x, int h, const std::string& text, Colour colour, const gdi::Font& font) {
  int lh = gdi::LineHeight(font);
  // A band of 21 with a line height of 13 starts the text at 4. Text taller than the band starts
  // above it and loses its top.
  gdi::DrawText(s, x, (h - lh) / 2, text, colour, font);
}

void PaintLabel(const Label& l, Surface& s) {
  int w = s.Width();
  // A label that is not opaque skips the fill and keeps the copied background visible.
  if (l.BackStyleValue() == vbOpaque) gdi::FillRect(s, 0, 0, w, s.Height(), l.BackColorValue());
  int b = l.BorderStyleValue() ? 1 : 0;
  if (b) gdi::Box(s, 0, 0, w - 1, s.Height() - 1, vbBlack);
  gdi::Font font = FontOf(l);
  int lh = gdi::LineHeight(font);
  int y = b;
  for (const std::string& line : l.DisplayLines()) {
    // Each line is measured and aligned by itself: 40 pixels of text in a borderless label 100
    // wide start at 60 when right-justified, at 30 when centred.
    int tw = gdi::MeasureText(line, font).width;
    int x = b;
    if (l.AlignmentValue() == vbRightJustify) x = w - b - tw;
    if (l.AlignmentValue() == vbCenter) x = (w - tw) / 2;
    gdi::DrawText(s, x, y, line, TextColour(l), font);
    y += lh;
  }
}

void PaintTextBox(const TextBox& t, Surface& s) {
  gdi::FillRect(s, 0, 0, s.Width(), s.Height(), t.BackColorValue());
  if (t.BorderStyleValue()) Sunken(s, s.Width(), s.Height());
  gdi::Font font = FontOf(t);
  std::string text = t.DisplayText();
  // Text keeps 3 pixels from the edge; right-justified text 40 wide in a box of 100 starts at 57.
  // Text wider than the box starts left of it and loses its beginning.
  int x = 3;
  int tw = gdi::MeasureText(text, font).width;
  if (t.AlignmentValue() == vbRightJustify) x = s.Width() - 3 - tw;
  if (t.AlignmentValue() == vbCenter) x = (s.Width() - tw) / 2;
  TextLine(s, x, s.Height(), text, TextColour(t), font);
}

void PaintButton(const CommandButton& b, Surface& s) {
  gdi::FillRect(s, 0, 0, s.Width(), s.Height(), b.BackColorValue());
  Raised(s, 0, 0, s.Width(), s.Height());
  gdi::Font font = FontOf(b);
  // Stripped before measuring, or the '&' marks would push the caption off centre.
  std::string caption = WithoutMnemonic(b.CaptionValue());
  int tw = gdi::MeasureText(caption, font).width;
  TextLine(s, (s.Width() - tw) / 2, s.Height(), caption, TextColour(b), font);
}

// Serves check boxes and option buttons; round selects the circle with a dot. For a check box,
// vbGrayed draws the tick on a grey square instead of a white one.
void PaintCheck(const Control& c, Surface& s, const std::string& caption, bool round, int value) {
  gdi::FillRect(s, 0, 0, s.Width(), s.Height(), c.BackColorValue());
  int size = 13;
  int top = (s.Height() - size) / 2;
  if (round) {
    gdi::Circle(s, 6, top + 6, 6, kShadow, true, kLight);
    if (value) gdi::Circle(s, 6, top + 6, 2, vbBlack, true, vbBlack);
  } else {
    gdi::Box(s, 0, top, size - 1, top + size - 1, kShadow, 1, false);
    gdi::FillRect(s, 1, top + 1, size - 2, size - 2, value == vbGrayed ? kTrough : kLight);
    if (value) {
      gdi::Line(s, 3, top + 6, 5, top + 8, vbBlack, 2);
      gdi::Line(s, 5, top + 8, 9, top + 3, vbBlack, 2);
    }
  }
  TextLine(s, size + 4, s.Height(), WithoutMnemonic(caption), TextColour(c), FontOf(c));
}

void PaintFrame(const Frame& f, Surface& s) {
  gdi::FillRect(s, 0, 0, s.Width(), s.Height(), f.BackColorValue());
  // Without a border the caption is left out as well.
  if (!f.BorderStyleValue()) return;
  gdi::Font font = FontOf(f);
  // The top edge runs through the middle of the caption's line: with a line height of 14 it lies
  // at 7.
  int mid = gdi::LineHeight(font) / 2;
  gdi::Box(s, 0, mid, s.Width() - 2, s.Height() - 2, kShadow);
  // The same rectangle in light, shifted one pixel right and down, makes the edge look grooved.
  gdi::Box(s, 1, mid + 1, s.Width() - 1, s.Height() - 1, kLight);
  std::string caption = WithoutMnemonic(f.CaptionValue());
  if (!caption.empty()) {
    gdi::TextSize ts = gdi::MeasureText(caption, font);
    // Cuts a gap in the top edge before the text goes in, 2 pixels wider than the caption on each
    // side.
    gdi::FillRect(s, 6, 0, ts.width + 4, ts.height, f.BackColorValue());
    gdi::DrawText(s, 8, 0, caption, TextColour(f), font);
  }
}

// Shared by list boxes and folder lists. A selected value of -1 matches no row, so nothing is
// highlighted.
void PaintList(const Control& c, Surface& s, const std::vector<std::string>& items, int top, int selected) {
  gdi::FillRect(s, 0, 0, s.Width(), s.Height(), c.BackColorValue());
  Sunken(s, s.Width(), s.Height());
  gdi::Font font = FontOf(c);
  int lh = gdi::LineHeight(font);
  int y = 2;
  // A negative top counts as 0. Drawing stops at the first row that would start below the surface,
  // so a partly visible last row is still painted.
  for (int i = std::max(0, top); i < static_cast<int>(items.size()) && y < s.Height(); ++i, y += lh) {
    Colour colour = TextColour(c);
    if (i == selected) {
      gdi::FillRect(s, 2, y, s.Width() - 4, lh, kHighlight);
      colour = kLight;
    }
    gdi::DrawText(s, 4, y, items[static_cast<size_t>(i)], colour, font);
  }
}

void PaintCombo(const Control& c, Surface& s, const std::string& text) {
  gdi::FillRect(s, 0, 0, s.Width(), s.Height(), c.BackColorValue());
  Sunken(s, s.Width(), s.Height());
  // The drop-down button is 17 wide, or as wide as the box is high if that is less. A box 100 by
  // 21 has it at x = 81, 2 pixels from the right edge.
  int bw = std::min(s.Height(), 17);
  int bx = s.Width() - bw - 2;
  gdi::FillRect(s, bx, 2, bw, s.Height() - 4, vbButtonFace);
  Raised(s, bx, 2, bw, s.Height() - 4);
  int cx = bx + bw / 2;
  int cy = s.Height() / 2;
  // Four rows, each one pixel shorter at both ends than the last, form the down arrow.
  for (int i = 0; i < 4; ++i) gdi::Line(s, cx - 3 + i, cy - 2 + i, cx + 3 - i, cy - 2 + i, vbBlack);
  TextLine(s, 3, s.Height(), text, TextColour(c), FontOf(c));
}

void PaintScrollBar(const ScrollBar& b, Surface& s) {
  int w = s.Width();
  int h = s.Height();
  bool horizontal = b.Horizontal();
  int length = horizontal ? w : h;
  int t = horizontal ? h : w;
  gdi::FillRect(s, 0, 0, w, h, kTrough);
  // Arrow buttons are square until the bar gets too short, then they share its length: thickness
  // 17 and length 20 give 10 each, which leaves no track and ends the painting below.
  int arrow = std::min(t, length / 2);
  if (horizontal) {
    gdi::FillRect(s, 0, 0, arrow, h, vbButtonFace);
    Raised(s, 0, 0, arrow, h);
    gdi::FillRect(s, w - arrow, 0, arrow, h, vbButtonFace);
    Raised(s, w - arrow, 0, arrow, h);
  } else {
    gdi::FillRect(s, 0, 0, w, arrow, vbButtonFace);
    Raised(s, 0, 0, w, arrow);
    gdi::FillRect(s, 0, h - arrow, w, arrow, vbButtonFace);
    Raised(s, 0, h - arrow, w, arrow);
  }
  int track = length - 2 * arrow;
  if (track <= 0) return;
  // The absolute difference allows a bar whose maximum lies below its minimum.
  int range = std::abs(b.MaxValue() - b.MinValue());
  // The thumb takes the share of the track that LargeChange has in range plus LargeChange: track
  // 100, range 90 and LargeChange 10 give 10. It is at least 8 pixels, and with no range it fills
  // the track, which also avoids dividing by zero below.
  int thumb = range == 0 ? track : std::max(8, static_cast<int>(static_cast<long>(track) * b.LargeChangeValue() / (range + b.LargeChangeValue())));
  // The minimum of 8 can exceed a very short track.
  thumb = std::min(thumb, track);
  // Only the track left over by the thumb is travelled: with track 100, thumb 10 and range 90, a
  // value 45 from the minimum sits at 45, and the maximum at 90, flush with the end.
  int pos = range == 0 ? 0
                       : static_cast<int>(static_cast<long>(track - thumb) * std::abs(b.ValueValue() - b.MinValue()) / range);
  if (horizontal) {
    gdi::FillRect(s, arrow + pos, 0, thumb, h, vbButtonFace);
    Raised(s, arrow + pos, 0, thumb, h);
  } else {
    gdi::FillRect(s, 0, arrow + pos, w, thumb, vbButtonFace);
    Raised(s, 0, arrow + pos, w, thumb);
  }
}

void PaintPicture(const PictureBox& p, Surface& s) {
  gdi::FillRect(s, 0, 0, s.Width(), s.Height(), p.BackColorValue());
  PixelRect inner = p.InnerPixels();
  const Surface& image = p.ImageValue();
  gdi::BitBlt(s, inner.left, inner.top, std::min(inner.width, image.Width()), std::min(inner.height, image.Height()),
              image, 0, 0, gdi::SRCCOPY);
  // The sunken edge and the dark ring inside it fill the 2 pixels that InnerPixels leaves free on
  // each side.
  if (p.BorderStyleValue()) {
    Sunken(s, s.Width(), s.Height());
    gdi::Box(s, 1, 1, s.Width() - 2, s.Height() - 2, kDark);
  }
}

void PaintImage(const Image& i, Surface& s) {
  const Surface& pic = i.PictureValue();
  // Nothing is painted, so what lies under the control stays visible.
  if (pic.Empty()) return;
  if (i.StretchValue()) {
    gdi::StretchBlt(s, 0, 0, s.Width(), s.Height(), pic, 0, 0, pic.Width(), pic.Height(), gdi::SRCCOPY);
  } else {
    gdi::BitBlt(s, 0, 0, pic.Width(), pic.Height(), pic, 0, 0, gdi::SRCCOPY);
  }
}

// The casts rely on Kind() matching the control's real class; a new kind needs its own case here,
// or it shows only the background.
void PaintInto(const Control& c, Surface& s) {
  switch (c.Kind()) {
    case ControlKind::Label: PaintLabel(static_cast<const Label&>(c), s); break;
    case ControlKind::TextBox: PaintTextBox(static_cast<const TextBox&>(c), s); break;
    case ControlKind::CommandButton: PaintButton(static_cast<const CommandButton&>(c), s); break;
    case ControlKind::CheckBox: {
      const auto& b = static_cast<const CheckBox&>(c);
      PaintCheck(c, s, b.CaptionValue(), false, b.ValueValue());
      break;
    }
    case ControlKind::OptionButton: {
      const auto& b = static_cast<const OptionButton&>(c);
      PaintCheck(c, s, b.CaptionValue(), true, b.ValueValue() ? 1 : 0);
      break;
    }
    case ControlKind::Frame: PaintFrame(static_cast<const Frame&>(c), s); break;
    case ControlKind::ListBox: {
      const auto& l = static_cast<const ListControl&>(c);
      PaintList(c, s, l.Items(), l.TopIndexValue(), l.ListIndexValue());
      break;
    }
    case ControlKind::ComboBox: PaintCombo(c, s, static_cast<const ComboBox&>(c).TextValue()); break;
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar: PaintScrollBar(static_cast<const ScrollBar&>(c), s); break;
    case ControlKind::PictureBox: PaintPicture(static_cast<const PictureBox&>(c), s); break;
    case ControlKind::Image: PaintImage(static_cast<const Image&>(c), s); break;
    // The drive list has a fixed "/" as its text.
    case ControlKind::DriveListBox: PaintCombo(c, s, "/"); break;
    case ControlKind::DirListBox: {
      const auto& d = static_cast<const DirListBox&>(c);
      std::vector<std::string> items{d.PathValue()};
      for (const std::string& f : d.Folders()) items.push_back("  " + f);
      // Row 0 is the current folder, so list indexes move up by one: -1 highlights the current
      // folder, 0 the first folder inside it.
      PaintList(c, s, items, 0, d.ListIndexValue() + 1);
      break;
    }
    case ControlKind::Line:
    // Neither has a picture of its own here: DrawControl draws lines straight onto the target and
    // skips menus.
    case ControlKind::Menu: break;
  }
}

// Declared early because DrawControl and DrawChildren call each other for nested containers.
void DrawChildren(const std::vector<Control*>& all, const Control* container, Surface& target, int ox, int oy);

void DrawControl(const std::vector<Control*>& all, const Control& c, Surface& target, int x, int y) {
  if (c.Kind() == ControlKind::Menu) return;
  if (c.Kind() == ControlKind::Line) {
    const auto& l = static_cast<const LineControl&>(c);
    // Line ends are relative to the container. Since x is the container's origin plus the
    // control's left, taking left away gives the origin back. This comes before the size test, so
    // the rectangle does not decide whether a line is drawn.
    gdi::Line(target, x - c.Pixels().left + l.PixelX1(), y - c.Pixels().top + l.PixelY1(),
              x - c.Pixels().left + l.PixelX2(), y - c.Pixels().top + l.PixelY2(), l.BorderColorValue(),
              l.BorderWidthValue());
    return;
  }
  const PixelRect& r = c.Pixels();
  if (r.width <= 0 || r.height <= 0) return;
  // The control paints on a copy of what lies under it, so transparent parts show the
  // background and nothing spills outside its rectangle.
  Surface s(r.width, r.height);
  gdi::BitBlt(s, 0, 0, r.width, r.height, target, x, y, gdi::SRCCOPY);
  PaintInto(c, s);
  if (c.Kind() == ControlKind::Frame || c.Kind() == ControlKind::PictureBox) {
    PixelRect inner = c.InnerPixels();
    // Contained controls draw on a surface of the inner size, which clips them and keeps them off
    // the border. It starts as a copy of the container's painting, so transparent children show
    // that. A child at left -20 shows from its 21st pixel column on.
    Surface innerSurface(inner.width, inner.height);
    gdi::BitBlt(innerSurface, 0, 0, inner.width, inner.height, s, inner.left, inner.top, gdi::SRCCOPY);
    DrawChildren(all, &c, innerSurface, 0, 0);
    gdi::BitBlt(s, inner.left, inner.top, inner.width, inner.height, innerSurface, 0, 0, gdi::SRCCOPY);
  }
  gdi::BitBlt(target, x, y, r.width, r.height, s, 0, 0, gdi::SRCCOPY);
}

void DrawChildren(const std::vector<Control*>& all, const Control* container, Surface& target, int ox, int oy) {
  // Windowless controls go first and windowed ones second, so the latter cover the former whatever
  // their place in the list. Within a pass, later controls cover earlier ones.
  for (int pass = 0; pass < 2; ++pass) {
    bool windowed = pass == 1;
    for (const Control* c : all) {
      // Children are reached only through their container, so hiding a container hides its
      // contents too.
      if (c->Container() != container || !c->IsVisibleFlag()) continue;
      if (ControlAccess::Windowed(*c) != windowed) continue;
      DrawControl(all, *c, target, ox + c->Pixels().left, oy + c->Pixels().top);
    }
  }
}

}  // namespace

void RenderWindow(const Form& form, gdi::Surface& out) {
  // Works on a copy; the form's own surface must not pick up the controls painted over it.
  out = form.SurfaceValue();
  PixelRect inner = form.InnerPixels();
  // If the surface and the inner area differ in size, the drawing goes at the top left of a
  // correctly sized one, with the back colour filling the rest.
  if (out.Width() != inner.width || out.Height() != inner.height) {
    Surface sized(inner.width, inner.height);
    gdi::FillRect(sized, 0, 0, inner.width, inner.height, form.BackColorValue());
    gdi::BitBlt(sized, 0, 0, out.Width(), out.Height(), out, 0, 0, gdi::SRCCOPY);
    out = std::move(sized);
  }
  // A null container selects the controls placed directly on the form.
  DrawChildren(form.Controls(), nullptr, out, 0, 0);
}

void PaintControl(const Control& control, gdi::Surface& target, int x, int y) {
  const PixelRect& r = control.Pixels();
  if (control.Kind() == ControlKind::Line || control.Kind() == ControlKind::Menu) {
    // Lines reuse DrawControl, which needs no control list for them; a menu draws nothing.
    std::vector<Control*> none;
    DrawControl(none, control, target, x, y);
    return;
  }
  if (r.width <= 0 || r.height <= 0) return;
  Surface s(r.width, r.height);
  // The background is copied in first, as in DrawControl, so transparent parts show whatever
  // target already holds there.
  gdi::BitBlt(s, 0, 0, r.width, r.height, target, x, y, gdi::SRCCOPY);
  PaintInto(control, s);
  gdi::BitBlt(target, x, y, r.width, r.height, s, 0, 0, gdi::SRCCOPY);
}

}  // namespace platform::ui
