// End to end, a house interior: the layout message places a piece of furniture, and the next
// frame shows its picture on its cell among the characters.
#include <cstdint>
#include <string>

#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "tools/make_content/home_layout_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

// A bookcase (model 9: piece 609, one cell, anchor 0) on cell (18, 20) of interior 23001.
constexpr int kBookcase = 9, kBookcaseX = 18, kBookcaseY = 20;
// The own man on cell (18, 24), map pixel (816, 304): the view stops at the map's right edge.
constexpr int kManX = 816, kManY = 304;
constexpr int kViewX = kHomeSceneWidth - 800, kViewY = kManY - 300;

int CellPixelX(int x, int y) {
  return kHomeSceneWidth / 2 - 48 + 48 * (y - x);
}
int CellPixelY(int x, int y) {
  return 16 * (x + y) + 16 - kHomeSceneHeight / 2;
}

class ClientHomeInteriorTest : public ClientTest {};

// After entering interior 23001 and its layout (kind 1, six loan periods, one bookcase), the
// bookcase's picture stands with its bottom 16 pixels below its cell's screen point and its
// left 48 pixels left of it, all of it drawn.
TEST_F(ClientHomeInteriorTest, TheLayoutMessagePutsTheFurnitureOnItsCell) {
  boxClicksUntil_ = 0;
  const std::string layout = "send 187 b:3 b:1 b:6 b:" + std::to_string(kBookcase) +
                             " b:" + std::to_string(kBookcaseX) +
                             " b:" + std::to_string(kBookcaseY) + "\n";
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 1001 800 600\n"
                                "arrive\n"
                                "enter-map 23001 " +
                                std::to_string(kManX) + " " + std::to_string(kManY) +
                                " 0\n"
                                "arrive\n" +
                                layout,
                            {{320, "shot interior.bmp"}, {325, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image shot = Shot("interior.bmp");

  const std::string saved = DataRoot;
  DataRoot = Data();
  Twb_MrgFile pieces("pic\\HomeObj.mrg");
  Twb_Mem8bit bookcase;
  const int entry = pieces.IndexOf("t00609");
  if (entry >= 0) {
    pieces.Seek(entry, 0);
    bookcase.LoadFromMrg(pieces, entry);
  }
  DataRoot = saved;
  ASSERT_NE(bookcase.Pixels, nullptr);

  const int left = CellPixelX(kBookcaseX, kBookcaseY) - kViewX - 48;
  const int top = CellPixelY(kBookcaseX, kBookcaseY) - kViewY - bookcase.Height + 16;
  int opaque = 0, shown = 0;
  for (int y = 0; y < bookcase.Height; ++y) {
    for (int x = 0; x < bookcase.Width; ++x) {
      const uint16_t pixel = bookcase.Pixels[size_t(y) * size_t(bookcase.Width) + size_t(x)];
      if (pixel == 0) continue;
      ++opaque;
      if (Rgb565Of(shot.At(left + x, top + y)) == pixel) ++shown;
    }
  }
  EXPECT_GT(opaque, 0);
  EXPECT_EQ(shown, opaque) << "the bookcase at (" << left << ", " << top << ")";
}

}  // namespace
