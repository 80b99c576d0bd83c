/*
 * Draws each window, button, note and portrait on a Canvas in code, wraps it with CountedEntry and
 * adds it to the menu archive under a fixed name. The two Add functions at the end drive
 * everything: they call the painters above them, and the archive is the only thing they change.
 * Where a picture carries a caption in both settings, AddBothSettings runs one painter twice, and
 * Caption picks the wording from the flag. Painters work back to front, so a later shape covers an
 * earlier one and the order of the drawing calls matters. Labels and wells sit at fixed pixel
 * positions.
 */
#include "tools/make_content/window_pictures.h"

#include <cstdio>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/backdrop_pictures.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// A picture in both text settings: "name" shows traditional captions, "name" + "s" simplified.
template <class Paint>
void AddBothSettings(MrgWriter& menu, const char* traditionalName, const char* simplifiedName,
                     Paint paint) {
  // The two names are passed separately because they don't always differ by a final "s": one
  // role-creation button is "add021" in one setting and "new001s" in the other.
  menu.Add(traditionalName, CountedEntry(paint(false)));
  menu.Add(simplifiedName, CountedEntry(paint(true)));
}

// Labels are right-aligned to end at x 258, 12 pixels before the wells at x 270. Each baseline
// lies 23 pixels below its well's top (112 against 89, 172 against 149), so move a label and its
// well together.
Canvas LoginWindow(FontFace& face, bool simplified) {
  Canvas c(591, 284);
  PaintPanel(c, 0, 0, 591, 284, kInkLight, kInk);
  c.Text(face, 26, 295, 52, Caption("登入江湖", simplified), kGold, Align::kCentre, true);
  c.Line(150, 64, 440, 64, 1, kGoldDark);
  PaintLabel(c, face, 18, 258, 112, Caption("账号", simplified), Align::kRight);
  PaintLabel(c, face, 18, 258, 172, Caption("密码", simplified), Align::kRight);
  PaintWell(c, 270, 89, 138, 32);
  PaintWell(c, 270, 149, 138, 32);
  // A sword across the left of the panel.
  c.Line(60, 220, 150, 80, 5, Rgb{200, 206, 214});
  // The thin bright line runs over the same points as the thick one to give the blade a shine;
  // drawn first, it would be covered.
  c.Line(60, 220, 150, 80, 1.5, Rgb{245, 248, 252});
  c.Line(64, 190, 92, 208, 5, kGold);
  c.Ellipse(54, 230, 7, 7, kGoldDark);
  return c;
}

// The first-login window: the four secrets typed twice, in wells beside their labels.
Canvas SecretsWindow(FontFace& face, bool simplified) {
  Canvas c(591, 588);
  PaintPanel(c, 0, 0, 591, 588, kInkLight, kInk);
  c.Text(face, 26, 295, 56, Caption("设定密码与暗码", simplified), kGold, Align::kCentre, true);
  static const char* const kLabels[4] = {"新密码", "确认新密码", "暗码", "确认暗码"};
  // Rows are 60 pixels apart: the last one, i = 3, has its label baseline at 295 and its well from
  // y 272 to 304, which leaves room for the hint at 380.
  for (int i = 0; i < 4; ++i) {
    PaintLabel(c, face, 18, 244, 115 + 60 * i, Caption(kLabels[i], simplified), Align::kRight);
    PaintWell(c, 256, 92 + 60 * i, 154, 32);
  }
  c.Text(face, 15, 295, 380, Caption("密码与暗码均为6至10个英文字母或数字", simplified), kParchment,
         Align::kCentre);
  return c;
}

// A 400 x 110 note the first-login window shows for two seconds.
Canvas ErrorNote(FontFace& face, const char* text, bool simplified) {
  Canvas c(400, 110);
  PaintPanel(c, 0, 0, 400, 110, Rgb{96, 30, 26}, Rgb{48, 16, 14});
  c.Text(face, 20, 200, 62, Caption(text, simplified), kCream, Align::kCentre, true);
  return c;
}

// The kit's small boxes: the client writes their prompts and list lines in near-black and blue,
// so their body is parchment.
Canvas Dialog(int w, int h) {
  Canvas c(w, h);
  PaintPanel(c, 0, 0, w, h, kParchment, kParchmentDark);
  return c;
}

Canvas Caret() {
  Canvas c(2, 24);
  c.FillRect(0, 0, 2, 24, Rgb{255, 252, 0});
  return c;
}

// Arrow and sign symbols of the small buttons.
void Arrow(Canvas& c, int x, int y, int w, int h, Rgb ink, int direction) {
  // Direction 0 points left, 1 right and 2 down; the arrow is two strokes meeting at the tip. For
  // a 20 x 18 cell at the origin the centre is (10, 9) and s is 4.5, so the left arrow runs from
  // (12.25, 4.5) and (12.25, 13.5) to its tip at (7.75, 9). dy only selects the branch; its size
  // is not used.
  const double cx = x + w / 2.0, cy = y + h / 2.0, s = h / 4.0;
  const double dx = direction == 0 ? -s : direction == 1 ? s : 0;
  const double dy = direction == 2 ? s : 0;
  if (dy != 0) {
    c.Line(cx - s, cy - s / 2, cx, cy + s / 2, 2, ink);
    c.Line(cx + s, cy - s / 2, cx, cy + s / 2, 2, ink);
  } else {
    c.Line(cx - dx / 2, cy - s, cx + dx / 2, cy, 2, ink);
    c.Line(cx - dx / 2, cy + s, cx + dx / 2, cy, 2, ink);
  }
}

Canvas RoleWindow(FontFace& face, bool simplified) {
  Canvas c(707, 579);
  PaintPanel(c, 0, 0, 707, 579, Rgb{58, 44, 34}, Rgb{30, 24, 22});
  c.Text(face, 28, 353, 48, Caption("创建角色", simplified), kGold, Align::kCentre, true);
  c.Line(120, 62, 586, 62, 1, kGoldDark);
  // Takes the text in one form and passes it through Caption, so labels written with this helper
  // follow the text setting.
  auto label = [&](int x, int baseline, const char* text) {
    PaintLabel(c, face, 15, x, baseline, Caption(text, simplified));
  };
  label(120, 100, "姓名");
  label(120, 134, "外号");
  PaintWell(c, 173, 83, 158, 24);
  PaintWell(c, 173, 117, 158, 24);
  label(110, 172, "生日");
  // The client writes the numbers dark: their wells are light.
  PaintLightWell(c, 155, 155, 34, 22);
  label(212, 172, "月");
  PaintLightWell(c, 274, 155, 34, 22);
  label(331, 172, "日");
  static const char* const kAttributes[7] = {"力量", "身法", "体魄", "内功",
                                             "悟性", "定力", "福缘"};
  // Attribute rows are 34 pixels apart, each well starting 18 pixels above its label's baseline.
  // The last well starts at y 391, and the remaining-points row below continues the same grid at
  // 425.
  for (int i = 0; i < 7; ++i) {
    label(120, 205 + 34 * i, kAttributes[i]);
    PaintLightWell(c, 182, 187 + 34 * i, 44, 22);
  }
  label(110, 443, "剩余点数");
  PaintLightWell(c, 190, 425, 44, 22);
  // The portrait and the figure stand in framed alcoves.
  c.FillRect(311, 192, 126, 146, Rgb{18, 16, 20});
  // The frame starts 2 pixels outside the fill, so its 2-pixel border surrounds the alcove without
  // covering it. The 126 x 146 inside leaves 5 pixels on each side of a centred 116 x 136
  // FacePortrait.
  c.FrameRect(309, 190, 130, 150, 2, kGoldDark);
  c.VerticalGradient(476, 150, 120, 216, Rgb{40, 52, 70}, Rgb{16, 18, 26});
  c.FrameRect(474, 148, 124, 220, 2, kGoldDark);
  c.Ellipse(536, 302, 34, 8, Rgb{8, 8, 10}, 150);
  label(352, 184, "相貌");
  label(520, 142, "体型");
  // Between the two buttons it names; the attributes' buttons cover the space left of them.
  label(359, 404, "性别");
  c.Text(face, 13, 353, 540, Caption("分配全部属性点后按「创建」", simplified), kParchment,
         Align::kCentre);
  return c;
}

Canvas Picker(int w, int h) {
  Canvas c(w, h);
  c.VerticalGradient(0, 0, w, h, kParchment, kParchmentDark);
  c.FrameRect(0, 0, w, h, 2, kBrown);
  return c;
}

}  // namespace

Canvas FacePortrait(bool female, int number) {
  Canvas c(116, 136);
  // Women share one background, mixed at 200; men's shifts with the number, from 70 for number 1
  // to 160 for number 4.
  const Rgb back = Mix(Rgb{60, 80, 110}, Rgb{110, 60, 70}, female ? 200 : 40 + number * 30);
  c.VerticalGradient(0, 0, 116, 136, back, Mix(back, kInk, 160));
  static const Rgb kHair[5] = {
      {24, 20, 20}, {52, 32, 20}, {34, 30, 40}, {70, 50, 30}, {16, 16, 24}};
  // Numbers count from 1: number 1 takes the first colour and 5 the last, and 6 would start again.
  // Zero would give the index -1, outside the table.
  const Rgb hair = kHair[(number - 1) % 5];
  const Rgb skin = Mix(Rgb{236, 196, 160}, Rgb{206, 160, 120}, number * 40);
  // The centre lies below the 136-pixel picture, so only the top of the ellipse shows, from y 110
  // down.
  c.Ellipse(58, 150, 52, 40, female ? Rgb{150, 60, 80} : Rgb{60, 70, 110});  // shoulders
  c.FillRect(50, 96, 16, 20, skin);
  // Long hair goes in before the face and is wider and taller than it, so it stays visible all
  // round; painted after, it would hide the face.
  if (female) c.Ellipse(58, 70, 42, 52, hair);
  c.Ellipse(58, 66, 30 - number % 2 * 2, 38, skin);
  c.Ellipse(58, 38 - number % 3 * 2, 33, 18, hair);
  if (!female && number % 2 == 0) c.Ellipse(58, 18, 10, 10, hair);  // top knot
  // The bun's place follows number % 3: x 58 for numbers 1 and 4, 72 for 2 and 5, and 44 for 3.
  if (female) c.Ellipse(58 + (number % 3 - 1) * 14, 22, 12, 10, hair);
  // Each pass draws one brow and one eye, mirrored about the face's middle at x 58.
  for (const int side : {-1, 1}) {
    c.Line(58 + side * 18, 58 - number % 2, 58 + side * 7, 56, female ? 1.5 : 2.5, hair);
    c.Ellipse(58 + side * 12, 66, 3.2, 2.2, Rgb{30, 24, 24});
  }
  c.Line(54, 88, 62, 88, 2, female ? Rgb{190, 70, 80} : Rgb{150, 90, 80});
  if (!female && number >= 3) {
    c.Line(48, 92, 58, 96, 2, hair);
    c.Line(68, 92, 58, 96, 2, hair);
  }
  // The frame comes last so that the shoulders and hair can't paint over it.
  c.FrameRect(0, 0, 116, 136, 2, kGold);
  return c;
}

void AddLoginPictures(MrgWriter& menu, FontFace& face) {
  AddBothSettings(menu, "log010", "log010s",
                  [&](bool simplified) { return LoginWindow(face, simplified); });
  struct ButtonSpec {
    const char* name;
    const char* caption;
  };
  // Only the first element names ButtonSpec; that is enough for the compiler to deduce the list's
  // type, and the plain braces after it convert to it.
  for (const ButtonSpec& b :
       {ButtonSpec{"log011", "确定"}, {"log012", "重填"}, {"log013", "离开"}}) {
    // The joined name is a temporary that lives until this call ends, so its pointer must not be
    // kept beyond it.
    AddBothSettings(menu, b.name, (std::string(b.name) + "s").c_str(), [&](bool simplified) {
      return ButtonStrip(face, 48, 20, Caption(b.caption, simplified));
    });
  }
  // These two are added once, with the caption as written, and so look the same in both text
  // settings.
  menu.Add("yes001", CountedEntry(ButtonStrip(face, 48, 20, "确定")));
  menu.Add("yes002", CountedEntry(ButtonStrip(face, 48, 20, "取消")));
  Canvas well(160, 32);
  PaintWell(well, 0, 0, 160, 32);
  menu.Add("yes003", CountedEntry(well));
  menu.Add("add001", CountedEntry(Dialog(194, 195)));
  menu.Add("add002", CountedEntry(Dialog(150, 240)));
  menu.Add("add004", CountedEntry(Dialog(196, 144)));
  menu.Add("add009", CountedEntry(Dialog(194, 133)));
  for (const char* caret : {"crt001", "crt003", "crt007"}) menu.Add(caret, CountedEntry(Caret()));

  AddBothSettings(menu, "xchgps", "xchgpss",
                  [&](bool simplified) { return SecretsWindow(face, simplified); });
  struct NoteSpec {
    const char* name;
    const char* text;
  };
  for (const NoteSpec& note : {NoteSpec{"pserr", "两次输入的新密码不同"},
                               {"dpserr", "两次输入的暗码不同"},
                               {"psscope", "密码须为6至10个字母或数字"},
                               {"dpsscope", "暗码须为6至10个字母或数字"}}) {
    AddBothSettings(menu, note.name, (std::string(note.name) + "s").c_str(),
                    [&](bool simplified) { return ErrorNote(face, note.text, simplified); });
  }
  Canvas nameWell(152, 32);
  PaintWell(nameWell, 0, 0, 152, 32);
  menu.Add("cwugon26", CountedEntry(nameWell));
  menu.Add("m9_001", CountedEntry(ButtonStrip(face, 48, 20, "清除")));
  menu.Add("m9_002", CountedEntry(ButtonStrip(face, 48, 20, "确定")));
}

void AddRoleCreationPictures(MrgWriter& menu, FontFace& face) {
  AddBothSettings(menu, "frm016", "frm016s",
                  [&](bool simplified) { return RoleWindow(face, simplified); });
  AddBothSettings(menu, "map006", "map006s",
                  [&](bool simplified) { return BirthplaceMap(face, simplified); });
  for (const Town& town : kTowns)
    menu.Add(town.highlight, CountedEntry(TownHighlight(face, town, true)));

  // Both names are spelled out because they come from different series, so the simplified one
  // can't be formed by adding a suffix.
  struct ButtonSpec {
    const char* traditionalName;
    const char* simplifiedName;
    int w, h;
    const char* caption;
  };
  for (const ButtonSpec& b : {ButtonSpec{"add021", "new001s", 40, 40, "男"},
                              {"add022", "new002s", 40, 40, "女"},
                              {"add023", "new003s", 52, 28, "重掷"},
                              {"add024", "new004s", 80, 28, "创建"}}) {
    AddBothSettings(menu, b.traditionalName, b.simplifiedName, [&](bool simplified) {
      return ButtonStrip(face, b.w, b.h, Caption(b.caption, simplified));
    });
  }
  // Builds a plus or a minus from the same horizontal stroke. In a 15 x 15 cell it runs from 3.5
  // to 11.5 at mid-height, and the plus adds an equally long vertical one. Coordinates are offset
  // by x and y because SymbolStrip hands the painter the cell to draw in.
  auto sign = [](bool plus) {
    return SymbolStrip(15, 15, [plus](Canvas& c, int x, int y, int w, int h, Rgb ink) {
      c.Line(x + 3.5, y + h / 2.0, x + w - 3.5, y + h / 2.0, 2, ink);
      if (plus) c.Line(x + w / 2.0, y + 3.5, x + w / 2.0, y + h - 3.5, 2, ink);
    });
  };
  menu.Add("new005", CountedEntry(sign(true)));
  menu.Add("new006", CountedEntry(sign(false)));
  auto arrow = [](int w, int h, int direction) {
    return SymbolStrip(w, h, [direction](Canvas& c, int x, int y, int cw, int ch, Rgb ink) {
      Arrow(c, x, y, cw, ch, ink, direction);
    });
  };
  menu.Add("new007", CountedEntry(arrow(20, 18, 0)));
  menu.Add("new008", CountedEntry(arrow(20, 18, 1)));
  menu.Add("new010", CountedEntry(arrow(18, 20, 2)));
  menu.Add("new009",
           CountedEntry(SymbolStrip(24, 20, [](Canvas& c, int x, int y, int w, int h, Rgb ink) {
             // Three upright strokes 4 pixels apart, the middle one at the cell's centre: at x 8,
             // 12 and 16 in the 24-pixel cell.
             for (int k = -1; k <= 1; ++k)
               c.Line(x + w / 2.0 + 4 * k, y + 5, x + w / 2.0 + 4 * k, y + h - 5, 1.2, ink);
           })));
  menu.Add("new011", CountedEntry(Picker(40, 220)));
  menu.Add("new012", CountedEntry(Picker(130, 150)));
  // The format writes two literal zeros before the number, so the names keep three digits only
  // while n stays below 10.
  char name[16];
  for (int n = 1; n <= 4; ++n) {
    std::snprintf(name, sizeof name, "hbd00%d", n);
    menu.Add(name, CountedEntry(FacePortrait(false, n)));
  }
  for (int n = 1; n <= 5; ++n) {
    std::snprintf(name, sizeof name, "hgd00%d", n);
    menu.Add(name, CountedEntry(FacePortrait(true, n)));
  }
}
