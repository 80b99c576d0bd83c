// The command button layout: which file gives which places, what is saved, the hit test and the
// right drag.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "tests/support/bytes.h"
#include "tests/support/shown_boxes.h"
#include "tests/support/temp_dir.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

// Feeds layout files from a temporary folder to LoadButtonLayout and checks the button places, the
// bytes saved and the mouse handling built on them. A load fills ButtonX and ButtonY of the
// commands from a personal, shared or default file; the hit tests then compare the mouse with
// those places. A drag runs from StartButtonDrag through MoveDraggedButton to PointerReleased,
// which saves the personal file. The x of record 0 is the tag naming the man a file belongs to, so
// it is not an ordinary coordinate.
constexpr int32_t kOwnMan = 777, kRoleId = 10001;
using Place = std::pair<int32_t, int32_t>;

class ButtonLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The load depends on these globals: the folder it reads from, the role id 10001 that appears
    // in the personal file's name, and the own man id 777 that is compared with the tag inside.
    BattleScreen.Create().SetDataFolder(dir.Path());
    wb_Role1.Create().SetRoleId(kRoleId);
    ManManager.Create(kOwnMan).AddOwnMan();
    fight = &BattleState.Create();
  }
  void TearDown() override { FreeAllGlobals(); }
  // A layout file of the given records (x, y).
  static std::string Layout(const std::vector<Place>& records) {
    // A record is two 32-bit numbers, 8 bytes, so a full layout of 35 records takes 280 bytes.
    Bytes file;
    for (const Place& r : records) file.I32(r.first).I32(r.second);
    return file;
  }
  // Records 0..34: record 0 the tag, record i (10 i, i) otherwise.
  static std::vector<Place> Numbered(int32_t tag) {
    // Every other record gets its own place, such as (210, 21) for 21, so a shifted or swapped
    // record shows up in the comparison.
    std::vector<Place> r{{tag, 0}};
    for (int32_t i = 1; i < kCommandEntries; ++i) r.push_back({10 * i, i});
    return r;
  }
  Place At(int32_t command) const {
    return {fight->Commands[size_t(command)].ButtonX, fight->Commands[size_t(command)].ButtonY};
  }
  std::string Personal() const { return dir.Read("prlfile/Btn10001.prl"); }

  // GoogleTest builds a new fixture for each test, so files written by one test are not found by
  // the next.
  TempDir dir;
  TLUMEK_Fight* fight = nullptr;
};

TEST_F(ButtonLayoutTest, AMissingPersonalFileTakesTheDefaultAndItsGapsAndIsWritten) {
  std::vector<Place> def = Numbered(5);
  // An x of 0 marks a gap whatever y says, which is why y is 9 here. Gaps 22 to 25 become x 30,
  // 70, 110 and 150 at y 400, gaps 30 to 33 run from x 50 in steps of 44, and 34 goes to (700,
  // 370). Record 26 is no gap, with (260, 26), yet still ends at (15, 440).
  for (int32_t i : {22, 23, 24, 25, 30, 31, 32, 33, 34}) def[size_t(i)] = {0, 9};
  dir.Write("FightDat/BtDefine.dat", Layout(def));
  fight->LoadButtonLayout();
  const std::vector<std::pair<int32_t, Place>> expected = {
      {0, {5, 0}},      {1, {10, 1}},     {21, {210, 21}},  {22, {30, 400}}, {23, {70, 400}},
      {24, {110, 400}}, {25, {150, 400}}, {26, {15, 440}},  {30, {50, 15}},  {31, {94, 15}},
      {32, {138, 15}},  {33, {182, 15}},  {34, {700, 370}},
  };
  for (const auto& [command, place] : expected) EXPECT_EQ(At(command), place) << command;
  const std::string saved = Personal();
  ASSERT_EQ(saved.size(), 280u) << "the missing prlfile folder is made";
  // The saved file should hold the places after gap filling, not the default's raw records.
  // Command 0 is left out of the overlay because it was loaded as (5, 0) but is saved with the tag
  // 777.
  std::vector<Place> want = Numbered(kOwnMan);
  for (const auto& [command, place] : expected)
    if (command != 0) want[size_t(command)] = place;
  EXPECT_EQ(saved, Layout(want)) << "record 0 carries the own man id";
}

TEST_F(ButtonLayoutTest, APersonalFileOfAnotherManGivesRecordZeroOnlyThenTheDefault) {
  // Tag 778 belongs to another man, so the load turns to the default. Both files agree on record 2
  // but differ on record 1, where (333, 44) shows which one was used.
  const std::string other = Layout(Numbered(kOwnMan + 1));
  dir.Write("prlfile/Btn10001.prl", other);
  std::vector<Place> def = Numbered(0);
  def[1] = {333, 44};
  dir.Write("FightDat/BtDefine.dat", Layout(def));
  fight->LoadButtonLayout();
  EXPECT_EQ(At(0), Place(0, 0)) << "the default's record 0 is taken unchanged";
  EXPECT_EQ(At(1), Place(333, 44));
  EXPECT_EQ(At(2), Place(20, 2));
  EXPECT_EQ(Personal(), other) << "kept until a drag rewrites it";
}

TEST_F(ButtonLayoutTest, OwnFilesRestoreTheBoostButtonsAndSkipTheDefault) {
  struct Case {
    const char* what;
    std::vector<Place> records;
    std::string file;  // "" the personal file, else the shared one
  };
  // Two forms of unset boost buttons: x all 0, or x all equal to the own man id. Either way
  // buttons 22 to 25 go back to their row at y 400.
  std::vector<Place> zeroBoost = Numbered(kOwnMan), tagBoost = Numbered(kOwnMan);
  for (int32_t i = 22; i <= 25; ++i)
    zeroBoost[size_t(i)] = {0, 1}, tagBoost[size_t(i)] = {kOwnMan, 1};
  const Case cases[] = {
      {"boost x all 0", zeroBoost, ""},
      {"boost x all the tag", tagBoost, ""},
      {"shared file, own tag", zeroBoost, "FightDat/Button.dat"},
  };
  // A default of (1, 1) everywhere acts as a marker: had it been read, button 1 would stand at (1,
  // 1) instead of (10, 1).
  dir.Write("FightDat/BtDefine.dat", Layout(std::vector<Place>(35, {1, 1})));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fight = &BattleState.Create();
    // The personal file of the previous case has to go, or the shared file would not be reached in
    // the last case.
    platform::DeleteFile(dir / "prlfile/Btn10001.prl");
    dir.Write(c.file.empty() ? "prlfile/Btn10001.prl" : c.file, Layout(c.records));
    fight->LoadButtonLayout();
    EXPECT_EQ(At(1), Place(10, 1)) << "no default read";
    for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(At(22 + k), Place(40 * k + 30, 400));
    EXPECT_EQ(At(26), Place(15, 440));
    // Its x is not 0, so it keeps the place from the file, unlike the gap that is moved to (700,
    // 370).
    EXPECT_EQ(At(34), Place(340, 34));
  }
}

TEST_F(ButtonLayoutTest, ACutShortPersonalFileKeepsWhatItHeldAndTakesTheFallbackPlaces) {
  // Three records make 24 bytes; cutting at 20 leaves two whole records and only the x of the
  // third.
  std::string cut = Layout({{kOwnMan, 0}, {61, 62}, {63, 64}}).substr(0, 20);
  dir.Write("prlfile/Btn10001.prl", cut);
  dir.Write("FightDat/BtDefine.dat", Layout(std::vector<Place>(35, {1, 1})));
  ShownBoxes boxes;
  fight->LoadButtonLayout();
  EXPECT_EQ(At(0), Place(kOwnMan, 0));
  EXPECT_EQ(At(1), Place(61, 62));
  EXPECT_EQ(At(2), Place(0, 0)) << "the half record is not taken; no default read";
  // The unread records stay at x 0, which the load treats like unset boost buttons and moves to
  // their usual row.
  for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(At(22 + k), Place(40 * k + 30, 400));
  EXPECT_EQ(At(26), Place(15, 440));
  EXPECT_TRUE(boxes.texts.empty()) << "silent";
  EXPECT_EQ(Personal(), cut) << "an existing file is not rewritten at load";
}

TEST_F(ButtonLayoutTest, ABrokenDefaultShowsItsErrorAndKeepsWhatWasRead) {
  struct Case {
    const char* what;
    std::string file;
  };
  // One record too many, 288 bytes, while the other case has 16 bytes of whole records and 3 stray
  // ones. Both must give the same error.
  std::vector<Place> longer = Numbered(0);
  longer.push_back({1, 1});
  const Case cases[] = {
      {"cut short", Layout({{0, 0}, {91, 92}}) + "abc"},
      {"a 36th record", Layout(longer)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fight = &BattleState.Create();
    dir.Write("FightDat/BtDefine.dat", c.file);
    // A personal file with the own tag would keep the default from being read, so none may be left
    // from the case before.
    platform::DeleteFile(dir / "prlfile/Btn10001.prl");
    ShownBoxes boxes;
    fight->LoadButtonLayout();
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"BtDefine.dat Error"});
    EXPECT_NE(At(1), Place(0, 0));
    // The cut file never reaches record 34, so the gap rule gives x 700; the overlong file has all
    // 35 valid records and keeps 340.
    EXPECT_EQ(At(34).first, c.file.size() < 280 ? 700 : 340);
  }
}

// Gap filling does not happen when no file was found at all: button 22 stays at (0, 0) instead of
// going to (30, 400). The file is still written, with the tag in record 0.
TEST_F(ButtonLayoutTest, NoLayoutFileLeavesEveryButtonAtTheCornerAndSavesSo) {
  fight->LoadButtonLayout();
  EXPECT_EQ(At(22), Place(0, 0));
  std::vector<Place> want(35, {0, 0});
  want[0] = {kOwnMan, 0};
  EXPECT_EQ(Personal(), Layout(want));
}

TEST_F(ButtonLayoutTest, TheHitTestExcludesTheEdges) {
  for (TableStructure& c : fight->Commands) c.ButtonX = c.ButtonY = -1000;
  fight->Commands[3] = {};
  fight->Commands[3].ButtonX = 100, fight->Commands[3].ButtonY = 200;
  fight->Commands[26].ButtonX = 15, fight->Commands[26].ButtonY = 440;
  struct Case {
    int32_t command, x, y;
    bool on;
  };
  // Button 3 is a circle of radius 24 centred at (124, 224): a point 16 px off both ways is about
  // 22.6 away and hits, 18 px both ways is about 25.5 and misses. Button 26 is a rectangle, hit
  // strictly between x 15 and 317 and between y 440 and 466.
  const Case cases[] = {
      {3, 124, 224, true},  {3, 147, 224, true},   {3, 148, 224, false},  {3, 124, 200, false},
      {3, 140, 240, true},  {3, 142, 242, false},  {26, 16, 441, true},   {26, 316, 465, true},
      {26, 15, 450, false}, {26, 317, 450, false}, {26, 100, 440, false}, {26, 100, 466, false},
  };
  for (const Case& c : cases) {
    fight->MouseX = c.x, fight->MouseY = c.y;
    EXPECT_EQ(fight->PointerOnButton(c.command), c.on) << c.command << " " << c.x << "," << c.y;
  }
}

TEST_F(ButtonLayoutTest, TheFirstEnabledButtonUnderThePointerIsTheCommand) {
  for (TableStructure& c : fight->Commands) c.ButtonX = c.ButtonY = -1000;
  // Both buttons share one place, so only their order and Enabled decide: the lower index wins, a
  // disabled one is passed over, and 0 means no button.
  for (int32_t i : {4, 9}) {
    fight->Commands[size_t(i)].ButtonX = 100, fight->Commands[size_t(i)].ButtonY = 100;
    fight->Commands[size_t(i)].Enabled = 1;
  }
  fight->MouseX = fight->MouseY = 124;
  EXPECT_EQ(fight->CommandButtonAt(), 4);
  fight->Commands[4].Enabled = 0;
  EXPECT_EQ(fight->CommandButtonAt(), 9);
  fight->MouseX = 200;
  EXPECT_EQ(fight->CommandButtonAt(), 0);
}

class ButtonDragTest : public ButtonLayoutTest {
 protected:
  void SetUp() override {
    ButtonLayoutTest::SetUp();
    // Parks the buttons far outside the screen so that a press can hit only button 1, whose centre
    // is (324, 324).
    for (TableStructure& c : fight->Commands) c.ButtonX = c.ButtonY = -1000;
    fight->Commands[1].Enabled = 1;
    fight->Commands[1].ButtonX = 300, fight->Commands[1].ButtonY = 300;
    // All three must be 1 for a drag to start; the refusal test below changes them one at a time.
    fight->CommandArmed = fight->CommandStage = fight->RequestedCommand = 1;
    fight->BattleKind = 1;
  }
  void Press(int32_t x, int32_t y) {
    // The mouse fields are set along with the arguments because the hit test reads the pointer
    // from MouseX and MouseY.
    fight->MouseX = x, fight->MouseY = y;
    fight->StartButtonDrag(x, y);
  }
};

TEST_F(ButtonDragTest, TheButtonFollowsAbove500AndIsSavedAtTheRelease) {
  // The press is off the centre but within the circle, and the button jumps at once: its corner
  // becomes the pointer minus 24, so 310 gives 286.
  Press(310, 310);
  EXPECT_EQ(fight->ButtonDragMode, 1);
  EXPECT_EQ(fight->DraggedCommand, 1);
  EXPECT_EQ(At(1), Place(286, 286)) << "centred on the pointer at once";
  fight->MoveDraggedButton(200, 300);
  EXPECT_EQ(At(1), Place(176, 276));
  fight->MoveDraggedButton(250, 500);
  EXPECT_EQ(At(1), Place(176, 276)) << "from y 500 down the button stays";
  fight->MouseDown = 1;
  fight->PointerReleased();
  EXPECT_EQ(fight->ButtonDragMode, 0);
  EXPECT_EQ(fight->MouseDown, 0);
  const std::string saved = Personal();
  ASSERT_EQ(saved.size(), 280u);
  // Two records are 16 bytes. In record 0 only x is replaced by the tag; its y is still the parked
  // -1000, and record 1 holds the last place before the pointer reached y 500.
  EXPECT_EQ(saved.substr(0, 16), Layout({{kOwnMan, -1000}, {176, 276}}));
  fight->MoveDraggedButton(100, 100);
  EXPECT_EQ(At(1), Place(176, 276)) << "no drag after the release";
}

TEST_F(ButtonDragTest, NoDragStartsOffAButtonOrOutsideTheMenusFirstStage) {
  struct Case {
    const char* what;
    uint8_t armed, stage, requested;
    int32_t x, y;
  };
  // The first two cases miss the button, the second by lying exactly on the circle's edge. The
  // others press its centre, so the changed flag alone prevents the drag.
  const Case cases[] = {
      {"on no button", 1, 1, 1, 500, 100}, {"24 px from the centre", 1, 1, 1, 348, 324},
      {"not armed", 0, 1, 1, 324, 324},    {"second stage", 1, 2, 1, 324, 324},
      {"no request", 1, 1, 0, 324, 324},
  };
  for (const Case& c : cases) {
    fight->CommandArmed = c.armed, fight->CommandStage = c.stage,
    fight->RequestedCommand = c.requested;
    Press(c.x, c.y);
    EXPECT_EQ(fight->ButtonDragMode, 0) << c.what;
    EXPECT_EQ(At(1), Place(300, 300)) << c.what;
  }
  fight->PointerReleased();
  EXPECT_FALSE(platform::FileExists(dir / "prlfile/Btn10001.prl")) << "nothing to save";
}

TEST_F(ButtonDragTest, APressBelow500StartsTheDragWithoutMovingTheButton) {
  // Moves the button's centre to y 504, so the press at y 510 hits it. The drag mode starts, but
  // the place is not updated because the pointer is at or past y 500.
  fight->Commands[1].ButtonY = 480;
  Press(310, 510);
  EXPECT_EQ(fight->ButtonDragMode, 1);
  EXPECT_EQ(At(1), Place(300, 480));
}

TEST_F(ButtonDragTest, AReleaseAsksAResultCheckOutsideTheQuietKinds) {
  for (uint8_t kind = 0; kind < 40; ++kind) {
    fight->BattleKind = kind;
    // Reset for each kind, since a request left from the previous release would look like a new
    // one. No drag is running here, so the request does not depend on one.
    fight->ResultCheckRequest = 0;
    fight->PointerReleased();
    const bool quiet = kind == 5 || kind == 7 || kind == 11 || kind == 13 || kind == 15;
    EXPECT_EQ(fight->ResultCheckRequest, quiet ? 0 : 1) << int(kind);
  }
}

}  // namespace
