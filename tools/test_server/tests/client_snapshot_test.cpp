// End to end, the screenshot key: Alt+P in the world saves the screen beside the program and
// writes the snapshot record beside the picture.
#include <string>

#include "platform/files.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientSnapshotTest : public ClientTest {};

constexpr uint16_t kStampRed = 0xF800;
// The stamp's two lines: the date and time, then the server's name.
constexpr int kStampRows = 32, kStampColumns = 200;
constexpr size_t kRecordSize = 37, kRecordCount = 256;

int RedInStamp(const Image& shot) {
  int red = 0;
  for (int y = 0; y < kStampRows; ++y) {
    for (int x = 0; x < kStampColumns; ++x) red += Rgb565Of(shot.At(x, y)) == kStampRed;
  }
  return red;
}

// The text of a record as the file keeps it: a length byte, then the text reversed.
std::string RecordText(const std::string& file, size_t record) {
  const size_t at = record * kRecordSize + 12;
  return file.substr(at + 1, uint8_t(file[at]));
}

// Two presses write "bmp10001.bmp" and "bmp10002.bmp" into the program folder: the frame on the
// screen with the stamp in red over its top-left corner, every byte's lowest bit carrying the
// client's mark, and a ".psf" record of the same name beside each, naming the server the client
// is connected to.
TEST_F(ClientSnapshotTest, AltPSavesTheScreenWithItsRecordBesideTheProgram) {
  boxClicksUntil_ = 0;
  const int exitCode =
      Play(kLoginSteps + "enter-world 51 9001 300 400\nsend 49\n",
           {{300, "shot frame.bmp"}, {300, "alt-key 80"}, {310, "alt-key 80"}, {320, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image frame = Shot("frame.bmp"), first = Shot("bmp10001.bmp");
  Shot("bmp10002.bmp");
  EXPECT_GT(RedInStamp(first), 50);
  EXPECT_EQ(RedInStamp(frame), 0);
  int differing = 0;
  for (int y = kStampRows; y < first.height; ++y) {
    for (int x = 0; x < first.width; ++x)
      differing += Rgb565Of(first.At(x, y)) != Rgb565Of(frame.At(x, y));
  }
  EXPECT_EQ(differing, 0);
  for (int x = 300; x < 310; ++x) {
    const uint32_t pixel = first.At(x, 400);
    for (int channel = 0; channel < 3; ++channel) {
      EXPECT_EQ((pixel >> (8 * channel)) & 1, uint32_t((x + 400 + channel) & 1)) << x;
    }
  }
  for (const char* record : {"bmp10001.psf", "bmp10002.psf"}) {
    std::string file;
    ASSERT_TRUE(platform::ReadWholeFile(Program() + record, file)) << record;
    ASSERT_EQ(file.size(), kRecordSize * kRecordCount) << record;
    EXPECT_EQ(RecordText(file, 1), "1.0.0.721") << record;  // 127.0.0.1
  }
}

}  // namespace
