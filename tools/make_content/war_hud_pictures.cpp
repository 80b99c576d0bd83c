/*
 * Paints a set of HUD pictures in code and writes them as one archive. WriteWarHudPictures takes
 * the entry names from WarHudPictureNames and finds each by an offset constant, so the painters
 * know nothing of names and a picture's place in that list decides what it is called. Pictures
 * that belong together share sizes: the bars fit the wells of the background, the minimap fits its
 * frame and the room highlight fits a room of the jungle map.
 */
#include "tools/make_content/war_hud_pictures.h"

#include <string>
#include <vector>

#include "battle/war/war_hud_picture_names.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

constexpr int kHudIcon = 36, kHudBarW = 185, kHudBarH = 17, kHudMark = 12, kHudMarks = 7;

// The bar across the bottom: the portrait well, the attribute panel, the item and skill wells.
Canvas WarHudBackground() {
  Canvas c(800, 156);
  c.VerticalGradient(0, 0, 800, 156, Rgb{58, 44, 30}, Rgb{30, 22, 14});
  c.FrameRect(0, 0, 800, 156, 2, kGold);
  // Add 444 to a well's y for its screen y (68 + 444 = 512). Each well is 4 pixels wider and
  // higher than the 185 x 17 bar, a margin of 2 all round.
  for (const int y : {68, 96, 122}) PaintWell(c, 16, y, 189, 21);  // bars at 512, 540, 566
  PaintWell(c, 248, 38, 235, 116);                                   // attributes
  // The wells are 38 wide at a step of 36, so neighbours in a row share a 2-pixel edge; the skill
  // wells below do the same with 40 at a step of 38.
  for (int i = 0; i < 6; ++i) PaintWell(c, 516 + 36 * (i % 3), 41 + 46 * (i / 3), 38, 38);
  for (int i = 0; i < 8; ++i) PaintWell(c, 641 + 38 * (i % 4), 37 + 48 * (i / 4), 40, 40);
  return c;
}

// A skill or effect icon: a disc in a colour of its family and number, its number in dots.
Canvas WarSkillIcon(int family, int number, int size) {
  Canvas c(size, size, Rgb{24, 20, 16});
  // Each channel must stay within a byte: family 4 gives red 250 and blue 80, and green is at most
  // 60 + 159 = 219. A sixth family would wrap red from 290 to 34.
  const Rgb colour{uint8_t(90 + 40 * family), uint8_t(60 + (number * 37) % 160),
                   uint8_t(200 - 30 * family)};
  c.Ellipse(size / 2.0, size / 2.0, size / 2.0 - 2, size / 2.0 - 2, colour);
  c.FrameRect(0, 0, size, size, 1, kGold);
  // At most two rows of five, counted up from the bottom. Only the number's last digit is shown,
  // so 10 has no dots and 12 has two.
  for (int dot = 0; dot < number % 10; ++dot)
    c.FillRect(3 + (dot % 5) * (size / 6), size - 6 - (dot / 5) * 4, 2, 2, kCream);
  return c;
}

Canvas WarButton(FontFace& face, const char* caption, Rgb top) {
  Canvas c(kHudIcon, kHudIcon);
  c.Bevel(0, 0, kHudIcon, kHudIcon, top, Mix(top, Rgb{10, 10, 10}, 128));
  c.Text(face, 16, kHudIcon / 2, 24, caption, kCream, Align::kCentre, true);
  return c;
}

Canvas WarBar(Rgb colour) {
  Canvas c(kHudBarW, kHudBarH);
  c.VerticalGradient(0, 0, kHudBarW, kHudBarH, Mix(colour, Rgb{255, 255, 255}, 90), colour);
  return c;
}

// Seven marks side by side, each 12 x 12 in its own colour.
Canvas WarMarkStrip() {
  Canvas c(kHudMark * kHudMarks, kHudMark);
  // Green climbs to 60 + 28 x 6 = 228 at the last mark; an eighth would reach 256 and wrap to 0.
  for (int m = 0; m < kHudMarks; ++m)
    c.Ellipse(kHudMark * m + 6.0, 6.0, 5, 5,
              Rgb{uint8_t(250 - 25 * m), uint8_t(60 + 28 * m), uint8_t(40 + 30 * (m % 3))});
  return c;
}

Canvas WarMinimap() {
  Canvas c(60, 150, Rgb{40, 90, 50});
  // Drawn before the bases so that they cover its ends.
  c.Line(2, 148, 58, 2, 4, Rgb{150, 120, 70});  // the lane between the two bases
  c.FillRect(2, 132, 14, 14, Rgb{60, 90, 200});
  c.FillRect(44, 4, 14, 14, Rgb{200, 60, 50});
  return c;
}

Canvas WarMinimapFrame() {
  Canvas c(82, 172);
  // The 11-pixel border leaves 60 x 150 open, the minimap's exact size. The thin gold line goes on
  // afterwards, since the wide frame would cover it.
  c.FrameRect(0, 0, 82, 172, 11, Rgb{96, 70, 40});
  c.FrameRect(0, 0, 82, 172, 1, kGold);
  return c;
}

// The jungle's rooms lie in three rows at the top right; each room's own picture is a highlight.
Canvas WarJungleMap() {
  Canvas c(193, 130, Rgb{20, 40, 26});
  c.FrameRect(0, 0, 193, 130, 1, kGold);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 4; ++column)
      c.FrameRect(23 + 39 * column, 9 + 38 * row, 37, 37, 1, kGoldDark);
  return c;
}

Canvas WarRoom() {
  Canvas c(37, 37);
  c.FrameRect(0, 0, 37, 37, 3, Rgb{250, 220, 90});
  return c;
}

Canvas WarReadyFrame() {
  Canvas c(kHudIcon, kHudIcon + 2);
  c.FrameRect(0, 0, kHudIcon, kHudIcon + 2, 2, Rgb{250, 230, 120});
  return c;
}

// The cool-down shade: dark enough to read as covering, not black (black is transparent).
Canvas WarShade() {
  return Canvas(kHudIcon, kHudIcon, Rgb{24, 24, 30});
}

struct WarFamilyIcons {
  int offset, count, family, size;
};

}  // namespace

void WriteWarHudPictures(const OutputFolder& data, FontFace& face) {
  const std::vector<std::string> names = WarHudPictureNames();
  MrgWriter archive;
  archive.Add(names[kWarHudBackground], CountedEntry(WarHudBackground()));
  // The channel button is the control bar's, already in "pic\menu.mrg".
  const WarFamilyIcons families[] = {{kWarHudFamilyA, kWarHudFamilyB - kWarHudFamilyA, 0, kHudIcon},
                                     {kWarHudFamilyB, kWarHudFamilyC - kWarHudFamilyB, 1, kHudIcon},
                                     {kWarHudFamilyC, kWarHudFamilyD - kWarHudFamilyC, 2, kHudIcon},
                                     {kWarHudFamilyD, kWarHudItems - kWarHudFamilyD, 3, kHudIcon},
                                     {kWarHudItems, kWarHudInterface - kWarHudItems, 4, 14}};
  // Each count is the distance to the next group's offset, so the groups must keep this order.
  // Icons are numbered from 1: the third of family B is names[kWarHudFamilyB + 2], painted as
  // number 3 in the colour (130, 171, 170).
  for (const WarFamilyIcons& f : families)
    for (int n = 0; n < f.count; ++n)
      archive.Add(names[size_t(f.offset + n)], CountedEntry(WarSkillIcon(f.family, n + 1, f.size)));
  // WarHudPic counts from the start of the interface group, not of the whole name list.
  const auto add = [&](WarHudPic pic, const Canvas& canvas) {
    archive.Add(names[size_t(kWarHudInterface + int(pic))], CountedEntry(canvas));
  };
  add(WarHudPic::kClass1, WarButton(face, "力", Rgb{170, 60, 40}));
  add(WarHudPic::kClass2, WarButton(face, "敏", Rgb{40, 150, 70}));
  add(WarHudPic::kClass3, WarButton(face, "智", Rgb{50, 80, 180}));
  add(WarHudPic::kDamageIcon, WarSkillIcon(0, 1, 30));
  add(WarHudPic::kArmourIcon, WarSkillIcon(3, 2, 30));
  add(WarHudPic::kExperienceBar, WarBar(Rgb{200, 180, 60}));
  add(WarHudPic::kLifeBar, WarBar(Rgb{190, 40, 40}));
  add(WarHudPic::kForceBar, WarBar(Rgb{50, 90, 200}));
  add(WarHudPic::kAttackButton, WarButton(face, "攻", kCinnabar));
  add(WarHudPic::kNormalButton, WarButton(face, "行", kJade));
  add(WarHudPic::kWaitButton, WarButton(face, "停", kBrown));
  add(WarHudPic::kLearnOpenButton, WarButton(face, "学", kGoldDark));
  add(WarHudPic::kLearnButton, WarButton(face, "+", kGoldDark));
  add(WarHudPic::kCancelButton, WarButton(face, "消", kBrown));
  add(WarHudPic::kShade, WarShade());
  add(WarHudPic::kMinimapFrame, WarMinimapFrame());
  add(WarHudPic::kMinimap, WarMinimap());
  add(WarHudPic::kReadyFrame, WarReadyFrame());
  archive.Add(names[kWarHudJungle], CountedEntry(WarJungleMap()));
  // The rooms' names follow the jungle map's own directly, hence the start at 1.
  for (int room = 1; room <= kWarHudRooms; ++room)
    archive.Add(names[size_t(kWarHudJungle + room)], CountedEntry(WarRoom()));
  archive.Add(names[kWarHudMarkStrip], CountedEntry(WarMarkStrip()));
  data.Write("pic\\menu9.mrg", archive.Build());
}
