// End to end, the shipyard screen: the server confirms the new ship and enters its screen (a
// ship of type 2 named 海龙 in yard 3); the screen shows the yard, the ship's slots and the hold
// strip in place of the control bar, and the captain's press on the strip's finish button asks
// the server to finish the ship ([156][7][3]).
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientShipyardTest : public ClientTest {
 protected:
  // How many of the picture's non-black pixels in the source part the shot shows at (x, y).
  double ShownShare(const Image& shot, const char* entry, int x, int y, const Rect& part) const {
    const std::string saved = DataRoot;
    DataRoot = Data();
    Twb_MrgFile archive("pic\\VornBoat.mrg");
    Twb_Mem8bit picture;
    const int index = archive.IndexOf(entry);
    if (index >= 0) {
      archive.Seek(index, 0);
      picture.LoadFromMrg(archive, index);
    }
    DataRoot = saved;
    if (!picture.Pixels) return 0;
    int opaque = 0, shown = 0;
    for (int py = part.top; py < part.bottom && py < picture.Height; ++py) {
      for (int px = part.left; px < part.right && px < picture.Width; ++px) {
        const uint16_t pixel = picture.Pixels[size_t(py) * size_t(picture.Width) + size_t(px)];
        if (pixel == 0) continue;
        ++opaque;
        shown += Rgb565Of(shot.At(x + px - part.left, y + py - part.top)) == pixel;
      }
    }
    return opaque == 0 ? 0 : double(shown) / opaque;
  }
};

TEST_F(ClientShipyardTest, TheScreenShowsTheShipAndTheFinishButtonAsksToFinish) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\n"
                                "arrive\n"
                                "send 186 b:1 b:1\n" +
                                reinterpret_cast<const char*>(u8"send 186 b:4 b:3 b:2 s1:海龙\n") +
                                "expect 156 = 07 03\n",
                            {{300, "move 400 20"},
                             {310, "shot yard.bmp"},
                             {314, "move 20 500"},
                             {316, "click 20 500"},
                             {360, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(156), std::vector<std::string>{std::string("\x9C\x07\x03", 3)})
      << "finish yard 3";
  const Image shot = Shot("yard.bmp");
  EXPECT_GT(ShownShare(shot, "bsea001", 200, 0, Rect{200, 0, 700, 60}), 0.95) << "the yard";
  EXPECT_GT(ShownShare(shot, "bname", 32, 12, Rect{0, 0, 160, 36}), 0.95) << "the name plate";
  // Slot 2 (type 2 has it) shows its empty frame; slot 1 (it has not) shows the yard.
  EXPECT_GT(ShownShare(shot, "Empty", 330, 84, Rect{0, 0, 60, 60}), 0.95) << "slot 2";
  EXPECT_LT(ShownShare(shot, "Empty", 143, 96, Rect{0, 0, 60, 60}), 0.5) << "no slot 1";
  // The captain's cabin, slot 13, first in the upper row: its frame and its finished picture.
  EXPECT_GT(ShownShare(shot, "B070", 167, 372, Rect{104, 0, 156, 52}), 0.95) << "the cabin";
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.Shows(shot, "seaf21", 3, 488, Rect{0, 0, 55, 26}))
      << "the hold strip's finish button over the hidden control bar";
}

}  // namespace
