// End to end, the contact window's friend list: the command panel opens it on the role's friend
// file, a press on the first pixels of a row toggles the friend's talk mark, and closing the
// window writes the mark back into the file.
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientFriendListTest : public ClientTest {};

constexpr uint16_t kFriendHint = 0x0841;     // the mark zone's hint, dark on yellow
constexpr uint16_t kFriendMarkBox = 0x001F;  // an unselected mark stands on blue
const Rect kFriendWindow{290, 85, 550, 435};
constexpr int kFriendRow0 = 85 + 80, kFriendRow1 = kFriendRow0 + 21;

std::string FriendListRecord(const std::string& mark, const std::string& name) {
  std::string record = Bytes{uint8_t(mark.size())}.Raw(mark).str();
  record.resize(3, '\0');
  record += Bytes{uint8_t(name.size())}.Raw(name).str();
  record.resize(20, '\0');
  record += Bytes{}.I32(0).str();
  record.resize(45, '\0');
  return record;
}

std::string FriendListFile(const std::string& firstMark) {
  return Bytes{}.U16(2).str() + FriendListRecord(firstMark, "Amy") + FriendListRecord("__", "Bob");
}

// The panel's talk page holds the friend list's icon in its second row's first place. With the
// mouse on the first row's leftmost pixels the hint shows; a press there ticks Amy; a press on
// Bob's name selects him (the removal question is refused) and his mark loses its blue box.
TEST_F(ClientFriendListTest, TheFirstPixelsOfARowToggleItsTalkMark) {
  boxClicksUntil_ = 0;
  const std::string file = Data() + "prlfile/zqi00000010001.frd";
  ASSERT_TRUE(platform::WriteWholeFile(file, FriendListFile("__")));
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 1001 800 600\n"
                                "arrive\n",
                            {{296, "move 778 213"},
                             {298, "click 778 213"},  // the command panel
                             {302, "move 253 265"},
                             {304, "click 253 265"},  // "设定好友名单"
                             {320, "move 292 169"},
                             {330, "shot hint.bmp"},
                             {332, "click 292 169"},  // Amy's mark
                             {336, "move 360 190"},
                             {338, "click 360 190"},  // Bob's name
                             {342, "move 436 299"},
                             {344, "click 436 299"},  // the question refused
                             {346, "move 420 380"},   // off the rows
                             {356, "shot selected.bmp"},
                             {360, "move 521 98"},
                             {362, "click 521 98"},  // the window's close button
                             {380, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image hint = Shot("hint.bmp");
  EXPECT_GE(drawing.FindText(hint, "Bob", 0xFFFF, kFriendWindow).first, 0) << "the friend list";
  EXPECT_GE(drawing.FindText(hint, "设定交谈对象", kFriendHint, kFriendWindow).first, 0)
      << "the hint at the row's left edge";
  const Image selected = Shot("selected.bmp");
  int blue = 0, yellow = 0;
  for (int x = 290 + 13; x < 290 + 43; ++x) {
    for (int y = kFriendRow1; y < kFriendRow1 + 16; ++y) {
      blue += Rgb565Of(selected.At(x, y)) == kFriendMarkBox;
      yellow += Rgb565Of(selected.At(x, y)) == 0xFFE0;
    }
  }
  EXPECT_EQ(blue, 0) << "the selected friend's mark has no box";
  EXPECT_GT(yellow, 0) << "the selected friend's mark stands yellow";
  std::string written;
  ASSERT_TRUE(platform::ReadWholeFile(file, written));
  EXPECT_EQ(written, FriendListFile("\xA1\xB0")) << "Amy ticked";
  std::filesystem::remove(file);
}

}  // namespace
