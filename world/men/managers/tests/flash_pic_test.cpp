/*
 * Checks the animated picture sets from reading their table to the pixels on the frame picture. A
 * Spec becomes a fixed-size record, Load writes the records to dat/SingleFlashPic.dat and lets
 * FlashPicManager read them, and a TSingleFlashPicDraw started with a set's id draws it from the
 * archive's strips. Drawing depends on shared state that each test controls: wb_NowTime for the
 * frames and the remaining time, SceneCtrl's sceneMode for the place, and FramePic as the target.
 * The later tests feed damaged, extreme and random records, which must be refused or drawn without
 * leaving the picture.
 */
#include "world/men/managers/flash_pic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "base/now_time.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/tests/picture_fixtures.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "world/scene/scene_ctrl.h"

namespace {

using namespace picture_fixtures;

// The defaults describe a set that loads: eight cells of 60 x 60 in a strip of 480 x 60. A test
// changes the fields it is about, so a refusal can be put down to them.
struct Spec {
  int32_t id = 1;
  std::string entry = "strip";
  uint8_t mode = 1;
  uint16_t loopStart = 0;
  uint16_t interval = 50;
  // With 1 the cell size comes from the record, with 0 from the picture's own header; other values
  // are refused.
  uint8_t cellSource = 1;
  int32_t cellWidth = 60, cellHeight = 60;
  // With 1 the point is the cell's top-left corner, with 2 its centre.
  uint8_t positionMode = 1;
  int32_t offsetX = 0, offsetY = 0;
  uint8_t battleMode = 0;
  int32_t battleX = 0, battleY = 0;
  uint8_t mapMode = 0;
  int32_t mapX = 0, mapY = 0;
  std::string name = "Glow";
  uint8_t enabled = 1;
};

// Writes the fields in file order, which differs from the order in Spec: the enabled byte follows
// the id and the display name comes last. Tests that damage single bytes count on these offsets:
// 56 is the length byte of the entry name, 107 the mode and 154 the length byte of the display
// name.
std::string RecordBytes(const Spec& s) {
  Bytes b;
  b.I32(s.id).U8(s.enabled).ShortText("pic\\flash.mrg", 51).ShortText(s.entry, 51).U8(s.mode);
  b.Zeros(6).U16(s.loopStart).U16(s.interval).U8(s.cellSource).I32(s.cellWidth).I32(s.cellHeight);
  b.U8(s.positionMode).I32(s.offsetX).I32(s.offsetY);
  b.U8(s.battleMode).I32(s.battleX).I32(s.battleY).U8(s.mapMode).I32(s.mapX).I32(s.mapY);
  b.ShortText(s.name, 129);
  // 107 bytes up to the mode, 47 bytes of numbers from the mode on, and 129 for the display name.
  EXPECT_EQ(b.size(), 283u);
  return b.str();
}

// A strip of w x h whose pixel (x, y) has colour 0x0100 + (x / 60) * 16 + y / 60: every 60 x 60
// cell shows which it is.
std::string Strip(int32_t w, int32_t h, int32_t headerA = 0, int32_t headerB = 60) {
  std::vector<uint16_t> palette;
  for (int i = 0; i < 256; ++i) palette.push_back(uint16_t(0x0100 + i));
  std::vector<uint8_t> indices(size_t(w) * h);
  for (int32_t y = 0; y < h; ++y) {
    // Across, the fourth cell has index 48 and colour 0x0130; stacked, it has index 3 and colour
    // 0x0103.
    for (int32_t x = 0; x < w; ++x) indices[size_t(y) * w + x] = uint8_t((x / 60) * 16 + y / 60);
  }
  return EightBitEntry(w, h, palette, indices, headerA, headerB);
}

class FlashPicTest : public PictureFolderTest {
 protected:
  void SetUp() override {
    dir_.MakeDir("dat");
    // Two entries differ in shape and two in header: "headers" carries a 60 x 60 cell size, while
    // "nohead" has 0 as its second number.
    WriteArchive("pic/flash.mrg", {{"strip", Strip(480, 60)},
                                   {"column", Strip(60, 480)},
                                   {"headers", Strip(480, 60, 60, 60)},
                                   {"nohead", Strip(480, 60, 60, 0)}});
    // Scene mode 1 is neither map nor battle, so a set is placed by its plain offsets unless a
    // test changes the mode.
    SceneCtrl.Create().sceneMode = 1;
    wb_NowTime = 10000;
  }
  void TearDown() override {
    FreeAllGlobals();
    wb_NowTime = 0;
  }

  // Writes the table before the manager is created and told to load it. Tests call this
  // repeatedly, and each call replaces the file and creates the manager again.
  TFlashPicManager& Load(const std::vector<Spec>& specs) {
    std::string file = Bytes().I32(int32_t(specs.size())).str();
    for (const Spec& s : specs) file += RecordBytes(s);
    dir_.Write("dat/SingleFlashPic.dat", file);
    TFlashPicManager& manager = FlashPicManager.Create();
    manager.Load();
    return manager;
  }
  // Draws every 100 ms and answers the frames shown.
  static std::vector<int32_t> Frames(TSingleFlashPicDraw& drawer, int n) {
    std::vector<int32_t> frames;
    for (int i = 0; i < n; ++i) {
      // The frame is noted before the clock moves, so the first entry is the frame Start chose.
      frames.push_back(drawer.frame);
      wb_NowTime += 100;
      drawer.Draw(500, 500, 0, 0);
    }
    return frames;
  }
};

TEST_F(FlashPicTest, StripsLieSideBySideOrStacked) {
  Spec across, stacked, headers;
  stacked.id = 2;
  stacked.entry = "column";
  headers.id = 3;
  headers.entry = "headers";
  // The record's cell size is 0 here and must not matter, since source 0 takes the size from the
  // header.
  headers.cellSource = 0;
  headers.cellWidth = headers.cellHeight = 0;
  TFlashPicManager& manager = Load({across, stacked, headers});
  // The columns are id, frame count and orientation: 1 for cells side by side, 2 for stacked ones.
  const std::tuple<int32_t, int32_t, uint8_t> cases[] = {{1, 8, 1}, {2, 8, 2}, {3, 8, 1}};
  for (const auto& [id, frames, orientation] : cases) {
    const TSingleFlashPicMem* set = manager.GetSet(id);
    ASSERT_NE(set, nullptr) << id;
    EXPECT_EQ(set->frameCount, frames) << id;
    EXPECT_EQ(set->orientation, orientation) << id;
    EXPECT_EQ(set->cellWidth, 60);
    EXPECT_EQ(set->cellHeight, 60);
    EXPECT_EQ(manager.GetSet(id), set) << "loaded once";
  }
}

TEST_F(FlashPicTest, FramesLoopBackToTheLoopStart) {
  Spec spec;
  spec.loopStart = 2;
  Load({spec});
  TSingleFlashPicDraw drawer;
  ASSERT_TRUE(drawer.Start(1, 0));
  // Start already shows frame 2, and after 7 the drawer returns to 2, so frames 0 and 1 do not
  // appear. One draw moves on by one frame, although 100 ms hold two intervals of 50 ms.
  EXPECT_EQ(Frames(drawer, 14), (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 2, 3, 4, 5, 6, 7, 2, 3}));
}

TEST_F(FlashPicTest, ATenSecondDrawerTellsTheServerAfterNineCountedSeconds) {
  Spec spec;
  spec.id = 2;
  Load({Spec{}, spec});
  Twb_Commute& commute = Commute.Create();
  MsgSender.Create();
  TSingleFlashPicDraw drawer;
  ASSERT_TRUE(drawer.Start(2, 10));
  int steps = 0;
  // The limit of 200 steps ends the loop even if the drawer stays on.
  while (drawer.on && steps < 200) {
    wb_NowTime += 100;
    drawer.Draw(500, 500, 0, 0);
    ++steps;
  }
  EXPECT_FALSE(drawer.on);
  // A second is counted once more than 1000 ms have gathered: every 11th step of 100 ms at
  // first, and the ninth brings it to 1.
  EXPECT_GE(steps, 90);
  EXPECT_LE(steps, 100);
  ASSERT_EQ(commute.normalQueue.size(), 1u);
  EXPECT_EQ(commute.normalQueue.front(), std::string("\x9F\x3A\x03\x02\x00", 5));
  // Ten less nine counted seconds: the drawer goes off at 1, not at 0.
  EXPECT_EQ(drawer.remainingSeconds, 1);
  const size_t queued = commute.normalQueue.size();
  drawer.Draw(500, 500, 0, 0);
  EXPECT_EQ(commute.normalQueue.size(), queued) << "off: drawn no more";
  EXPECT_TRUE(drawer.Start(2, 0)) << "it keeps its set and starts again";
}

TEST_F(FlashPicTest, ADrawerShowingAnotherSetRefusesUntilReset) {
  Spec second;
  second.id = 2;
  Load({Spec{}, second});
  TSingleFlashPicDraw drawer;
  ASSERT_TRUE(drawer.Start(1, 0));
  // A refused start leaves the drawer on set 1; Reset has to come first for another set to be
  // taken.
  EXPECT_FALSE(drawer.Start(2, 0));
  EXPECT_EQ(drawer.GetId(), 1);
  drawer.Reset();
  EXPECT_EQ(drawer.GetId(), 0);
  EXPECT_TRUE(drawer.Start(2, 5));
  EXPECT_EQ(drawer.GetId(), 2);
}

TEST_F(FlashPicTest, TheRemainingTimeText) {
  Load({Spec{}});
  TSingleFlashPicDraw drawer;
  EXPECT_EQ(drawer.RemainingTimeText(), "失效");
  // The text keeps the two largest units and leaves out a unit of zero. 90061 seconds are 1 day, 1
  // hour, 1 minute and 1 second and show as day and hour; 3600 shows the hour alone. A start with
  // 0 seconds means no time limit.
  const std::pair<int32_t, const char*> cases[] = {
      {90061, "(1天1时)"}, {61, "(1分1秒)"}, {0, "(永久)"}, {3600, "(1时)"}, {330, "(5分30秒)"}};
  for (const auto& [seconds, text] : cases) {
    drawer.Reset();
    ASSERT_TRUE(drawer.Start(1, seconds));
    EXPECT_EQ(drawer.RemainingTimeText(), text) << seconds;
  }
}

TEST_F(FlashPicTest, DamagedOrUnusableSetsGiveNone) {
  std::vector<Spec> specs(9);
  for (size_t i = 0; i < specs.size(); ++i) specs[i].id = int32_t(i + 1);
  specs[0].mode = 2;           // no picture
  specs[1].cellWidth = 0;      // zero cell
  // Frames count from 0 to 7, so a loop start of 8 points behind the strip.
  specs[2].loopStart = 8;      // past the last of 8 frames
  specs[3].positionMode = 3;   // unknown position mode
  specs[4].cellSource = 2;     // unknown cell-size source
  specs[5].entry = "missing";  // no such entry
  // The record is in the table under id 40, yet its id alone rules it out.
  specs[6].id = 40;            // outside 1 .. 9
  specs[7].entry = "nohead";   // header B of 0
  specs[8].cellWidth = 600;    // no frame fits
  // A strip of 480 x 60 holds no cell of 600 x 600, so the frame count would be 0.
  specs[8].cellHeight = 600;
  TFlashPicManager& manager = Load(specs);
  for (const Spec& s : specs) {
    EXPECT_EQ(manager.GetSet(s.id), nullptr) << s.id;
    TSingleFlashPicDraw drawer;
    EXPECT_FALSE(drawer.Start(s.id, 0)) << s.id;
  }
  EXPECT_EQ(manager.GetSet(77), nullptr);
}

TEST_F(FlashPicTest, ATableShorterThanItsCountIsNotUsed) {
  // Three records are announced and one sound record follows. It must not be used either, as the
  // table is taken whole or not at all.
  dir_.Write("dat/SingleFlashPic.dat", Bytes().I32(3).Raw(RecordBytes(Spec{})).str());
  TFlashPicManager& manager = FlashPicManager.Create();
  manager.Load();
  EXPECT_TRUE(manager.records.empty());
  EXPECT_EQ(manager.GetSet(1), nullptr);
  dir_.Write("dat/SingleFlashPic.dat", Bytes().I32(-1).str());
  manager.Load();
  EXPECT_TRUE(manager.records.empty());
}

TEST_F(FlashPicTest, TextFieldsAreKeptInsideTheirRecord) {
  Spec spec;
  std::string record = RecordBytes(spec);
  // The length byte says 200 while the field has room for 128, so the text stops at the field's
  // end.
  record[154] = char(200);  // the display name claims more than its 128 characters
  record.replace(155, 128, std::string(128, 'n'));
  // The entry name claims 255 characters but its field holds 50. Taking the claim at its word
  // would read into the fields after it.
  record[56] = char(255);
  dir_.Write("dat/SingleFlashPic.dat", Bytes().I32(1).Raw(record).str());
  TFlashPicManager& manager = FlashPicManager.Create();
  manager.Load();
  ASSERT_EQ(manager.records.size(), 1u);
  EXPECT_EQ(manager.records[0].displayName, std::string(128, 'n'));
  EXPECT_EQ(manager.records[0].entry.size(), 50u);
  EXPECT_EQ(manager.records[0].mode, 1) << "the next field is read where it lies";
}

TEST_F(FlashPicTest, WhereTheCellIsDrawnByModeAndScene) {
  struct Case {
    uint8_t positionMode;
    int32_t sceneMode;
    uint8_t battleMode, mapMode;
    int32_t x, y;  // where the cell's top-left lands for the point (500, 400), view (100, 50)
  };
  // Point less view gives 500 - 100 = 400 and 400 - 50 = 350; centring takes off 30, half a cell.
  // In a battle with battle mode 2 the point and the plain offsets drop out, and the view's own
  // 100, 50 is the base. Map offsets count in scene mode 0, battle offsets in scene mode 2.
  const Case cases[] = {
      {1, 1, 2, 2, 400 + 7, 350 + 3},             // neither battle nor map: offsets only
      {2, 1, 0, 0, 400 - 30 + 7, 350 - 30 + 3},   // centred
      {1, 0, 0, 1, 400 + 7 + 11, 350 + 3 + 12},   // map: the map offsets added
      {1, 2, 2, 1, 100 - 30 + 21, 50 - 30 + 22},  // battle: centred on the view's origin
      {1, 2, 0, 2, 400 + 7, 350 + 3},             // battle mode none
  };
  Twb_PlainPic& frame = FramePic.Create();
  frame.SetSize(800, 600);
  for (const Case& c : cases) {
    Spec spec;
    spec.positionMode = c.positionMode;
    spec.offsetX = 7;
    spec.offsetY = 3;
    spec.battleMode = c.battleMode;
    spec.battleX = 21;
    spec.battleY = 22;
    spec.mapMode = c.mapMode;
    spec.mapX = 11;
    spec.mapY = 12;
    Load({spec});
    SceneCtrl->sceneMode = c.sceneMode;
    // The same picture serves all cases, so the cell drawn before has to be wiped.
    std::fill_n(frame.Pixels, 800 * 600, uint16_t(0));
    TSingleFlashPicDraw drawer;
    ASSERT_TRUE(drawer.Start(1, 0));
    drawer.Draw(500, 400, 100, 50);
    // The clock has not moved since Start, so frame 0 with colour 0x0100 is drawn. Its first and
    // last pixels are coloured and the one diagonally before it is not, which fixes the cell's
    // place and reach.
    EXPECT_EQ(frame.Pixels[c.y * 800 + c.x], 0x0100) << int(c.positionMode) << " " << c.sceneMode;
    EXPECT_EQ(frame.Pixels[(c.y - 1) * 800 + c.x - 1], 0);
    EXPECT_EQ(frame.Pixels[(c.y + 59) * 800 + c.x + 59], 0x0100 + 0);
  }
}

// Offsets and cells from the file are added to the point and the view as the set is drawn: a
// set with one past the largest picture side is refused with a log line and never drawn.
TEST_F(FlashPicTest, SetsWithOffsetsOrCellsPastTheLargestPictureAreRefused) {
  OpenClientLogs(dir_.Path());
  // Answers what was added to the error log since the last call by remembering how many bytes it
  // had read. Each case thus finds its own line and not one left by an earlier case.
  auto newLog = [this, read = size_t(0)]() mutable {
    std::string log;
    platform::ReadWholeFile(ErrorLogFile->FileName(), log);
    const std::string fresh = log.substr(std::min(read, log.size()));
    read = log.size();
    return fresh;
  };
  struct Case {
    const char* what;
    void (*damage)(Spec&, int32_t);
  };
  const Case cases[] = {
      {"offset x", [](Spec& s, int32_t v) { s.offsetX = v; }},
      {"offset y", [](Spec& s, int32_t v) { s.offsetY = v; }},
      {"battle x", [](Spec& s, int32_t v) { s.battleX = v; }},
      {"battle y", [](Spec& s, int32_t v) { s.battleY = v; }},
      {"map x", [](Spec& s, int32_t v) { s.mapX = v; }},
      {"map y", [](Spec& s, int32_t v) { s.mapY = v; }},
      {"cell width", [](Spec& s, int32_t v) { s.cellWidth = v > 0 ? v : kMaxEntrySide + 1; }},
      {"cell height", [](Spec& s, int32_t v) { s.cellHeight = v > 0 ? v : kMaxEntrySide + 1; }},
  };
  Twb_PlainPic& frame = FramePic.Create();
  frame.SetSize(800, 600);
  for (const Case& c : cases) {
    // The two ends of the number range, and the first value past the limit on either side.
    for (const int32_t v : {INT32_MIN, INT32_MAX, -kMaxEntrySide - 1, kMaxEntrySide + 1}) {
      for (const int32_t sceneMode : {0, 2}) {
        Spec spec;
        spec.positionMode = 2;
        spec.battleMode = spec.mapMode = 2;
        c.damage(spec, v);
        TFlashPicManager& manager = Load({spec});
        SceneCtrl->sceneMode = sceneMode;
        TSingleFlashPicDraw drawer;
        EXPECT_FALSE(drawer.Start(1, 0)) << c.what << " " << v;
        // The drawer was refused its set, so this draw must do nothing.
        drawer.Draw(500, 400, 100, 50);
        EXPECT_EQ(manager.GetSet(1), nullptr) << c.what << " " << v;
        EXPECT_NE(newLog().find("SingleFlashPic.dat: set 1 (strip): "), std::string::npos)
            << c.what << " " << v;
      }
    }
  }
  // The largest picture side is still taken, and drawn from far off without a fault.
  Spec spec;
  spec.positionMode = 2;
  spec.battleMode = spec.mapMode = 2;
  // Exactly the limit, in both directions, must be accepted.
  spec.offsetX = spec.battleX = spec.mapX = -kMaxEntrySide;
  spec.offsetY = spec.battleY = spec.mapY = kMaxEntrySide;
  for (const int32_t sceneMode : {0, 1, 2}) {
    Load({spec});
    SceneCtrl->sceneMode = sceneMode;
    TSingleFlashPicDraw drawer;
    ASSERT_TRUE(drawer.Start(1, 0)) << sceneMode;
    // The points lie over three million pixels off, so offsets and cell size are added to large
    // numbers and the cell falls outside the picture.
    drawer.Draw(0xFFFF * 48 - 1, 0, 0, 0xFFFF * 48 - 1);
  }
  // Sets that are accepted must leave no line in the log.
  EXPECT_EQ(newLog(), "");
}

// Records with random numbers in every field after the names: each set loads or is refused,
// and drawing one never leaves the frame picture.
TEST_F(FlashPicTest, RandomRecordsNeverDrawOutsideThePicture) {
  // The fixed seed gives the same records on each run, so a failure can be repeated.
  std::mt19937 rng(21);
  Twb_PlainPic& frame = FramePic.Create();
  frame.SetSize(800, 600);
  for (int round = 0; round < 60; ++round) {
    std::string file = Bytes().I32(4).str();
    for (int32_t id = 1; id <= 4; ++id) {
      Spec spec;
      spec.id = id;
      spec.entry = id % 2 ? "strip" : "column";
      std::string record = RecordBytes(spec);
      // Covers the 47 bytes from the mode to the last map offset; about one in three is changed,
      // so sound and damaged fields mix.
      for (size_t i = 107; i < 154; ++i) {
        if (rng() % 3 == 0) record[i] = char(rng());
      }
      // The mode is set back to 1 in about three records of four. Otherwise many sets would be
      // refused for their mode and the drawing hardly tried.
      record[107] = char(rng() % 4 == 0 ? rng() : 1);
      file += record;
    }
    dir_.Write("dat/SingleFlashPic.dat", file);
    TFlashPicManager& manager = FlashPicManager.Create();
    manager.Load();
    SceneCtrl->sceneMode = int32_t(rng() % 3);
    // Ids 0 and 5 are not in the table and must be refused.
    for (int32_t id = 0; id <= 5; ++id) {
      TSingleFlashPicDraw drawer;
      if (!drawer.Start(id, int32_t(rng() % 5))) continue;
      for (int n = 0; n < 20; ++n) {
        wb_NowTime += 100;
        // Points run from -500 to 1499, past every edge of the 800 x 600 picture. Nothing is
        // compared afterwards: the test holds when all draws return.
        drawer.Draw(int32_t(rng() % 2000) - 500, int32_t(rng() % 2000) - 500, 100, 100);
      }
    }
  }
}

}  // namespace
