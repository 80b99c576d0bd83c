#include "tools/make_content/battle_status_pictures.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"
#include "tools/make_content/window_pictures.h"

namespace {

using namespace palette;

// One button face of a sheet: its left edge and caption; a traditional column shows the
// caption's traditional forms.
struct ButtonCell {
  int x;
  const char* caption;
  bool traditional;
};

// A sheet of button cells: every cell once in the normal row and once in the pointer row.
struct ButtonSheet {
  const char* name;
  int cellW, cellH, normalY, pointerY;
  std::span<const ButtonCell> cells;
};

// Commands 1-14 share one column in both text settings, but for 6 and 8.
constexpr ButtonCell kTable2[] = {
    {0, "移动", false},   {48, "攻击", false},  {96, "特攻", false},  {144, "暗器", false},
    {192, "毒术", false}, {240, "医疗", true},  {288, "防御", false}, {336, "闪躲", true},
    {384, "养精", false}, {432, "逃跑", false}, {480, "自动", false}, {528, "装备", false},
    {576, "武功", false}, {624, "系统", false}, {672, "闪躲", false}, {720, "医疗", false}};
constexpr ButtonCell kTable4[] = {
    {0, "属性", true}, {48, "属性", false}, {96, "阵法", true}, {144, "阵法", false}};
constexpr ButtonCell kTable7[] = {{0, "内功", true},    {48, "内功", false}, {96, "轻功", true},
                                  {144, "轻功", false}, {192, "封穴", true}, {240, "封穴", false}};
constexpr ButtonCell kTable8[] = {{0, "驯服", true}, {48, "驯服", false}};
constexpr ButtonCell kTable9[] = {{0, "佣兵", true}, {48, "佣兵", false}};
constexpr ButtonCell kTable10[] = {{0, "绝学", true}, {48, "绝学", false}};
constexpr ButtonCell kTable30s[] = {
    {0, "跌", false}, {44, "留", false}, {88, "召", false}, {132, "酬", false}};

constexpr ButtonSheet kSheets[] = {
    {"Table2", 50, 48, 48, 96, kTable2},    {"Table4", 50, 48, 48, 97, kTable4},
    {"Table7", 50, 48, 48, 97, kTable7},    {"Table8", 50, 48, 48, 97, kTable8},
    {"Table9", 50, 48, 48, 97, kTable9},    {"Table10", 50, 48, 48, 97, kTable10},
    {"Table30s", 44, 48, 48, 96, kTable30s}};

// The peace button: a row per attack mode, the normal look left, the pointer look right.
constexpr int kPeaceW = 82, kPeaceH = 33;
constexpr const char* kPeaceModes[] = {"和平", "服务", "全体"};

// A round-cornered button face inside the cell, clear of the neighbour it overlaps; the
// pointer look is lit.
void PaintButton(Canvas& c, FontFace& face, int x, int y, int w, int h, const std::string& caption,
                 bool pointer) {
  const Rgb top = pointer ? Rgb{236, 196, 96} : Rgb{72, 140, 112};
  const Rgb bottom = pointer ? Rgb{150, 98, 34} : Rgb{24, 66, 54};
  c.Bevel(x, y, w, h, top, bottom);
  c.FrameRect(x, y, w, h, 1, pointer ? kCream : kGoldDark);
  const int size = caption.size() > 2 ? 13 : 16;
  c.Text(face, size, x + w / 2, y + h / 2 + size / 2 - 1, caption, pointer ? kInk : kCream,
         Align::kCentre, !pointer);
}

Canvas ButtonSheetPicture(FontFace& face, const ButtonSheet& sheet) {
  int width = 0;
  for (const ButtonCell& cell : sheet.cells) width = std::max(width, cell.x + sheet.cellW);
  Canvas c(width, sheet.pointerY + sheet.cellH);
  for (const ButtonCell& cell : sheet.cells) {
    const std::string caption = Caption(cell.caption, !cell.traditional);
    for (const int y : {sheet.normalY, sheet.pointerY})
      PaintButton(c, face, cell.x + 2, y + 2, sheet.cellW - 6, sheet.cellH - 4, caption,
                  y == sheet.pointerY);
  }
  return c;
}

Canvas PeacePicture(FontFace& face) {
  Canvas c(2 * kPeaceW, 3 * kPeaceH);
  for (int mode = 0; mode < 3; ++mode)
    for (const int look : {0, 1})
      PaintButton(c, face, look * kPeaceW + 2, mode * kPeaceH + 2, kPeaceW - 4, kPeaceH - 4,
                  kPeaceModes[mode], look == 1);
  return c;
}

// The kill panel's tab at command 28's place; the board under it is the light window's list
// well "cwugon29", a picture the two share.
Canvas KillTab(FontFace& face) {
  Canvas c(56, 20);
  c.Bevel(0, 0, 56, 20, Rgb{200, 70, 52}, kCinnabar);
  c.Text(face, 14, 28, 15, "人斩", kCream, Align::kCentre, true);
  return c;
}

}  // namespace

void AddBattleStatusPictures(MrgWriter& menu, FontFace& face) {
  for (const ButtonSheet& sheet : kSheets)
    menu.Add(sheet.name, CountedEntry(ButtonSheetPicture(face, sheet)));
  menu.Add("m9_004", CountedEntry(PeacePicture(face)));
  menu.Add("KBut28", CountedEntry(KillTab(face)));
  // The item menu box (its first 178 x 227 pixels are drawn) and the talk window along the
  // bottom of the screen.
  menu.Add("TalkWin2", CountedEntry(PanelPicture(178, 227)));
  menu.Add("TalkWin1", CountedEntry(PanelPicture(800, 140)));
  // The talk window's faces: the own role's, group 3 of the preset faces of both sexes (numbers
  // 1-5 named each, 6-16 sharing one), and the portraits "f" + n of the generated NPCs.
  char name[16];
  for (const bool female : {false, true}) {
    const char* prefix = female ? "hgd30" : "hbd30";
    for (int n = 1; n <= 5; ++n) {
      std::snprintf(name, sizeof name, "%s%d", prefix, n);
      menu.Add(name, CountedEntry(FacePortrait(female, n + 5)));
    }
    menu.Add(prefix, CountedEntry(FacePortrait(female, 11)));
  }
  for (int n = 1; n <= 4; ++n) {
    std::snprintf(name, sizeof name, "f%d", n);
    menu.Add(name, CountedEntry(FacePortrait(n == 3, n + 11)));
  }
}
