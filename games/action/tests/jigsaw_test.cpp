// The jigsaw: its grids and countdowns by kind, the drags from the pile and on the board, the
// three levels of kind 0, the ends, the item game 50 uses and the grid it paints late.
#include "games/action/jigsaw.h"

#include <algorithm>
#include <string>

#include "gfx/back_surface.h"
#include "games/action/tests/action_game_fixture.h"

namespace {

class JigsawTest : public ActionGameTest {
 protected:
  static std::pair<int32_t, int32_t> Middle(const TVorn_Jigsaw& game, int32_t left, int32_t slot) {
    return {left + (slot % game.columns) * game.width + game.width / 2,
            TVorn_Jigsaw::kAreaTop + (slot / game.columns) * game.height + game.height / 2};
  }
  static int32_t PileSlotOf(const TVorn_Jigsaw& game, int32_t piece) {
    return int32_t(std::find(game.order.begin(), game.order.end(), piece) - game.order.begin());
  }
  // Drags the piece from the pile onto board slot j.
  static void PlacePiece(TVorn_Jigsaw& game, int32_t piece, int32_t j) {
    const auto [fromX, fromY] = Middle(game, TVorn_Jigsaw::kPileLeft, PileSlotOf(game, piece));
    const auto [toX, toY] = Middle(game, TVorn_Jigsaw::kBoardLeft, j);
    game.MouseDown(0, 0, fromX, fromY);
    game.MouseUp(0, 0, toX, toY);
  }
  static void MoveOnBoard(TVorn_Jigsaw& game, int32_t from, int32_t to) {
    const auto [fromX, fromY] = Middle(game, TVorn_Jigsaw::kBoardLeft, from);
    const auto [toX, toY] = Middle(game, TVorn_Jigsaw::kBoardLeft, to);
    game.MouseDown(0, 0, fromX, fromY);
    game.MouseUp(0, 0, toX, toY);
  }
  static void Solve(TVorn_Jigsaw& game) {
    const int32_t count = game.count;
    for (int32_t piece = 0; piece < count; ++piece) PlacePiece(game, piece, piece);
  }
};

TEST_F(JigsawTest, KindsGiveTheirGridsAndCountdowns) {
  const struct {
    int32_t game;
    uint8_t kind, count, width, height, columns, rows;
    int16_t seconds;
  } cases[] = {{24, 0, 50, 64, 48, 5, 10, 300}, {33, 1, 32, 80, 60, 4, 8, 180},
               {34, 2, 48, 40, 80, 8, 6, 240},  {35, 3, 64, 40, 60, 8, 8, 600},
               {50, 1, 32, 80, 60, 4, 8, 180}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    TVorn_Jigsaw* game = Start<TVorn_Jigsaw>(c.game);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->kind, c.kind);
    EXPECT_EQ(game->level, c.kind == 0 ? 1 : 3);
    EXPECT_EQ(game->count, c.count);
    EXPECT_EQ(game->width, c.width);
    EXPECT_EQ(game->height, c.height);
    EXPECT_EQ(game->columns, c.columns);
    EXPECT_EQ(game->rows, c.rows);
    EXPECT_EQ(game->secondsLeft, c.seconds);
    std::vector<int32_t> sorted = game->order;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted.size(), size_t(c.count));
    EXPECT_EQ(sorted.front(), 0);
    EXPECT_EQ(sorted.back(), c.count - 1);
    // Piece 7 cuts its cell of the picture.
    const TVorn_Jigsaw::Piece& piece = game->pieces[7];
    EXPECT_EQ(piece.source.left, (7 % c.columns) * c.width);
    EXPECT_EQ(piece.source.top, (7 / c.columns) * c.height);
    EXPECT_EQ(piece.source.right, piece.source.left + c.width);
    for (int32_t i = 0; i < 3; ++i) {
      const std::string preview{game->pictures[i][0], 'S', game->pictures[i][2]};
      EXPECT_EQ(game->previews[i], preview);
      if (i > 0) {
        EXPECT_NE(game->pictures[i], game->pictures[i - 1]);
      }
    }
    scene->AbortMiniGame();
  }
}

TEST_F(JigsawTest, APieceDroppedOnATakenBoardSlotStaysInThePile) {
  TVorn_Jigsaw* game = Start<TVorn_Jigsaw>(33);
  ASSERT_NE(game, nullptr);
  PlacePiece(*game, 5, 0);
  ASSERT_TRUE(game->board[0].present);
  EXPECT_EQ(game->board[0].number, 5);
  EXPECT_FALSE(game->pieces[5].present);
  PlacePiece(*game, 9, 0);
  EXPECT_EQ(game->board[0].number, 5);
  EXPECT_TRUE(game->pieces[9].present);
  EXPECT_EQ(game->pileSource, TVorn_Jigsaw::kNoSource);
  // Released outside the board: stays too.
  const auto [x, y] = Middle(*game, TVorn_Jigsaw::kPileLeft, PileSlotOf(*game, 9));
  game->MouseDown(0, 0, x, y);
  game->MouseUp(0, 0, 700, 300);
  EXPECT_TRUE(game->pieces[9].present);
}

TEST_F(JigsawTest, BoardPiecesExchangeAndMoveToEmptySlots) {
  TVorn_Jigsaw* game = Start<TVorn_Jigsaw>(33);
  ASSERT_NE(game, nullptr);
  PlacePiece(*game, 1, 0);
  PlacePiece(*game, 0, 1);
  MoveOnBoard(*game, 0, 1);
  EXPECT_EQ(game->board[0].number, 0);
  EXPECT_EQ(game->board[1].number, 1);
  MoveOnBoard(*game, 1, 6);
  EXPECT_FALSE(game->board[1].present);
  ASSERT_TRUE(game->board[6].present);
  EXPECT_EQ(game->board[6].number, 1);
  EXPECT_EQ(game->boardSource, TVorn_Jigsaw::kNoSource);
}

TEST_F(JigsawTest, APieceCountsOnlyInItsOwnSlot) {
  TVorn_Jigsaw* game = Start<TVorn_Jigsaw>(33);
  ASSERT_NE(game, nullptr);
  PlacePiece(*game, 0, 1);
  PlacePiece(*game, 1, 0);
  for (int32_t piece = 2; piece < game->count; ++piece) PlacePiece(*game, piece, piece);
  EXPECT_FALSE(game->won);
  MoveOnBoard(*game, 0, 1);
  EXPECT_TRUE(game->won);
}

TEST_F(JigsawTest, Kind0PlaysThreeLevelsOf300SecondsEach) {
  TVorn_Jigsaw* game = Start<TVorn_Jigsaw>(24);
  ASSERT_NE(game, nullptr);
  wb_NowTime += 1000;
  game->Tick(0, 0);
  EXPECT_EQ(game->secondsLeft, 299);
  Solve(*game);
  EXPECT_EQ(game->level, 2);
  EXPECT_EQ(game->count, 75);
  EXPECT_EQ(game->secondsLeft, 300);
  EXPECT_EQ(game->order.size(), 75u);
  EXPECT_TRUE(std::all_of(game->board.begin(), game->board.end(),
                          [](const TVorn_Jigsaw::Piece& p) { return !p.present; }));
  Solve(*game);
  EXPECT_EQ(game->level, 3);
  EXPECT_EQ(game->count, 100);
  EXPECT_EQ(game->width, 32);
  EXPECT_FALSE(game->won);
  Solve(*game);
  EXPECT_TRUE(game->won);
  const uint32_t lastStep = game->countdownTime;
  wb_NowTime = lastStep + 4000;
  game->Tick(0, 0);
  game->Draw();
  EXPECT_TRUE(Running());
  wb_NowTime = lastStep + 4001;
  game->Tick(0, 0);
  EXPECT_TRUE(Running());  // the end comes from the drawing
  game->Draw();
  EXPECT_FALSE(Running());
  EXPECT_EQ(scene->miniGameResult, 1);
}

TEST_F(JigsawTest, TimeOutLosesAndEnds3000MsLaterWith0) {
  TVorn_Jigsaw* game = Start<TVorn_Jigsaw>(34);
  ASSERT_NE(game, nullptr);
  game->secondsLeft = 1;
  wb_NowTime += 1000;
  game->Tick(0, 0);
  EXPECT_TRUE(game->lost);
  PlacePiece(*game, 0, 0);  // ignored once lost
  EXPECT_FALSE(game->board[0].present);
  scene->miniGameResult = 9;
  wb_NowTime += 3001;
  game->Tick(0, 0);
  game->Draw();
  EXPECT_FALSE(Running());
  EXPECT_EQ(scene->miniGameResult, 0);
}

TEST_F(JigsawTest, Game50SolvedUsesItsItemWhenHeld) {
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held);
    role->bags[3] = {};
    if (held) HoldItem(3, 58464);
    TVorn_Jigsaw* game = Start<TVorn_Jigsaw>(50);
    ASSERT_NE(game, nullptr);
    Solve(*game);
    wb_NowTime += 5000;
    game->Tick(0, 0);
    Sent();
    game->Draw();
    EXPECT_FALSE(Running());
    bool used = false;
    for (const std::string& m : Sent()) used = used || m.find("60 E4") != std::string::npos;
    EXPECT_EQ(used, held);
  }
}

TEST_F(JigsawTest, TheLateGridLinesTheBoardGreenAndThePileRed) {
  BackSurface.Create(kBackSurfaceWidth, kBackSurfaceHeight);
  TVorn_Jigsaw* game = Start<TVorn_Jigsaw>(33);
  ASSERT_NE(game, nullptr);
  game->LateDraw();
  const platform::LockedPixels pixels = BackSurface->Lock();
  const auto at = [&](int32_t x, int32_t y) { return pixels.pixels[y * pixels.pitch / 2 + x]; };
  for (int32_t k = 0; k <= 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(at(100, 4 + 60 * k), 0x0400);
    EXPECT_EQ(at(400, 4 + 60 * k), 0xF800);
    if (k < 8) {
      EXPECT_EQ(at(100, 5 + 60 * k), 0);
    }
  }
  for (int32_t k = 0; k <= 4; ++k) {
    SCOPED_TRACE(k);
    if (k < 4) {
      EXPECT_EQ(at(34 + 80 * k, 30), 0x0400);
    }
    EXPECT_EQ(at(354 + 80 * k, 30), k == 0 ? 0x0400 : 0xF800);
    EXPECT_EQ(at(355 + 80 * k, 30), 0);
  }
  BackSurface->Unlock();
}

}  // namespace
