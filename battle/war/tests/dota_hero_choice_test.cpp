// Message 252's hero choice (sub-code 2) with the statues of the selection rooms, and the item
// check (23) behind the debug switch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "battle/war/dota_message.h"
#include "battle/war/dota_tables.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/client_switches.h"

namespace {

using Notice = std::pair<std::string, int32_t>;

// Sends hero choices, war starts and item checks through HandleDotaMessage and compares the
// notices, the visible statues and the own role's heroChosen flag. HeroChoiceWorld supplies the
// own man's place, with a map the tests can change, and records each notice with its colour. SetUp
// must name the players and create the statues first, since the notices and the hiding depend on
// them.
class HeroChoiceWorld : public MenPort, public ChatPort {
 public:
  OwnManPlace OwnMan() const override { return {.id = 10001, .map = map}; }
  void AddNotice(const std::string& text, int32_t colour) override {
    notices.emplace_back(text, colour);
  }
  int32_t map = 17004;
  std::vector<Notice> notices;
};

constexpr int32_t kOtherPlayer = 20001, kOwnPlayer = 10001;

class DotaHeroChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = &LayerAnswer<MenPort, ChatPort>(std::make_unique<HeroChoiceWorld>());
    wb_Role1.Create().roleId = kOwnPlayer;
    Twb_PlayerManager& players = PlayerManager.Create();
    for (const auto& [id, name] : {std::pair{kOtherPlayer, "阿飞"}, std::pair{kOwnPlayer, "小白"}})
      players.GetPlayer(players.AddPlayer(id))->name = name;
    // Hero definitions are stored from index 0, so entry 7 is the hero that messages call kind 8.
    Dota().DotaHeroDef[7].Name = "铁手";
    Twb_NPCManager& npcs = NpcManager.Create();
    // Statues of hero kinds 5 (twice), 6 and 18 (shared by kind 42).
    for (const uint16_t kind : {60253, 60255, 60255, 60256, 60799}) {
      Twb_NPC& npc = *npcs.Items[size_t(npcs.AddNpc(1, kind))];
      npc.Visible = 1;
      // The pointers keep the order of creation, so position 1 in the expected lists is the first
      // of the two 60255 statues.
      statues.push_back(&npc);
    }
  }
  void TearDown() override {
    FreeAllGlobals();
    // The debug switch is set back by hand so that it does not stay on for later tests.
    GmSwitch = 0;
  }
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (const Twb_NPC* npc : statues) shown.push_back(npc->Visible);
    return shown;
  }
  // The shown hero and the statue hero are separate bytes and may differ: the notice uses the
  // first, the hiding uses the second.
  static std::string Chosen(int32_t id, uint8_t shown, uint8_t statue) {
    return Bytes().U8(2).I32(id).U8(shown).U8(statue).str();
  }

  HeroChoiceWorld* world = nullptr;
  std::vector<Twb_NPC*> statues;
};

// The notice names the player and the shown hero; in a selection room the first statue of the
// statue hero hides; the own choice is remembered.
TEST_F(DotaHeroChoiceTest, AChoiceIsToldAndItsStatueHidden) {
  // Shown kind 0 is told as a random hero, yet statue 42 still hides the last statue. Map 17001
  // gives the notice but hides nothing, and the unknown player 30003 causes neither.
  const struct {
    int32_t map, id;
    uint8_t shown, statue;
    std::vector<Notice> notices;
    std::vector<int> shownStatues;
    uint8_t ownChosen;
  } cases[] = {
      {17004, kOtherPlayer, 8, 5, {{"阿飞 选择了  铁手", 0}}, {1, 0, 1, 1, 1}, 0},
      {17320, kOwnPlayer, 0, 42, {{"小白 选择了  随机英雄", 0}}, {1, 1, 1, 1, 0}, 1},
      {17001, kOtherPlayer, 8, 5, {{"阿飞 选择了  铁手", 0}}, {1, 1, 1, 1, 1}, 0},
      {17004, 30003, 8, 5, {}, {1, 1, 1, 1, 1}, 0},
  };
  for (const auto& c : cases) {
    // Statues, notices and the flag are put back for each row, so a hidden statue can only come
    // from that row's message.
    for (Twb_NPC* npc : statues) npc->Visible = 1;
    world->notices.clear();
    world->map = c.map;
    wb_Role1->heroChosen = 0;
    HandleDotaMessage(Chosen(c.id, c.shown, c.statue));
    EXPECT_EQ(world->notices, c.notices) << c.map << " " << c.id;
    EXPECT_EQ(Shown(), c.shownStatues) << c.map << " " << c.id;
    EXPECT_EQ(wb_Role1->heroChosen, c.ownChosen) << c.map << " " << c.id;
  }
}

TEST_F(DotaHeroChoiceTest, BadKindsAndCutBodiesFail) {
  // Kind 52 is past the last hero and must fail before a notice goes out.
  EXPECT_THROW(HandleDotaMessage(Chosen(kOtherPlayer, 52, 5)), RangeError);
  EXPECT_TRUE(world->notices.empty());
  // Unlike the shown kind, a statue kind of 0 is an error, as is 52, and no statue may hide on the
  // way to it.
  for (const uint8_t statue : {0, 52}) {
    EXPECT_THROW(HandleDotaMessage(Chosen(kOtherPlayer, 8, statue)), RangeError) << int(statue);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 1, 1, 1, 1}));
  }
  const std::string whole = Chosen(kOwnPlayer, 8, 5);
  for (size_t cut = 1; cut < whole.size(); ++cut)
    EXPECT_THROW(HandleDotaMessage(whole.substr(0, cut)), RangeError) << cut;
  // The cuts use the own player's id, so this shows that the choice is not remembered until all 7
  // bytes have been read.
  EXPECT_EQ(wb_Role1->heroChosen, 0);
}

// The war start of the own war map forgets the own choice; another start keeps it.
TEST_F(DotaHeroChoiceTest, TheWarStartClearsTheOwnChoice) {
  // The byte after sub-code 4 decides: 1 clears the flag and 0 leaves it set.
  for (const auto& [start, chosen] : {std::pair{0, 1}, std::pair{1, 0}}) {
    wb_Role1->heroChosen = 1;
    HandleDotaMessage(std::string{char(4), char(start)});
    EXPECT_EQ(wb_Role1->heroChosen, chosen) << start;
  }
}

// Only with the debug switch on, a hero place holding another item there is told.
TEST_F(DotaHeroChoiceTest, TheItemCheckTellsADifferenceUnderTheDebugSwitch) {
  DotaHeroAt(3).FighterId = kOtherPlayer;
  // Items is counted from 0 while the message counts from 1, so index 5 is the place 6 asked about
  // below.
  DotaHeroAt(3).Items[5].item = 32229;
  const auto check = [](int32_t id, uint8_t place, uint16_t item) {
    return Bytes().U8(23).I32(id).U8(place).U16(item).str();
  };
  // The rows with ids 30003 and 0 name no hero and stay silent, although free places hold id 0.
  // The last row leaves the switch on, which the checks after the loop rely on.
  const struct {
    uint8_t debug;
    int32_t id;
    uint16_t item;
    size_t notices;
  } cases[] = {{1, kOtherPlayer, 32230, 1}, {1, kOtherPlayer, 32229, 0}, {0, kOtherPlayer, 32230, 0},
               {1, 30003, 32230, 0},        {1, 0, 32230, 0}};
  for (const auto& c : cases) {
    world->notices.clear();
    GmSwitch = c.debug;
    HandleDotaMessage(check(c.id, 6, c.item));
    ASSERT_EQ(world->notices.size(), c.notices) << int(c.debug) << " " << c.id << " " << c.item;
    if (c.notices) {
      EXPECT_EQ(world->notices[0], Notice("物品号码不对", 1));
    }
  }
  world->notices.clear();
  // The empty place holds item 0, which differs from 32229, so it is told like a wrong item.
  HandleDotaMessage(check(kOtherPlayer, 1, 32229));
  EXPECT_EQ(world->notices.size(), 1u) << "place 1 holds nothing";
  // Places run from 1 to 6, so 0 and 7 lie just outside.
  for (const uint8_t place : {0, 7})
    EXPECT_THROW(HandleDotaMessage(check(kOtherPlayer, place, 1)), RangeError) << int(place);
  // Seven of the eight bytes cut the item number in half.
  EXPECT_THROW(HandleDotaMessage(check(kOtherPlayer, 6, 1).substr(0, 7)), RangeError);
}

}  // namespace
