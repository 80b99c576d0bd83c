/*
 * Runs the scene's service effects, kind 19 and kind 27 with its variant, one at a time and checks
 * what each asks for: window calls, requests to the server, notices and menus. A test sets the
 * state a service reads, such as money, map, pet, party or ship, runs it through Service or
 * Further, and compares the records. Reading Calls or Sent empties that record, so a comparison
 * covers everything since the last read, while notices pile up until cleared. A service that waits
 * for an answer keeps the scene busy, so its effect has to be finished or cleared before the next
 * one is run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "gfx/text_setting.h"
#include "tests/support/port_layers.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "world/men/managers/group_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/scene/effects/effect_services.h"
#include "world/scene/jail_maps.h"
#include "world/scene/services/home_handle.h"
#include "world/tests/services_fixture.h"

namespace {

// The request builder ends the running effect after a ship command, as the scene answers it.
struct SceneFinisher : ScenePort {
  // The leading :: picks the free function; without it the method would call itself without end.
  void FinishSceneEffect() override { ::FinishSceneEffect(); }
};

class NpcServiceWindowsTest : public ServicesTest {
 protected:
  // The base fixture comes first because the finisher is layered over the ports it sets up.
  void SetUp() override {
    ServicesTest::SetUp();
    LayerAnswer<ScenePort>(std::make_unique<SceneFinisher>());
  }
  // Runs service s of kind 19 (or 27 with the variant) and answers the calls and requests it
  // made, emptying both.
  void Service(int32_t s, EffectSource source = nullptr) {
    Push(19, s, 0, source);
    Run();
  }
  void Further(int32_t s, int32_t v, EffectSource source = nullptr) {
    Push(27, s, v, source);
    Run();
  }
  // The exchange leaves an empty list behind, so a call can't be counted by two expectations.
  std::vector<std::string> Calls() { return std::exchange(services->calls, {}); }
  // Reading does not clear the notices: if a service gives none, this still answers the one before
  // it.
  std::string LastNotice() const { return net->notices.empty() ? "" : net->notices.back(); }
  // Puts the NPC in slot 3 and sets Used to 4 so that the slot lies within the used range. A
  // second call replaces the object, which leaves the reference from the first one dangling.
  Twb_NPC& SourceNpc(uint16_t number, uint8_t school = 0) {
    if (!NpcManager) NpcManager.Create();
    auto& slot = NpcManager->Items[3];
    slot = std::make_unique<Twb_NPC>();
    slot->NpcNo = number;
    slot->School = school;
    NpcManager->Used = 4;
    return *slot;
  }
};

// The ranges start at -1 and run on to 240 and 55, so numbers without a service of their own must
// finish too. The large sum of money keeps prices from cutting the services short.
TEST_F(NpcServiceWindowsTest, EveryServiceFinishesWithinItsCallButTheFourThatWaitForAnAnswer) {
  role->money = 10000000;
  for (int32_t s = -1; s <= 240; ++s) {
    Service(s);
    const bool waits = s == 0 || s == 37 || s == 99 || s == 100;
    EXPECT_EQ(scene->effectBusy, waits) << s;
    EXPECT_EQ(scene->EffectCount(), waits ? 1 : 0) << s;
    // A waiting effect would stay at the head of the queue and spoil the busy flag and the count
    // for the next number.
    if (waits) scene->FinishEffect();
  }
  for (int32_t s = -1; s <= 55; ++s) {
    Further(s, 1);
    EXPECT_EQ(scene->effectBusy, s == 12) << s;
    if (scene->effectBusy) scene->FinishEffect();
  }
}

// A service that waits for its window to close must not wait when no window came up: the
// effects queued behind it would never run.
TEST_F(NpcServiceWindowsTest, AServiceWaitingForItsWindowEndsAtOnceWhenNoneWasShown) {
  for (const bool shown : {true, false}) {
    services->windowsShown = shown;
    for (const int32_t s : {37, 99, 100}) {
      Push(19, s);
      // The second effect stands for whatever is queued behind the service. With a window shown
      // both remain, a count of 2; without one the service has ended and just this effect is left,
      // a count of 1.
      Push(14);
      Run();
      EXPECT_EQ(scene->effectBusy, shown) << s;
      EXPECT_EQ(scene->EffectCount(), shown ? 2 : 1) << s;
      scene->ClearEffects();
    }
  }
}

// Each row gives a service, the map it runs on, the window calls with their arguments and the
// bytes sent in hex. Service 64 shows why the map is a column: its second argument is 5 on map 66
// and 3 on map 1000.
TEST_F(NpcServiceWindowsTest, WindowServicesAskForTheirWindowWithItsArguments) {
  role->money = 100000;
  struct Case {
    int32_t service;
    uint16_t map;
    std::vector<std::string> calls;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {3, 0, {"OpenPostOffice"}, {"3B"}},
      {8, 0, {"SetViewMode 0"}, {"23"}},
      {10, 0, {"SetViewMode 1"}, {"23"}},
      {15, 0, {"AskTarget"}, {}},
      {16, 0, {"BuyLicence"}, {}},
      {24, 0, {"OpenMercenaryList"}, {"97 03"}},
      {51, 0, {"ShowChampionPage 3 1"}, {}},
      {52, 0, {"ShowChampionPage 3 0"}, {}},
      {53, 0, {"ShowChampionPage 3 2"}, {}},
      {63, 0, {"OpenMainSelection 1 2"}, {}},
      {64, 66, {"OpenMainSelection 2 5"}, {}},
      {64, 1000, {"OpenMainSelection 2 3"}, {}},
      {69, 0, {"OpenMainSelection 2 4"}, {}},
      {102, 0, {"ConfirmDeleteRole 6"}, {}},
      {123, 0, {"OpenEminentFightChoice 2 1"}, {}},
      {196, 0, {"OpenSlotMachine 4"}, {}},
      {207, 0, {"OpenSlotMachine 5"}, {"31 A9"}},
      {142, 0, {}, {}},  // no materials
      {99, 0, {"ShowSelectNumForm"}, {}},
      {37, 0, {"ShowZoneStoreResForm"}, {}},
      {209, 0, {"OpenGameBoard"}, {}},
  };
  for (const Case& c : cases) {
    // The scene and the own man each carry a map number, and both are set so that a service sees
    // the same map whichever it reads.
    scene->mapNumber = c.map;
    Own().map = c.map;
    Service(c.service);
    EXPECT_EQ(Calls(), c.calls) << c.service;
    EXPECT_EQ(Sent(), c.sent) << c.service;
    // Rows 99 and 37 wait for their window and would hold up the row after them.
    if (scene->effectBusy) scene->FinishEffect();
  }
}

// An open hall refuses services 63 and 64 with a notice but lets 69 through. Being in a party
// stops 63 even after the hall has closed.
TEST_F(NpcServiceWindowsTest, TheMainSelectionIsClosedInTheHallAndToParties) {
  services->hallOpen = true;
  Service(63);
  Service(64);
  EXPECT_EQ(net->notices, (std::vector<std::string>{"请先离开娱乐场", "请先离开娱乐场"}));
  Service(69);
  EXPECT_EQ(Calls(), std::vector<std::string>{"OpenMainSelection 2 4"});
  services->hallOpen = false;
  // The group is entered under the own man's id, which puts him in a party.
  GroupManager.Create().AddGroup(Own().Id(), "team");
  Service(63);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(NpcServiceWindowsTest, TalkingServicesKeepToTheChatRateAndTheDotaStoreToItsMap) {
  // Five requests use up what the rate allows for the moment, so the three services that follow
  // neither open nor send anything.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(role->CanSendRequest());
  Service(9);
  Service(4);
  Service(10);
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(Sent().empty());
  // Moving the clock on by 1,001 ms makes room for requests again.
  wb_NowTime += 1001;
  Service(9);
  EXPECT_EQ(Calls(), std::vector<std::string>{"ShowItemForm"});
  // The calls are read once, after both maps, so the single OpenDotaStore shows that just one of
  // 17010 and 17011 opens the store.
  Own().map = 17010;
  Service(156);
  Own().map = 17011;
  Service(156);
  EXPECT_EQ(Calls(), std::vector<std::string>{"OpenDotaStore"});
}

// Services 101 and 213 look for an item in the bag and name the missing one in their notice.
// Service 196 looks at money instead: 59,999 is too little.
TEST_F(NpcServiceWindowsTest, SlotMachinesWantTheirTicket) {
  Service(101);
  Service(213);
  EXPECT_EQ(net->notices, (std::vector<std::string>{"身上无拉霸卷", "身上无天神币"}));
  Give(58216, 3);
  Service(101);
  EXPECT_EQ(Calls(), std::vector<std::string>{"OpenSlotMachine 1"});
  role->money = 59999;
  Service(196);
  EXPECT_EQ(LastNotice(), "钱不够");
}

TEST_F(NpcServiceWindowsTest, TheJailListAsksForTheJailOfTheKeepersFaction) {
  Service(34);
  EXPECT_EQ(Calls(), std::vector<std::string>{"OpenJailList 2 0"});
  EXPECT_TRUE(Sent().empty()) << "without a source no list is asked for";
  // The keeper's school is the faction the jail is looked up by: 13 gives map 1520. That is
  // 0x05F0, sent low byte first as F0 05.
  Twb_NPC& guard = SourceNpc(40001, 13);
  Service(32, EventSource::OfNpc(guard));
  EXPECT_EQ(Calls(), std::vector<std::string>{"OpenJailList 0 1520"});
  EXPECT_EQ(Sent(), std::vector<std::string>{"8B 01 F0 05"});
}

// The lookup has three kinds of answer: a map number, -1 for some factions such as 17 and 37, and
// 0 for others such as 9 and 38. Callers have to tell -1 and 0 apart from a real map.
TEST(JailMapsTest, FactionsHaveTheirJailsAndJailsAreKnown) {
  const struct {
    int32_t faction, map;
  } kCases[] = {{13, 1520}, {10, 2446}, {21, 10333}, {36, 5102}, {17, -1}, {37, -1},
                {52, -1},   {55, -1},   {9, 0},      {0, 0},     {38, 0},  {56, 0}};
  for (const auto& c : kCases) EXPECT_EQ(JailMapOfFaction(c.faction), c.map) << c.faction;
  EXPECT_TRUE(IsJailMap(1802));
  EXPECT_TRUE(IsJailMap(98));
  EXPECT_TRUE(IsJailMap(5202));
  EXPECT_FALSE(IsJailMap(1520)) << "a faction's jail map in the table is not a jail scene";
  EXPECT_FALSE(IsJailMap(0));
}

TEST_F(NpcServiceWindowsTest, MercenaryRecallNeedsAMercenary) {
  Service(23);
  EXPECT_EQ(LastNotice(), "目前无佣兵跟随,无法使用此指令");
  services->mercenaryWithYou = true;
  Service(23);
  // The list holds one request though the service ran twice, so the refused run sent nothing.
  EXPECT_EQ(Sent(), std::vector<std::string>{"97 02"});
}

// The shark services read the shark record: buying wants none, the menu and the race hall want
// one, and the race hall also a fullness above 10.
TEST_F(NpcServiceWindowsTest, TheSharkServicesReadTheSharksIdAndFullness) {
  role->money = 10000;
  struct Case {
    int32_t service;
    PetSharkState shark;
    const char* notice;
    std::vector<std::string> calls;
    std::vector<std::string> sent;
  };
  // Buying refuses even the negative id -5, so an id below zero still counts as a shark. The menu
  // takes a fullness of 0, while the race hall turns 10 away and accepts 11. A fullness of 90 does
  // not help without an id.
  const Case cases[] = {
      {146, {0, 0}, "", {}, {"9F 08"}},
      {146, {-5, 0}, "你已经有鲨鱼了！", {}, {}},
      {147, {0, 90}, "你没有鲨鱼了！", {}, {}},
      {147, {7, 0}, "", {"OpenSharkMenu"}, {}},
      {148, {0, 90}, "你没有鲨鱼了！", {}, {}},
      {148, {7, 10}, "饱食度不足，无法参与比赛...", {}, {}},
      {148, {7, 11}, "", {"OpenSharkRaceMenu"}, {"9F 13"}},
  };
  for (const Case& c : cases) {
    // Rows that expect no notice compare with the empty string, which an older notice would break.
    net->notices.clear();
    services->shark = c.shark;
    Service(c.service);
    EXPECT_EQ(LastNotice(), c.notice) << c.service << " " << c.shark.id;
    EXPECT_EQ(Calls(), c.calls) << c.service << " " << c.shark.id;
    EXPECT_EQ(Sent(), c.sent) << c.service << " " << c.shark.id;
  }
  // The shark of the last row, id 7, is still set, yet the notice is about the money.
  role->money = 9999;
  Service(146);
  EXPECT_EQ(LastNotice(), "金钱不足！");
}

// Each step clears one obstacle and leaves the next in place, so the notice shows how far the
// checks got: pet present, not away, kind allowed, no job skill yet, then growth, money, mood and
// fatigue together.
TEST_F(NpcServiceWindowsTest, PetJobSkillsCheckThePetInOrder) {
  RolePet& pet = role->pets[1];
  role->selectedPet = 1;
  role->money = 40000;
  Service(79);
  EXPECT_EQ(LastNotice(), "目前无Q宝跟随,无法使用此指令") << "no pet on the own man";
  Own().pet = std::make_unique<Tvwo_Pet>(Own());
  services->pets.away = true;
  Service(79);
  EXPECT_EQ(LastNotice(), "Q宝外出或修行去,无法使用此指令");
  services->pets.away = false;
  services->petWithYou = true;
  pet.itemId = 52009;
  Service(79);
  EXPECT_EQ(LastNotice(), "猫头鹰和蝙蝠不能开发职业技能");
  pet.itemId = 52001;
  pet.jobSkill = 3;
  Service(79);
  EXPECT_EQ(LastNotice(), "你的Q宝已开发过职业技能");
  pet.jobSkill = 0;
  pet.growth = 30000;
  pet.moodValue = 50;
  pet.fatigue = 200;
  Service(79);
  EXPECT_EQ(LastNotice(), "Q宝成长值不足或修行学费不足也有可能太疲劳或情绪不好 无法修行");
  // Fatigue has to stay below 200: at 200 the service refuses, and one point less lets the same
  // pet through.
  pet.fatigue = 199;
  Service(79);
  EXPECT_EQ(Sent(), std::vector<std::string>{"97 1B"});
  // Service 80 has its own limits: a growth of 5,000 with 3,000 money opens the choice, and 4,999
  // does not.
  pet.growth = 5000;
  role->money = 3000;
  pet.fatigue = 199;
  Service(80);
  EXPECT_EQ(Calls(), std::vector<std::string>{"OpenPetSkillChoice"});
  pet.growth = 4999;
  Service(80);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(NpcServiceWindowsTest, GoingHomeAsksTheServerForTheStreetDoor) {
  // Records scene changes instead of carrying them out. Map and facing are widened to int32_t so
  // that one array holds all four values.
  struct Changes final : public ShellPort {
    void SdChangeScene(uint16_t map, int32_t x, int32_t y, uint8_t facing) override {
      changes.push_back({map, x, y, facing});
    }
    std::vector<std::array<int32_t, 4>> changes;
  };
  // LayerAnswer takes over the object and hands back a reference, which is how the test still
  // reads the recorded changes.
  Changes& shell = LayerAnswer<ShellPort>(std::make_unique<Changes>());
  // The own man on the ground floor of a kind-17 house on plot 13 of town 22000.
  Own().map = 24025;
  HomeHandle.Create().Houses = {{}};
  HomeHandle->Houses[0].map = 22000;
  HomeHandle->Houses[0].plot = 13;
  HomeHandle->Houses[0].kind = 17;
  Service(58);
  EXPECT_TRUE(scene->sceneChangePending);
  EXPECT_EQ(scene->sceneChangeTime, wb_NowTime);
  EXPECT_EQ(shell.changes, (std::vector<std::array<int32_t, 4>>{{22000, 1256, 287, 2}}));
  EXPECT_EQ(Sent().size(), 1u) << "the flag request";
}

// Services 59 and 61 send 9C 32 with 01 and 03. Service 62 is run twice but sends its 9C 13 once,
// because the first run leaves the boat marked as requested.
TEST_F(NpcServiceWindowsTest, ShipsSailLandAndAskForTheOwnBoatOnce) {
  Service(59);
  Service(61);
  EXPECT_EQ(Calls(), std::vector<std::string>{"StartLanding"});
  Service(62);
  Service(62);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9C 32 01", "9C 32 03", "9C 13"}));
  services->shipKind = 7;
  Service(60);
  Service(61);
  EXPECT_TRUE(Sent().empty()) << "a ship of kind 7 neither sails nor lands";
  services->seaFlag = true;
  // Cleared so that the earlier request can't be what keeps service 62 silent here.
  services->boatRequested = false;
  scene->mapNumber = 9857;
  Service(62);
  EXPECT_TRUE(Sent().empty());
}

// The ship command ends the service's effect itself; the effect queued behind it stays.
TEST_F(NpcServiceWindowsTest, AShipServiceFinishesItsEffectOnceWhetherItSailsOrNot) {
  struct Case {
    int32_t service;
    int32_t shipKind;
    bool boatRequested;
    size_t sent;
  };
  const Case cases[] = {
      {59, 0, false, 1}, {60, 0, false, 1}, {61, 0, false, 1}, {62, 0, false, 1},
      {59, 7, false, 0}, {61, 7, false, 0}, {62, 0, true, 0},
  };
  for (const Case& c : cases) {
    services->shipKind = c.shipKind;
    services->boatRequested = c.boatRequested;
    Push(19, c.service);
    Push(14);
    Run();
    EXPECT_EQ(Sent().size(), c.sent) << c.service;
    // A count of 1 with the scene idle means exactly one finish: none would leave both effects and
    // a busy scene, and a second would take the queued effect as well.
    EXPECT_EQ(scene->EffectCount(), 1) << c.service;
    EXPECT_FALSE(scene->effectBusy) << c.service;
    scene->ClearEffects();
  }
}

TEST_F(NpcServiceWindowsTest, TheShipsNameAndTheBombBoatAreAskedInTheBoxes) {
  // The services hang their callbacks on these forms, so the forms must exist before 78 and 133
  // run. The test then calls the callbacks itself, as a closing box would.
  MenuHandler.Create();
  TextInputForm.Create();
  OKCancelForm.Create();
  Service(78);
  ASSERT_TRUE(TextInputForm->OnText);
  TextInputForm->OnText(true, "   ");
  TextInputForm->OnText(false, "Junk");
  EXPECT_TRUE(Sent().empty()) << "a blank or cancelled name sends nothing";
  TextInputForm->OnText(true, " Junk ");
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The bytes 4A 75 6E 6B spell Junk, and 0C stands directly before them rather than a space (20),
  // so the leading blank was stripped.
  EXPECT_NE(sent[0].find("0C 4A 75 6E 6B"), std::string::npos) << sent[0];
  Service(133);
  ASSERT_TRUE(OKCancelForm->OnNumber);
  OKCancelForm->OnNumber(false, 0);
  OKCancelForm->OnNumber(true, 0);
  // The cancelled answer comes first, and the one recorded call belongs to the confirmed answer.
  EXPECT_EQ(Calls(), std::vector<std::string>{"BombBoatConfirmed"});
}

TEST_F(NpcServiceWindowsTest, PartySignUpsNeedTheTraditionalTextAndALeader) {
  TraditionalTextSetting = 0;
  Service(86);
  EXPECT_TRUE(net->notices.empty()) << "the simplified edition has no sign-up";
  TraditionalTextSetting = 1;
  Service(86);
  Service(87);
  EXPECT_EQ(net->notices,
            (std::vector<std::string>{"你尚未组队无法报名", "你尚未组队无法取消报名"}));
  Service(88);
  EXPECT_EQ(Calls(), std::vector<std::string>{"OpenNpcRace"});
  // A group under id 77 with the own man as a plain member makes him belong to a party without
  // leading it.
  GroupManager.Create().AddGroup(77, "team");
  GroupManager->AddMemberToGroup(77, &Own());
  Service(90);
  EXPECT_EQ(LastNotice(), "你不是队长");
  // The manager is made anew so that the own man is no longer in group 77 when he gets a group
  // under his own id.
  GroupManager.Free();
  GroupManager.Create().AddGroup(Own().Id(), "team");
  Service(86);
  Service(87);
  Service(90);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9B 0B", "9B 0C", "9B 10"}));
  // The setting is a global and would otherwise carry over into later tests.
  TraditionalTextSetting = 0;
}

TEST_F(NpcServiceWindowsTest, TheSeaHeadquartersMenuIsForItsOwnersInPeace) {
  role->SetOrgId(77);
  // The war is checked ahead of ownership: the own organization does not hold the headquarters
  // yet, but the notice is about the fighting.
  services->seaFlag = true;
  Service(132);
  EXPECT_EQ(LastNotice(), "你码帮帮忙!外面打得火热,您跑来里面乘凉...");
  services->seaFlag = false;
  Service(132);
  EXPECT_EQ(LastNotice(), "你不是海上总坛组织人员");
  services->headquartersOwner = 77;
  Service(132);
  ASSERT_EQ(services->menus.size(), 1u);
  const ListMenu& menu = services->menus[0];
  EXPECT_EQ(menu.title, "海上总坛");
  EXPECT_EQ(menu.lines.back(), "4.设定收购金额");
  EXPECT_EQ(menu.mode, 2);
  EXPECT_EQ(menu.lineLeft, 40);
}

// One service does both halves: it puts up a menu of four lines and sends two requests for the
// board, 01 and 03.
TEST_F(NpcServiceWindowsTest, TheConfessionBoardAsksForTheBoardsMail) {
  Service(208);
  ASSERT_EQ(services->menus.size(), 1u);
  EXPECT_EQ(services->menus[0].lines.size(), 4u);
  EXPECT_EQ(services->menus[0].lineHeight, 30);
  EXPECT_EQ(services->menus[0].textTop, 70);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"31 AA 01", "31 AA 03"}));
}

TEST_F(NpcServiceWindowsTest, FurtherServicesOfMercenariesBidsAndTheSeaWar) {
  Further(1, 0);
  EXPECT_EQ(Calls(), std::vector<std::string>{"OpenMercenaryHire"});
  // Entries 1 to 4 are filled, and four mercenaries are the limit, so the same service that opened
  // the hiring window now refuses.
  for (size_t i = 1; i <= 4; ++i) role->mercenaries[i].id = int32_t(i);
  Further(1, 0);
  EXPECT_EQ(LastNotice(), "你目前拥有的佣兵人数已达最大数量,无法再雇用佣兵!");
  Further(3, 2);
  EXPECT_EQ(LastNotice(), "非帮主");
  Further(4, 2);
  EXPECT_EQ(LastNotice(), "你不是组织成员");
  role->SetOrgId(77);
  // The source NPC's number goes to SetTalkNpc and the variant, 2, becomes the bid kind, both set
  // along with the request.
  Further(4, 2, EventSource::OfNpc(SourceNpc(41000)));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"SetTalkNpc 41000", "SetOrgBidKind 2"}));
  EXPECT_EQ(Sent(), std::vector<std::string>{"94 08"});
  Further(44, 1);
  EXPECT_EQ(LastNotice(), "你不是海上总坛组织人员");
  Further(44, 2);
  EXPECT_EQ(LastNotice(), "总坛攻防战尚未开始");
  services->seaFlag = true;
  Further(44, 2);
  EXPECT_EQ(Calls(), std::vector<std::string>{"ShowSelectionList"});
  ASSERT_EQ(services->menus.size(), 1u);
  EXPECT_EQ(services->menus[0].lines,
            (std::vector<std::string>{"1.加入攻方", "2.加入守方", "3.取消"}));
  Further(32, 0);
  Further(38, 2);
  Further(38, 3);
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{"ShowServerList 255 110", "OpenEminentFightChoice 2 0"}));
  Further(48, 3);
  Further(48, 8);
  // The last byte is the variant, so 48 with 3 was sent and 48 with 8 was not. The list also
  // covers the services since the bid, which sent nothing.
  EXPECT_EQ(Sent(), std::vector<std::string>{"9E 55 03"});
}

TEST_F(NpcServiceWindowsTest, TheToolGroupsAreThreeThenThreeGradesOfEightTrades) {
  Further(33, 3);
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(services->menus.size(), 1u);
  const std::vector<std::string>& lines = services->menus[0].lines;
  ASSERT_EQ(lines.size(), 27u);
  EXPECT_EQ(lines[2], "进阶厨师工具组");
  EXPECT_EQ(lines[3], "进阶日系农夫工具组");
  EXPECT_EQ(lines[5], "进阶星系农夫工具组");
  EXPECT_EQ(lines[26], "进阶星系伐木工具组");
}

// Variant 1 wants a ticket; variant 2 wants money and time online. Both limits are tried one below
// and at their value: 88,887 and 88,888, then 1,199 and 1,200.
TEST_F(NpcServiceWindowsTest, TheSlotMachineEventsOfTheFurtherList) {
  Further(50, 1);
  EXPECT_EQ(LastNotice(), "身上无拉霸卷");
  role->money = 88887;
  Further(50, 2);
  EXPECT_EQ(LastNotice(), "金钱不足");
  role->money = 88888;
  StageTables->onlineTime = 1199;
  Further(50, 2);
  EXPECT_EQ(LastNotice(), "上线时数不足");
  StageTables->onlineTime = 1200;
  Further(50, 2);
  EXPECT_EQ(Calls(), std::vector<std::string>{"OpenSlotMachine 9"});
}

}  // namespace
