// Message 252's dispatch and its war start (sub-code 4): the enter-battle body handed on, the
// records placed, and a bad record dropping the rest of the message.
#include "battle/war/dota_message.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/war/dota_entry.h"
#include "battle/war/dota_files.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_state.h"
#include "gfx/wb_file.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"

namespace {

// Feeds hand-built messages to HandleDotaMessage and checks what follows: the bodies the shell
// port receives, the hero places, and the fighters and HUD state set from them. DotaStart puts the
// sub-code and start byte before one DotaStartRecord per hero. The screen object answers both
// ports, collecting bodies and reporting the own man's id and map. Records find their places by
// FighterId, so the fixture gives places 1 and 2 their ids before a message arrives.
class DotaStartScreen : public ShellPort, public MenPort {
 public:
  void HandleSceneEvent(const std::string& body) override { bodies.push_back(body); }
  OwnManPlace OwnMan() const override { return {.id = 10001, .map = ownMap}; }
  std::vector<std::string> bodies;
  int32_t ownMap = 17001;
};

// The defaults make a record that is accepted, so a test names just the fields it varies.
// Designated initializers must follow the declaration order, so y is written before x.
struct DotaTestHero {
  int32_t id;
  uint8_t level = 1, kind = 8, camp = 1;
  int16_t y = 40, x = 50;
  int32_t life = 500;
  uint8_t skill1 = 1;
};

// [id][summary 48][vitals 16][position 8].
std::string DotaStartRecord(const DotaTestHero& h) {
  Bytes b;
  // Behind the id come the summary's first 8 bytes; the next three statements add 12, 10 and 18,
  // making 48. The whole record is 4 + 48 + 16 + 8 = 76 bytes, the length the cut test counts on.
  b.I32(h.id).U8(h.level).U8(h.kind).U8(h.camp).U8(3).U16(100).Zeros(2);
  for (int i = 0; i < 6; ++i) b.U16(uint16_t(10 + i));
  // The bonuses run 0 to -4. The last one is sent as 65532, so the reader has to take the field as
  // signed 16 bits to get -4.
  for (int i = 0; i < 5; ++i) b.U16(uint16_t(-i));
  b.I32(7).I32(100).I32(250).U8(h.skill1).U8(0).U8(0).U8(0).U8(0).U8(1);
  b.I32(h.life).I32(600).I32(80).I32(90);
  b.U16(uint16_t(h.y)).U16(uint16_t(h.x)).Zeros(4);
  return b.str();
}

// No record count is sent: records follow the two leading bytes until the message ends. Two heroes
// give 2 + 2 x 76 = 154 bytes.
std::string DotaStart(uint8_t start, const std::vector<DotaTestHero>& heroes = {}) {
  std::string payload{char(4), char(start)};
  for (const DotaTestHero& h : heroes) payload += DotaStartRecord(h);
  return payload;
}

class DotaMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoot_ = DataRoot;
    DataRoot = dir_.Path();
    screen = &LayerAnswer<ShellPort, MenPort>(std::make_unique<DotaStartScreen>());
    DotaHeroAt(1).FighterId = 10001;
    DotaHeroAt(2).FighterId = 10002;
  }
  void TearDown() override {
    // The root is global, so it is put back before dir_ is destroyed with the fixture; otherwise
    // later tests would keep using this one's directory.
    DataRoot = savedRoot_;
    FreeAllGlobals();
  }
  DotaStartScreen* screen = nullptr;
  TempDir dir_;
  std::string savedRoot_;
};

TEST_F(DotaMessageTest, StartByteOneHandsTheEnterBattleBodyOn) {
  HandleDotaMessage(DotaStart(1));
  // Spelled out instead of built with DotaEnterBody, so the layout itself is pinned. Bytes 12 to
  // 15 are 04 F1 19 00, little-endian for 1700100. The explicit length 16 is needed because a
  // plain C string would end at the first zero byte.
  const std::string expected = Bytes()
                                   .Raw(std::string("\x00\x00\x00\x00\x00\x00\x00\x01\x01\x13"
                                                    "\x00\x01\x04\xF1\x19\x00",
                                                    16))
                                   .Zeros(8)
                                   .str();
  EXPECT_EQ(screen->bodies, std::vector<std::string>{expected});
}

TEST_F(DotaMessageTest, TheStartByteDecidesTheBattleEntered) {
  // Starts 1 and 2 are both sent from own map 17002 yet enter 1700100 and 1700200, so the byte and
  // not the map tells them apart.
  const struct {
    uint8_t start;
    int32_t ownMap;
    int32_t entered;  // 0: no entry
  } cases[] = {{0, 17001, 0},       {1, 17002, 1700100}, {2, 17002, 1700200},
               {6, 17128, 1712800}, {7, 17001, 0},       {255, 17001, 0}};
  for (const auto& c : cases) {
    screen->bodies.clear();
    screen->ownMap = c.ownMap;
    HandleDotaMessage(DotaStart(c.start));
    const std::vector<std::string> expected =
        c.entered ? std::vector<std::string>{DotaEnterBody(c.entered)} : std::vector<std::string>{};
    EXPECT_EQ(screen->bodies, expected) << int(c.start);
  }
}

// Start 0 enters nothing but still fills the places; a record of an unknown id is skipped.
TEST_F(DotaMessageTest, StartZeroAppliesTheRecordsToTheirPlaces) {
  // The order is place 2, unknown, place 1: records are matched by id, not position, and the
  // skipped one must still use up its 76 bytes for the third to be read correctly.
  HandleDotaMessage(DotaStart(0, {{.id = 10002, .level = 3, .kind = 51, .camp = 2, .y = 7},
                                  {.id = 55555, .kind = 4},
                                  {.id = 10001, .kind = 8, .x = 250, .life = 0}}));
  EXPECT_TRUE(screen->bodies.empty());
  const DotaHero& second = DotaHeroAt(2);
  EXPECT_EQ(second.Level, 3);
  EXPECT_EQ(second.HeroKind, 51);
  EXPECT_EQ(second.Camp, 2);
  EXPECT_EQ(second.MoveRange, 3);
  EXPECT_EQ(second.ActSpeed, 100);
  EXPECT_EQ(second.BaseAttr[5], 15);
  EXPECT_EQ(second.AttrBonus[4], -4);
  EXPECT_EQ(second.NextExperience, 100);
  EXPECT_EQ(second.Gold, 250);
  EXPECT_EQ(second.SkillLevels[0], 1);
  EXPECT_EQ(second.SkillPoints, 1);
  EXPECT_EQ(second.Life, 500);
  EXPECT_EQ(second.MaxInnerForce, 90);
  EXPECT_EQ(second.CellY, 7);
  EXPECT_EQ(second.CellX, 50);
  EXPECT_EQ(second.FighterId, 10002);
  EXPECT_EQ(DotaHeroAt(1).HeroKind, 8);
  EXPECT_EQ(DotaHeroAt(1).CellX, 250);
  EXPECT_EQ(DotaHeroAt(1).Life, 0);
  EXPECT_EQ(DotaHeroPlace(55555), 0);
}

// In a battle each placed player hero becomes a player fighter: the own man record 0, another
// the first free record; with none free only the place is filled.
TEST_F(DotaMessageTest, TheWarStartMakesFightersOfThePlayerHeroes) {
  TLUMEK_Fight& fight = BattleState.Create();
  // Index 7 is kind 8. The data directory is empty here, so the reload at the war start finds no
  // hero file and this name stays for the fighter to take.
  Dota().DotaHeroDef[7].Name = "英雄8";
  // Record 1 is taken, so the second hero must pass over it and land in record 2.
  fight.Players[1].ManId = 777;
  HandleDotaMessage(DotaStart(0, {{.id = 10001, .kind = 8, .camp = 2, .y = 40, .x = 50},
                                  {.id = 10002, .kind = 9, .camp = 1, .life = 0}}));
  const Human& own = fight.Players[0];
  EXPECT_EQ(own.ManId, 10001);
  EXPECT_EQ(own.InUse, 1);
  EXPECT_EQ(own.HeroSlot, 1);
  EXPECT_EQ(own.Look, 10505);
  EXPECT_EQ(own.Name, "英雄8");
  EXPECT_EQ(own.Camp, 2);
  EXPECT_EQ(own.CellY, 40);
  EXPECT_EQ(own.CellX, 50);
  EXPECT_EQ(own.Life, 500);
  EXPECT_EQ(own.MaxLife, 600);
  EXPECT_EQ(own.InnerPower, 80);
  EXPECT_EQ(own.MoveRange, 3);
  EXPECT_EQ(own.GaugeStepMs, 1);
  EXPECT_EQ(own.Dead, 0);
  const Human& other = fight.Players[2];
  EXPECT_EQ(other.ManId, 10002);
  EXPECT_EQ(other.HeroSlot, 2);
  EXPECT_EQ(other.Look, 10693);
  EXPECT_EQ(other.Dead, 1);
  EXPECT_EQ(fight.Players[1].ManId, 777);
  // The living hero holds its cell for its camp; the dead one does not.
  EXPECT_GT(fight.CellRecordAt(40, 50).CampOccupancy[2], 0);
  EXPECT_EQ(fight.CellRecordAt(40, 50).CampOccupancy[1], 0);
  // Fills every free record, then takes hero 10002's own record from it, so the hero finds neither
  // its fighter nor a free record.
  for (auto& p : fight.Players) p.ManId = p.ManId ? p.ManId : 5;
  fight.Players[2].ManId = 6;
  HandleDotaMessage(DotaStart(0, {{.id = 10002, .level = 9, .kind = 9}}));
  EXPECT_EQ(DotaHeroAt(2).Level, 9);
  EXPECT_EQ(fight.Players[2].ManId, 6);
  DotaTestHero negative{.id = 10001, .life = -1};
  EXPECT_THROW(HandleDotaMessage(DotaStart(0, {negative})), RangeError);
}

// The war start reads the hero file again before its records.
TEST_F(DotaMessageTest, TheWarStartReloadsTheHeroFile) {
  std::string bytes(kDotaHeroFileSize, '\0');
  const std::string name = "新英雄";
  const size_t at = 7 * 1473 + 1442;  // kind 8's name
  bytes[at] = char(name.size());
  name.copy(bytes.data() + at + 1, name.size());
  dir_.Write("dat/Dota.dat", bytes);
  HandleDotaMessage(DotaStart(0));
  EXPECT_EQ(DotaHeroName(8), name);
}

// With the HUD up, the own hero's place becomes the viewed one with its skill places; family
// B's maps show a learned level above 1 at that level.
TEST_F(DotaMessageTest, TheWarStartShowsTheOwnHeroOnTheHud) {
  // Level n asks for n + 9, so the value shown tells which level was picked: 10 for level 1, 12
  // for level 3.
  for (size_t v = 0; v < 5; ++v) Dota().DotaHeroDef[7].Skills[0][v].NeedLevel = uint8_t(v + 10);
  const struct {
    int32_t map;
    uint8_t learned, shownNeed;
  } cases[] = {{17001, 3, 10}, {17011, 3, 12}, {17011, 1, 10}, {17011, 0, 10}};
  for (const auto& c : cases) {
    WarHudState& hud = WarHud.Create();
    screen->ownMap = c.map;
    HandleDotaMessage(DotaStart(0, {{.id = 10002, .kind = 4}, {.id = 10001, .skill1 = c.learned}}));
    EXPECT_EQ(hud.ViewHero, 1) << c.map;
    EXPECT_EQ(hud.OwnHero, 1) << c.map;
    EXPECT_EQ(hud.ClickMode, WarHudState::kNormal) << c.map;
    EXPECT_EQ(hud.SkillPlaces[0].LearnedLevel, c.learned) << c.map;
    EXPECT_EQ(hud.SkillPlaces[0].def.NeedLevel, c.shownNeed) << c.map << " " << int(c.learned);
  }
  WarHudState& hud = WarHud.Create();
  DotaHeroAt(1).FighterId = 10003;
  HandleDotaMessage(DotaStart(0));
  EXPECT_EQ(hud.ViewHero, 0);
  EXPECT_EQ(hud.ClickMode, WarHudState::kWaiting);
}

// Cut anywhere, or holding a kind or cell out of range, a record ends the message: what came
// before stays applied, nothing after it is.
TEST_F(DotaMessageTest, ABadRecordDropsTheRestOfTheMessage) {
  const std::string whole = DotaStart(0, {{.id = 10001, .level = 4}, {.id = 10002, .level = 5}});
  const size_t firstEnd = 2 + 76;
  // Starts at 3 because two bytes alone are a whole message without records. Of the cuts tried,
  // only 78 falls on a record boundary.
  for (size_t cut = 3; cut < whole.size(); ++cut) {
    DotaHeroAt(1).Level = DotaHeroAt(2).Level = 0;
    if (cut == firstEnd) {
      HandleDotaMessage(whole.substr(0, cut));
    } else {
      EXPECT_THROW(HandleDotaMessage(whole.substr(0, cut)), RangeError) << cut;
    }
    EXPECT_EQ(DotaHeroAt(1).Level, cut >= firstEnd ? 4 : 0) << cut;
    EXPECT_EQ(DotaHeroAt(2).Level, 0) << cut;
  }
  // The last entry has an unknown id and kind 52: its values are checked although no place has
  // that id, so it ends the message instead of being skipped.
  const DotaTestHero bad[] = {{.id = 10002, .kind = 0}, {.id = 10002, .kind = 52},
                              {.id = 10002, .y = 251},  {.id = 10002, .x = 251},
                              {.id = 10002, .y = -1},   {.id = 55555, .kind = 52}};
  for (const DotaTestHero& b : bad) {
    DotaHeroAt(1).Level = DotaHeroAt(2).Level = 0;
    EXPECT_THROW(
        HandleDotaMessage(DotaStart(0, {{.id = 10001, .level = 4}, b, {.id = 10002, .level = 6}})),
        RangeError);
    EXPECT_EQ(DotaHeroAt(1).Level, 4);
    EXPECT_EQ(DotaHeroAt(2).Level, 0);
    EXPECT_EQ(DotaHeroAt(2).HeroKind, 0);
  }
}

// 0, 1 and sub-codes above 54 do nothing.
TEST_F(DotaMessageTest, SubCodesWithoutAHandlerDoNothing) {
  for (const uint8_t sub : {0, 1, 55, 200, 255}) {
    // The two bytes behind the sub-code are themselves a start message with start 1, so reading on
    // past an unhandled code would hand a body to the screen and fail the empty check below.
    EXPECT_NO_THROW(HandleDotaMessage(std::string{char(sub), char(4), char(1)})) << int(sub);
  }
  HandleDotaMessage("");
  HandleDotaMessage(std::string(11, char(25)));
  EXPECT_TRUE(screen->bodies.empty());
  EXPECT_THROW(HandleDotaMessage(std::string(10, char(25))), RangeError);
}

}  // namespace
