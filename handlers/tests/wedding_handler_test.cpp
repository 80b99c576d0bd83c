#include "handlers/wedding_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "net/game_link.h"
#include "tests/support/bytes.h"
#include "world/map_ctrl.h"
#include "world/player_manager.h"

namespace {

struct WeddingNotices final : NetGameLink {
  void AddNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

class WeddingHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MapCtrl.Create();
    PlayerManager.Create();
    link = &GameLink.Adopt(std::make_unique<WeddingNotices>());
    for (const auto& [id, name] : {std::pair{11, "张三"}, std::pair{12, "李四"}}) {
      SetPlayerName(*PlayerManager->GetPlayer(PlayerManager->AddPlayer(id)), name);
    }
  }
  void TearDown() override { FreeAllGlobals(); }

  WeddingNotices* link = nullptr;
};

TEST_F(WeddingHandlerTest, TheServersShowStartsShortAndAWeddingPlaysItWhole) {
  HandleWedding(std::string(1, char(13)));
  EXPECT_EQ(MapCtrl->ShowStep, 65);
  EXPECT_EQ(MapCtrl->ShowOn, 1);
  EXPECT_EQ(MapCtrl->WeddingBurst, 0);
  HandleWedding(Bytes{6}.U32(11).U32(12).str());
  EXPECT_EQ(MapCtrl->ShowStep, 0);
  EXPECT_EQ(MapCtrl->WeddingBurst, 1);
  EXPECT_EQ(link->notices, std::vector<std::string>{"恭喜张三与李四结婚"});
}

TEST_F(WeddingHandlerTest, AnUnknownCoupleOrAShortMessageChangesNothing) {
  HandleWedding(Bytes{6}.U32(11).U32(99).str());
  EXPECT_EQ(MapCtrl->ShowOn, 0);
  EXPECT_THROW(HandleWedding(Bytes{6}.U32(11).str()), RangeError);
  EXPECT_THROW(HandleWedding(""), RangeError);
  EXPECT_EQ(MapCtrl->ShowOn, 0);
  EXPECT_TRUE(link->notices.empty());
}

}  // namespace
