// The generated skill shows go through the client's own show cache: show 900001 loads from
// "dat\KKF.dat" with its three pictures from "pic\KongFu.mrg", every archive the manager opens
// exists, and its first frame puts the white core of the glow on the point it is drawn at.
#include "tools/make_content/skill_shows.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "base/file_log.h"
#include "base/globals.h"
#include "gfx/pic_cache.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "platform/files.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "tools/make_content/output_folder.h"
#include "ui/ports/shell_port.h"
#include "world/skills/kf_manager.h"
#include "world/skills/show_state.h"

namespace {

// The per-role option that shows every skill-show picture, on as a new role has it.
struct FullShows final : public ShellPort {
  // Only option 12 is on; any other number answers 0.
  uint8_t RoleOption(int32_t n) const override { return n == 12 ? 1 : 0; }
};

// The shows are written afresh for each test, before DataRoot is moved to them and the client's
// logs, frame pictures, picture cache and shell port are set up. A test must still call OpenShows
// itself before it starts a show or looks for a picture.
class SkillShowsContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteSkillShows(OutputFolder(root.Path()));
    saved_ = DataRoot;
    DataRoot = root.Path();
    OpenClientLogs(logs.Path());
    CreateFramePictures();
    CreateCachePictures(0);
    LayerAnswer<ShellPort>(std::make_unique<FullShows>());
  }
  void TearDown() override {
    // Read before closing, since the log object is needed for its name.
    const std::string errorLog = ErrorLogFile->FileName();
    CloseClientLogs();
    FreeAllGlobals();
    DataRoot = saved_;
    std::string logged;
    platform::ReadWholeFile(errorLog, logged);
    EXPECT_EQ(logged, "");
  }

  TempDir root, logs;

 private:
  std::string saved_;
};

TEST_F(SkillShowsContentTest, Show900001PlaysItsThreePicturesWithTheGlowsCoreAtItsPoint) {
  NQV_KFManager& manager = KFManager.Create();
  manager.OpenShows();
  for (int n = 1; n <= 10; ++n) EXPECT_NE(ShowState->ShowArchive(n), nullptr) << n;
  for (int n = 1; n <= 9; ++n) EXPECT_NE(ShowState->PictureArchive(n), nullptr) << n;
  int32_t kind = -1;
  // The kind is passed by reference and comes back changed from -1 to 4. The returned slot is the
  // index into Handles, and the first show started takes slot 0.
  const int32_t slot = manager.StartKFShow(900001, kind, 0, 0);
  ASSERT_EQ(slot, 0);
  EXPECT_EQ(kind, 4) << "kind 0 plays in place";
  const NQV_KFHandle& show = *manager.Handles[0];
  EXPECT_TRUE(show.alwaysShown);
  ASSERT_EQ(show.script.pages.size(), 4u);
  ASSERT_EQ(show.pictures.size(), 3u);
  for (const TShowPictureRef& picture : show.pictures) EXPECT_NE(picture.number, 0);
  EXPECT_EQ(show.pictures[0].width, kGlowSide);

  // The frame gets one known value, neither 0 nor 0xFFFF, so that drawn pixels can be told from
  // untouched ones.
  std::fill(FramePic->Pixels, FramePic->Pixels + kFramePicWidth * kFramePicHeight,
            uint16_t(0x2104));
  ShowState->SpeedFactor = kNormalShowSpeed;
  manager.DrawShow(400, 300, 400, 300, slot);
  const auto at = [](int x, int y) { return FramePic->Pixels[y * kFramePicWidth + x]; };
  // Runs along both axes through the centre and stops one pixel short of the radius on either
  // side; a radius of 4 would test offsets -3 to 3.
  for (int d = -(kGlowCoreRadius - 1); d < kGlowCoreRadius; ++d) {
    EXPECT_EQ(at(400 + d, 300), 0xFFFF) << d;
    EXPECT_EQ(at(400, 300 + d), 0xFFFF) << d;
  }
  // The glow is centred on x = 400 and reaches half a side to the left, so a whole side away is
  // well outside it, while the next check looks three pixels inside its left edge.
  EXPECT_EQ(at(400 - kGlowSide, 300), 0x2104) << "the ground beside the glow stays";
  EXPECT_NE(at(400 - kGlowSide / 2 + 3, 300), 0x2104) << "the glow's rim is added";
}

TEST_F(SkillShowsContentTest, TheCountdownPictureIsFoundWhereTheBattleLooksForIt) {
  KFManager.Create().OpenShows();
  const ShowPictureEntry found =
      ShowState->FindPicture("014", std::array<int32_t, 7>{2, 7, 6, 5, 4, 3, 1});
  // A null archive means the picture was not found, so the test stops before using it.
  ASSERT_NE(found.archive, nullptr);
  Twb_Mem8bit picture;
  found.archive->Seek(found.entry, 0);
  picture.LoadFromMrg(*found.archive, found.entry);
  EXPECT_EQ(picture.Width, kCountdownWidth);
  // The frames stand one below another, so the width is that of a single frame and the height is
  // that of all of them.
  EXPECT_EQ(picture.Height, kCountdownHeight * kCountdownFrames);
}

}  // namespace
