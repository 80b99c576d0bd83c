// The zodiac guessing windows: the pick sent (0 with none chosen) and the pick window gone 250 ms
// later, the draw rolling three seconds to its sign, the blessing line with the screen effects
// off, the prize line once per reveal, and the signs no table holds.
#include <gtest/gtest.h>

#include "base/now_time.h"
#include "features/events/zodiac_forms.h"
#include "features/trade/mall_scroll.h"
#include "tests/support/port_layers.h"
#include "ui/ports/shell_port.h"
#include "windows/tests/item_use_fixture.h"
#include "world/men/man_manager.h"
#include "world/scene/weather.h"

namespace {

using Strings = std::vector<std::string>;

struct EffectsOption final : public ShellPort {
  uint8_t RoleOption(int32_t n) const override { return n == 12 ? effects : 0; }
  uint8_t effects = 0;
};

class ZodiacFormsTest : public ItemUseTest {
 protected:
  void SetUp() override {
    ItemUseTest::SetUp();
    option_ = &LayerAnswer<ShellPort>(std::make_unique<EffectsOption>());
    Define(37915, 18).SetName("生肖奖");
    wb_NowTime = 10000;
  }
  void TearDown() override {
    CloseSelBallForm();
    BallForm.Free();
    SceneWeather.Free();
    ItemUseTest::TearDown();
  }
  void Frame(uint32_t ms) {
    wb_NowTime += ms;
    Handler().Tick();
    Handler().DrawAll();
  }
  EffectsOption* option_ = nullptr;
};

TEST_F(ZodiacFormsTest, OkWithoutASignSendsZeroAndThePickWindowGoesAfter250Ms) {
  OpenSelBallForm();
  ASSERT_TRUE(SelBallForm);
  TWex_SelBallForm* window = SelBallForm.get();
  EXPECT_EQ(Handler().Modal, window);
  EXPECT_EQ(window->scroll->FirstIndex, 0);
  EXPECT_EQ(window->scroll->LastIndex, 7);
  window->Choose();
  EXPECT_EQ(Sent(), Strings{"31 C0 01 00"});
  Frame(250);
  EXPECT_TRUE(SelBallForm);
  Frame(1);
  EXPECT_FALSE(SelBallForm);
  EXPECT_EQ(Handler().Modal, nullptr);
}

TEST_F(ZodiacFormsTest, AChosenSignIsSentAsItsNumber) {
  OpenSelBallForm();
  SelBallForm->selectedSign = 11;
  SelBallForm->Choose();
  EXPECT_EQ(Sent(), Strings{"31 C0 01 0C"});
}

TEST_F(ZodiacFormsTest, TheDrawRevealsAfterThreeSecondsAndHidesThreeLater) {
  StartBallForm(1);
  ASSERT_TRUE(BallForm);
  Frame(0);
  EXPECT_TRUE(BallForm->Visible);
  EXPECT_EQ(BallForm->signPicture, -1);
  Frame(3000);
  EXPECT_EQ(BallForm->revealTime, 0u);
  Frame(1);
  EXPECT_NE(BallForm->revealTime, 0u);
  // Effects off: the blessing line instead of the banner and weather.
  EXPECT_EQ(Notices(), Strings{"元宵生肖猜猜乐:【『鼠』来珍宝】！"});
  EXPECT_FALSE(SceneWeather);
  Frame(3001);
  Frame(0);
  EXPECT_FALSE(BallForm->Visible);
}

TEST_F(ZodiacFormsTest, ThePrizeLineShowsOncePerRevealWhileThePrizeBitIsSet) {
  option_->effects = 1;
  GetOwnMan()->eventFlagByte = 1;
  StartBallForm(12);
  EXPECT_TRUE(SceneWeather);
  BallForm->Reveal();
  EXPECT_EQ(GetOwnMan()->eventFlagByte, 0);
  BallForm->Reveal();
  EXPECT_EQ(Notices(), Strings{"恭喜获得生肖奖"}) << "effects on: no blessing line";
}

TEST_F(ZodiacFormsTest, ASignOutsideOneToTwelveIsRefused) {
  for (int32_t sign : {0, 13, 255}) {
    StartBallForm(sign);
    EXPECT_EQ(BallForm->sign, 0) << sign;
    EXPECT_EQ(BallForm->startTime, 0u) << sign;
  }
  EXPECT_EQ(ZodiacBlessing(13), "");
  EXPECT_EQ(ZodiacBlessing(12), "『猪』事大吉");
}

}  // namespace
