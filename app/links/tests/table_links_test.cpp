// The hosted table games: the chess and mahjong tables' models live exactly as long as their game.
#include "app/links/table_links.h"

#include <gtest/gtest.h>

#include "base/globals.h"
#include "games/board/chess_table.h"
#include "games/board/mahjong_table.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/hosted_game.h"

namespace {

// The role 500 sits second at a scene table, and the links register a maker for each game number.
// A maker fills the global table model from the scene and returns the handle that owns the game,
// so resetting the handle must clear the global.
class TableLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wb_Role1.Create().SetRoleId(500);
    SceneCtrl.Create();
    SceneCtrl->tableSeats = {700, 500, 701, 702};
    SceneCtrl->tableNumber = 9;
    SceneCtrl->clockSetting1 = 15;
    InstallTableLinks();
  }
  void TearDown() override { FreeAllGlobals(); }
};

TEST_F(TableLinksTest, TheTablesLiveWithTheirGame) {
  auto mahjong = HostedGames->makers.at(38)(38);
  ASSERT_TRUE(MahjongTable);
  // Seats count from 1: 500 is second in {700, 500, 701, 702}.
  EXPECT_EQ(MahjongTable->ownSeat, 2);
  EXPECT_EQ(MahjongTable->tableNumber, 9);
  EXPECT_EQ(MahjongTable->secondsPerTurn, 15);
  mahjong.reset();
  EXPECT_FALSE(MahjongTable);

  auto chess = HostedGames->makers.at(37)(37);
  ASSERT_TRUE(ChessTable);
  EXPECT_FALSE(ChessTable->sideOne) << "the first seat is the other player's";
  // As the role is not on side one, piece 1 is expected at point 91 - 86 = 5.
  EXPECT_EQ(ChessTable->pieces[1].point, 91 - 86);
  chess.reset();
  EXPECT_FALSE(ChessTable);
}

}  // namespace
