/*
 * Checks what HandleWedding does to MapCtrl and to the notices. The first byte of the message
 * chooses the case: 13 starts the show alone, and 6 carries two player ids, announces the couple
 * by name and starts the show from step 0. The fixture creates no ManManager, so only the last
 * test has men on the map.
 */
#include "handlers/wedding_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "net/game_link.h"
#include "tests/support/bytes.h"
#include "world/man.h"
#include "world/man_manager.h"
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
  // Kind 6 needs 1 + 4 + 4 = 9 bytes and gets 5 here. The read fails with RangeError before the
  // show is touched, as the checks below confirm.
  EXPECT_THROW(HandleWedding(Bytes{6}.U32(11).str()), RangeError);
  EXPECT_THROW(HandleWedding(""), RangeError);
  EXPECT_EQ(MapCtrl->ShowOn, 0);
  EXPECT_TRUE(link->notices.empty());
}

TEST_F(WeddingHandlerTest, APartnerOnTheMapWithTheWeddingPetDecoratesTheWedding) {
  Twb_ManManager& men = ManManager.Create(1);
  Twb_Man& groom = *men.GetMan(men.AddMan(11));
  Twb_Man& bride = *men.GetMan(men.AddMan(12));
  // The bride has the right pet from the start, yet the first two weddings stay undecorated: while
  // the first partner is on the map, only his pet counts.
  bride.pet = std::make_unique<Tvwo_Pet>(bride);
  bride.pet->kind = 52016;
  const std::string wedding = Bytes{6}.U32(11).U32(12).str();
  HandleWedding(wedding);
  EXPECT_EQ(MapCtrl->WeddingOn, 0) << "the first partner is here without the pet";
  groom.pet = std::make_unique<Tvwo_Pet>(groom);
  groom.pet->kind = 52015;
  HandleWedding(wedding);
  EXPECT_EQ(MapCtrl->WeddingOn, 0);
  groom.pet->kind = 52016;
  HandleWedding(wedding);
  EXPECT_EQ(MapCtrl->WeddingOn, 1);
  // The flag is still 1 from the wedding before; without this reset the last check would pass even
  // if the second partner's pet were ignored.
  MapCtrl->WeddingOn = 0;
  men.RemoveMan(11);
  HandleWedding(wedding);
  EXPECT_EQ(MapCtrl->WeddingOn, 1) << "the second partner's pet when the first is away";
}

}  // namespace
