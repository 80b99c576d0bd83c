// The sect a fighter's label names: an NPC's from its NPC-table row, a player's from his player
// record (his title when the sect has no name), and when the label pass shows it.
#include "battle/stage/fighter_sects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "base/globals.h"
#include "battle/engine/tests/npc_table_file.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/fighter_labels.h"
#include "battle/stage/tests/recording_canvas.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

namespace {

// Builds a small world of two players and a three-row NPC table, then asks for sect names directly
// and through the label pass. SetUp creates the globals that both tests read and TearDown frees
// them, so neither test sees the other's records. The first test rewrites both players' sects
// before each lookup; the second draws into a recording canvas and counts the lines that match
// exactly.
constexpr int32_t kSectOwnId = 10001, kOtherId = 20002, kStrangerId = 30003;
constexpr int32_t kNpcId = 100000000 + 1 * 100000 + 40001;

class FighterSectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wb_Role1.Create().roleId = kSectOwnId;
    PlayerManager.Create();
    ManManager.Create(kSectOwnId).AddOwnMan();
    ManManager->ownMan->SetPlayerName("Own");
    Twb_Man& other = *ManManager->GetMan(ManManager->AddMan(kOtherId));
    other.SetPlayerName("Li");
    // Rows 1..3 of the NPC table: sects 28, 38 (no name) and 54.
    std::vector<NpcRecord> rows(3);
    const uint8_t sects[] = {28, 38, 54};
    // Each row carries its NPC number low byte first: 40001 is 0x9C41, so row 1 starts 0x41, 0x9C.
    for (size_t n = 0; n < rows.size(); ++n) {
      rows[n].bytes[0] = uint8_t(40001 + n);
      rows[n].bytes[1] = uint8_t((40001 + n) >> 8);
      rows[n].bytes[82] = sects[n];
    }
    LoadNpcTableFile(dir, rows);
  }
  void TearDown() override { FreeAllGlobals(); }

  // Dereferences the lookup unchecked, so pass only an id that SetUp added, not kStrangerId.
  static Twb_Player& Record(int32_t id) { return *ManManager->GetManById(id)->player; }

  TempDir dir;
};

TEST_F(FighterSectsTest, NpcsTakeTheirRowsSectPlayersTheirRecordsOrTitle) {
  // For an NPC id the row decides: kNpcId gives three different answers for rows 1 to 3, and row
  // 9, past the table, gives an empty name. Ids from 100000000 up count as NPCs, so 99999999 finds
  // nothing even with row 1. A nameless sect 38 leaves an NPC blank but gives a player his title.
  struct Case {
    int32_t id, row;
    uint16_t ownSect, otherSect;
    const char* want;
  } const cases[] = {
      {kNpcId, 1, 0, 0, "白驼山庄"},       {kNpcId, 2, 0, 0, ""},
      {kNpcId, 3, 11, 11, "五毒教"},       {kNpcId, 9, 0, 0, ""},
      {100000000, 1, 0, 0, "白驼山庄"},    {99999999, 1, 0, 0, ""},
      {kOtherId, 0, 0, 38, "侠客"},
      {kSectOwnId, 0, 11, 0, "武当派"},   {kOtherId, 0, 0, 37, "神龙教"},
      {kOtherId, 0, 0, 51, "侠客"},       {kOtherId, 0, 0, 120, "侠客"},
      {kOtherId, 2, 0, 55, "江湖武学"},   {kStrangerId, 1, 11, 11, ""},
  };
  SetPlayerTitle(Record(kOtherId), "侠客");
  SetPlayerTitle(Record(kSectOwnId), "own");
  for (const Case& c : cases) {
    Record(kSectOwnId).sectId = c.ownSect;
    Record(kOtherId).sectId = c.otherSect;
    EXPECT_EQ(FighterSectName(c.id, c.row), c.want) << c.id << " row " << c.row;
  }
}

// Ctrl shows the sect over every fighter but in kinds 13, 19 and 26; without Ctrl only the sect
// battles 6, 18 and 32 show it.
TEST_F(FighterSectsTest, TheLabelShowsTheSectInGreenAboveTheName) {
  TLUMEK stage;
  TLUMEK_Fight& fight = BattleState.Create();
  Human& own = fight.Players[0];
  own.InUse = 1;
  own.ManId = kSectOwnId;
  own.Life = own.MaxLife = 100;
  own.PosX = 100;
  own.PosY = 200;
  fight.PlayerCount = 1;
  Record(kSectOwnId).sectId = 15;
  // Three glyphs 16 pixels wide make 48, so the text starts at 230 - 24 = 206.
  const std::string label = "text @206,153 07E0: 华山派";  // centred on 230, 300 - 147
  struct Case {
    uint8_t kind;
    bool ctrl, shown;
  } const cases[] = {{1, true, true},   {1, false, false}, {6, false, true},  {18, false, true},
                     {32, false, true}, {13, true, false}, {19, true, false}, {26, true, false}};
  for (const Case& c : cases) {
    fight.BattleKind = c.kind;
    // The list is rebuilt after each change of kind, before the labels are drawn from it.
    fight.RebuildFighterList();
    LabelFacts facts;
    facts.ctrlHeld = c.ctrl;
    RecordingCanvas canvas{stage};
    DrawFighterLabels(stage, fight, canvas, facts, [](int32_t, int32_t, int32_t, int32_t, int32_t) {});
    const Lines lines = canvas.Take();
    // The whole line is compared, so a wrong place or colour counts as missing, and a label drawn
    // twice fails too.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), label), c.shown ? 1 : 0)
        << int(c.kind) << (c.ctrl ? " ctrl" : "");
  }
  own.Dead = 1;
  // Kind 6 shows a living fighter's sect without Ctrl, so only the death can account for the
  // missing line.
  fight.BattleKind = 6;
  fight.RebuildFighterList();
  RecordingCanvas canvas{stage};
  DrawFighterLabels(stage, fight, canvas, LabelFacts{}, [](int32_t, int32_t, int32_t, int32_t, int32_t) {});
  const Lines lines = canvas.Take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), label), 0) << "the dead show no sect";
}

}  // namespace
