/*
 * Checks which rectangles a ShownFrame reports as changed from one picture to the next. Each test
 * hands frames to Take, which compares the picture with the one from the call before, replaces the
 * contents of the caller's list and remembers the new picture. The order of the Take calls
 * therefore matters: the first makes a picture known, and a later one yields the difference.
 * Rectangles exclude their right and bottom edges.
 */
#include "platform/shown_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr int32_t kPiece = ShownFrame::kPieceWidth;
constexpr int32_t kBand = ShownFrame::kPieceHeight;

// A frame whose rows lie further apart than its width, with a pattern in every pixel.
struct Frame {
  Frame(int32_t width, int32_t height) : width(width), height(height) {
    pixels.resize(size_t(Stride()) * size_t(height));
    // Multiplying the index scatters the values, so neighbouring pixels differ and a comparison at
    // a wrong offset is likely to show.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint16_t(i * 2654435761u >> 16);
  }
  // Counted in pixels, while View passes the pitch in bytes: a frame 100 wide has a stride of 105
  // and a pitch of 210.
  int32_t Stride() const { return width + 5; }
  // An x from width to width + 4 is allowed and reaches the filler after the row, which the last
  // test relies on.
  uint16_t& At(int32_t x, int32_t y) { return pixels[size_t(y) * size_t(Stride()) + size_t(x)]; }
  PixelView View() const {
    return PixelView{pixels.data(), int32_t(Stride() * sizeof(uint16_t)), width, height};
  }
  int32_t width, height;
  std::vector<uint16_t> pixels;
};

bool Same(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Text(const std::vector<Rect>& rects) {
  std::string text;
  for (const Rect& r : rects) {
    text += "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
            std::to_string(r.right) + "," + std::to_string(r.bottom) + ") ";
  }
  return text;
}

TEST(ShownFrameTest, TheWholeFrameUntilTheShownOneIsKnown) {
  ShownFrame shown;
  Frame frame(100, 20);
  std::vector<Rect> changed;
  shown.Take(frame.View(), changed);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_TRUE(Same(changed[0], Rect{0, 0, 100, 20}));
  shown.Take(frame.View(), changed);
  EXPECT_TRUE(changed.empty()) << Text(changed);  // nothing to show again
  shown.Forget();                                 // the window was uncovered
  shown.Take(frame.View(), changed);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_TRUE(Same(changed[0], Rect{0, 0, 100, 20}));
  Frame larger(120, 20);  // another size: nothing of the shown picture applies
  shown.Take(larger.View(), changed);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_TRUE(Same(changed[0], Rect{0, 0, 120, 20}));
}

TEST(ShownFrameTest, OnlyThePiecesWithChangedPixels) {
  // 100 x 20: pieces of kPiece columns (the last one narrower) and bands of 8 rows (the last 4
  // high). At(i) is a column of piece i.
  constexpr auto At = [](int32_t piece) { return piece * kPiece + 6; };
  // The left edge of the last piece, by integer division: pieces 16 wide, for example, would give
  // 100 / 16 * 16 = 96.
  constexpr int32_t kLast = 100 / kPiece * kPiece;
  struct Case {
    const char* what;
    std::vector<std::pair<int32_t, int32_t>> pixels;
    std::vector<Rect> expected;
    int32_t width = 100;
  };
  // Runs in neighbouring bands join into one rectangle only when both their left and right edges
  // agree. In the last case piece 2 changes in every band, but the middle run also covers piece 1,
  // so three rectangles come out instead of one.
  const std::vector<Case> cases = {
      {"one pixel", {{At(1), 9}}, {{kPiece, kBand, 2 * kPiece, 2 * kBand}}},
      {"the top left corner", {{0, 0}}, {{0, 0, kPiece, kBand}}},
      {"the narrow last piece of the short last band", {{99, 19}}, {{kLast, 16, 100, 20}}},
      {"side by side pieces make one run",
       {{kPiece - 1, 3}, {kPiece, 7}},
       {{0, 0, 2 * kPiece, kBand}}},
      {"pieces apart stay apart",
       {{0, 1}, {At(2), 1}},
       {{0, 0, kPiece, kBand}, {2 * kPiece, 0, 3 * kPiece, kBand}}},
      {"each band its own runs", {{5, 2}, {5, 17}}, {{0, 0, kPiece, kBand}, {0, 16, kPiece, 20}}},
      {"a last piece one column wide", {{96, 0}}, {{97 / kPiece * kPiece, 0, 97, kBand}}, 97},
      {"the same run in the bands below continues it",
       {{At(0), 2}, {At(1), 3}, {At(0), 9}, {At(1), 12}, {At(0), 19}, {At(1), 19}},
       {{0, 0, 2 * kPiece, 20}}},
      {"a run continues beside one that ends",
       {{At(0), 2}, {At(2), 2}, {At(2), 10}},
       {{0, 0, kPiece, kBand}, {2 * kPiece, 0, 3 * kPiece, 2 * kBand}}},
      {"a wider or narrower run below starts anew",
       {{At(2), 2}, {At(1), 9}, {At(2), 10}, {At(2), 17}},
       {{2 * kPiece, 0, 3 * kPiece, kBand},
        {kPiece, kBand, 3 * kPiece, 2 * kBand},
        {2 * kPiece, 2 * kBand, 3 * kPiece, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShownFrame shown;
    Frame frame(c.width, 20);
    std::vector<Rect> changed;
    // Only makes the unchanged frame the shown one; the whole-frame rectangle it reports is
    // replaced by the next Take.
    shown.Take(frame.View(), changed);
    // The mask is not zero, so the pixel changes whatever the pattern put there. Listing the same
    // pixel twice in a case would undo the change.
    for (const auto& [x, y] : c.pixels) frame.At(x, y) ^= 0x0821;
    shown.Take(frame.View(), changed);
    ASSERT_EQ(changed.size(), c.expected.size()) << Text(changed);
    // Compared by index, so the order counts too: by top edge, then from left to right.
    for (size_t i = 0; i < changed.size(); ++i) {
      EXPECT_TRUE(Same(changed[i], c.expected[i])) << Text(changed);
    }
    // The changed pixels are the shown ones now.
    shown.Take(frame.View(), changed);
    EXPECT_TRUE(changed.empty()) << Text(changed);
  }
}

TEST(ShownFrameTest, ThePixelsBesideTheFrameRowsAreNotCompared) {
  ShownFrame shown;
  Frame frame(40, 10);
  std::vector<Rect> changed;
  shown.Take(frame.View(), changed);
  // With a stride of 45 this is index 3 * 45 + 42 = 177, two pixels past the last visible one of
  // row 3.
  frame.At(42, 3) ^= 1;  // between the end of a row and the start of the next
  shown.Take(frame.View(), changed);
  EXPECT_TRUE(changed.empty()) << Text(changed);
}

}  // namespace
}  // namespace platform
