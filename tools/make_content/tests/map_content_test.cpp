// The generated maps and their pictures go through the client's own ground drawing: both maps
// load whole, every picture they name is there, and nothing is logged or shown.
#include "tools/make_content/map_content.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_log.h"
#include "base/globals.h"
#include "gfx/cache_pic_db.h"
#include "gfx/sprites/frame_pics.h"
#include "platform/files.h"
#include "tests/support/shown_boxes.h"
#include "tests/support/temp_dir.h"
#include "tools/make_content/font_face.h"
#include "tools/make_content/output_folder.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/ground_handle.h"

namespace {

// Writes the generated map content once for the whole suite and then lets each test load and draw
// from it through the client's globals. The temporary folder is shared through a static pointer,
// while the logs and the recorded boxes belong to one test. Each test starts with DataRoot on that
// folder, and its teardown frees the globals, restores DataRoot and turns anything logged or shown
// into a failure.
class MapContentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = new TempDir;
    FontFace face(kCjkFontPath, kOutlineFace);
    WriteMapContent(OutputFolder(root_->Path()), face);
  }
  static void TearDownTestSuite() {
    delete root_;
    root_ = nullptr;
  }
  void SetUp() override {
    saved_ = DataRoot;
    DataRoot = root_->Path();
    OpenClientLogs(logs_.Path());
    CreateFramePictures();
  }
  void TearDown() override {
    // The name is taken while the log object still exists; the file itself is read only after the
    // logs are closed.
    const std::string errorLog = ErrorLogFile->FileName();
    CloseClientLogs();
    FreeAllGlobals();
    DataRoot = saved_;
    std::string logged;
    platform::ReadWholeFile(errorLog, logged);
    EXPECT_EQ(logged, "");
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(boxes_.texts.empty()) << boxes_.texts.front();
  }

  static TempDir* root_;
  TempDir logs_;
  ShownBoxes boxes_;
  std::string saved_;
};

TempDir* MapContentTest::root_ = nullptr;

TEST_F(MapContentTest, TheValleyLoadsWithItsObjectsAndDraws) {
  TRusk_Draw& d = GroundDrawer.Create();
  d.LoadMap("9001");
  EXPECT_EQ(d.map.width, 40);
  EXPECT_EQ(d.map.height, 30);
  EXPECT_FALSE(d.map.objects[kStandingObjects].empty());
  EXPECT_EQ(d.textures.Count(), 8 + 1);  // five grounds, water in three frames, and Dirt1
  for (const TPlacedObject& o : d.map.objects[kStandingObjects])
    ASSERT_NE(d.objectDefs.Find(o.number), nullptr) << o.number;
  std::vector<int32_t> standing;
  // DrawGround fills the list with the indices that the loop below passes to DrawStandingObject,
  // so it has to run first.
  d.DrawGround(0, 0, standing);
  EXPECT_FALSE(standing.empty());
  for (int32_t i : standing) d.DrawStandingObject(0, 0, i, i);
  d.DrawUpperObjects();
  // Bit cells are 16 pixels wide, three to a 48-pixel tile: tile (8, 7) gives bit cell (24, 21),
  // the same spot as pixel (384, 336) in the next check.
  EXPECT_TRUE(d.TestCellBit(3 * 8, 3 * 7));  // the lake
  EXPECT_TRUE(d.IsBlockedAt(8 * 48, 7 * 48));
  EXPECT_FALSE(d.IsBlockedAt(30 * 48, 25 * 48));
}

TEST_F(MapContentTest, TheGreatMapSendsAnEntryOnItsPatchToTheSafeCell) {
  TRusk_Draw& d = GroundDrawer.Create();
  d.LoadMap("1000");
  EXPECT_EQ(d.map.width, 264);
  EXPECT_EQ(d.map.height, 200);
  EXPECT_TRUE(d.TestCellBit(kMap1000PatchFirst, kMap1000PatchLast));
  int32_t x = 37 * 16, y = 37 * 16;
  // The point is changed in place: (592, 592), in bit cell (37, 37), becomes (1200, 1008), whose
  // bit cell (75, 63) must be free.
  d.RelocateToSafePoint(1000, x, y);
  EXPECT_EQ(x, 25 * 48);
  EXPECT_EQ(y, 21 * 48);
  EXPECT_FALSE(d.TestCellBit(x / 16, y / 16));
}

TEST_F(MapContentTest, TheTiledGroundAndTheSmallMapPicturesLoad) {
  TGroundHandle ground;
  ground.SetGround("Bg001");
  EXPECT_EQ(ground.GroundWidth, 1000);
  EXPECT_EQ(ground.GroundHeight, 700);
  ground.Draw(100, 50);

  PoolPixels = 4000000;
  Twb_CachePicDB& db = CachePicDB.Create(DataRoot + "pic\\menu.mrg");
  for (const char* name : {"SMap001", "SMap002", "SMap003", "SMap004", "SMap005", "inf005",
                           "inf006", "fpoint", "map011", "map012", "map013", "map014"}) {
    const int32_t index = db.FindPicture(name);
    // A negative index means the name was not found, and the assertion stops the test before it
    // reaches LoadPicture.
    ASSERT_GE(index, 0) << name;
    EXPECT_TRUE(db.LoadPicture(index)) << name;
  }
}

}  // namespace
