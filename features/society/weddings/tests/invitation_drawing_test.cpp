// What the invitation windows draw: the result list's title, its rows white and the row under
// the mouse yellow on red, the invitation window's friends line lit under the mouse, and the
// card's name centred over its field beside the date, the day part and the prizes.
#include <gtest/gtest.h>

#include <string>

#include "features/society/weddings/invitation_card.h"
#include "features/society/weddings/invitation_results.h"
#include "features/society/weddings/send_invitation.h"
#include "gfx/back_surface.h"
#include "tests/support/bytes.h"
#include "ui/tests/kit_fixture.h"

namespace {

constexpr uint16_t kBody = 0x4208;

class InvitationDrawingTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"add010", 260, 350, kBody},
                  {"ash002", 254, 240, kBody},
                  {"mag011", 504, 261, kBody}});
  }
  void Show() {
    Handler().Tick();
    BackSurface->Fill(Rect{0, 0, 800, 600}, 0);
    Frame();
  }
};

TEST_F(InvitationDrawingTest, TheResultRowsAreWhiteAndTheRowUnderTheMouseYellowOnRed) {
  LoadInvitationSuccesses(
      std::string("\x03"
                  "Ann\x02"
                  "Bo",
                  7));
  AddInvitationFailures(
      std::string("\x02"
                  "Cy",
                  3));
  TVorn_RcvInvit& list = *RcvInvitForm;
  const int32_t x = list.Left, y = list.Top;
  MoveMouse(x + 20, y + 80 + 21 + 4);
  Show();
  EXPECT_TRUE(ShowsText("姓名", 0xFFE0, x + 64, y + 50, 0, 32));
  EXPECT_TRUE(ShowsText("Ann", 0xFFFF, x + 18, y + 80, 0, 128));
  EXPECT_TRUE(ShowsText("成功", 0xFFFF, x + 170, y + 80, 0, 48));
  EXPECT_TRUE(ShowsText("Cy", 0xFFFF, x + 18, y + 122, 0, 128));
  EXPECT_TRUE(ShowsText("失败", 0xFFFF, x + 170, y + 122, 0, 48));
  EXPECT_TRUE(ShowsText("Bo", 0xFFE0, x + 18, y + 101, 0, 128)) << "the row under the mouse";
  EXPECT_GT(Count(x, y, Rect{18, 101, 34, 117}, 0xF800), 0) << "on its red box";
  EXPECT_EQ(Count(x, y, Rect{18, 80, 42, 96}, 0xF800), 0);
}

TEST_F(InvitationDrawingTest, TheFriendsLineLightsUnderTheMouse) {
  OpenSendInvitation();
  TVorn_SendInvitation& window = *SendInvitationForm;
  const int32_t x = window.Left, y = window.Top;
  MoveMouse(0, 0);
  Show();
  EXPECT_TRUE(ShowsText("请输入收喜帖人的名字", 0x0841, x + 46, y + 25, 0, 180));
  EXPECT_TRUE(ShowsText("(从好友名单寄出)", 0x0015, x + 43, y + 70, 0, 128));
  EXPECT_LT(Count(x, y, Rect{43, 70, 171, 86}, 0x0015), 1000) << "no box away from it";
  MoveMouse(x + 60, y + 75);
  Show();
  EXPECT_TRUE(ShowsText("(从好友名单寄出)", 0xFFFF, x + 43, y + 70, 0, 128));
  EXPECT_GT(Count(x, y, Rect{43, 70, 171, 86}, 0x0015), 1000) << "white on the dark blue box";
}

// A wedding on month 3, day 6 in the afternoon row, booked by a four-byte name: the name is
// shifted (128 - 32) / 2 into its 128-pixel field; without an item table every prize is "无".
TEST_F(InvitationDrawingTest, TheCardCentresTheNameBesideTheDateAndPrizes) {
  Bytes record;
  record.U32(2 * 2880 + 5 * 96 + 50).ShortText("Anna", 17).Zeros(15);
  LoadInvitationCard(record.str());
  ASSERT_TRUE(ReadInvitForm);
  const int32_t x = ReadInvitForm->Left, y = ReadInvitForm->Top;
  ASSERT_EQ(x, 150);
  ASSERT_EQ(y, 110);
  Show();
  const struct {
    const char* text;
    int32_t left, top, wrap;
  } texts[] = {
      {"Anna", 43 + 48, 93, 128}, {"3", 223, 93, 20},        {"6", 270, 93, 20},
      {"午", 322, 93, 20},        {"申", 389, 93, 20},       {"    京  ", 43, 132, 100},
      {"无，无，无", 143, 200, 300},
  };
  for (const auto& t : texts) {
    SCOPED_TRACE(t.text);
    EXPECT_TRUE(ShowsText(t.text, 0xFFFF, x + t.left, y + t.top, 0, t.wrap));
  }
}

}  // namespace
