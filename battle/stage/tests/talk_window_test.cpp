/*
 * Checks which portrait, number, name and text CurrentTalkView reports for a battle's current
 * line, and when it reports no view. The fixture writes a scrambled character table to a temporary
 * folder, loads it and creates a battle of kind 3 whose TalkIndex is 4. The tests then fill
 * TalkLines[4], change the battle kind or the index, and ask for the view again. Battle and table
 * are globals, so TearDown frees them after each test.
 */
#include "battle/stage/talk_window.h"

#include <gtest/gtest.h>

#include <string>

#include "base/byte_order.h"
#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "world/scene/npc_table.h"

namespace {

// The fields go in as plain values and the record is scrambled last; a field stored after that
// step would not be read back as written. The name is a length byte followed by its bytes.
std::string NpcBytes(uint16_t number, uint16_t portrait, uint16_t figure, const std::string& name) {
  NpcRecord r;
  StoreLe16(r.bytes.data(), number);
  StoreLe16(r.bytes.data() + NpcRecord::kPortraitAt, portrait);
  StoreLe16(r.bytes.data() + NpcRecord::kPictureAt, figure);
  r.bytes[NpcRecord::kNameAt] = uint8_t(name.size());
  name.copy(reinterpret_cast<char*>(r.bytes.data()) + NpcRecord::kNameAt + 1, name.size());
  ScrambleNpcRecord(r);
  return std::string(reinterpret_cast<const char*>(r.bytes.data()), NpcRecord::kSize);
}

class TalkWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string file(NpcRecord::kSize, '\0');
    file += NpcBytes(38520, 7, 0, "Hero");
    file += NpcBytes(40001, 12, 0, "Elder");
    file += NpcBytes(40002, 0, 1234, "Ghost");
    dir_.Write("dat/Npc3.Dat", file);
    // DataRoot points at the temporary folder only while the table loads, and then gets its former
    // value back.
    const std::string savedRoot = DataRoot;
    DataRoot = dir_.Path();
    NpcTable.Create().LoadNpcTable(1);
    DataRoot = savedRoot;
    TLUMEK_Fight& fight = BattleState.Create();
    fight.BattleKind = 3;
    fight.Players[0].Name = "Me";
    fight.TalkIndex = 4;
  }
  void TearDown() override { FreeAllGlobals(); }
  TempDir dir_;
};

TEST_F(TalkWindowTest, TheSpeakerDecidesPortraitAndName) {
  struct Case {
    uint16_t speaker;
    uint32_t text;
    TalkPortrait portrait;
    uint16_t number;
    std::string name;
  };
  const Case cases[] = {
      {38520, 100, TalkPortrait::kOwnFigure, 0, "Me"},  // the player's number: own figure
      {38520, 50475, TalkPortrait::kOwnFace, 0, "Me"},  // this text shows the own face
      {40001, 100, TalkPortrait::kNpcPicture, 12, "Elder"},
      {40002, 100, TalkPortrait::kNpcFigure, 1234, "Ghost"},
      {40003, 100, TalkPortrait::kOwnFace, 0, "Me"},  // not in the table
  };
  TLUMEK_Fight& fight = *BattleState;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speaker);
    fight.TalkLines[4] = TalkLine{c.speaker, c.text, {}};
    const auto view = CurrentTalkView(fight, true);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->portrait, c.portrait);
    // A 0 in the case table means that the number is not compared.
    if (c.number != 0) EXPECT_EQ(view->number, c.number);
    EXPECT_EQ(view->name, c.name);
    EXPECT_EQ(view->textId, c.text);
  }
}

TEST_F(TalkWindowTest, OnlyDialogueBattlesShowingALineHaveTheWindow) {
  TLUMEK_Fight& fight = *BattleState;
  fight.TalkLines[4] = TalkLine{40001, 100, {}};
  EXPECT_FALSE(CurrentTalkView(fight, false));
  for (uint8_t kind : {3, 6, 9, 18, 32}) {
    fight.BattleKind = kind;
    EXPECT_TRUE(CurrentTalkView(fight, true)) << int(kind);
  }
  for (uint8_t kind : {1, 5, 19}) {
    fight.BattleKind = kind;
    EXPECT_FALSE(CurrentTalkView(fight, true)) << int(kind);
  }
  // Kind 3 is set again so that only the index can be the reason for the missing view.
  fight.BattleKind = 3;
  fight.TalkIndex = 200;  // past the table
  EXPECT_FALSE(CurrentTalkView(fight, true));
  DrawTalkWindow(fight, true);  // nothing to draw on: no crash
}

}  // namespace
