/*
 * Exercises the drawing of map objects: looking up their definitions, caching their pictures,
 * stepping animations, swapping farm plots and trees by work-area state, and picking with the
 * mouse. A test fills the map writer and the content, calls Load to write and read them, then
 * calls Draw and reads pixels from the frame picture. Map cells are 48 pixels wide, so an object
 * in cell (2, 2) starts at screen (96, 96). The WorkAreas fake answers the housing questions, and
 * its fields may be changed between draws to alter what the same loaded map shows.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "gfx/mouse_over.h"
#include "gfx/sprites/frame_pics.h"
#include "tests/support/port_layers.h"
#include "ui/ports/housing_port.h"
#include "world/men/man_manager.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/ground_handle.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"
#include "world/tests/map_fixture.h"

namespace {

using map_fixtures::MapContent;
using map_fixtures::MapDataRoot;
using map_fixtures::SolidPicture;

// Stands in for the housing side. Only plot number 1 returns the configured plot; other numbers
// get a default one, so a drawer asking for the wrong number would not find the crop.
struct WorkAreas final : public HousingPort {
  int32_t FindWorkAreaSpot(int32_t, int32_t, int32_t) const override { return spot; }
  bool WorkSpotFlag(int32_t, int32_t) const override { return flag; }
  WorkPlot Plot(int32_t n) const override { return n == 1 ? plot : WorkPlot{}; }
  int32_t spot = 0;
  bool flag = false;
  WorkPlot plot;
};

class MapObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateFramePictures();
    SceneCtrl.Create();
    ManManager.Create(1).AddOwnMan();
    // The own man's map number matches the map that Load reads. The farm plot test changes it
    // afterwards, because the drawer chooses the plot rules by the man's map, not by the loaded
    // file.
    GetOwnMan()->map = 9001;
    areas = &LayerAnswer<HousingPort>(std::make_unique<WorkAreas>());
    // Row 700 lies below the 600-row frame, so the mouse rests on nothing until a test moves it.
    MouseX = MouseY = 700;
  }
  void TearDown() override { FreeAllGlobals(); }

  // Writes all the content collected so far and then loads it, so definitions and pictures have to
  // be added before this call. Work-area answers can still change later.
  TRusk_Draw& Load(const NormalMapWriter& map) {
    content.maps["9001"] = map.Packed();
    content.Write(root.Dir());
    TRusk_Draw& d = GroundDrawer.Create();
    d.LoadMap("9001");
    return d;
  }
  void Draw() {
    // The marker fill removes the previous draw, so each pixel check sees the latest draw alone.
    std::fill_n(FramePic->Pixels, 800 * 600, kUntouched);
    GroundDrawer->DrawGround(0, 0, standing);
  }
  static uint16_t Pixel(int32_t x, int32_t y) { return FramePic->Pixels[size_t(y) * 800 + x]; }

  static constexpr uint16_t kUntouched = 0x1234;
  MapDataRoot root;
  MapContent content;
  WorkAreas* areas = nullptr;
  std::vector<int32_t> standing;
};

// Object numbers are folded into a smaller slot table, and numbers outside the covered ranges give
// -1. For example, 1000 loses 500 and lands on slot 500, while 5839 loses 2250 and lands on 3589.
TEST_F(MapObjectsTest, DefinitionSlotsAndDamagedRecords) {
  EXPECT_EQ(MapObjectDefs::SlotOf(500), 500);
  EXPECT_EQ(MapObjectDefs::SlotOf(1000), 500);
  EXPECT_EQ(MapObjectDefs::SlotOf(2200), 750);
  EXPECT_EQ(MapObjectDefs::SlotOf(5839), 3589);
  EXPECT_EQ(MapObjectDefs::SlotOf(9999), 3599);
  EXPECT_EQ(MapObjectDefs::SlotOf(5840), -1);
  EXPECT_EQ(MapObjectDefs::SlotOf(-1), -1);
  content.objectDefs.Add(500, "first.bmp", 48, 48, 0, 0);
  // Number 1000 shares slot 500 with the entry above, so this later definition replaces it, and
  // both numbers find the same record. The picture name ends before ".bmp", whatever follows it.
  content.objectDefs.Add(1000, "second.bmp.old", 96, 48, 5, -7, 4, -3);
  content.objectDefs.AddRawPosition(7, 1 << 20);  // past the data file
  content.objectDefs.AddRawPosition(8, -124);
  // The stored name is longer than its field: of the 30 letters only the first 20 come back, and
  // the extension is lost with the rest.
  content.objectDefs.Add(9, std::string(30, 'n') + ".bmp", 48, 48, 0, 0);
  TRusk_Draw& d = Load(NormalMapWriter(4, 4));
  const TRusk_Com* shared = d.objectDefs.Find(500);
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared, d.objectDefs.Find(1000));
  EXPECT_EQ(shared->PictureName, "second");
  EXPECT_EQ(shared->FrameWidth, 96);
  EXPECT_EQ(shared->AnchorY, -7);
  EXPECT_EQ(shared->FrameCount, 4);
  EXPECT_EQ(shared->SpeedAdjust, -3);
  EXPECT_EQ(d.objectDefs.Find(7), nullptr);
  EXPECT_EQ(d.objectDefs.Find(8), nullptr);
  EXPECT_EQ(d.objectDefs.Find(9)->PictureName, std::string(20, 'n'));
}

// Compares a default frame count, a count of 0 and a count of 3. The first two must stay on the
// top 48 rows, although their pictures are 144 rows high and would have room for more frames.
TEST_F(MapObjectsTest, StillObjectsKeepTheirFrameAndAnimatedOnesStepThroughTheirs) {
  NormalMapWriter m(10, 10);
  m.AddObject(1, 3001, 2, 2);
  m.AddObject(1, 3002, 3, 3);
  m.AddObject(1, 3003, 4, 4);
  content.objectDefs.Add(3001, "still.bmp", 48, 48, 0, 0);
  content.objectDefs.Add(3002, "none.bmp", 48, 48, 0, 0, 0);
  content.objectDefs.Add(3003, "wheel.bmp", 48, 48, 0, 0, 3);
  for (const char* name : {"still", "none", "wheel"})
    content.objectPictures.Add(name, SolidPicture(48, 144, 0x0F0F));
  TRusk_Draw& d = Load(m);
  // Speed and phase belong to the draw position, not to the object number, so index 2 here steers
  // the third object in the loop below.
  d.animationSpeed[2] = 1;  // every frame, at draw position 2
  d.animationPhase[2] = 0;
  std::vector<int32_t> tops;
  for (int frame = 0; frame < 4; ++frame) {
    for (int32_t i = 0; i < 3; ++i) d.DrawStandingObject(0, 0, i, i);
    tops.push_back(d.objectDefs.Find(3003)->FrameRect.top);
  }
  // The frame advances already on the first draw, so the tops begin at 48 rather than 0. After 96,
  // the third frame, they wrap to 0.
  EXPECT_EQ(tops, (std::vector<int32_t>{48, 96, 0, 48}));
  EXPECT_EQ(d.objectDefs.Find(3003)->FrameRect.bottom, 96);
  for (int32_t number : {3001, 3002}) {
    const Rect r = d.objectDefs.Find(number)->FrameRect;
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.bottom, 48);
  }
}

// The picture cache has 50 slots filled in ring order and a byte budget. A 10 by 10 picture takes
// 200 bytes, which gives the totals below.
TEST_F(MapObjectsTest, FiftySlotsInRingOrderUnderABudget) {
  for (int i = 0; i < 52; ++i)
    content.objectPictures.Add("p" + std::to_string(i), SolidPicture(10, 10, 0x1111));
  content.Write(root.Dir());
  MapObjectPictures pictures;
  pictures.PictureBudget = 1 << 20;
  for (int i = 0; i < 50; ++i) ASSERT_NE(pictures.Get(i, "p" + std::to_string(i)), nullptr);
  EXPECT_EQ(pictures.Slots[0].Number, 0);
  pictures.Get(0, "p0");  // found: no load
  EXPECT_EQ(pictures.LoadCount, 50);
  pictures.Get(50, "p50");  // the 51st goes over the first
  EXPECT_EQ(pictures.Slots[0].Number, 50);
  EXPECT_EQ(pictures.Slots[1].Number, 1);
  // A picture no archive holds leaves its slot without one.
  EXPECT_EQ(pictures.Get(99, "missing"), nullptr);
  // The failed load still uses up the next ring slot, so p1 is gone and the slot keeps number 99
  // with a null picture.
  EXPECT_EQ(pictures.Slots[1].Number, 99);
  EXPECT_EQ(pictures.Slots[1].Picture, nullptr);
  EXPECT_EQ(pictures.Get(99, "missing"), nullptr);

  pictures.Clear();
  pictures.PictureBudget = 400;  // two pictures fit exactly
  pictures.Get(0, "p0");
  pictures.Get(1, "p1");
  EXPECT_EQ(pictures.BytesUsed(), 400);
  // Clear also sends the ring back to its start, which is why the pictures loaded next land in
  // slots 0, 1 and 2 again.
  pictures.Clear();
  pictures.PictureBudget = 450;  // two and a bit pictures of 200 bytes
  pictures.Get(0, "p0");
  pictures.Get(1, "p1");
  pictures.Get(2, "p2");  // over: the slots after the ring index go first, slot 0 at last
  // Three pictures make 600 bytes against a budget of 450. The search starts after slot 2, finds
  // slots 3 to 49 empty, wraps round and frees slot 0, and at 400 bytes it stops.
  EXPECT_EQ(pictures.Slots[0].Number, -1);
  EXPECT_EQ(pictures.Slots[1].Number, 1);
  EXPECT_EQ(pictures.Slots[2].Number, 2);
  EXPECT_EQ(pictures.BytesUsed(), 400);
  // A full ring: the slot after the ring index goes first, which is slot 0 after slot 49.
  pictures.Clear();
  // Fifty pictures need 10000 bytes and the budget is 9800, so the last load has to push out
  // exactly one.
  pictures.PictureBudget = 49 * 200;
  for (int i = 0; i < 50; ++i) pictures.Get(i, "p" + std::to_string(i));
  EXPECT_EQ(pictures.Slots[0].Number, -1);
  EXPECT_EQ(pictures.Slots[1].Number, 1);
  EXPECT_EQ(pictures.Slots[49].Number, 49);
  EXPECT_NE(pictures.Archive("pic\\Rusk_Com12.mrg"), nullptr);
  EXPECT_EQ(pictures.Archive("pic\\Rusk_Com9.mrg"), nullptr);
  pictures.Clear();
  pictures.Get(0, "p0");
  pictures.Get(1, "p1");
  pictures.Get(2, "p2");
  pictures.PictureBudget = 0;  // the picture just loaded always stays
  // Slots 0 to 2 are given up, but p3 remains although its 200 bytes alone exceed the budget.
  // Otherwise Get would have no picture to hand back.
  pictures.Get(3, "p3");
  EXPECT_EQ(pictures.Slots[3].Number, 3);
  EXPECT_EQ(pictures.BytesUsed(), 200);
}

// On map 9512 a plot object is replaced by two pictures, the soil for its state and the crop 24
// pixels to the right of it. On other maps the object keeps its own picture and the work spot's
// flag decides whether it is seen.
TEST_F(MapObjectsTest, FarmPlotsShowWhatGrowsThere) {
  NormalMapWriter m(10, 10);
  m.AddObject(0, 3560, 2, 2);
  content.objectDefs.Add(3560, "plot.bmp", 48, 48, 0, 0);
  content.objectPictures.Add("plot", SolidPicture(48, 48, 0x0001));
  content.commonPictures = {{"farm3", SolidPicture(20, 20, 0x0300)},
                            {"My", SolidPicture(20, 20, 0x0800)},
                            {"KTree", SolidPicture(20, 20, 0x0C00)}};
  Load(m);
  GetOwnMan()->map = 9512;
  areas->plot = {3, 44202};  // crop 8: "My"
  Draw();
  EXPECT_EQ(Pixel(96 + 5, 96 + 5), 0x0300);
  EXPECT_EQ(Pixel(96 + 24 + 5, 96 + 5), 0x0800);
  // This point is inside the 48-pixel plot picture but outside both 20-pixel replacements, so
  // ground texture here proves that the plot itself was not drawn.
  EXPECT_EQ(Pixel(96 + 45, 96 + 30), map_fixtures::MapContent::TextureShown(0));  // hidden
  areas->plot = {18, 44202};  // no picture for this state: the plot itself
  Draw();
  EXPECT_EQ(Pixel(96 + 5, 96 + 5), 0x0001);
  GetOwnMan()->map = 9001;  // elsewhere a plot is hidden while its spot's flag is clear
  areas->spot = 4;
  Draw();
  EXPECT_EQ(Pixel(96 + 5, 96 + 5), MapContent::TextureShown(0));
  areas->flag = true;
  Draw();
  EXPECT_EQ(Pixel(96 + 5, 96 + 5), 0x0001);
}

// With the flag clear, the tree's picture is left out and the stump appears 48 pixels right and
// 144 down from the cell's corner. A spot with its flag set brings the tree back.
TEST_F(MapObjectsTest, TreesWithoutTheirSpotShowTheStump) {
  NormalMapWriter m(10, 10);
  m.AddObject(0, 3546, 2, 2);
  content.objectDefs.Add(3546, "tree.bmp", 48, 48, 0, 0);
  content.objectPictures.Add("tree", SolidPicture(48, 48, 0x0001));
  content.commonPictures = {{"KTree", SolidPicture(20, 20, 0x0C00)}};
  Load(m);
  Draw();
  EXPECT_EQ(Pixel(96 + 48 + 5, 96 + 144 + 5), 0x0C00);
  EXPECT_EQ(Pixel(96 + 5, 96 + 5), MapContent::TextureShown(0));
  areas->spot = 2;
  areas->flag = true;
  Draw();
  EXPECT_EQ(Pixel(96 + 5, 96 + 5), 0x0001);
}

TEST_F(MapObjectsTest, TheMousePicksWorkObjectsOnTheirPixels) {
  NormalMapWriter m(10, 10);
  m.AddObject(0, 3001, 0, 0);
  m.AddObject(0, 3546, 2, 2);
  content.objectDefs.Add(3001, "stone.bmp", 48, 48, 0, 0);
  content.objectDefs.Add(3546, "tree.bmp", 48, 48, 0, 0);
  std::vector<uint8_t> half(48 * 48);
  // The left 24 columns are opaque and the right 24 use index 0, which is transparent. Mouse
  // offset 10 therefore hits the tree and offset 30 misses it within the same rectangle.
  for (size_t i = 0; i < half.size(); ++i) half[i] = i % 48 < 24 ? 1 : 0;
  content.objectPictures.Add("tree", map_fixtures::EightBitEntry(48, 48, {0, 0x0001}, half));
  content.objectPictures.Add("stone", SolidPicture(48, 48, 0x0002));
  areas->spot = 1;
  areas->flag = true;
  TRusk_Draw& d = Load(m);
  d.workPickMode = true;
  MouseX = 96 + 10;
  MouseY = 96 + 10;
  Draw();
  EXPECT_EQ(d.pickedKind, 1);
  EXPECT_EQ(d.pickedObject, 3546);
  EXPECT_EQ(d.pickedIndex, 2);
  MouseX = 96 + 30;  // a transparent pixel
  Draw();
  // Each draw works out the pick afresh, so the earlier hit does not linger once the mouse is on a
  // transparent pixel.
  EXPECT_EQ(d.pickedKind, -1);
}

TEST_F(MapObjectsTest, DamagedArchivesAreLeftOutAndTheOthersStillServe) {
  // A negative entry count: the archive reader refuses it.
  const std::string damaged("\xFF\xFF\xFF\xFF\x00\x00\x00\x00", 8);
  // One archive at a time is damaged, across the map, object, ground and scene readers. The byte
  // string above is given its length of 8 because it contains zeros, at which a plain C string
  // would end.
  const char* const archives[] = {"pic/MapMrg9.mrg",    "dat/SeaBK1.mrg",  "pic/Rusk_Com4.mrg",
                                  "Pic/SceneBG3.mrg",   "dat/WSG2.dat",    "pic/Scene5.mrg",
                                  "pic/Rusk_Com12.mrg", "pic/ScenePic.mrg"};
  for (const char* archive : archives) {
    SCOPED_TRACE(archive);
    // Dropping the drawer of the previous pass means that Load starts with a new one while the
    // damaged archive is present.
    GroundDrawer.Free();
    root.Dir().Write(archive, damaged);
    TRusk_Draw* drawer = nullptr;
    ASSERT_NO_THROW(drawer = &Load(NormalMapWriter(6, 5)));
    EXPECT_EQ(drawer->map.width, 6) << "the map archive left still serves";
    EXPECT_NO_THROW(TGroundHandle ground);
    EXPECT_NO_THROW(NQV_SceneHandle scene);
    // Removing the file keeps the passes independent: the next one meets only its own damaged
    // archive.
    std::remove((root.Dir() / archive).c_str());
  }
}

}  // namespace
