// The battle screen's mouse input as the window manager hands it over: a locked field ignores
// presses; a move, a right press, a move and a release drag a command button and save the layout.
#include "battle/stage/battle_mouse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"
#include "ui/kit_records.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

// Feeds hand-built mouse events to the battle screen and checks what the battle state and the
// saved button file hold afterwards. The fixture puts a screen, an own role, a man and a battle
// with command 1 enabled into globals, which are freed after each test. Effects are read through
// the fixture's pointer to the battle state or from the temporary data folder.
KitInput Mouse(InputKind kind, int32_t x, int32_t y, int32_t button = 0) {
  KitInput input;
  input.kind = kind;
  input.x = x, input.y = y;
  input.button = button;
  return input;
}

// Builds the value from four bytes, lowest first: 11 27 00 00 gives 0x2711, which is 10001. The
// cast to uint8_t keeps a byte of 0x80 or more from spreading its sign into the higher bits.
int32_t Long(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
  return int32_t(v);
}

class BattleMouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BattleScreen.Create().SetDataFolder(dir.Path());
    // The drag test depends on this id: it is in the saved file's name and is the file's first
    // value.
    wb_Role1.Create().SetRoleId(10001);
    ManManager.Create(10001).AddOwnMan();
    fight = &BattleState.Create();
    fight->FieldWidth = fight->FieldHeight = 1000;
    fight->BattleKind = 1;
    fight->Commands[1].Enabled = 1;
    fight->Commands[1].ButtonX = 200, fight->Commands[1].ButtonY = 500;
    fight->CommandArmed = fight->CommandStage = 1;
  }
  void TearDown() override { FreeAllGlobals(); }

  TempDir dir;
  TLUMEK_Fight* fight = nullptr;
};

TEST_F(BattleMouseTest, APressReachesTheFieldUnlessAHotKeyLockedIt) {
  struct Case {
    uint8_t lockA, lockB;
    bool reaches;
  };
  const Case cases[] = {{0, 0, true}, {1, 0, false}, {0, 1, false}, {1, 1, false}};
  for (const Case& c : cases) {
    // The unlocked row leaves MouseDown at 1, so it is cleared before each press.
    fight->MouseDown = 0;
    fight->InputLockA = c.lockA, fight->InputLockB = c.lockB;
    FeedBattleScreen(Mouse(InputKind::kMouseDown, 600, 100, 1));
    EXPECT_EQ(fight->MouseDown, c.reaches ? 1 : 0) << int(c.lockA) << int(c.lockB);
  }
  fight->InputLockA = fight->InputLockB = 1;
  FeedBattleScreen(Mouse(InputKind::kMouseUp, 600, 100, 1));
  EXPECT_EQ(fight->MouseDown, 0) << "a release is never locked out";
  EXPECT_EQ(fight->ResultCheckRequest, 1);
}

TEST_F(BattleMouseTest, ARightDragMovesTheButtonAndTheReleaseSavesIt) {
  FeedBattleScreen(Mouse(InputKind::kMouseMove, 224, 524));
  EXPECT_EQ(fight->RequestedCommand, 1) << "the pointer rests on 移动(W)";
  FeedBattleScreen(Mouse(InputKind::kMouseDown, 224, 524, 1));
  FeedBattleScreen(Mouse(InputKind::kMouseMove, 200, 300));
  // The press came 24 right of and 24 below the button's corner at 200,500, and the drag keeps
  // that distance: 200 - 24 = 176 and 300 - 24 = 276.
  EXPECT_EQ(fight->Commands[1].ButtonX, 176);
  EXPECT_EQ(fight->Commands[1].ButtonY, 276);
  FeedBattleScreen(Mouse(InputKind::kMouseUp, 200, 300, 1));
  EXPECT_EQ(fight->ButtonDragMode, 0);
  const std::string saved = dir.Read("prlfile/Btn10001.prl");
  // A file of another size stops the test here, before Long indexes into it.
  ASSERT_EQ(saved.size(), 280u);
  EXPECT_EQ(Long(saved, 0), 10001);
  EXPECT_EQ(Long(saved, 8), 176);
  EXPECT_EQ(Long(saved, 12), 276);
}

TEST_F(BattleMouseTest, WithoutABattleStateTheInputGoesNowhere) {
  // From here on fight points to a freed object, so this test must look only at the data folder.
  BattleState.Free();
  FeedBattleScreen(Mouse(InputKind::kMouseDown, 224, 524, 1));
  FeedBattleScreen(Mouse(InputKind::kMouseMove, 200, 300));
  FeedBattleScreen(Mouse(InputKind::kMouseUp, 200, 300, 1));
  BattleScreen.Free();
  FeedBattleScreen(Mouse(InputKind::kMouseDown, 224, 524, 1));
  EXPECT_FALSE(platform::DirectoryExists(dir / "prlfile"));
}

}  // namespace
