// End to end, the item pop-up's requirement block: the sample sword needs basic sword skill 10,
// and the pop-up refuses it only while the own role's level, told by the server, falls short.
#include <string>

#include "tools/make_content/item_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientItemPopupTest : public ClientTest {
 protected:
  // The server tells the role's basic sword skill level (message 112 for skill 8003), then
  // links the sword in the log; the pointer rests on the link and the pop-up is shot.
  Image PopUpWithSwordLevel(int level, const std::string& shot) {
    static_assert(kSampleWeapon.id == 0x2AF9);
    constexpr const char* kRef = "F92A0000C8";
    const int exitCode = Play(kLoginSteps +
                                  "enter-world 51 9001 300 400\n"
                                  "send 49\n"
                                  "send 112 w:0 w:100 w:8003 w:" +
                                  std::to_string(level) + " l:0\n" + "send 4 b:1 l:250 x:01" +
                                  kRef + " x:00" + kRef + "\n",
                              {{352, "move 128 103"}, {360, "shot " + shot}, {362, "quit"}});
    EXPECT_EQ(exitCode, 0) << ClientLogs();
    return Shot(shot);
  }
};

// The red pixels of the refusal's row, under the requirement line.
int RefusalRowRed(const Image& shot) {
  int red = 0;
  for (int y = 250; y < 276; ++y) {
    for (int x = 20; x < 336; ++x) red += Rgb565Of(shot.At(x, y)) == 0xF800;
  }
  return red;
}

// Below the content: the requirement line in green, and the refusal in red, outlined in green,
// only when unmet. The pop-up stands at (20, 20), kept inside the screen around the link.
TEST_F(ClientItemPopupTest, TheRefusalLineShowsOnlyWhileTheRoleFallsShort) {
  const ClientDrawing drawing = Drawing();
  const Rect needRow{20, 230, 336, 250};
  const char* const kNeed = "使用条件 基本剑法 10 级";

  const Image shortOf = PopUpWithSwordLevel(9, "popup_short.bmp");
  EXPECT_TRUE(drawing.Shows(shortOf, "add014", 20, 20, Rect{0, 0, 316, 20})) << "the pop-up";
  EXPECT_GE(drawing.FindText(shortOf, kNeed, 0x07E0, needRow).first, 0);
  EXPECT_GT(RefusalRowRed(shortOf), 100) << "无法使用此道具";

  const Image met = PopUpWithSwordLevel(10, "popup_met.bmp");
  EXPECT_TRUE(drawing.Shows(met, "add014", 20, 20, Rect{0, 0, 316, 20})) << "the pop-up";
  EXPECT_GE(drawing.FindText(met, kNeed, 0x07E0, needRow).first, 0);
  EXPECT_EQ(RefusalRowRed(met), 0) << "no refusal";
}

}  // namespace
