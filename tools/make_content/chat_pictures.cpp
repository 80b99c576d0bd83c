#include "tools/make_content/chat_pictures.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// A flat part of the bar: a dark gradient with a gold rim.
Canvas Plate(int w, int h) {
  Canvas c(w, h);
  c.VerticalGradient(0, 0, w, h, kInkLight, kInk);
  c.Grain(0, 0, w, h, 5, uint32_t(w * 17 + h));
  c.FrameRect(0, 0, w, h, 1, kGoldDark);
  return c;
}

Canvas ChatPanel(int w, int h) {
  Canvas c(w, h);
  PaintPanel(c, 0, 0, w, h, kInkLight, kInk);
  return c;
}

// The message window's background in its second display mode: under the notice strip a band
// with the log's name, below it the log's rows on faint rules. The window's buttons and
// scroll track stand in the left margin, its notice line and rows start 20 pixels in.
Canvas NoteLogPanel(FontFace& face) {
  constexpr int kWidth = 280, kHeight = 368, kLeft = 16, kRight = 272;
  constexpr int kBandTop = 7, kRowsTop = 30, kRowHeight = 16;
  Canvas c = ChatPanel(kWidth, kHeight);
  c.FillRect(kLeft, kBandTop, kRight - kLeft, kRowsTop - kBandTop, Rgb{14, 18, 30});
  c.FillRect(kLeft, kRowsTop - 1, kRight - kLeft, 1, kGoldDark);
  c.Text(face, 13, kRight - 4, kRowsTop - 8, "荧幕对话", Mix(kGoldDark, kInk, 60), Align::kRight);
  for (int y = kRowsTop + 2 + kRowHeight; y < kHeight - 12; y += kRowHeight) {
    c.FillRect(kLeft + 2, y, kRight - kLeft - 4, 1, kInkLight, 110);
  }
  return c;
}

// A gauge strip: a bright body over a darker base, lighter at the top.
Canvas GaugeStrip(int w, int h, Rgb colour) {
  Canvas c(w, h);
  c.VerticalGradient(0, 0, w, h, Mix(colour, Rgb{255, 255, 255}, 90), Mix(colour, kInk, 110));
  return c;
}

// A gauge frame: a well the strip lies in.
Canvas GaugeFrame(int w, int h) {
  Canvas c(w, h);
  PaintWell(c, 0, 0, w, h);
  return c;
}

// A small round status icon with a symbol letter of its own colour.
Canvas Icon(Rgb colour) {
  Canvas c(18, 18);
  c.Ellipse(9, 9, 8.5, 8.5, kGoldDark);
  c.Ellipse(9, 9, 7, 7, colour);
  c.Ellipse(7, 6, 2.5, 2, Mix(colour, Rgb{255, 255, 255}, 160));
  return c;
}

// A strip of three frames with an arrow pointing in one of four directions (0 up, 1 down,
// 2 left, 3 right).
Canvas ArrowStrip(int w, int h, int direction) {
  return SymbolStrip(w, h, [direction](Canvas& c, int x, int y, int fw, int fh, Rgb ink) {
    const double cx = x + fw / 2.0, cy = y + fh / 2.0, r = std::min(fw, fh) / 2.0 - 2;
    const double dx[4] = {0, 0, -1, 1}, dy[4] = {-1, 1, 0, 0};
    const double tipX = cx + dx[direction] * r, tipY = cy + dy[direction] * r;
    const double baseX = cx - dx[direction] * r, baseY = cy - dy[direction] * r;
    const double sideX = dy[direction] * r, sideY = dx[direction] * r;
    c.Line(baseX + sideX, baseY + sideY, tipX, tipY, 1.5, ink);
    c.Line(baseX - sideX, baseY - sideY, tipX, tipY, 1.5, ink);
  });
}

Canvas DotStrip(int w, int h, int faceHeight = 0) {
  return SymbolStrip(
      w, h,
      [](Canvas& c, int x, int y, int fw, int fh, Rgb ink) {
        c.Ellipse(x + fw / 2.0, y + fh / 2.0, fw / 4.0, fh / 4.0, ink);
      },
      faceHeight);
}

// The log-size button over the second message log ends 4 rows into the input-method name the bar
// writes under it; its lower rows stay clear so that the name reads.
constexpr int kOverNameFace = 15;

struct Named {
  const char* name;
  Canvas canvas;
};

void AddAll(MrgWriter& menu, const std::vector<Named>& pictures) {
  for (const Named& p : pictures) menu.Add(p.name, CountedEntry(p.canvas));
}

}  // namespace

void AddChatPictures(MrgWriter& menu, FontFace& face) {
  constexpr Rgb kJing{64, 176, 72}, kQi{196, 48, 40}, kShen{210, 176, 56}, kNeili{48, 84, 196};
  AddAll(menu, {
                   // The bar's left panel, its top and the gauges.
                   {"yu009", Plate(160, 108)},
                   {"yu010", Plate(160, 66)},
                   {"yu022", GaugeFrame(146, 21)},
                   {"yu023", GaugeFrame(37, 24)},
                   {"yu016", GaugeStrip(136, 15, kJing)},
                   {"yu017", GaugeStrip(136, 15, kQi)},
                   {"yu014", GaugeStrip(136, 15, kShen)},
                   {"yu015", GaugeStrip(136, 15, kNeili)},
                   {"yu020", GaugeStrip(31, 18, kJing)},
                   {"yu021", GaugeStrip(31, 18, kQi)},
                   {"yu018", GaugeStrip(31, 18, kShen)},
                   {"yu019", GaugeStrip(31, 18, kNeili)},
                   // The shortcut rows, the chat line and the clock.
                   {"yu002", Plate(380, 31)},
                   {"yu003", Plate(380, 86)},
                   {"yu001", Plate(380, 22)},
                   {"yu008", Plate(252, 66)},
                   // The bar's buttons.
                   {"yu011", DotStrip(19, 19)},
                   {"yu004", ArrowStrip(21, 31, 1)},
                   {"yu007", DotStrip(19, 19, kOverNameFace)},
                   {"yu006", DotStrip(18, 19)},
                   {"yu026", ArrowStrip(18, 18, 0)},
                   {"yu024", ArrowStrip(17, 18, 0)},
                   {"yu025", ArrowStrip(17, 18, 1)},
                   {"yu027", ArrowStrip(13, 11, 2)},
                   {"yu028", ArrowStrip(13, 11, 3)},
                   {"pagenum", Plate(26, 20)},
                   // The message window's background, its mode and clear buttons, the
                   // channel pop-up.
                   {"add015", NoteLogPanel(face)},
                   {"scr009", DotStrip(12, 12)},
                   {"add016", ChatPanel(90, 190)},
                   // The whisper-partner form and the recent-talker pop-up.
                   {"ivt002", ChatPanel(205, 142)},
                   {"ivt003", ButtonStrip(face, 48, 20, Caption("确定", false))},
                   {"ivt003s", ButtonStrip(face, 48, 20, "确定")},
                   {"ivt004", ButtonStrip(face, 48, 20, Caption("取消", false))},
                   {"ivt004s", ButtonStrip(face, 48, 20, "取消")},
                   {"ivt005", ArrowStrip(17, 20, 1)},
                   {"ivt006", ChatPanel(106, 200)},
               });
  // The seven status icons, then the 气 strips of the states and their kin.
  constexpr Rgb kIconColours[7] = {{222, 150, 60},  {70, 150, 220}, {232, 200, 64}, {170, 90, 200},
                                   {220, 220, 220}, {90, 190, 120}, {200, 70, 60}};
  for (int i = 0; i < 7; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "yu%03d", 41 + i);
    menu.Add(name, CountedEntry(Icon(kIconColours[i])));
  }
  for (int number = 48; number <= 57; ++number) {
    char name[8];
    std::snprintf(name, sizeof name, "yu%03d", number);
    const Rgb colour = number == 48 ? Rgb{120, 20, 20} : number == 55 ? Rgb{120, 180, 230} : kQi;
    menu.Add(name, CountedEntry(GaugeStrip(136, 15, colour)));
  }
}
