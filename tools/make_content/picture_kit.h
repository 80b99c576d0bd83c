// The shared look of the generated window pictures: panels, input wells, button strips and
// translated captions.
#pragma once

#include <string>
#include <string_view>

#include "tools/make_content/canvas.h"

class FontFace;

namespace palette {
inline constexpr Rgb kInk{22, 28, 44};
inline constexpr Rgb kInkLight{46, 58, 86};
inline constexpr Rgb kGold{222, 186, 104};
inline constexpr Rgb kGoldDark{132, 96, 40};
inline constexpr Rgb kParchment{236, 222, 188};
inline constexpr Rgb kParchmentDark{204, 180, 134};
inline constexpr Rgb kCinnabar{176, 46, 36};
inline constexpr Rgb kJade{58, 128, 104};
inline constexpr Rgb kBrown{70, 46, 26};
inline constexpr Rgb kCream{250, 240, 214};
}  // namespace palette

// The caption in the text setting the picture is for: the "s" pictures show the texts as
// written (simplified), the others their traditional forms.
std::string Caption(std::string_view gbk, bool simplified);

// A window body with a gold double border and rounded, transparent corners.
void PaintPanel(Canvas& canvas, int x, int y, int w, int h, Rgb top, Rgb bottom);
// A picture that is such a window body in the ink colours.
Canvas PanelPicture(int w, int h);
// Where a window picture's body lies, and where its title's baseline and the rule under it are.
struct TitledBody {
  int left, top, right, bottom;
  int titleBaseline, ruleTop;
};
// A w x h window picture that shows only an ink body with the title centred on it in gold: the
// rest stays transparent, so that a close button the window places inside its rectangle can
// sit in the body's corner.
Canvas TitledBodyPicture(FontFace& face, int w, int h, const TitledBody& body,
                         std::string_view title);
// A sunken dark box where an editor shows its text.
void PaintWell(Canvas& canvas, int x, int y, int w, int h);
// The same sunk well in parchment, for the numbers the client writes in a dark colour.
void PaintLightWell(Canvas& canvas, int x, int y, int w, int h);
// A picture strip of three w x h frames (normal, pressed, disabled) with the caption centred.
Canvas ButtonStrip(FontFace& face, int w, int h, std::string_view caption);
// A strip of three frames showing a small symbol drawn by `paint` (x, y, size, colour). With a
// face height, each frame's face takes only its top rows and the rest stays transparent.
template <class PaintSymbol>
Canvas SymbolStrip(int w, int h, PaintSymbol paint, int faceHeight = 0);
// The chevron of a scroll arrow in the w x h box at (x, y), pointing up or down.
void PaintChevron(Canvas& canvas, int x, int y, int w, int h, Rgb ink, bool up);
// A strip of three w x h scroll-arrow frames (normal, pressed, disabled) pointing up or down.
Canvas ChevronStrip(int w, int h, bool up);
// A label in the calligraphic gold of the window pictures.
void PaintLabel(Canvas& canvas, FontFace& face, int pixelSize, int x, int baseline,
                std::string_view gbk, Align align = Align::kLeft);

// Frame colours of a strip: normal, pressed, disabled.
struct StripColours {
  Rgb top, bottom, ink;
};
inline constexpr StripColours kStripColours[3] = {
    {{150, 104, 52}, {92, 58, 26}, {252, 236, 196}},
    {{90, 56, 24}, {130, 90, 44}, {236, 214, 160}},
    {{118, 112, 104}, {84, 80, 76}, {170, 166, 160}},
};

template <class PaintSymbol>
Canvas SymbolStrip(int w, int h, PaintSymbol paint, int faceHeight) {
  Canvas strip(3 * w, h);
  const int face = faceHeight > 0 ? faceHeight : h;
  for (int state = 0; state < 3; ++state) {
    const StripColours& c = kStripColours[state];
    strip.Bevel(state * w, 0, w, face, c.top, c.bottom);
    paint(strip, state * w + (state == 1 ? 1 : 0), state == 1 ? 1 : 0, w, face, c.ink);
  }
  return strip;
}
