// The platform services of the application shell that run without a display.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/message_box_sdl.h"
#include "platform/move_file.h"
#include "platform/surface.h"
#include "platform/surface_bmp.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(ScriptedAnswersTest, QuestionsTakeTheQueuedAnswersInOrder) {
  platform::ScriptAnswer(true);
  platform::ScriptAnswer(false);
  EXPECT_TRUE(platform::AskQuestion("a", "b", platform::BoxButtons::kOkCancel));
  EXPECT_FALSE(platform::AskQuestion("a", "b", platform::BoxButtons::kYesNo));
  // This yes is queued and then dropped. If clearing left it behind, the next question would take
  // it and return true.
  platform::ScriptAnswer(true);
  platform::ClearScriptedAnswers();
  // Headless (the tests' video driver is the dummy one): no box, the answer is no.
  EXPECT_FALSE(platform::AskQuestion("c", "d", platform::BoxButtons::kYesNo));
}

TEST(MoveFileTest, MovesUnderWindowsNamesAndKeepsAnExistingTarget) {
  TempDir dir;
  dir.Write("Data/Old.txt", "x");
  dir.MakeDir("prlfile");
  // The file on disk is Data/Old.txt, so the move succeeds only if backslashes count as separators
  // and the source is found whatever its letter case.
  EXPECT_TRUE(platform::MoveFile(dir.Path() + "data\\old.TXT", dir.Path() + "prlfile\\New.txt"));
  EXPECT_EQ(dir.Read("prlfile/New.txt"), "x");
  EXPECT_FALSE(platform::FileExists(dir.Path() + "Data/Old.txt"));
  dir.Write("a.txt", "a");
  // The target already holds "x"; the move has to fail rather than replace it.
  EXPECT_FALSE(platform::MoveFile(dir.Path() + "a.txt", dir.Path() + "prlfile\\New.txt"));
  EXPECT_FALSE(platform::MoveFile(dir.Path() + "missing", dir.Path() + "b.txt"));
}

TEST(SurfaceBmpTest, PixelsAreWrittenAsBlueGreenRedBottomUp) {
  TempDir dir;
  for (const auto format : {platform::PixelFormat::kRgb565, platform::PixelFormat::kRgb555}) {
    platform::Surface surface(2, 2, format);
    const bool is555 = format == platform::PixelFormat::kRgb555;
    // Red's five bits sit one place lower in 555 than in 565, while blue fills the lowest five in
    // both.
    surface.Fill(Rect{0, 0, 1, 1}, is555 ? 0x7C00 : 0xF800);  // red, top left
    surface.Fill(Rect{1, 1, 2, 2}, 0x001F);                   // blue, bottom right
    ASSERT_TRUE(platform::WriteSurfaceBmp(surface, dir.Path() + "shot.bmp"));
    const std::string bmp = dir.Read("shot.bmp");
    // The headers take 54 bytes, and a row of two 3-byte pixels is padded from 6 bytes to 8, which
    // gives 70 in all.
    ASSERT_EQ(bmp.size(), 54u + 2 * 8);
    const auto pixel = [&](int row, int column) {  // rows as stored: bottom first
      return bmp.substr(54 + size_t(row) * 8 + size_t(column) * 3, 3);
    };
    // The five-bit maximum 31 becomes 31 * 8 = 0xF8. The length is passed because a plain literal
    // would end at its first zero byte.
    EXPECT_EQ(pixel(1, 0), std::string("\x00\x00\xF8", 3));
    EXPECT_EQ(pixel(0, 1), std::string("\xF8\x00\x00", 3));
    EXPECT_EQ(pixel(0, 0), std::string("\x00\x00\x00", 3));
  }
}

}  // namespace
