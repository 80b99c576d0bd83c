/*
 * Paints the pictures in memory and adds each to the given archive under its name, wrapped by
 * CountedEntry. Buttons that differ only in name, size and caption come from two tables, so a new
 * one needs just a row. Panels and scroll parts are drawn directly on a canvas, while the cross
 * and the arrows are handed to SymbolStrip as painters.
 */
#include "tools/make_content/account_pictures.h"

#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

Canvas Panel(int w, int h) {
  Canvas c(w, h);
  PaintPanel(c, 0, 0, w, h, kInkLight, kInk);
  return c;
}

// The system menu's body ends around the close button the window places at (432, 70) and
// around the two columns of buttons below the title.
constexpr int kSystemMenuWidth = 523, kSystemMenuHeight = 458;
constexpr TitledBody kSystemMenuBody{58, 58, 458, 400, 88, 95};

// The system menu's buttons: traditional name, simplified name and caption, by tag.
struct MenuButton {
  const char* traditional;
  const char* simplified;
  const char* caption;
};
// The position in the table is the tag, so the rows must not be sorted by name. In each row the
// number of the simplified name is that of the traditional one plus 29: 2 and 31, 11 and 40.
constexpr MenuButton kMenuButtons[10] = {
    {"sys002", "add031s", "上线时间"}, {"sys008", "add037s", "修改密码"},
    {"sys004", "add033s", "特技说明"}, {"sys010", "add039s", "音乐开关"},
    {"sys006", "add035s", "频道设定"}, {"sys007", "add036s", "音效开关"},
    {"sys003", "add032s", "清除对话"}, {"sys011", "add040s", "特殊设定"},
    {"sys005", "add034s", "对话开关"}, {"sys009", "add038s", "离开游戏"},
};

struct CaptionedButton {
  const char* name;
  int w, h;
  const char* caption;
};
// These have one name each, so the caption is drawn as it stands here, with no second picture for
// the other text setting.
constexpr CaptionedButton kButtons[] = {
    {"mcdfresh", 66, 28, "刷新点数"},  {"Mcd001", 128, 64, "ATM储值"},
    {"Mcd003", 128, 64, "MyCard储值"}, {"dianka", 48, 20, "点卡"},
    {"an_zhifubao", 65, 20, "支付宝"}, {"an_weixin", 48, 20, "微信"},
    {"shuaxin", 48, 20, "刷新"},
};

// The strokes keep 4 pixels from the edges: in a 16 x 16 box at (0, 0) they run from (4, 4) to
// (12, 12) and from (12, 4) to (4, 12). A box of 8 pixels or less leaves no room for them.
void Cross(Canvas& c, int x, int y, int w, int h, Rgb ink) {
  c.Line(x + 4, y + 4, x + w - 4, y + h - 4, 2, ink);
  c.Line(x + w - 4, y + 4, x + 4, y + h - 4, 2, ink);
}

// An arrow pointing up (up) or down.
void Arrow(Canvas& c, int x, int y, int w, int h, Rgb ink, bool up) {
  // Both strokes meet at cx, the middle of the box. In a 12 x 12 box at (0, 0) the upward arrow
  // runs from (2, 9) and (10, 9) to the tip at (6, 3); the downward one swaps top and bottom.
  const double cx = x + w / 2.0, top = y + 3, bottom = y + h - 3;
  if (up) {
    c.Line(x + 2, bottom, cx, top, 1.5, ink);
    c.Line(x + w - 2, bottom, cx, top, 1.5, ink);
  } else {
    c.Line(x + 2, top, cx, bottom, 1.5, ink);
    c.Line(x + w - 2, top, cx, bottom, 1.5, ink);
  }
}

}  // namespace

void AddAccountPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("sys001", CountedEntry(TitledBodyPicture(face, kSystemMenuWidth, kSystemMenuHeight,
                                                    kSystemMenuBody, "系统选单")));
  for (const MenuButton& b : kMenuButtons) {
    // The table holds only the simplified caption, so the traditional picture gets its text
    // through Caption, and the simplified one takes it unchanged.
    menu.Add(b.traditional, CountedEntry(ButtonStrip(face, 140, 30, Caption(b.caption, false))));
    menu.Add(b.simplified, CountedEntry(ButtonStrip(face, 140, 30, b.caption)));
  }
  menu.Add("ash004", CountedEntry(Panel(300, 400)));
  menu.Add("myteam06", CountedEntry(ButtonStrip(face, 89, 24, "")));
  menu.Add("lote06", CountedEntry(Panel(570, 449)));
  for (const CaptionedButton& b : kButtons) {
    menu.Add(b.name, CountedEntry(ButtonStrip(face, b.w, b.h, b.caption)));
  }
  // The painter is given the place, size and ink to use, so it must draw relative to x and y and
  // not from the canvas corner.
  menu.Add("cls002",
           CountedEntry(SymbolStrip(16, 16, [](Canvas& c, int x, int y, int w, int h, Rgb ink) {
             Cross(c, x, y, w, h, ink);
           })));
  menu.Add("scr007",
           CountedEntry(SymbolStrip(12, 12, [](Canvas& c, int x, int y, int w, int h, Rgb ink) {
             Arrow(c, x, y, w, h, ink, true);
           })));
  menu.Add("scr008",
           CountedEntry(SymbolStrip(12, 12, [](Canvas& c, int x, int y, int w, int h, Rgb ink) {
             Arrow(c, x, y, w, h, ink, false);
           })));
  Canvas track(10, 296);
  // The gradient covers the whole canvas, so the frame has to come after it.
  track.VerticalGradient(0, 0, 10, 296, kInk, kInkLight);
  track.FrameRect(0, 0, 10, 296, 1, kGoldDark);
  menu.Add("scr004", CountedEntry(track));
  // As wide as the track, 10 pixels, so that it fills the track from side to side.
  Canvas thumb(10, 10);
  thumb.Bevel(0, 0, 10, 10, kGold, kGoldDark);
  menu.Add("scr005", CountedEntry(thumb));
}
