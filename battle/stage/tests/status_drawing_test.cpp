// The status display as a player sees it: the pixels drawn onto the screen surface from named
// pictures whose every pixel tells where in the picture it comes from, with the test fonts.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/globals.h"
#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/kill_panel.h"
#include "battle/stage/status_display.h"
#include "battle/stage/talk_window.h"
#include "gfx/back_surface.h"
#include "gfx/cache_pic_db.h"
#include "gfx/tests/picture_fixtures.h"
#include "gfx/wb_tpu_chin.h"
#include "tests/support/fake_clock.h"
#include "world/tests/event_texts_fixture.h"
#include "world/role/kill_board.h"
#include "world/role/own_role.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/overlay_fixture.h"

namespace {

using namespace picture_fixtures;

// A picture pixel names its place: x + 1 in the low 11 bits, y modulo 31 above; never 0.
uint16_t Coded(int32_t x, int32_t y) {
  return uint16_t((y % 31) << 11 | (x + 1));
}
std::string CodedPicture(int32_t w, int32_t h) {
  std::vector<uint16_t> pixels;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) pixels.push_back(Coded(x, y));
  return CountedEntry(w, h, pixels);
}
std::string FlatPicture(int32_t w, int32_t h, uint16_t colour) {
  return CountedEntry(w, h, std::vector<uint16_t>(size_t(w) * h, colour));
}

// Flat colours no coded pixel takes (their low 11 bits are above any x + 1) and no text colour.
constexpr uint16_t kMenuBox = 0x2D6A, kTalkBox = 0x4EEF, kKillButton = 0x87F0, kKillBoard = 0x07E8,
                   kPortrait = 0x7FEF;

std::string NpcBytes(uint16_t number, uint16_t portrait, const std::string& name) {
  NpcRecord r;
  StoreLe16(r.bytes.data(), number);
  StoreLe16(r.bytes.data() + NpcRecord::kPortraitAt, portrait);
  r.bytes[NpcRecord::kNameAt] = uint8_t(name.size());
  name.copy(reinterpret_cast<char*>(r.bytes.data()) + NpcRecord::kNameAt + 1, name.size());
  ScrambleNpcRecord(r);
  return std::string(reinterpret_cast<const char*>(r.bytes.data()), NpcRecord::kSize);
}

class StatusDrawingTest : public PictureFolderTest {
 protected:
  void SetUp() override {
    WriteArchive("pic/menu.mrg", {{"Table2", CodedPicture(770, 144)},
                                  {"TalkWin2", FlatPicture(200, 240, kMenuBox)},
                                  {"TalkWin1", FlatPicture(800, 140, kTalkBox)},
                                  {"KBut28", FlatPicture(30, 20, kKillButton)},
                                  {"cwugon29", FlatPicture(190, 240, kKillBoard)},
                                  {"f12", FlatPicture(100, 50, kPortrait)},
                                  {"m9_004", CodedPicture(164, 99)}});
    CachePicDB.Create(DataRoot + "pic\\menu.mrg");
    overlay_fixture::Create(dir_);
    BattleScreen.Create().LoadFightPictures();
    fight_ = &BattleState.Create();
    wb_Role1.Create();
  }
  void TearDown() override {
    FreeFonts();
    FreeAllGlobals();
  }

  static int32_t Count(uint16_t colour, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    const std::vector<uint16_t> px = overlay_fixture::Pixels();
    int32_t n = 0;
    for (int32_t y = top; y < bottom; ++y)
      for (int32_t x = left; x < right; ++x) n += px[size_t(y) * 800 + size_t(x)] == colour;
    return n;
  }
  static uint16_t At(int32_t x, int32_t y) {
    return overlay_fixture::Pixels()[size_t(y) * 800 + x];
  }

  TLUMEK_Fight& Bar() {
    fight_->CommandArmed = 1;
    fight_->CommandStage = 1;
    return *fight_;
  }
  TLUMEK_Fight* fight_ = nullptr;
};

TEST_F(StatusDrawingTest, EachEnabledButtonShowsItsCellAtItsPlace) {
  TLUMEK_Fight& f = Bar();
  struct Button {
    uint8_t command;
    int32_t x, y;
    bool enabled;
    int32_t sourceX, sourceY;  // the cell's top-left in "Table2"; -1: nothing there
  };
  const Button buttons[] = {
      {1, 100, 450, true, 0, 48},     // normal look
      {6, 300, 450, true, 720, 96},   // under the pointer, simplified characters
      {2, 500, 450, false, -1, -1},   // not offered now: no button
      {28, 650, 450, true, -1, -1}};  // no button of its own
  for (const Button& b : buttons) {
    f.Commands[b.command].Enabled = b.enabled;
    f.Commands[b.command].ButtonX = b.x;
    f.Commands[b.command].ButtonY = b.y;
  }
  f.RequestedCommand = 6;
  StatusDisplayTick(f);
  for (const Button& b : buttons) {
    SCOPED_TRACE(int(b.command));
    if (b.sourceX < 0) {
      EXPECT_EQ(Count(0, b.x, b.y, b.x + 50, b.y + 48), 50 * 48);
      continue;
    }
    for (const auto& [dx, dy] : {std::pair{0, 0}, {49, 0}, {0, 47}, {49, 47}, {25, 20}})
      EXPECT_EQ(At(b.x + dx, b.y + dy), Coded(b.sourceX + dx, b.sourceY + dy));
    EXPECT_EQ(At(b.x + 50, b.y), 0);  // the cell is 50 pixels wide
  }
  // Confused: the bar is gone.
  BackSurface->Fill(0);
  f.Players[0].Statuses[10] = 1;
  StatusDisplayTick(f);
  EXPECT_EQ(overlay_fixture::Drawn(), 0);
}

TEST_F(StatusDrawingTest, TheTooltipBoxAppearsUnderTheButtonAfter500MsAboveTheOtherButtons) {
  FakeClock clock;
  TLUMEK_Fight& f = Bar();
  TableStructure& move = f.Commands[1];
  move.Enabled = 1;
  move.ButtonX = 200;
  move.ButtonY = 300;
  move.Name = "移动(W)";  // 7 bytes: the box starts at 200 + 15 - 14, 48 below the button
  f.RequestedCommand = 1;
  // The next row's button, drawn after it, does not cover it.
  f.Commands[13].Enabled = 1;
  f.Commands[13].ButtonX = 200;
  f.Commands[13].ButtonY = 350;
  StatusDisplayTick(f);
  clock.Advance(500);
  StatusDisplayTick(f);
  EXPECT_EQ(Count(0xFFE0, 0, 340, 800, 600), 0);
  clock.Advance(1);
  StatusDisplayTick(f);
  const int32_t box = Count(0xFFE0, 201, 348, 201 + 56, 364);
  EXPECT_GT(box, 56 * 16 / 2) << "yellow box behind the name";
  EXPECT_GT(Count(0xFFE0, 201, 356, 201 + 56, 364), 0) << "its rows over the next button";
  EXPECT_GT(Count(0x0000, 201, 348, 201 + 56, 364), 0) << "black glyphs on it";
  EXPECT_EQ(Count(0xFFE0, 0, 340, 800, 600), box) << "nowhere else";
}

TEST_F(StatusDrawingTest, TheItemMenuShiftsFromItsButtonAndMarksTheItemUnderThePointer) {
  TLUMEK_Fight& f = Bar();
  f.CommandStage = 2;
  f.RequestedCommand = f.PendingCommand = 21;  // tactics: ten fixed items
  TableStructure& tactics = f.Commands[21];
  tactics.Enabled = 1;
  tactics.SkillCount = 10;
  tactics.ButtonX = 700;  // near the right and bottom edges: the menu opens at (550, 100)
  tactics.ButtonY = 300;
  f.MouseX = 600;
  f.MouseY = 160;        // item 3's row: 155 < y < 175
  StatusDisplayTick(f);  // the first tick sets the shifts the hit test uses
  BackSurface->Fill(0);
  StatusDisplayTick(f);
  EXPECT_EQ(f.RequestedItem, 3);
  EXPECT_EQ(At(550, 100), kMenuBox);
  EXPECT_EQ(At(727, 326), kMenuBox);
  EXPECT_EQ(At(728, 100), 0) << "the box is 178 x 227 of the picture";
  EXPECT_EQ(At(550, 327), 0);
  // 14-byte texts centred on x 635: the red box on row 3 only, yellow glyphs on the others.
  const int32_t textX = 550 + 85 - 4 * 14;
  EXPECT_GT(Count(0xF800, textX, 155, textX + 112, 171), 112 * 16 / 2);
  EXPECT_EQ(Count(0xF800, 0, 0, 800, 155), 0);
  EXPECT_EQ(Count(0xF800, 0, 171, 800, 600), 0);
  EXPECT_GT(Count(0xFFE0, textX, 115, textX + 112, 131), 0);
  EXPECT_GT(Count(0xFFFF, textX, 155, textX + 112, 171), 0) << "white on red";
}

TEST_F(StatusDrawingTest, GreyedInnerPowerItemsAreBlueAndGetNoRedBox) {
  TLUMEK_Fight& f = Bar();
  f.CommandStage = 2;
  f.RequestedCommand = f.PendingCommand = 17;
  TableStructure& inner = f.Commands[17];
  inner.SkillCount = 7;
  inner.Skills[0].SkillId = 9999;  // no action mask: every item but cancel unusable
  inner.ButtonX = 100;
  inner.ButtonY = 100;
  f.MouseX = 150;
  f.MouseY = 120;  // item 1
  StatusDisplayTick(f);
  const int32_t textX = 100 + 85 - 4 * 14;
  EXPECT_EQ(f.RequestedItem, 1);
  EXPECT_EQ(Count(0xF800, 0, 0, 800, 600), 0);
  for (int32_t row = 0; row < 6; ++row)
    EXPECT_GT(Count(0x001F, textX, 115 + 20 * row, textX + 112, 131 + 20 * row), 0) << row;
  EXPECT_GT(Count(0xFFE0, textX, 235, textX + 112, 251), 0) << "cancel keeps its colour";
  f.MouseY = 240;  // onto cancel
  StatusDisplayTick(f);
  EXPECT_GT(Count(0xF800, textX, 235, textX + 112, 251), 0);
}

TEST_F(StatusDrawingTest, TheKillPanelListsTheKillsWithoutGapsAndTheLootGold) {
  SceneCtrl.Create().mapNumber = 1750;
  Twb_Role& role = *wb_Role1;
  WriteKillSlot(role, 2, {.manId = 7, .kills = 3, .name = "Wu"});
  WriteKillSlot(role, 4, {.manId = 9, .kills = 12, .name = "Zhao"});  // 1 and 3 empty: 2nd row
  role.warLoot = 250;
  TLUMEK_Fight& f = Bar();
  f.Commands[1].Enabled = f.Commands[28].Enabled = 1;
  f.Commands[1].ButtonX = 50;
  f.Commands[1].ButtonY = 500;
  f.Commands[28].ButtonX = 500;
  f.Commands[28].ButtonY = 50;
  // A button on the board's place ahead of command 28 lies under the board, one after it over.
  f.Commands[2].Enabled = f.Commands[34].Enabled = 1;
  f.Commands[2].ButtonX = 520;
  f.Commands[2].ButtonY = 180;
  f.Commands[34].ButtonX = 600;
  f.Commands[34].ButtonY = 190;

  StatusDisplayTick(f);
  EXPECT_EQ(At(500, 50), kKillButton) << "the panel's button, even closed";
  EXPECT_EQ(At(500, 75), 0);
  EXPECT_EQ(Count(0xFC00, 0, 0, 800, 600), 0);

  f.KillPanelOpen = 1;
  StatusDisplayTick(f);
  EXPECT_EQ(At(500, 50), kKillButton);
  EXPECT_EQ(At(689, 259), kKillBoard) << "the board under the button";
  EXPECT_EQ(At(525, 200), kKillBoard) << "over the earlier button";
  EXPECT_EQ(At(605, 195), Coded(5, 5)) << "under the later one";
  EXPECT_GT(Count(0xFC00, 550, 80, 550 + 72, 96), 0) << "玩家名称:";
  EXPECT_GT(Count(0xFC00, 640, 80, 640 + 40, 96), 0) << "人斩:";
  EXPECT_GT(Count(0x0015, 510, 110, 526, 126), 0) << "first row";
  EXPECT_GT(Count(0x0015, 510, 130, 542, 146), 0) << "second row right under it";
  EXPECT_EQ(Count(0x0015, 500, 146, 800, 186), 0) << "no third row";
  EXPECT_GT(Count(0xF800, 653, 110, 661, 126), 0) << "3";
  EXPECT_GT(Count(0xF800, 653, 130, 669, 146), 0) << "12";
  EXPECT_GT(Count(0xF800, 540, 286, 540 + 8 * 12, 302), 0) << "战利金:250金";

  const std::vector<KillRow> rows = KillRows(role);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].name, "Zhao");
  EXPECT_EQ(rows[1].count, 12);

  // Elsewhere no panel at all.
  BackSurface->Fill(0);
  SceneCtrl->mapNumber = 1749;
  StatusDisplayTick(f);
  EXPECT_EQ(Count(kKillButton, 0, 0, 800, 600) + Count(kKillBoard, 0, 0, 800, 600), 0);
}

TEST_F(StatusDrawingTest, AKillNameLongerThanItsRoomIsCutToTheRoom) {
  uint8_t* p = wb_Role1->battleBlock.data();
  p[6] = 200;
  for (size_t i = 7; i < 37 * 2; ++i) p[i] = 'a';
  const std::vector<KillRow> rows = KillRows(*wb_Role1);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].name, std::string(30, 'a'));
}

TEST_F(StatusDrawingTest, TheTalkWindowShowsPortraitNameAndLine) {
  std::string npcs(NpcRecord::kSize, '\0');
  npcs += NpcBytes(40001, 12, "Elder");
  dir_.Write("dat/Npc3.Dat", npcs);
  NpcTable.Create().LoadNpcTable(1);
  MakeEventPackWithTexts(dir_, {{100, "Go on"}});
  TLUMEK_Fight& f = *fight_;
  f.BattleKind = 3;
  f.TalkLines[0] = TalkLine{40001, 100, {}};
  DrawTalkWindow(f, false);
  EXPECT_EQ(overlay_fixture::Drawn(), 0) << "no line shown";

  DrawTalkWindow(f, true);
  EXPECT_EQ(At(0, 400), kPortrait);
  EXPECT_EQ(At(799, 460), kTalkBox);
  EXPECT_EQ(At(0, 599), kTalkBox);
  // "Elder:" from x 220, the line from 220 + 10 x 5, both yellow.
  EXPECT_GT(Count(0xFFE0, 220, 500, 268, 516), 0);
  EXPECT_GT(Count(0xFFE0, 270, 500, 270 + 40, 516), 0);
  EXPECT_EQ(Count(0xFFE0, 310, 460, 800, 600), 0);
}

}  // namespace
