/*
 * Cuts a picture into pieces and lets the mouse move them from a shuffled pile onto a board. The
 * constructor only picks and loads pictures; Shuffle must follow to set the grid and build order,
 * pieces and board. MouseDown notes the source slot, MouseUp carries out the move and tests for
 * the solution, which either starts the next level or sets won. Tick runs the countdown and the
 * delay after the end, then sets finished; Draw paints the state and, once finished, sets the
 * result and ends the game. LateDraw adds the grid lines.
 */
#include "games/action/jigsaw.h"

#include <algorithm>
#include <cstdio>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "games/action/game_end.h"
#include "games/host/back_surface_paint.h"
#include "games/host/game_pictures.h"
#include "games/host/game_text.h"
#include "games/host/role_item.h"
#include "gfx/back_surface.h"
#include "gfx/mouse_over.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/surface_copy.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "world/role/own_role.h"

namespace {

constexpr const char* kAllJigsawPictures[] = {"1Y1", "1Y2", "1Y3", "1Y4", "1Y5",
                                              "2Y1", "2Y2", "2Y3", "2Y4", "2Y5",
                                              "3Y1", "3Y2", "3Y3", "3Y4", "3Y5"};
constexpr const char* kSingleJigsawPictures[] = {"2Y1", "2Y2", "2Y3", "2Y4", "2Y5",
                                                 "3Y1", "3Y2", "3Y3", "3Y5"};

// In each entry below, columns times rows is count, columns times width is 320 and rows times
// height is 480: 5 x 64 and 10 x 48 for the first. Counts must stay below 255, since slots are
// uint8_t and kNoSource takes that value.
struct JigsawGrid {
  uint8_t count, width, height, columns, rows;
};

// Kind 0 by level 1-3, then kinds 1-3.
constexpr JigsawGrid kJigsawGrids[] = {{50, 64, 48, 5, 10},   {75, 64, 32, 5, 15},
                                       {100, 32, 48, 10, 10}, {32, 80, 60, 4, 8},
                                       {48, 40, 80, 8, 6},    {64, 40, 60, 8, 8}};

constexpr int16_t kJigsawSeconds[] = {300, 180, 240, 600};
constexpr uint32_t kJigsawLostDelay = 3000, kJigsawWonDelay = 4000;
// Game 50's ticket, used up (item-use kind 3 on its slot of the item list) when solved.
constexpr uint16_t kJigsawItem = 58464;
constexpr int32_t kJigsawItemUse = 3;
constexpr int32_t kJigsawAreaBottom = 484, kJigsawAreaRight = 674;

// The grid's lines: green on the board, red over the pile.
constexpr uint16_t kBoardLine = 0x0400, kPileLine = 0xF800;

}  // namespace

// Kinds 1-3 start at level 3, the last one, so their single puzzle uses the third picture and
// solving it wins at once.
TVorn_Jigsaw::TVorn_Jigsaw(uint8_t kind, int32_t game)
    : kind(kind), level(kind == 0 ? 1 : 3), game(game) {
  PickPictures();
  LoadPictures();
  secondsLeft = kJigsawSeconds[kind];
  countdownTime = wb_NowTime;
}

TVorn_Jigsaw::~TVorn_Jigsaw() = default;

void TVorn_Jigsaw::PickPictures() {
  const bool all = kind == 0;
  const int32_t names =
      all ? int32_t(std::size(kAllJigsawPictures)) : int32_t(std::size(kSingleJigsawPictures));
  int32_t previous = -1;
  for (int32_t i = 0; i < 3; ++i) {
    // Differs only from the pick just before; the first and third may be the same picture.
    int32_t pick = SharedRandom(names);
    while (pick == previous) pick = SharedRandom(names);
    previous = pick;
    pictures[i] = all ? kAllJigsawPictures[pick] : kSingleJigsawPictures[pick];
    // The preview's name swaps the middle letter: 2Y3 gives 2S3.
    previews[i] = {pictures[i][0], 'S', pictures[i][2]};
  }
}

void TVorn_Jigsaw::LoadPictures() {
  const std::unique_ptr<Twb_MrgFile> puzzles = OpenOptionalArchive("pic\\VornGB3.mrg");
  picture_ = LoadGameJpeg(puzzles.get(), pictures[level - 1]);
  const std::unique_ptr<Twb_MrgFile> sheets = OpenOptionalArchive("pic\\VornGame4.mrg");
  preview_ = LoadGameSprite(sheets.get(), previews[level - 1]);
}

void TVorn_Jigsaw::Shuffle() {
  // Kind 0 uses entries 0-2 by level, the others 3-5: kind 2 takes entry 4, the 48 pieces.
  const JigsawGrid& grid = kJigsawGrids[kind == 0 ? level - 1 : kind + 2];
  count = grid.count;
  width = grid.width;
  height = grid.height;
  columns = grid.columns;
  rows = grid.rows;
  // order is not cleared: on the next level its numbers stay and only the new ones are drawn, 50
  // to 74 when the count goes from 50 to 75. It remains a permutation because the counts grow.
  while (order.size() < count) {
    const int32_t n = SharedRandom(count);
    if (std::find(order.begin(), order.end(), n) == order.end()) order.push_back(n);
  }
  ResetPieces();
}

void TVorn_Jigsaw::ResetPieces() {
  pieces.assign(count, Piece{});
  board.assign(count, Piece{});
  for (int32_t i = 0; i < count; ++i) {
    Piece& piece = pieces[size_t(i)];
    piece.number = uint8_t(i);
    // With 5 columns of 64 by 48, piece 7 is column 2, row 1, cut from (128, 48) to (192, 96).
    piece.column = uint8_t(i % columns);
    piece.row = uint8_t(i / columns);
    piece.present = 1;
    piece.source = Rect{piece.column * width, piece.row * height, (piece.column + 1) * width,
                        (piece.row + 1) * height};
    board[size_t(i)].source = piece.source;
  }
}

Rect TVorn_Jigsaw::SlotRect(int32_t left, int32_t slot) const {
  const int32_t x = left + (slot % columns) * width, y = kAreaTop + (slot / columns) * height;
  return Rect{x, y, x + width, y + height};
}

uint8_t TVorn_Jigsaw::PileSlotAt(int32_t x, int32_t y) const {
  for (int32_t s = 0; s < count; ++s) {
    if (SlotRect(kPileLeft, s).Contains(x, y)) return uint8_t(s);
  }
  return kNoSource;
}

uint8_t TVorn_Jigsaw::BoardSlotAt(int32_t x, int32_t y) const {
  for (int32_t j = 0; j < count; ++j) {
    if (SlotRect(kBoardLeft, j).Contains(x, y)) return uint8_t(j);
  }
  return kNoSource;
}

// A drop or a swap moves number and source together, so comparing numbers with slots is enough.
bool TVorn_Jigsaw::IsSolved() const {
  for (size_t j = 0; j < board.size(); ++j) {
    if (!board[j].present || board[j].number != j) return false;
  }
  return true;
}

// Only notes where the drag began; the piece stays in its array until MouseUp, so a release off
// the board leaves it where it was. The pile gives a slot, which order turns into a piece number.
void TVorn_Jigsaw::MouseDown(int32_t /*button*/, int32_t /*shift*/, int32_t x, int32_t y) {
  if (lost) return;
  const uint8_t s = PileSlotAt(x, y);
  if (s != kNoSource && pieces[size_t(order[s])].present) {
    pileSource = s;
    return;
  }
  const uint8_t j = BoardSlotAt(x, y);
  if (j != kNoSource && board[j].present) boardSource = j;
}

void TVorn_Jigsaw::MouseUp(int32_t /*button*/, int32_t /*shift*/, int32_t x, int32_t y) {
  if (lost) return;
  const uint8_t j = BoardSlotAt(x, y);
  if (pileSource != kNoSource) {
    // A pile piece needs an empty board slot; a piece already on the board may go to any slot
    // there, and swapping with an empty one simply moves it.
    if (j != kNoSource && !board[j].present) {
      // The piece is copied before it is cleared. This reference must not be used after
      // SolvedTest, which may rebuild pieces for the next level.
      Piece& piece = pieces[size_t(order[pileSource])];
      board[j] = piece;
      board[j].present = 1;
      piece.number = piece.column = piece.row = piece.present = 0;
      SolvedTest();
    }
    pileSource = kNoSource;
  } else if (boardSource != kNoSource) {
    if (j != kNoSource) {
      std::swap(board[j], board[boardSource]);
      SolvedTest();
    }
    boardSource = kNoSource;
  }
}

void TVorn_Jigsaw::SolvedTest() {
  if (!IsSolved()) return;
  if (level >= 3) {
    won = 1;
  } else {
    NextLevel();
  }
}

void TVorn_Jigsaw::NextLevel() {
  ++level;
  LoadPictures();
  Shuffle();
  // Index 0 serves because only kind 0 has a further level.
  secondsLeft = kJigsawSeconds[0];
}

void TVorn_Jigsaw::Tick(int32_t /*mouseX*/, int32_t /*mouseY*/) {
  if (lost) {
    if (wb_NowTime - countdownTime > kJigsawLostDelay) finished = 1;
  } else if (won) {
    // countdownTime stands still after the win, so the delay runs from the last second counted,
    // not from the winning drop.
    if (wb_NowTime - countdownTime > kJigsawWonDelay) finished = 1;
  } else if (wb_NowTime - countdownTime > 1000) {
    countdownTime = wb_NowTime;
    --secondsLeft;
    if (secondsLeft <= 0) lost = 1;
  }
}

void TVorn_Jigsaw::DrawPiece(const Piece& piece, int32_t x, int32_t y) const {
  DrawPicture(*picture_, piece.source, x, y, false);
}

void TVorn_Jigsaw::Draw() {
  for (int32_t s = 0; s < count; ++s) {
    const Piece& piece = pieces[size_t(order[size_t(s)])];
    if (!piece.present || s == pileSource) continue;
    const Rect slot = SlotRect(kPileLeft, s);
    DrawPiece(piece, slot.left, slot.top);
  }
  for (int32_t j = 0; j < count; ++j) {
    if (!board[size_t(j)].present || j == boardSource) continue;
    const Rect slot = SlotRect(kBoardLeft, j);
    DrawPiece(board[size_t(j)], slot.left, slot.top);
  }
  DrawPicture(*preview_, Rect{0, 0, preview_->Width, preview_->Height}, 674, 272);
  const Piece* dragged = pileSource != kNoSource    ? &pieces[size_t(order[pileSource])]
                         : boardSource != kNoSource ? &board[boardSource]
                                                    : nullptr;
  if (dragged) DrawPiece(*dragged, ::MouseX - width / 2, ::MouseY - height / 2);
  const GameTextStyle look{true, 0, 0xFFE0, 0, 300, 20};
  if (lost) {
    DrawGameText(684, 29, "Loser!", look);
  } else if (won) {
    DrawGameText(684, 29, "Winner!", look);
  } else {
    char seconds[8];
    std::snprintf(seconds, sizeof seconds, "%d", int(secondsLeft));
    DrawGameText(694, 9, seconds, look);
  }
  if (!finished) return;
  if (lost) {
    SetMiniGameResult(0);
    EndHostedGame();
    return;
  }
  // Reached only after a win, so a lost game keeps its item.
  if (game == 50) {
    const int32_t slot = FindRoleItem(kJigsawItem);
    if (slot >= 0 && wb_Role1) wb_Role1->UseBagItem(kJigsawItemUse, slot, 0);
  }
  SetMiniGameResult(1);
  EndHostedGame();
}

void TVorn_Jigsaw::LateDraw() {
  if (!BackSurface || count == 0) return;
  SurfaceLock lock(*BackSurface);
  if (!lock) return;
  for (int32_t k = 0; k <= rows; ++k) {
    const int32_t y = kAreaTop + k * height;
    FillBackSurface(lock, {kBoardLeft, y, kPileLeft, y + 1}, kBoardLine);
    FillBackSurface(lock, {kPileLeft, y, kJigsawAreaRight, y + 1}, kPileLine);
  }
  for (int32_t k = 0; k <= columns; ++k) {
    // Both halves share the line at x 354: the pile's first line paints it red, the board's last
    // one then green.
    const int32_t boardX = kBoardLeft + k * width, pileX = kPileLeft + k * width;
    FillBackSurface(lock, {boardX, kAreaTop, boardX + 1, kJigsawAreaBottom}, kBoardLine);
    FillBackSurface(lock, {pileX, kAreaTop, pileX + 1, kJigsawAreaBottom}, kPileLine);
  }
}

void RegisterJigsawGames(HostedGameTable& table) {
  const auto maker = [](int32_t game) {
    const uint8_t kind = game == 24 ? 0 : game == 34 ? 2 : game == 35 ? 3 : 1;
    auto jigsaw = std::make_unique<TVorn_Jigsaw>(kind, game);
    jigsaw->Shuffle();
    return jigsaw;
  };
  for (const int32_t game : {24, 33, 34, 35, 50}) table.makers[game] = maker;
}
