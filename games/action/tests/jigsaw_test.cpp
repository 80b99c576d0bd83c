// The jigsaw: its grids and countdowns by kind, the drags from the pile and on the board, the
// three levels of kind 0, the ends, the item game 50 uses and the grid it paints late.
#include "games/action/jigsaw.h"

#include <algorithm>
#include <set>
#include <string>

#include "games/action/tests/action_game_fixture.h"
#include "gfx/back_surface.h"
#include "gfx/mouse_over.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/tests/picture_entries.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"

namespace {

// Plays whole jigsaw games through simulated mouse presses and releases and checks the grids,
// drags, levels, endings and painted pixels. The helpers turn slot numbers into pixel positions,
// so a test says which piece goes to which slot and the game's own hit testing does the rest.
// Pieces move from the pile to the board, and filling the board correctly either starts the next
// level or wins. Time comes from the shared clock wb_NowTime, which tests push forward before a
// Tick. An ending needs a Tick after the delay and then a Draw, in that order.
class JigsawTest : public ActionGameTest {
 protected:
  // Slots run row by row from the top left. With kind 1's 4 columns of 80 x 60 cells, slot 6 is
  // column 2, row 1, so its middle lies 200 right of the area's left edge and 90 below its top.
  // Pile and board share the layout and differ only in `left`.
  static std::pair<int32_t, int32_t> Middle(const TVorn_Jigsaw& game, int32_t left, int32_t slot) {
    return {left + (slot % game.columns) * game.width + game.width / 2,
            TVorn_Jigsaw::kAreaTop + (slot / game.columns) * game.height + game.height / 2};
  }
  // The pile is shuffled, so a piece's place is its index in `order`. A number not in `order`
  // gives order.size(), a slot past the pile.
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
    // The count is copied because the last correct drop of kind 0's first two levels starts the
    // next level inside MouseUp and raises game.count. With the live value the loop would run on
    // from piece 50 into the new puzzle.
    const int32_t count = game.count;
    for (int32_t piece = 0; piece < count; ++piece) PlacePiece(game, piece, piece);
  }
};

TEST_F(JigsawTest, KindsGiveTheirGridsAndCountdowns) {
  const struct {
    int32_t game;
    uint8_t kind, count, width, height, columns, rows;
    int16_t seconds;
  } cases[] = {{24, 0, 50, 64, 48, 5, 10, 300},
               {33, 1, 32, 80, 60, 4, 8, 180},
               {34, 2, 48, 40, 80, 8, 6, 240},
               {35, 3, 64, 40, 60, 8, 8, 600},
               {50, 1, 32, 80, 60, 4, 8, 180}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    TVorn_Jigsaw* game = Start<TVorn_Jigsaw>(c.game);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->kind, c.kind);
    // Kind 0 climbs from level 1 to 3; the other kinds start at level 3 already, so one solved
    // puzzle wins them.
    EXPECT_EQ(game->level, c.kind == 0 ? 1 : 3);
    EXPECT_EQ(game->count, c.count);
    EXPECT_EQ(game->width, c.width);
    EXPECT_EQ(game->height, c.height);
    EXPECT_EQ(game->columns, c.columns);
    EXPECT_EQ(game->rows, c.rows);
    EXPECT_EQ(game->secondsLeft, c.seconds);
    // A copy is sorted, since the game still needs the shuffled order for its pile.
    std::vector<int32_t> sorted = game->order;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted.size(), size_t(c.count));
    EXPECT_EQ(sorted.front(), 0);
    EXPECT_EQ(sorted.back(), c.count - 1);
    // Piece 7 cuts its cell of the picture.
    const TVorn_Jigsaw::Piece& piece = game->pieces[7];
    // For kind 0, piece 7 is column 2, row 1 of 5 columns, so its source starts at (128, 48) and
    // ends at x 192.
    EXPECT_EQ(piece.source.left, (7 % c.columns) * c.width);
    EXPECT_EQ(piece.source.top, (7 / c.columns) * c.height);
    EXPECT_EQ(piece.source.right, piece.source.left + c.width);
    for (int32_t i = 0; i < 3; ++i) {
      // A preview carries its picture's name with the middle letter replaced by S: "2Y1" gives
      // "2S1".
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
  // An empty board slot takes any piece, right or wrong; piece 5 does not belong in slot 0.
  PlacePiece(*game, 5, 0);
  ASSERT_TRUE(game->board[0].present);
  EXPECT_EQ(game->board[0].number, 5);
  EXPECT_FALSE(game->pieces[5].present);
  PlacePiece(*game, 9, 0);
  EXPECT_EQ(game->board[0].number, 5);
  EXPECT_TRUE(game->pieces[9].present);
  // A refused drop must still end the drag, or the next press would begin with a piece already in
  // hand.
  EXPECT_EQ(game->pileSource, TVorn_Jigsaw::kNoSource);
  // Released outside the board: stays too.
  const auto [x, y] = Middle(*game, TVorn_Jigsaw::kPileLeft, PileSlotOf(*game, 9));
  game->MouseDown(0, 0, x, y);
  game->MouseUp(0, 0, 700, 300);
  EXPECT_TRUE(game->pieces[9].present);
  // Released under the board's last row.
  game->MouseDown(0, 0, x, y);
  // The eight rows of 60 end at y 484, so x 100 is in a column but y 500 is below the board.
  game->MouseUp(0, 0, 100, 500);
  EXPECT_TRUE(game->pieces[9].present);
  // Without a check on the row, (500 - 4) / 60 = 8 would give slot 8 * 4 + 0 = 32, one past the
  // last slot 31.
  EXPECT_EQ(game->BoardSlotAt(100, 500), TVorn_Jigsaw::kNoSource);
}

TEST_F(JigsawTest, BoardPiecesExchangeAndMoveToEmptySlots) {
  TVorn_Jigsaw* game = Start<TVorn_Jigsaw>(33);
  ASSERT_NE(game, nullptr);
  PlacePiece(*game, 1, 0);
  PlacePiece(*game, 0, 1);
  // Dropping onto a taken slot from the board exchanges the two pieces, unlike a drop from the
  // pile, which is refused.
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
  // Pieces 0 and 1 go into each other's slots, so the loop below fills all 32 slots with two still
  // wrong. A full board alone must not win.
  PlacePiece(*game, 0, 1);
  PlacePiece(*game, 1, 0);
  for (int32_t piece = 2; piece < game->count; ++piece) PlacePiece(*game, piece, piece);
  EXPECT_FALSE(game->won);
  // The exchange puts both pieces home at once, so the win has to be checked after moves on the
  // board as well as after drops from the pile.
  MoveOnBoard(*game, 0, 1);
  EXPECT_TRUE(game->won);
}

TEST_F(JigsawTest, Kind0PlaysThreeLevelsOf300SecondsEach) {
  TVorn_Jigsaw* game = Start<TVorn_Jigsaw>(24);
  ASSERT_NE(game, nullptr);
  wb_NowTime += 1001;
  game->Tick(0, 0);
  EXPECT_EQ(game->secondsLeft, 299);
  // Copied now because the next level extends `order` in place of this one.
  const std::vector<int32_t> firstOrder = game->order;
  Solve(*game);
  EXPECT_EQ(game->level, 2);
  EXPECT_EQ(game->count, 75);
  // Each level gets a fresh 300 seconds; the second lost above is not carried over.
  EXPECT_EQ(game->secondsLeft, 300);
  ASSERT_EQ(game->order.size(), 75u);
  // The pile keeps the first puzzle's order and is filled up with the new piece numbers.
  EXPECT_TRUE(std::equal(firstOrder.begin(), firstOrder.end(), game->order.begin()));
  // A set drops duplicates, so 75 entries mean that no piece number appears twice in the enlarged
  // pile.
  EXPECT_EQ(std::set<int32_t>(game->order.begin(), game->order.end()).size(), 75u);
  EXPECT_TRUE(std::all_of(game->board.begin(), game->board.end(),
                          [](const TVorn_Jigsaw::Piece& p) { return !p.present; }));
  Solve(*game);
  EXPECT_EQ(game->level, 3);
  EXPECT_EQ(game->count, 100);
  EXPECT_EQ(game->width, 32);
  // Level 3 has only just begun here; finishing level 2 must not count as the win.
  EXPECT_FALSE(game->won);
  Solve(*game);
  EXPECT_TRUE(game->won);
  const uint32_t lastStep = game->countdownTime;
  // The end is measured from countdownTime with a strict limit: 4000 ms later the game still runs,
  // and at 4001 the Tick makes it ready to end.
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
  // Cuts kind 2's 240 seconds to the last one, so a single step of the countdown loses.
  game->secondsLeft = 1;
  wb_NowTime += 1001;
  game->Tick(0, 0);
  EXPECT_TRUE(game->lost);
  PlacePiece(*game, 0, 0);  // ignored once lost
  EXPECT_FALSE(game->board[0].present);
  // The result is preset to 9 so that the 0 below must have been written by the ending and is not
  // a leftover.
  scene->miniGameResult = 9;
  // A loss waits 3000 ms, less than the 4000 ms after a win.
  wb_NowTime += 3001;
  game->Tick(0, 0);
  game->Draw();
  EXPECT_FALSE(Running());
  EXPECT_EQ(scene->miniGameResult, 0);
}

TEST_F(JigsawTest, Game50SolvedUsesItsItemWhenHeld) {
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held);
    // Empties the bag first, so the pass without the item cannot find one left from the pass
    // before.
    role->bags[3] = {};
    if (held) HoldItem(3, 58464);
    TVorn_Jigsaw* game = Start<TVorn_Jigsaw>(50);
    ASSERT_NE(game, nullptr);
    Solve(*game);
    wb_NowTime += 5000;
    game->Tick(0, 0);
    // Throws away the messages sent while solving, so the search below sees just what the final
    // drawing sends.
    Sent();
    game->Draw();
    EXPECT_FALSE(Running());
    bool used = false;
    // 58464 is 0xE460, and the low byte goes first, so the item shows up in a message as "60 E4".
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
  // The pitch counts bytes and a pixel takes two, hence the division by 2 before it is used as a
  // row step.
  const auto at = [&](int32_t x, int32_t y) { return pixels.pixels[y * pixels.pitch / 2 + x]; };
  // Eight rows need nine lines, at y 4, 64 and so on to 484. The samples at x 100 and 400 lie
  // between vertical lines, so they meet horizontal ones alone.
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
    // The board's right edge and the pile's left edge are the same column, 34 + 4 * 80 = 354.
    // Green is what remains there, so the first pile line is green and the other four red.
    EXPECT_EQ(at(354 + 80 * k, 30), k == 0 ? 0x0400 : 0xF800);
    EXPECT_EQ(at(355 + 80 * k, 30), 0);
  }
  BackSurface->Unlock();
}

// Kind 0 draws its pictures from all fifteen, kinds 1-3 from the nine without "1Y…" and "3Y4".
TEST_F(JigsawTest, KindsPickFromTheirListsOfPictures) {
  std::set<std::string> kind0, single;
  // The pictures are drawn at random, three per start; thirty starts gather up to 90 draws for
  // each set.
  for (int run = 0; run < 30; ++run) {
    for (const int32_t n : {24, 34}) {
      TVorn_Jigsaw* game = Start<TVorn_Jigsaw>(n);
      ASSERT_NE(game, nullptr);
      (n == 24 ? kind0 : single).insert(game->pictures, game->pictures + 3);
      scene->AbortMiniGame();
    }
  }
  EXPECT_EQ(kind0.size(), 15u);
  EXPECT_EQ(single,
            (std::set<std::string>{"2Y1", "2Y2", "2Y3", "2Y4", "2Y5", "3Y1", "3Y2", "3Y3", "3Y5"}));
}

// Every puzzle picture of its own colours by kind 1's cells (80 x 60): the piece in column c,
// row r in blue 8c, green 30r, red 200.
std::string CellColouredPuzzle() {
  // Each cell has its own colour, so a pixel tells which piece was drawn. The code steps blue by
  // 64 per column: piece 6, column 2 and row 1, has blue 128, green 30, red 200.
  return picture_fixtures::JpegEntry(320, 480, [](int x, int y) {
    return uint32_t(8 * (x / 80) * 8) | uint32_t(30 * (y / 60)) << 8 | 200u << 16;
  });
}

TEST_F(JigsawTest, PiecesShowInTheirSlotsAndTheDraggedOneAtTheMouse) {
  TempDir data;
  DataRoot = data.Path();
  const std::string puzzle = CellColouredPuzzle();
  MrgWriter puzzles;
  // All nine names that kinds 1-3 can pick hold the same image, so the random choice does not
  // affect the expected colours.
  for (const char* name : {"2Y1", "2Y2", "2Y3", "2Y4", "2Y5", "3Y1", "3Y2", "3Y3", "3Y5"})
    puzzles.Add(name, puzzle);
  data.Write("pic/VornGB3.mrg", puzzles.Build());
  CreateFramePictures();
  TVorn_Jigsaw* game = Start<TVorn_Jigsaw>(33);
  ASSERT_NE(game, nullptr);
  const auto pieceColour = [&](int32_t piece) {
    // JPEG changes colours slightly, so the expected value is read from the decoded entry at the
    // cell's middle, not computed from the formula.
    return picture_fixtures::JpegPixel565(puzzle, (piece % 4) * 80 + 40, (piece / 4) * 60 + 30);
  };
  const auto shown = [&](int32_t x, int32_t y) { return FramePic->Pixels[y * 800 + x]; };
  const auto draw = [&] {
    // Clearing to 0 before each drawing makes an empty slot read 0 instead of showing the last
    // frame's piece.
    std::fill(FramePic->Pixels, FramePic->Pixels + 800 * 600, uint16_t(0));
    game->Draw();
  };
  draw();
  for (const int32_t s : {0, 5, 31}) {
    const auto [x, y] = Middle(*game, TVorn_Jigsaw::kPileLeft, s);
    EXPECT_EQ(shown(x, y), pieceColour(game->order[size_t(s)])) << "pile slot " << s;
  }
  // Piece 6 goes to slot 2, not its own, so the colour proves that the board draws by piece number
  // and not by slot.
  PlacePiece(*game, 6, 2);
  draw();
  const auto [boardX, boardY] = Middle(*game, TVorn_Jigsaw::kBoardLeft, 2);
  EXPECT_EQ(shown(boardX, boardY), pieceColour(6)) << "piece 6 on board slot 2";
  const auto [pileX, pileY] = Middle(*game, TVorn_Jigsaw::kPileLeft, PileSlotOf(*game, 6));
  EXPECT_EQ(shown(pileX, pileY), 0) << "its pile slot empty";
  // Dragging piece 6 from the board: the slot empty, the piece centred on the mouse.
  game->MouseDown(0, 0, boardX, boardY);
  ::MouseX = 500;
  ::MouseY = 400;
  draw();
  EXPECT_EQ(shown(boardX, boardY), 0);
  // The piece is 80 x 60 and centred at (500, 400), so it covers x 460 to 539 and y 370 to 429.
  // Both corners tested are its outermost pixels.
  EXPECT_EQ(shown(500 - 40, 400 - 30), pieceColour(6)) << "the dragged piece's top-left";
  EXPECT_EQ(shown(500 + 39, 400 + 29), pieceColour(6)) << "its bottom-right";
  // Dragging a pile piece hides its slot.
  game->MouseUp(0, 0, 700, 600);
  const int32_t pilePiece = game->order[0];
  const auto [slotX, slotY] = Middle(*game, TVorn_Jigsaw::kPileLeft, 0);
  game->MouseDown(0, 0, slotX, slotY);
  draw();
  EXPECT_EQ(shown(slotX, slotY), 0);
  // The piece appears at the global mouse position, still (500, 400), and not at the point where
  // it was pressed.
  EXPECT_EQ(shown(500, 400), pieceColour(pilePiece));
  ::MouseX = ::MouseY = 0;
}

}  // namespace
