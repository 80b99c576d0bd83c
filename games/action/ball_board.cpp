/*
 * Finds, removes and scores groups on one board and pushes grey rows into the other.
 * SearchBallGroup spreads from one ball through the board's own queue, marking members with look
 * 3; RemoveBallGroup then empties those cells, starts their bursts and lets the columns close.
 * ScanBallChains repeats the search across the board to catch groups formed by the fall. The queue
 * and its counters belong to the board and hold one search at a time.
 */
#include "games/action/ball_board.h"

#include <string>

#include "base/file_log.h"

namespace {

constexpr int32_t kBallRemoveAbove = 3, kBallSendAbove = 5, kBallRun = 8;

// A removed ball's burst colour: 1 and 2 keep theirs, 3 to 7 share the four burst sheets.
uint8_t BallBurstColour(uint8_t colour) {
  return colour <= 2 ? colour : uint8_t(colour % 4 + 1);
}

int32_t BallGroupScore(int32_t count) {
  if (count == 4) return 300;
  if (count == 5) return 500;
  return count >= 6 ? int32_t(count * 1.5) : 0;
}

// The balls left in the column fall onto one another from row 14 up, keeping colour and look.
void CloseColumnGaps(BallBoard& board, int32_t col) {
  // The next resting row: with balls in rows 14, 12 and 11, the first stays, 12 goes to 13 and 11
  // to 12, then rows 11 to 0 are emptied.
  int32_t to = kBallRows - 1;
  for (int32_t row = kBallRows - 1; row >= 0; --row) {
    if (!board.Holds(row, col)) continue;
    if (row != to) {
      BallCell& target = board.At(to, col);
      const BallCell& source = board.At(row, col);
      target.colour = source.colour;
      target.look = source.look;
      target.occupied = true;
    }
    --to;
  }
  for (; to >= 0; --to) {
    board.At(to, col).occupied = false;
    board.At(to, col).look = 2;
  }
}

void RemoveBallGroup(BallBoard& board, BallSound& sound, uint32_t now) {
  sound.Set("sg16", 2);
  board.columnMarks.fill(0);
  board.burstIndex = 0;
  for (int32_t i = 0; i <= board.tail; ++i) {
    const int32_t row = board.queue[size_t(i)][0], col = board.queue[size_t(i)][1];
    BallCell& cell = board.At(row, col);
    // A ball can be queued twice before it is marked searched; the first pass empties its cell and
    // this test skips the second.
    if (!cell.occupied || cell.look != 3) continue;
    cell.occupied = false;
    BallBurst& burst = board.bursts[size_t(board.burstIndex)];
    burst.colour = BallBurstColour(cell.colour);
    burst.x = board.left + col * kBallCell - 58;
    burst.y = board.top + row * kBallCell - 76;
    burst.active = true;
    burst.frame = 1;
    burst.frameTime = now;
    // From the twentieth burst on, the index stays on the last slot, which later ones overwrite.
    if (board.burstIndex < kBallBursts - 1) ++board.burstIndex;
    board.columnMarks[size_t(col)] = 1;
  }
  // Columns close only after the loop, because the queue names cells by their old rows.
  for (int32_t col = 0; col < kBallColumns; ++col) {
    if (board.columnMarks[size_t(col)]) CloseColumnGaps(board, col);
  }
}

// Queues the neighbour when it continues the group of colour k; the queue holds 120 entries.
void QueueBallNeighbour(BallBoard& board, int32_t row, int32_t col, int32_t nRow, int32_t nCol,
                        uint8_t k, int32_t& count) {
  BallCell& neighbour = board.At(nRow, nCol);
  if (k == kBallGrey || !board.HoldsColour(nRow, nCol, k) || neighbour.searched) return;
  if (board.tail + 1 >= kBallQueueSize) {
    if (board.queueFull) return;
    board.queueFull = true;
    WriteClientLog("ball group search: the queue of " + std::to_string(kBallQueueSize) +
                   " entries is full, the group stops growing");
    return;
  }
  // Look 3 also stays on groups too small to remove, so touching pairs keep blinking.
  board.At(row, col).look = 3;
  neighbour.look = 3;
  ++board.tail;
  board.queue[size_t(board.tail)] = {uint8_t(nRow), uint8_t(nCol)};
  ++count;
  ++board.toExpand;
}

}  // namespace

// With its top ball in row 10, column t can be entered up to offset 225 and not beyond. The caller
// keeps t between 0 and 7, as At does not check it.
bool BallBoard::MoveAllowed(int32_t t) const {
  for (int32_t k = 1; k < kBallRows; ++k) {
    if (Holds(k, t) && (k - 1) * kBallCell < offset) return false;
  }
  return true;
}

int32_t BallBoard::LandingRow() const {
  for (int32_t k = 1; k < kBallRows; ++k) {
    if (Holds(k, column)) return k - 1;
  }
  return kBallRows - 1;
}

// Copying from the top down reads each lower row before it is overwritten; what lay in row 0 is
// lost.
void BallBoard::RaiseColumns(int32_t n) {
  for (int32_t col = 0; col < n && col < kBallColumns; ++col) {
    for (int32_t row = 0; row < kBallRows - 1; ++row) {
      BallCell& cell = At(row, col);
      const BallCell& below = At(row + 1, col);
      cell.colour = below.colour;
      cell.occupied = below.occupied;
      cell.look = below.look;
    }
    BallCell& floor = At(kBallRows - 1, col);
    floor.colour = kBallGrey;
    floor.occupied = true;
    floor.look = 1;
  }
}

bool SearchBallGroup(BallBoard& board, BallBoard& other, int32_t row, int32_t col,
                     BallSound& sound, uint32_t now) {
  board.queue[0] = {uint8_t(row), uint8_t(col)};
  board.head = board.tail = 0;
  board.toExpand = 1;
  board.queueFull = false;
  int32_t count = 1;
  while (board.toExpand > 0) {
    const int32_t r = board.queue[size_t(board.head)][0], c = board.queue[size_t(board.head)][1];
    const uint8_t k = board.At(r, c).colour;
    if (c > 0) QueueBallNeighbour(board, r, c, r, c - 1, k, count);
    if (c < kBallColumns - 1) QueueBallNeighbour(board, r, c, r, c + 1, k, count);
    if (r > 1) QueueBallNeighbour(board, r, c, r - 1, c, k, count);
    if (r < kBallRows - 1) QueueBallNeighbour(board, r, c, r + 1, c, k, count);
    board.At(r, c).searched = true;
    --board.toExpand;
    ++board.head;
  }
  for (int32_t i = 0; i <= board.tail; ++i) {
    board.At(board.queue[size_t(i)][0], board.queue[size_t(i)][1]).searched = false;
  }
  const bool removes = count > kBallRemoveAbove;
  if (removes) RemoveBallGroup(board, sound, now);
  if (count > kBallSendAbove) {
    sound.Set("390903b", 2);
    // A count of 11 raises all eight columns once and then columns 0 to 2 again.
    for (int32_t left = count; left > 0; left -= kBallRun) other.RaiseColumns(left);
  }
  board.score += BallGroupScore(count);
  return removes;
}

bool ScanBallChains(BallBoard& board, BallBoard& other, BallSound& sound, uint32_t now) {
  for (int32_t col = 0; col < kBallColumns; ++col) {
    for (int32_t row = 0; row < kBallRows; ++row) {
      const BallCell& cell = board.At(row, col);
      if (!cell.occupied || cell.colour == kBallGrey) continue;
      // Stops at the first removal, since cells have moved; the caller scans again after another
      // pause.
      if (SearchBallGroup(board, other, row, col, sound, now)) return true;
    }
  }
  return false;
}
