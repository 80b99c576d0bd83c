// Message 252's skill shows (sub-code 24) with their weather, sounds and marks, and the items
// lying on cells (27) and picked up (28).
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/war/dota_message.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_state.h"
#include "gfx/sound_form.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/weather.h"
#include "world/tests/map_fixture.h"

namespace {

// Builds raw sub-code 24, 27 and 28 bodies, feeds them to HandleDotaMessage and reads the result
// from the battle state, scene, battle screen, HUD and last sound name. ShowsWorld answers the men
// and chat ports: it fixes the own man as 10001 on map 17001 and collects notices as text, a slash
// and the colour. The fixture must create the battle, screen, scene and HUD before a body is
// handled, because the checks go through those globals, and TearDown releases them again.
class ShowsWorld : public MenPort, public ChatPort {
 public:
  OwnManPlace OwnMan() const override { return {.id = 10001, .map = 17001}; }
  void AddNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text + "/" + std::to_string(colour));
  }
  std::vector<std::string> notices;
};

// The NPC id carries its slot: 100460330 less 100000000, divided by 100000, gives 4, so SetUp has
// to put this id into Npcs[4] for the lookup to find it.
constexpr int32_t kOwnId = 10001, kOtherId = 20001, kNpcId = 100460330;

// Packs 15 bytes: sub-code, id, skill, a 0xFFFF word, row, column and a closing 0xFFFF word. Row
// and column come in signed so a test can send -1, which travels as 0xFFFF.
std::string SkillShow(int32_t id, uint16_t skill, int16_t row, int16_t column) {
  return Bytes().U8(24).I32(id).U16(skill).U16(0xFFFF).U16(uint16_t(row)).U16(uint16_t(column))
      .U16(0xFFFF).str();
}

class DotaFieldShowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = &LayerAnswer<MenPort, ChatPort>(std::make_unique<ShowsWorld>());
    wb_NowTime = 70000;
    fight = &BattleState.Create();
    fight->BattleKind = 19;
    // Players past SlotCount are not found by id, so the count must cover both players set up
    // below.
    fight->SlotCount = 2;
    for (const auto& [index, id] : {std::pair{0, kOwnId}, std::pair{1, kOtherId}}) {
      fight->Players[size_t(index)].InUse = 1;
      fight->Players[size_t(index)].ManId = id;
    }
    fight->Npcs[4].InUse = 1;
    fight->Npcs[4].ManId = kNpcId;
    BattleScreen.Create();
    SceneCtrl.Create();
    // The armed mode is the starting point for the click mode checks: rows that expect 3 expect it
    // untouched, rows that expect 0 expect the show to have dropped it.
    WarHud.Create().ClickMode = WarHudState::kSkillArmed;
    std::array<std::string, 7> names{};
    for (size_t i = 0; i < names.size(); ++i) names[i] = "sound" + std::to_string(i) + ".mrg";
    SoundForm.Create(names, nullptr).ToggleEffects();
  }
  void TearDown() override {
    FreeAllGlobals();
    // The sound name and the clock are set back by hand. A leftover name would spoil later rows:
    // skill 4098 expects no sound right after skill 4090 has played AMMU08.
    LastSoundName.clear();
    wb_NowTime = 0;
  }

  map_fixtures::MapDataRoot root;
  ShowsWorld* world = nullptr;
  TLUMEK_Fight* fight = nullptr;
};

// Every shower acts the skill toward the cell; the own fighter keeps its action stage.
TEST_F(DotaFieldShowsTest, TheFighterShowsTheSkillTowardTheCell) {
  // The stage column is the ActionCode expected afterwards. Each fighter starts at 7, so the own
  // one must still have 7 while the other player and the NPC drop to 0.
  const struct {
    int32_t id;
    Human* fighter;
    uint8_t stage;
  } cases[] = {{kOwnId, &fight->Players[0], 7}, {kOtherId, &fight->Players[1], 0},
               {kNpcId, &fight->Npcs[4], 0}};
  for (const auto& c : cases) {
    c.fighter->ActionCode = 7;
    HandleDotaMessage(SkillShow(c.id, 4062, 30, 250));
    const Human& h = *c.fighter;
    EXPECT_EQ(h.CurrentAction, 3) << c.id;
    EXPECT_EQ(h.ActionCode, c.stage) << c.id;
    EXPECT_EQ(h.ActionPhase, 1) << c.id;
    // The stored skill is the message's skill times 100 plus 1: 4062 becomes 406201.
    EXPECT_EQ(h.AttackSkill, 406201) << c.id;
    EXPECT_EQ(h.ReachShape, 4) << c.id;
    // Row goes to the Y fields and column to the X fields. Using 30 and 250 makes a swap visible,
    // and 250 is also the highest column accepted.
    EXPECT_EQ((std::vector<int>{h.AimCellY, h.AimCellX, h.TargetCellY, h.TargetCellX}),
              (std::vector<int>{30, 250, 30, 250}))
        << c.id;
  }
  EXPECT_FALSE(SceneWeather) << "skill 4062 has no effect of its own";
  EXPECT_EQ(LastSoundName, "");
}

// Only the own fighter's show starts the cool-down of the HUD's place holding the skill.
TEST_F(DotaFieldShowsTest, TheOwnShowStartsTheSkillsCoolDown) {
  // Both table indexes are one below the numbers in the game's terms: kind 3 is entry 2 and place
  // 2 is index 1, which is why SkillPlaces[1] is read below.
  Dota().DotaHeroDef[2].Skills[1][0].SkillId = 4062;  // hero kind 3, place 2
  DotaHeroAt(1).HeroKind = 3;
  WarHud->ViewHero = 1;
  // The own id has to come last. Once it has set LastUse to 70000, the zero expected for the other
  // two could no longer be seen.
  for (const auto& [id, lastUse] : {std::pair{kOtherId, 0u}, {kNpcId, 0u}, {kOwnId, 70000u}}) {
    HandleDotaMessage(SkillShow(id, 4062, 10, 11));
    EXPECT_EQ(WarHud->SkillPlaces[1].LastUse, lastUse) << id;
  }
}

// The skills' weather (variant 2), sounds, flash, shots, mark and the own cancelled command.
TEST_F(DotaFieldShowsTest, SkillsBringTheirWeatherSoundsAndMarks) {
  // The weather column is the expected kind, with 0 for none; a row with weather also expects
  // weatherOn and the start time 70000. Skill 4089 appears twice to show that the click mode is
  // dropped for the own fighter only.
  const struct {
    uint16_t skill;
    int32_t id;
    uint8_t weather;
    const char* sound;
    bool flash;
    int32_t shots, marks;
    uint8_t clickMode;
  } cases[] = {
      {4083, kOwnId, 8, "SOUND004", false, 0, 0, 3},   {4100, kOwnId, 8, "SOUND004", false, 0, 0, 3},
      {4117, kNpcId, 8, "SOUND004", false, 0, 0, 3},   {4093, kOwnId, 7, "LIGHTEN", false, 0, 0, 3},
      {4109, kOwnId, 7, "LIGHTEN", false, 0, 0, 3},    {4118, kOwnId, 9, "SOUND002", true, 0, 0, 3},
      {4090, kOwnId, 0, "AMMU08", false, 1, 0, 3},     {4098, kOwnId, 0, "", false, 0, 1, 3},
      {4089, kOtherId, 0, "", false, 0, 0, 3},         {4089, kOwnId, 0, "", false, 0, 0, 0},
      {4091, kOwnId, 0, "", false, 0, 0, 0},           {4157, kOwnId, 0, "", false, 0, 0, 0},
      {4253, kOwnId, 0, "", false, 0, 0, 0},           {4254, kOwnId, 0, "", false, 0, 0, 3},
  };
  for (const auto& c : cases) {
    // Each row gets a fresh world. The test framework has already run SetUp once and will run
    // TearDown once more after the loop, so both must bear an extra call in a row.
    SetUp();
    HandleDotaMessage(SkillShow(c.id, c.skill, 10, 11));
    EXPECT_EQ(SceneWeather ? int(SceneWeather->kind) : 0, c.weather) << c.skill;
    EXPECT_EQ(SceneCtrl->weatherOn, c.weather ? 1 : 0) << c.skill;
    EXPECT_EQ(BattleScreen->WarWeatherTime, c.weather ? 70000u : 0u) << c.skill;
    EXPECT_EQ(LastSoundName, c.sound) << c.skill;
    EXPECT_EQ(SceneCtrl->lightningOn, c.flash) << c.skill;
    EXPECT_EQ(SceneCtrl->lightningTime, c.flash ? 70000u : 0u) << c.skill;
    EXPECT_EQ(BattleScreen->WarShots, c.shots) << c.skill;
    EXPECT_EQ(BattleScreen->WarSkillMarkUses, c.marks) << c.skill;
    // A single mark is expected to leave both the use count and the mark itself at 1, so one
    // column serves for both.
    EXPECT_EQ(BattleScreen->WarSkillMark, c.marks) << c.skill;
    EXPECT_EQ(BattleScreen->WarSkillMarkTime, c.marks ? 70000u : 0u) << c.skill;
    EXPECT_EQ(WarHud->ClickMode, c.clickMode) << c.skill;
    TearDown();
  }
}

TEST_F(DotaFieldShowsTest, UnknownShowersCellsOutOfRangeAndCutBodies) {
  // An unknown id is no error: the call returns normally, unlike the bad cells and cut bodies
  // below, which throw.
  HandleDotaMessage(SkillShow(30003, 4083, 10, 11));
  EXPECT_FALSE(SceneWeather) << "an unknown fighter shows nothing";
  // The cells lie just outside the valid range of 0 to 250 on each axis. The shower is a known
  // player, so the throw comes from the cell and not from the id.
  for (const auto& [row, column] : {std::pair{251, 0}, {0, 251}, {-1, 0}})
    EXPECT_THROW(HandleDotaMessage(SkillShow(kOtherId, 4083, int16_t(row), int16_t(column))),
                 RangeError);
  const std::string whole = SkillShow(kOtherId, 4083, 10, 11);
  // Every cut from 1 to 14 bytes must throw, even one that loses only part of the closing 0xFFFF
  // word.
  for (size_t cut = 1; cut < whole.size(); ++cut)
    EXPECT_THROW(HandleDotaMessage(whole.substr(0, cut)), RangeError) << cut;
  // Nothing may be written to the fighter before the whole record is read and its cell accepted,
  // so the failed shows above leave the action at 0.
  EXPECT_EQ(fight->Players[1].CurrentAction, 0);
  EXPECT_FALSE(SceneWeather);
}

// Items are laid with their counts; a bad cell drops the rest.
TEST_F(DotaFieldShowsTest, GroundItemsLieOnTheirCells) {
  // One ground record is 7 bytes: item, row, column and a count that ends up in ItemTag.
  const auto laid = [](uint16_t item, int16_t row, int16_t column, uint8_t count) {
    return Bytes().U16(item).U16(uint16_t(row)).U16(uint16_t(column)).U8(count).str();
  };
  HandleDotaMessage(std::string(1, char(27)) + laid(32229, 40, 41, 3) + laid(5, 0, 250, 1));
  EXPECT_EQ(fight->CellRecordAt(40, 41).ItemId, 32229);
  EXPECT_EQ(fight->CellRecordAt(40, 41).ItemTag, 3);
  EXPECT_EQ(fight->CellRecordAt(0, 250).ItemId, 5);
  EXPECT_EQ(fight->ShowCellItems, 1);
  // The middle record has row 251. Item 7 before it stays laid, while item 9 after it is never
  // reached.
  EXPECT_THROW(HandleDotaMessage(std::string(1, char(27)) + laid(7, 1, 1, 1) + laid(8, 251, 1, 1) +
                                 laid(9, 2, 2, 1)),
               RangeError);
  EXPECT_EQ(fight->CellRecordAt(1, 1).ItemId, 7);
  EXPECT_EQ(fight->CellRecordAt(2, 2).ItemId, 0);
  // Six of the seven bytes leave out the count, so the item must not be laid until its count has
  // been read.
  EXPECT_THROW(HandleDotaMessage(std::string(1, char(27)) + laid(7, 3, 3, 1).substr(0, 6)),
               RangeError);
  EXPECT_EQ(fight->CellRecordAt(3, 3).ItemId, 0);
}

// A pick-up empties the cell; only the own man is told what he found.
TEST_F(DotaFieldShowsTest, APickUpEmptiesTheCellAndTellsTheOwnMan) {
  ItemTable.Create().Add(ItemDef().SetId(32229).SetName("回城卷轴").SetMaxCount(1));
  const auto pickUp = [](int32_t id) {
    return Bytes().U8(28).I32(id).U16(32229).U16(40).U16(41).str();
  };
  for (const int32_t id : {kOtherId, kOwnId}) {
    // The pick-up empties the cell, so it is filled again for each id; otherwise the second pass
    // would find zeros that were there already.
    CellRecord& cell = fight->CellRecordAt(40, 41);
    cell.ItemId = 32229;
    cell.ItemCamp = 2;
    cell.ItemTag = 3;
    HandleDotaMessage(pickUp(id));
    EXPECT_EQ((std::vector<int>{cell.ItemId, cell.ItemCamp, cell.ItemTag}),
              (std::vector<int>{0, 0, 0}))
        << id;
    // The other player goes first and must leave the list empty; only the second pass may add the
    // one notice.
    EXPECT_EQ(world->notices.size(), id == kOwnId ? 1u : 0u) << id;
  }
  EXPECT_EQ(world->notices, std::vector<std::string>{"捡到回城卷轴/0"});
  // The own man is used here so that a notice sent before the cell check would show up in the
  // final count, which must stay at 1.
  EXPECT_THROW(HandleDotaMessage(Bytes().U8(28).I32(kOwnId).U16(1).U16(40).U16(251).str()),
               RangeError);
  // Ten of the eleven bytes cut the column in half.
  EXPECT_THROW(HandleDotaMessage(pickUp(kOwnId).substr(0, 10)), RangeError);
  EXPECT_EQ(world->notices.size(), 1u);
}

}  // namespace
