// What the school members window draws: the view mode's specialities with their signs, the
// status values and list lines, and the duty mode's hover over a roster row.
#include <gtest/gtest.h>

#include <string>

#include "features/society/schools/my_faction_member.h"
#include "gfx/back_surface.h"
#include "tests/support/bytes.h"
#include "ui/tests/kit_fixture.h"

namespace {

constexpr uint16_t kMemberBody = 0x4208, kMemberMagenta = 0xF81F, kMemberWhite = 0xFFFF,
                   kMemberYellow = 0xFFE0;

// Master "Ann", school "Sky", money 900, specialities 0, -30 then 5 .. 12; one holder, one member.
std::string DrawnPayload() {
  // The status is laid out by widths: 49 bytes up to the money, 24 to the specialities at 73, 20
  // for those and 11 to fill up 104. After it come eight holder names of 17 bytes, the member
  // count and one 27-byte member.
  Bytes b;
  b.Zeros(4).ShortText("Ann", 17).ShortText("Old", 17).Zeros(2).ShortText("Sky", 9);
  b.U32(900).Zeros(20).U16(0).U16(uint16_t(-30));
  for (uint16_t v = 5; v <= 12; ++v) b.U16(v);
  b.Zeros(11);
  b.ShortText("Ann", 17).Zeros(7 * 17).U16(1).ShortText("Bob", 17).ShortText("", 9).U8(1);
  return b.str();
}

class MyFactionMemberDrawingTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"teach01", 750, 408, kMemberBody}});
  }
  // Creates, registers and fills the window directly, without the port. The mode is given at
  // creation and decides which layout the payload is shown in.
  TVorn_MyFactionMember& Open(uint8_t mode) {
    TVorn_MyFactionMember& w = MyFactionMember.Create(mode);
    Handler().AddForm(&w);
    w.Fill(DrawnPayload());
    return w;
  }
  void Show() {
    // The tick comes before the frame so that a moved mouse counts in this picture, and the
    // surface is blanked so that text of an earlier frame cannot satisfy a check.
    Handler().Tick();
    BackSurface->Fill(Rect{0, 0, 800, 600}, 0);
    Frame();
  }
};

TEST_F(MyFactionMemberDrawingTest, ViewModeShowsSignedSpecialitiesStatusAndLines) {
  TVorn_MyFactionMember& w = Open(TVorn_MyFactionMember::kViewMode);
  Show();
  const int32_t x = w.Left, y = w.Top;
  // Zero is drawn with a plus, and a negative value shows its own minus. The sixth speciality, 8,
  // opens the second column, so a column holds five.
  EXPECT_TRUE(ShowsText("毒+0", kMemberMagenta, x + 220, y + 263));
  EXPECT_TRUE(ShowsText("医-30", kMemberMagenta, x + 220, y + 283));
  EXPECT_TRUE(ShowsText("鞭+8", kMemberMagenta, x + 290, y + 263));
  EXPECT_TRUE(ShowsText("Sky", kMemberWhite, x + 135, y + 68));
  EXPECT_TRUE(ShowsText("900", kMemberWhite, x + 135, y + 125));
  EXPECT_TRUE(ShowsText("    指令    负责人员", kMemberYellow, x + 390, y + 87));
  // Row 10 of the list: the duty header is row 0, the eight duties are 1 to 8, the roster header
  // is 9, and the first member follows.
  EXPECT_TRUE(ShowsText("Bob", kMemberWhite, x + 390, y + 87 + 20 * 10));
}

TEST_F(MyFactionMemberDrawingTest, DutyModeLightsTheRosterRowUnderTheMouse) {
  TVorn_MyFactionMember& w = Open(TVorn_MyFactionMember::kDutyMode);
  Show();
  EXPECT_TRUE(ShowsText("Bob", kMemberWhite, w.Left + 390, w.Top + 190));
  EXPECT_TRUE(ShowsText("Ann", kMemberWhite, w.Left + 171, w.Top + 190));
  // Ten pixels into the roster column and five below the top of its first row. The earlier frame,
  // with the mouse elsewhere, drew the same name in white.
  MoveMouse(w.Left + 400, w.Top + 195);
  Show();
  EXPECT_TRUE(ShowsText("Bob", 0xF800, w.Left + 390, w.Top + 190));
  // 120 pixels along the row is well past the three letters of "Bob", so this pixel is the row's
  // back and not part of the text.
  EXPECT_EQ(Pixel(w.Left + 390 + 120, w.Top + 195), 0x07E0) << "the row's back colour";
}

}  // namespace
