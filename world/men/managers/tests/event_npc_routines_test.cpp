// The event NPC routines: effects by kind and event mode, the own map's side, and the swap of
// the event NPCs' places.
#include "world/men/managers/event_npc_routines.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/port_layers.h"
#include "ui/ports/shell_port.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/npc_rule_state.h"
#include "world/men/managers/player_manager.h"

namespace {

// Random(n) answers the scripted picks in turn, clamped to n - 1.
struct ScriptedRandom final : public ShellPort {
  // Once the script is used up, the pick is 0. The clamp keeps the answer below n, so a scripted 3
  // asked with n = 3 answers 2.
  int32_t Random(int32_t n) override {
    const int32_t pick = next < picks.size() ? picks[next++] : 0;
    return pick < n ? pick : n - 1;
  }
  std::vector<int32_t> picks;
  size_t next = 0;
};

// Builds the globals the routines read and frees them after each test. Messages the routines send
// wait in Commute's normal queue, where Sent() copies them for checking.
class EventNpcRoutinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerManager.Create();
    // The map side test sets the map of this own man through GetOwnMan().
    ManManager.Create(1).AddOwnMan();
    NpcRules.Create();
    NpcManager.Create();
    Commute.Create();
    MsgSender.Create();
  }
  void TearDown() override { FreeAllGlobals(); }

  // Gives a new NPC the same current and home place, so a test can tell whether a swap moved both.
  // The places are distinct numbers, which lets each NPC be followed to its new spot.
  Twb_NPC& Npc(uint16_t npcNo, int32_t x, int32_t y) {
    Twb_NPC& npc = *NpcManager->Items[size_t(NpcManager->AddNpc(7, npcNo))];
    npc.X = npc.HomeX = x;
    npc.Y = npc.HomeY = y;
    return npc;
  }
  std::vector<std::string> Sent() const {
    return {Commute->normalQueue.begin(), Commute->normalQueue.end()};
  }
};

// Each kind answers under one event mode and gives 0 under the others: 60028 has effect 18003 in
// mode 2 and none in mode 1. The coin changes nothing, as 60028 to 60031 show with both values.
// 60027 and 60064 lie just outside the kinds that have an effect.
TEST(EventNpcEffect, TheKindAndTheEventModeChooseTheEffect) {
  struct Case {
    uint16_t kind;
    uint8_t mode;
    int32_t coin, effect;
  };
  const Case cases[] = {
      {60028, 2, 0, 18003}, {60028, 1, 0, 0},     {60029, 2, 1, 18004}, {60032, 2, 0, 18011},
      {60034, 2, 1, 18012}, {60037, 2, 1, 18015}, {60044, 2, 1, 18018}, {60053, 2, 0, 18018},
      {60030, 1, 0, 18001}, {60031, 1, 1, 18002}, {60038, 1, 1, 18006}, {60043, 1, 0, 18008},
      {60063, 1, 1, 18017}, {60063, 2, 0, 0},     {60027, 2, 0, 0},     {60064, 1, 0, 0},
      {60030, 0, 0, 0},     {60030, 3, 0, 0},     {60028, 2, 1, 18003}, {60030, 1, 1, 18001},
      {60031, 1, 0, 18002}, {60054, 1, 1, 18017}, {60029, 2, 0, 18004}, {60035, 2, 0, 18014},
      {60041, 1, 1, 18009},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NpcEventEffect(c.kind, c.mode, c.coin), c.effect)
        << c.kind << " mode " << int(c.mode) << " coin " << c.coin;
  }
}

TEST_F(EventNpcRoutinesTest, AClickSendsTheFieldActionOnlyUnderItsEventMode) {
  // Kind 60028 belongs to mode 2, so under mode 1 the click must leave the queue empty.
  NpcRules->huntKind = 1;
  PickNpcEventEffect(60028, 100, 0, 200);
  EXPECT_TRUE(Sent().empty());
  NpcRules->huntKind = 2;
  PickNpcEventEffect(60028, 0x0102, 5, 0x0304);
  ASSERT_EQ(Sent().size(), 1u);
  const std::string m = Sent()[0];
  // The substr calls below need these bytes, as substr throws when its start lies past the end.
  ASSERT_GE(m.size(), 25u);
  EXPECT_EQ(m.substr(1, 4), std::string(4, '\0')) << "no opponent";
  // 60028 is 0xEA7C, so 7C is the low byte and EA the high one, sent apart with a 3 between them.
  EXPECT_EQ(m.substr(5, 6), std::string("\x01\x01\x7C\x03\xEA\x05", 6))
      << "1, 1, the kind's low byte, 3, its high byte, the mode";
  // 18003 is 0x4653, sent low byte first.
  EXPECT_EQ(m.substr(11, 4), std::string("\x53\x46\x00\x00", 4)) << "effect 18003";
  EXPECT_EQ(m.substr(19, 4), std::string("\x02\x01\x04\x03", 4)) << "x and y";
}

// The map number alone is not enough: 3307 fits side 1 but not side 2, while its neighbours 3306
// and 3308 do not fit side 1. Side 0 with map 9001, which belongs to no side, must not count as a
// match.
TEST_F(EventNpcRoutinesTest, TheOwnMapsSideMustBeTheRecordedSide) {
  struct Case {
    uint16_t map;
    uint8_t side;
    bool matches;
  };
  const Case cases[] = {
      {3307, 1, true},  {3306, 1, false}, {3308, 1, false}, {3300, 1, true},  {3321, 1, true},
      {3307, 2, false}, {1300, 2, true},  {1316, 2, true},  {1307, 2, false}, {2829, 3, true},
      {2806, 3, false}, {8117, 4, true},  {8118, 4, false}, {8124, 4, true},  {9001, 0, false},
  };
  for (const Case& c : cases) {
    GetOwnMan()->map = c.map;
    NpcRules->huntMapGroup = c.side;
    EXPECT_EQ(MapSideMatches(), c.matches) << c.map << " side " << int(c.side);
  }
}

TEST_F(EventNpcRoutinesTest, TheFirstEventNpcsSwapTheirPlacesInARandomOrder) {
  ScriptedRandom& random = LayerAnswer<ShellPort>(std::make_unique<ScriptedRandom>());
  // Each pick is a position among the numbers not yet drawn: from 1 2 3 4, position 3 takes 4,
  // then position 0 takes 1, position 1 of the remaining 2 3 takes 3, and 2 is left.
  random.picks = {3, 0, 1, 0};  // "4", "1", "3", "2"
  Npc(41231, 10, 11);
  // An NPC of another kind stands between the event NPCs. It must keep its place, and it must not
  // be counted when the places are numbered.
  Npc(40001, 99, 99);
  Npc(41231, 20, 21);
  Npc(41231, 30, 31);
  Npc(41231, 40, 41);
  Npc(41231, 50, 51);  // a fifth is not touched
  ShuffleEventNpcs(1);
  std::vector<std::pair<int32_t, int32_t>> places;
  for (int32_t slot = 0; slot < NpcManager->Used; ++slot) {
    const Twb_NPC& npc = *NpcManager->Items[size_t(slot)];
    // A swap has to move the home place along with the current one.
    EXPECT_EQ(npc.X, npc.HomeX);
    EXPECT_EQ(npc.Y, npc.HomeY);
    places.emplace_back(npc.X, npc.Y);
  }
  // NPC k goes to slot p(k): the first to slot 4, the second to 1, the third to 3, the fourth to 2.
  const std::vector<std::pair<int32_t, int32_t>> expected = {{20, 21}, {99, 99}, {40, 41},
                                                             {30, 31}, {10, 11}, {50, 51}};
  EXPECT_EQ(places, expected);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(EventNpcRoutinesTest, AShuffleShortOfNpcsKeepsThemAmongTheirOwnPlaces) {
  ScriptedRandom& random = LayerAnswer<ShellPort>(std::make_unique<ScriptedRandom>());
  // Five numbers are drawn for two NPCs. The first two drawn, 5 and 4, name places no NPC holds,
  // which is the case that could send one to 0, 0.
  random.picks = {4, 3, 0, 0, 0};  // "5", "4", "1", "2", "3"
  Npc(41073, 1, 2);
  Npc(41074, 3, 4);
  Npc(41231, 7, 7);  // not of selector 2
  ShuffleEventNpcs(2);
  // A set leaves open which NPC stands where; it requires that both places are still taken, one
  // NPC to each.
  std::set<std::pair<int32_t, int32_t>> places;
  for (int32_t slot = 0; slot < 2; ++slot) {
    const Twb_NPC& npc = *NpcManager->Items[size_t(slot)];
    places.emplace(npc.X, npc.Y);
  }
  EXPECT_EQ(places, (std::set<std::pair<int32_t, int32_t>>{{1, 2}, {3, 4}}))
      << "no NPC takes an empty place's 0, 0";
  EXPECT_EQ(NpcManager->Items[2]->X, 7);
}

TEST_F(EventNpcRoutinesTest, TheSecondSelectionSwapsOnlyItsOwnKinds) {
  ScriptedRandom& random = LayerAnswer<ShellPort>(std::make_unique<ScriptedRandom>());
  // The first NPC draws 2 and the second draws 1, so the two change places; the numbers left over
  // have no NPC.
  random.picks = {1, 0, 0, 0, 0};  // "2", "1", "3", "4", "5"
  Twb_NPC& first = Npc(41073, 1, 2);
  Twb_NPC& other = Npc(41231, 7, 7);
  Twb_NPC& second = Npc(41074, 3, 4);
  ShuffleEventNpcs(2);
  EXPECT_EQ(std::make_pair(first.X, first.Y), std::make_pair(3, 4));
  EXPECT_EQ(std::make_pair(second.X, second.Y), std::make_pair(1, 2));
  EXPECT_EQ(std::make_pair(other.X, other.Y), std::make_pair(7, 7));
}

}  // namespace
