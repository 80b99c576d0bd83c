// The treasure-box and ranking messages of family 50 read by the built windows: each body whole
// and cut at every length, before and after the windows exist. A cut body is dropped or does
// what its whole records allow; nothing reads past its end, and the windows stay sound.
#include <gtest/gtest.h>

#include <string>

#include "base/now_time.h"
#include "features/trade/prize_games/box_laba.h"
#include "features/trade/prize_games/key_king.h"
#include "features/trade/prize_games/prize_games_answers.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "world/role/own_role.h"
#include "world/scene/stage_tables.h"

namespace {

class BoxWindowsCutTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    StageTables.Create();
    InstallPrizeGamesAnswers();
  }
  // Frames enough for any spin to stop.
  static void Frames() {
    for (int frame = 0; frame < 300 && BoxLaba; ++frame) {
      wb_NowTime += 20;
      BoxLaba->Paint();
    }
  }
};

TEST_F(BoxWindowsCutTest, BoxAndRankingBodiesCutAtEveryLength) {
  Bytes ring{115};
  for (int k = 1; k <= 19; ++k) ring.U8(1).U16(uint16_t(200 + k)).U8(1);
  Bytes ranking{120};
  ranking.U16(9);
  for (int k = 1; k <= 21; ++k)
    ranking.I32(k).I32(0).I32(100 - k).ShortText("name", 17).ShortText("srv", 13);
  const std::string whole[] = {ring, Bytes{116}.U8(1).U16(205).U8(1), Bytes{119}, ranking};
  for (int pass = 0; pass < 2; ++pass) {
    for (const std::string& payload : whole) {
      for (size_t length = 1; length <= payload.size(); ++length) {
        DispatchLogged(50, payload.substr(0, length));
        Frames();
      }
    }
  }
  ASSERT_TRUE(BoxLaba);
  ASSERT_TRUE(KeyKing);
  // The last ring is whole: 18 prizes, the 19th ignored; the spin stopped on the drawn prize.
  EXPECT_EQ(wb_Role1->activity.boxPrizes[BoxLaba->Runner.Runner()].itemId, 205);
  EXPECT_EQ(BoxLaba->SpinState, TWOP_Laba::kResult);
  EXPECT_EQ(KeyKing->OwnCount, 9);
  EXPECT_EQ(KeyKing->RowCount, 20);
  EXPECT_EQ(StageTables->boxRanking[20].values[2], 80);
}

}  // namespace
