/*
 * Checks how map scenes are read from their archives, how the walk grid answers, and how ground,
 * layered elements and gates are drawn. Each test fills the archive writers first and then calls
 * MakeHandle, which writes the files before it creates the handle, so entries added later would
 * not be found. LoadScene takes a map name, turns it into an entry name and replaces the current
 * scene only if the entry can be read. The drawing tests then read single pixels from the shared
 * frame picture, while FreeAllGlobals removes the shared objects after each test.
 */
#include "world/scene/scene_handle.h"

#include <gtest/gtest.h>

#include <random>

#include "base/globals.h"
#include "gfx/sprites/frame_pics.h"
#include "tests/support/fake_clock.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/content_writer/scene_writer.h"
#include "world/men/man_manager.h"
#include "world/scene/gate_flags.h"
#include "world/tests/map_fixture.h"

namespace {

using map_fixtures::MapDataRoot;

// An open field of 30 x 20 cells with a wall in column 10, rows 0 .. 14.
SceneEntryWriter WalledField() {
  SceneEntryWriter w(30, 20);
  w.groundName = "g0";
  for (int32_t r = 0; r < 15; ++r) w.Block(10, r);
  return w;
}

// The writers stay empty unless a test adds entries, and all three archives are written even then.
// The globals are freed in TearDown, while the data directory, a member, still exists.
class SceneHandleTest : public ::testing::Test {
 protected:
  void TearDown() override { FreeAllGlobals(); }

  // Writes the archives: "dat\WSG.dat" and "dat\WSG99.dat" with their entries, and the element
  // pictures.
  void WriteArchives() {
    root_.Dir().Write("dat/WSG.dat", low.Build());
    root_.Dir().Write("dat/WSG99.dat", high.Build());
    root_.Dir().Write("pic/Scene2.mrg", pictures.Build());
  }
  NQV_SceneHandle& MakeHandle() {
    WriteArchives();
    return SceneHandle.Create();
  }

  MapDataRoot root_;
  MrgWriter low, high, pictures;
};

TEST_F(SceneHandleTest, GridBeforeAndAfterALoad) {
  low.Add("0105", WalledField().Build());
  NQV_SceneHandle& scene = MakeHandle();
  // Without a scene every cell counts as blocked, and so does every cell outside the grid of a
  // loaded one. The arguments are row, then column.
  EXPECT_TRUE(scene.IsBlocked(0, 0));  // nothing loaded
  scene.LoadScene("105");
  ASSERT_TRUE(scene.loaded);
  EXPECT_EQ(scene.sceneName, "0105");
  EXPECT_EQ(scene.rows, 20);
  EXPECT_EQ(scene.columns, 30);
  EXPECT_FALSE(scene.IsBlocked(0, 0));
  EXPECT_TRUE(scene.IsBlocked(3, 10));
  EXPECT_FALSE(scene.IsBlocked(15, 10));
  EXPECT_TRUE(scene.IsBlocked(-1, 0));
  EXPECT_TRUE(scene.IsBlocked(0, 30));
  // The last valid cell of 20 rows and 30 columns is 19, 29, so row 20 and column 30 are already
  // outside.
  EXPECT_TRUE(scene.IsBlocked(20, 0));
  EXPECT_FALSE(scene.IsBlocked(19, 29));
}

TEST_F(SceneHandleTest, NamesPaddedAliasedAndSearchedNewestFirst) {
  low.Add("0105", WalledField().Build());
  low.Add("1234", WalledField().Build());
  SceneEntryWriter wide(40, 5);
  high.Add("17152", wide.Build());
  SceneEntryWriter old(12, 5);
  low.Add("17152", old.Build());
  NQV_SceneHandle& scene = MakeHandle();
  // A padded name is stored padded, so it is read again every time.
  scene.LoadScene("105");
  scene.LoadScene("105");
  // "105" is compared with the stored "0105" and never matches, so both calls read. "1234" needs
  // no padding, so its second call reads nothing and the count only rises to 3.
  EXPECT_EQ(scene.readCount, 2);
  scene.LoadScene("1234");
  scene.LoadScene("1234");
  EXPECT_EQ(scene.readCount, 3);
  scene.LoadScene("17180");
  EXPECT_EQ(scene.sceneName, "17152");
  // The low archive has a 17152 too, with 12 columns; 40 shows that the high one is searched
  // first.
  EXPECT_EQ(scene.columns, 40);  // the entry of WSG99
  int32_t home = 21005;
  NQV_SceneHandle::MapAlias(home);
  // The alias is written back into the argument. 21005 becomes 21000, while 21010 has no alias and
  // stays as it is.
  EXPECT_EQ(home, 21000);
  int32_t plain = 21010;
  NQV_SceneHandle::MapAlias(plain);
  EXPECT_EQ(plain, 21010);
}

TEST_F(SceneHandleTest, WalkBitRowsTakeColumnsDivEightPlusOneBytes) {
  // With 8 columns one byte would hold the row, yet two are stored: 8 / 8 + 1. With 10 columns it
  // is also two, 10 / 8 + 1.
  for (int32_t columns : {8, 10}) {
    SceneEntryWriter w(columns, 1);
    w.Block(columns - 1, 0);
    const std::string bytes = w.Build();
    std::string why;
    const std::optional<SceneEntry> entry = ParseSceneEntry(bytes, why);
    ASSERT_TRUE(entry) << why;
    EXPECT_EQ(entry->walkBits.size(), 2u) << columns;
    // The lowest bit is the leftmost column: column 7 is 128 in byte 0, column 9 is 2 in byte 1.
    EXPECT_EQ(entry->walkBits[size_t(columns - 1) / 8], 1 << ((columns - 1) % 8)) << columns;
  }
}

TEST_F(SceneHandleTest, DamagedEntriesAreRefusedAndKeepTheScene) {
  low.Add("0105", WalledField().Build());
  SceneEntryWriter tooTall(10, 351);
  low.Add("0106", tooTall.Build());
  std::string cut = WalledField().Build();
  // One missing byte at the end is enough for the whole entry to be refused.
  cut.resize(cut.size() - 1);
  low.Add("0107", cut);
  SceneEntryWriter crowded(10, 10);
  for (int i = 0; i < 201; ++i) crowded.AddElement(3, SceneElementSpec{});
  low.Add("0108", crowded.Build());
  SceneEntryWriter places(10, 10);
  for (int i = 0; i < 11; ++i) places.AddPlace(ScenePlaceSpec{});
  low.Add("0109", places.Build());
  // The literal is split because a hex escape takes in all hex digits after it, and a, b and c are
  // such digits. The length 4 covers the byte 3 and the three letters.
  low.Add("0110", std::string("\x03"
                              "abc",
                              4));
  NQV_SceneHandle& scene = MakeHandle();
  scene.LoadScene("105");
  for (const char* name : {"106", "107", "108", "109", "110", "nonsense"}) {
    // "nonsense" has no entry at all. It has to leave name, size and walls alone just as the
    // damaged ones do.
    scene.LoadScene(name);
    EXPECT_EQ(scene.sceneName, "0105") << name;
    EXPECT_EQ(scene.columns, 30) << name;
    EXPECT_TRUE(scene.IsBlocked(3, 10)) << name;
  }
}

TEST_F(SceneHandleTest, FuzzedEntriesNeverReadPastTheirEnd) {
  SceneEntryWriter w = WalledField();
  w.AddElement(2, SceneElementSpec{100, "p", 4, 4, 1, 1, 0, 0, 0, 2, 3});
  w.AddPlace(ScenePlaceSpec{1, 2, 3, 4, 3});
  const std::string good = w.Build();
  // A fixed seed repeats the same 400 entries in every run, so a failure can be reproduced.
  std::mt19937 random(7);
  for (int i = 0; i < 400; ++i) {
    // The remainder by size + 1 also allows the empty and the full length. Then up to three bytes
    // are overwritten, which can hit counts and lengths as well as plain data.
    std::string bytes = good.substr(0, random() % (good.size() + 1));
    for (int k = 0; k < 3 && !bytes.empty(); ++k) bytes[random() % bytes.size()] = char(random());
    std::string why;
    (void)ParseSceneEntry(bytes, why);
  }
  std::string why;
  const std::optional<SceneEntry> entry = ParseSceneEntry(good, why);
  ASSERT_TRUE(entry) << why;
  ASSERT_EQ(entry->places.size(), 1u);
  // The undamaged entry must still parse, or the loop would only have tested early refusals. Its
  // place of size 3 has 3 * 3 cells.
  EXPECT_EQ(entry->places[0].cells.size(), 9u);
}

TEST_F(SceneHandleTest, FreeSpotsBattlePlacesAndFootprints) {
  SceneEntryWriter w = WalledField();
  w.AddPlace(ScenePlaceSpec{100, 100, 0, 0, 1});
  w.AddPlace(ScenePlaceSpec{300, 100, 0, 0, 1});
  low.Add("0105", w.Build());
  NQV_SceneHandle& scene = MakeHandle();
  int32_t x = 50, y = 50;
  scene.FindFreeSpot(x, y);  // nothing loaded: every cell blocked, the probe gives up
  EXPECT_EQ(x, 200);
  EXPECT_EQ(y, 200);
  scene.LoadScene("105");
  x = 55, y = 45;
  scene.FindFreeSpot(x, y);
  EXPECT_EQ(x, 55);
  EXPECT_EQ(y, 45);
  x = -5, y = 45;
  scene.FindFreeSpot(x, y);
  EXPECT_EQ(x, 180);  // 200 lies on the wall; the first probe steps left of it
  EXPECT_EQ(y, 45);
  // 200 lies 100 away from both places, at 100 and 300, so the tie goes to index 1.
  EXPECT_EQ(scene.NearestBattlePlace(200, 100), 1);  // equidistant: the later
  EXPECT_EQ(scene.NearestBattlePlace(150, 100), 0);
  // These two numbers have no footprint, so after both calls every cell outside the wall column
  // must still be free.
  scene.BlockFootprint(41391, 300, 200);
  scene.BlockFootprint(41377, 300, 200);
  for (int32_t r = 0; r < 20; ++r) {
    for (int32_t c = 0; c < 30; ++c) {
      if (c == 10) continue;
      ASSERT_FALSE(scene.IsBlocked(r, c)) << r << "," << c;
    }
  }
  // 300, 200 is column 15, row 10. In that row the footprint reaches six cells to the left but
  // only five to the right, and it narrows further down until row 18 is free again at column 15.
  scene.BlockFootprint(41378, 300, 200);
  EXPECT_TRUE(scene.IsBlocked(10, 15 - 6));
  EXPECT_TRUE(scene.IsBlocked(10, 15 + 5));
  EXPECT_FALSE(scene.IsBlocked(10, 15 + 6));
  EXPECT_TRUE(scene.IsBlocked(14, 15 + 7));
  EXPECT_TRUE(scene.IsBlocked(17, 14));
  EXPECT_FALSE(scene.IsBlocked(17, 16));
  EXPECT_FALSE(scene.IsBlocked(18, 15));
}

// ---- Elements ----

class SceneElementTest : public SceneHandleTest {
 protected:
  void SetUp() override {
    // The frame picture must exist before a test draws into it or reads a pixel. The pictures are
    // one solid colour each, blue for "still" and green for the other two, so one pixel tells
    // which was drawn.
    CreateFramePictures();
    pictures.Add("still", EightBitEntry(10, 10, {0x001F}, std::vector<uint8_t>(100, 0)));
    pictures.Add("2100608", EightBitEntry(4, 4, {0x07E0}, std::vector<uint8_t>(16, 0)));
    pictures.Add("17152011", EightBitEntry(4, 4, {0x07E0}, std::vector<uint8_t>(16, 0)));
  }
  uint16_t Pixel(int32_t x, int32_t y) const {
    // Pitch counts bytes and a pixel takes two, so it is halved to get pixels per row.
    return FramePic->Pixels[size_t(y) * (FramePic->Pitch / 2) + size_t(x)];
  }
  void Clear() {
    std::fill_n(FramePic->Pixels, size_t(FramePic->Width) * FramePic->Height, uint16_t(0));
  }
  FakeClock clock_;
};

TEST_F(SceneElementTest, AnimatedElementsAdvanceOneFrameAnInterval) {
  NQV_SceneHandle& scene = MakeHandle();
  TElmHandle e;
  e.animation = 1;
  e.frameCount = 4;
  e.interval = 100;
  e.frameHeight = 10;
  std::vector<int32_t> frames;
  for (int i = 0; i < 12; ++i) {
    // The draws are 60 ms apart. The interval started at 0 has run out at 120, where frame 1
    // appears, and the next one starts only at the draw at 180. It runs out at 300, so each later
    // frame lasts three draws, and after frame 3 comes 0 again.
    e.Draw(0, 0, 0, 0, 0);
    frames.push_back(e.frame);
    clock_.Advance(60);
  }
  // Each expiry restarts the interval at the next draw, not at the expiry.
  EXPECT_EQ(frames, (std::vector<int32_t>{0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0}));
  // A count of 0 must not be used as a divisor; the element simply stays on frame 0.
  e.frameCount = 0;
  e.Draw(0, 0, 0, 0, 0);
  EXPECT_EQ(e.frame, 0);
  (void)scene;
}

TEST_F(SceneElementTest, TintsAndLayersAroundTheView) {
  SceneEntryWriter w(40, 40);
  w.groundName = "g0";
  w.AddElement(2, SceneElementSpec{0, "still", 10, 10, 5, 5});
  w.AddElement(3, SceneElementSpec{0, "still", 10, 10, 810, 0, 30});
  w.AddElement(3, SceneElementSpec{0, "still", 14, 12, 811, 0, -1});
  w.AddElement(3, SceneElementSpec{0, "", 10, 10, 0, 0, -1});
  w.AddElement(5, SceneElementSpec{0, "still", 10, 10, 100, 100});
  low.Add("0105", w.Build());
  NQV_SceneHandle& scene = MakeHandle();
  scene.LoadScene("105");
  Clear();
  std::vector<std::pair<int32_t, int32_t>> depth;
  scene.DrawScene(0, 0, depth);
  EXPECT_EQ(Pixel(5, 5), 0x001F);  // layer 2
  // Each pair is the element's index and its depth, (row + 1) * 20: row 30 gives 620 and row -1
  // gives 0. Element 1 is left out because it starts at 811, one pixel further right than element
  // 0 at 810, which is still listed.
  EXPECT_EQ(depth, (std::vector<std::pair<int32_t, int32_t>>{{0, 620}, {2, 0}}));
  EXPECT_EQ(scene.GetDepthElementInfo(0, 0, 2).name, "0");
  // The offset is the element's x less that of the view: 810 - 10.
  EXPECT_EQ(scene.GetDepthElementInfo(10, 0, 0).dx, 800);
  EXPECT_EQ(scene.GetDepthElementInfo(0, 0, 0).count, 3);
  EXPECT_EQ(scene.GetDepthElementInfo(0, 0, 1).width, 14);
  EXPECT_EQ(scene.GetDepthElementInfo(0, 0, 1).frameHeight, 12);
  Clear();
  scene.DrawDepthElement(800, 0, 0, 0, 11);
  EXPECT_EQ(Pixel(10, 5), 0);  // tint 11 draws nothing
  scene.DrawDepthElement(800, 0, 0, 0, 8);
  // 20480 is 10 * 2048, a 10 in the five red bits, and the blue of the picture is kept. With the
  // view at 800 the element starts at pixel 10.
  EXPECT_EQ(Pixel(10, 5), 0x001F | 20480);  // tint 8 adds red like tint 1
  scene.DrawUpperLayers(0, 0);
  EXPECT_EQ(Pixel(105, 105), 0x001F | 20480);  // the upper layers keep the last tint
  scene.depthLayerOn = false;
  scene.DrawScene(0, 0, depth);
  // The list passed in still holds the pairs of the first call, so DrawScene has to empty it even
  // when the depth layer is off.
  EXPECT_TRUE(depth.empty());
}

TEST_F(SceneElementTest, TheGroundUnderTheElementsAndAnAbsentSceneResetsThem) {
  SceneEntryWriter w(40, 40);
  w.groundName = "77";
  w.AddElement(2, SceneElementSpec{0, "still", 10, 10, 5, 5});
  low.Add("0105", w.Build());
  const std::string ground =
      map_fixtures::JpegEntry(128, 128, [](int, int) { return uint32_t(0x2080C0); });
  root_.Dir().Write("Pic/SceneBG.mrg", MrgWriter().Add("77", ground).Build());
  NQV_SceneHandle& scene = MakeHandle();
  scene.LoadScene("105");
  Clear();
  std::vector<std::pair<int32_t, int32_t>> depth;
  scene.DrawScene(0, 0, depth);
  // The ground's expected colour is taken from the encoded entry and not from 0x2080C0, since JPEG
  // may change it slightly. Pixel 6, 6 lies on the element and shows that it is drawn over the
  // ground.
  EXPECT_EQ(Pixel(100, 100), map_fixtures::JpegPixel565(ground, 100, 100));
  EXPECT_EQ(Pixel(6, 6), 0x001F);
  scene.LoadScene("106");  // no archive holds it
  // A missing scene takes the pictures away from the elements but keeps the old name.
  EXPECT_EQ(scene.Element(2, 0).picture->Pixels, nullptr);
  EXPECT_EQ(scene.sceneName, "0105");
}

TEST_F(SceneElementTest, TheServerSwitchesDepthElements) {
  SceneEntryWriter w(40, 40);
  w.AddElement(3, SceneElementSpec{0, "still", 10, 10, 0, 0});
  w.AddElement(3, SceneElementSpec{0, "still", 10, 10, 0, 0});
  w.AddElement(3, SceneElementSpec{0, "still", 10, 10, 0, 0});
  low.Add("0105", w.Build());
  NQV_SceneHandle& scene = MakeHandle();
  scene.LoadScene("105");
  // Slot 0 gets 2 and is shown, slot 1 keeps the filling value 5 and is hidden, and slot 2 gets a
  // large number, which is used as the name of a new picture.
  std::vector<int32_t> values(260, 5);
  values[0] = 2;
  values[2] = 2100608;
  scene.SetDepthElements(values.data(), 259);  // entries past slot 199 are not touched
  EXPECT_EQ(scene.Element(3, 0).state, kElementShown);
  EXPECT_EQ(scene.Element(3, 0).picture->Width, 10);  // its old picture again
  EXPECT_EQ(scene.Element(3, 1).state, kElementHidden);
  EXPECT_EQ(scene.Element(3, 1).picture->Pixels, nullptr);
  EXPECT_EQ(scene.Element(3, 2).pictureName, "2100608");
  EXPECT_EQ(scene.Element(3, 2).picture->Width, 4);
}

TEST_F(SceneElementTest, GatesOfTheGateLayouts) {
  SceneEntryWriter w(40, 40);
  w.AddElement(3, SceneElementSpec{0, "17152011", 4, 4, 0, 0, 3});
  w.AddElement(3, SceneElementSpec{0, "still", 10, 10, 40, 40});
  high.Add("17152", w.Build());
  NQV_SceneHandle& scene = MakeHandle();
  // The gate flags and the own man with his map have to exist before the elements are drawn, as
  // gates are handled by the map he is on.
  GateFlags.Create();
  ManManager.Create(7).AddOwnMan();
  ManManager->ownMan->map = 17180;
  scene.LoadScene("17180");
  Clear();
  scene.DrawDepthElement(0, 0, 0, 0, 0);
  // The entry puts the element at 0, 0; as a gate it has moved to 516, 1059 instead.
  EXPECT_EQ(scene.Element(3, 0).x, 516);
  EXPECT_EQ(scene.Element(3, 0).y, 1059);
  EXPECT_EQ(scene.Element(3, 0).depthRow, 3);  // gate 1 lies outside the depth range
  scene.DrawDepthElement(500, 1050, 0, 0, 0);
  // With the view at 500, 1050 the gate's corner falls on pixel 16, 9, which stays empty until its
  // flag is set.
  EXPECT_EQ(Pixel(16, 9), 0);  // gate 1 closed
  GateFlags->Set(1, true);
  scene.DrawDepthElement(500, 1050, 0, 0, 0);
  EXPECT_EQ(Pixel(16, 9), 0x07E0);
  scene.DrawDepthElement(0, 0, 1, 0, 0);  // no gate: always drawn
  EXPECT_EQ(Pixel(45, 45), 0x001F);
  scene.LoadScene("17181");  // a load closes the gates
  EXPECT_FALSE(GateFlags->Get(1));
}

}  // namespace
