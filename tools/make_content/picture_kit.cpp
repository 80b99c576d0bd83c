/*
 * Paints the parts that the window pictures have in common, so that they look alike. The Paint
 * functions draw into a canvas the caller owns, while the others create a canvas and return it.
 * Strips put their three states side by side, each w pixels wide, with colours from kStripColours.
 */
#include "tools/make_content/picture_kit.h"

#include "platform/codepage.h"
#include "tools/make_content/font_face.h"

std::string Caption(std::string_view gbk, bool simplified) {
  // The texts are written in simplified characters, so only the traditional form needs a
  // conversion.
  return simplified ? std::string(gbk) : platform::MapToTraditional(gbk);
}

void PaintPanel(Canvas& canvas, int x, int y, int w, int h, Rgb top, Rgb bottom) {
  canvas.VerticalGradient(x, y, w, h, top, bottom);
  canvas.Grain(x, y, w, h, 6, uint32_t(w * 31 + h));
  canvas.FrameRect(x, y, w, h, 2, palette::kGoldDark);
  canvas.FrameRect(x + 3, y + 3, w - 6, h - 6, 1, palette::kGold);
  canvas.FrameRect(x + 5, y + 5, w - 10, h - 10, 1, palette::kGoldDark);
  // Corner knots, then the corners themselves cut round and left transparent.
  for (const int cx : {x + 5, x + w - 6}) {
    for (const int cy : {y + 5, y + h - 6})
      canvas.Ellipse(cx + 0.5, cy + 0.5, 4, 4, palette::kGold);
  }
  // The cut takes six pixels per corner, in columns of 3, 2 and 1. It has to come last, because
  // the gradient, grain and frames all cover the corners.
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3 - i; ++j) {
      canvas.FillRect(x + i, y + j, 1, 1, kTransparent);
      canvas.FillRect(x + w - 1 - i, y + j, 1, 1, kTransparent);
      canvas.FillRect(x + i, y + h - 1 - j, 1, 1, kTransparent);
      canvas.FillRect(x + w - 1 - i, y + h - 1 - j, 1, 1, kTransparent);
    }
  }
}

Canvas PanelPicture(int w, int h) {
  Canvas c(w, h);
  PaintPanel(c, 0, 0, w, h, palette::kInkLight, palette::kInk);
  return c;
}

Canvas TitledBodyPicture(FontFace& face, int w, int h, const TitledBody& body,
                         std::string_view title) {
  Canvas c(w, h);
  PaintPanel(c, body.left, body.top, body.right - body.left, body.bottom - body.top,
             palette::kInkLight, palette::kInk);
  // The title is centred on the body, not on the whole picture, as the body may lie off centre.
  const int centre = (body.left + body.right) / 2;
  c.Text(face, 24, centre, body.titleBaseline, title, palette::kGold, Align::kCentre, true);
  c.FillRect(centre - 90, body.ruleTop, 180, 1, palette::kGoldDark);
  return c;
}

void PaintWell(Canvas& canvas, int x, int y, int w, int h) {
  canvas.VerticalGradient(x, y, w, h, Rgb{10, 12, 20}, Rgb{28, 32, 46});
  canvas.FillRect(x, y, w, 1, palette::kGoldDark);
  canvas.FillRect(x, y, 1, h, palette::kGoldDark);
  // Dark edges above and left with bright ones below and right make the box look sunken.
  canvas.FillRect(x, y + h - 1, w, 1, palette::kGold);
  canvas.FillRect(x + w - 1, y, 1, h, palette::kGold);
}

void PaintLightWell(Canvas& canvas, int x, int y, int w, int h) {
  canvas.VerticalGradient(x, y, w, h, palette::kParchment, palette::kParchmentDark);
  canvas.FrameRect(x, y, w, h, 1, palette::kGoldDark);
}

void PaintChevron(Canvas& canvas, int x, int y, int w, int h, Rgb ink, bool up) {
  // The tip and the base stay 4 pixels inside the box: at height 20, pointing up, they lie at y +
  // 4 and y + 16.
  const double tip = up ? y + 4 : y + h - 4, base = up ? y + h - 4 : y + 4;
  canvas.Line(x + 3, base, x + w / 2.0, tip, 1.5, ink);
  canvas.Line(x + w - 3, base, x + w / 2.0, tip, 1.5, ink);
}

Canvas ChevronStrip(int w, int h, bool up) {
  return SymbolStrip(w, h, [up](Canvas& c, int x, int y, int sw, int sh, Rgb ink) {
    PaintChevron(c, x, y, sw, sh, ink, up);
  });
}

Canvas ButtonStrip(FontFace& face, int w, int h, std::string_view caption) {
  Canvas strip(3 * w, h);
  // The text size follows the height: 34 gives 16 and a baseline at 24, 20 gives 13 and a baseline
  // at 15.
  const int size = h >= 26 ? 16 : h >= 20 ? 13 : 12;
  for (int state = 0; state < 3; ++state) {
    const StripColours& c = kStripColours[state];
    // The pressed caption moves one pixel right and down.
    const int x = state * w, press = state == 1 ? 1 : 0;
    strip.Bevel(x, 0, w, h, c.top, c.bottom);
    strip.FrameRect(x + 2, 2, w - 4, h - 4, 1, Mix(c.bottom, palette::kGold, 90));
    strip.Text(face, size, x + w / 2 + press, (h + size) / 2 - 1 + press, caption, c.ink,
               Align::kCentre, state != 2);
  }
  return strip;
}

void PaintLabel(Canvas& canvas, FontFace& face, int pixelSize, int x, int baseline,
                std::string_view gbk, Align align) {
  canvas.Text(face, pixelSize, x, baseline, gbk, palette::kGold, align, true);
}
