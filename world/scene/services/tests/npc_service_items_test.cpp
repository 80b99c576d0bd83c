/*
 * Runs numbered services for the role and checks how each one answers: with a notice when a
 * condition fails, or with a request, a window call or a menu when it is met. Many tests mend one
 * condition at a time, so each new notice shows which check comes next. State set in one step
 * stays for the following ones, which makes the order of the steps part of the test. Reading the
 * sent requests also empties them, so each reading covers only the services run since the one
 * before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/men/managers/group_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/tests/services_fixture.h"

namespace {

class NpcServiceItemsTest : public ServicesTest {
 protected:
  // The service number travels in an effect of kind 19, which is queued and then run at once. A
  // null source means that no NPC stands behind the request.
  void Service(int32_t s, EffectSource source = nullptr) {
    Push(19, s, 0, source);
    Run();
  }
  // Notices pile up over a test and only the newest is returned, so a test that expects silence
  // has to clear the list first.
  std::string LastNotice() const { return net->notices.empty() ? "" : net->notices.back(); }
  void Wear(uint16_t id, uint16_t value) { role->equip[Twb_Role::kWeaponSlot] = {id, value}; }
};

TEST_F(NpcServiceItemsTest, RaisingAWeaponChecksTimeMerchantsTheTwoRecordsAndMaterials) {
  StageTables->onlineTime = 1199;
  Service(142);
  EXPECT_EQ(LastNotice(), "上线时数不足");
  StageTables->onlineTime = 1200;
  // Either record may hold a raised weapon, and the service is refused only while both numbers are
  // nonzero. Setting one back to 0 reopens it.
  StageTables->raisedWeapons[1].weaponNumber = 5;
  StageTables->raisedWeapons[2].weaponNumber = 6;
  Service(142);
  EXPECT_EQ(LastNotice(), "养成武器数量上限已满");
  StageTables->raisedWeapons[2].weaponNumber = 0;
  Give(44025, 4, 0, 0, 0);
  Give(44025, 4, 0, 1, 0);
  Give(44015, 4, 0, 2, 0);
  Give(44015, 4, 0, 3, 0);
  Service(142);
  EXPECT_EQ(LastNotice(), "所需原料不足");
  // Two of 44025 and two of 44015 were too few. With a third 44015 and five of 44170 the choice
  // list opens.
  Give(44015, 4, 0, 4, 0);
  for (uint16_t v = 0; v < 5; ++v) Give(44170, 4, 0, v, 0);
  Service(142);
  EXPECT_EQ(services->calls, std::vector<std::string>{"ShowChoiceList 5"});
}

TEST_F(NpcServiceItemsTest, AttributeWeaponsNameTheirRaisedRecordByTheWornSerial) {
  role->money = 600000;
  Give(44015, 4);
  Service(143);
  EXPECT_EQ(LastNotice(), "请先装备属性武器");
  Wear(15907, 777);
  Service(143);
  EXPECT_EQ(LastNotice(), "请先装备属性武器");
  Wear(15901, 777);
  Service(143);
  EXPECT_TRUE(Sent().empty()) << "no raised record holds the weapon";
  // The worn weapon's value 777 now matches record 2. It is 0x0309, sent low byte first as 09 03.
  StageTables->raisedWeapons[2].weaponNumber = 777;
  Service(143);
  role->jing = role->jingMax = 30;
  role->qi = role->qiMax = 30;
  role->shen = role->shenMax = 30;
  Service(144);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"31 39 09 03", "31 3A 09 03"}));
  EXPECT_FALSE(scene->effectBusy);
  // The limit is a third of the maximum: with 30, 9 is refused and 10 is enough.
  role->shen = 9;
  Service(144);
  EXPECT_EQ(LastNotice(), "精气神不足");
  role->shen = 10;
  Service(144);
  EXPECT_EQ(Sent().size(), 1u) << "a third is enough";
  role->shen = 30;
  // A third of a zero maximum is zero, so comparing with the third alone would let an empty qi
  // through. It must still be refused.
  role->qi = 0;
  role->qiMax = 0;
  Service(144);
  EXPECT_EQ(LastNotice(), "精气神不足") << "no qi at all";
  // The qi is still zero here, so the money notice also shows that money is checked before the
  // three vital values.
  role->money = 499999;
  Service(144);
  EXPECT_EQ(LastNotice(), "金钱不足");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(NpcServiceItemsTest, AnAncientWeaponIsAnUpgradableRecordOneToTwenty) {
  Wear(15100, 300);
  Service(183);
  EXPECT_EQ(LastNotice(), "请先装备上古武器");
  // The record holds the right serial and item id, so only its index, 21, keeps it from counting.
  StageTables->upgradableWeapons[21] = {300, 15100};
  Service(183);
  EXPECT_TRUE(Sent().empty()) << "record 21 is not an ancient weapon";
  StageTables->upgradableWeapons[20] = {300, 15100};
  Service(183);
  // The serial 300 is 0x012C, sent low byte first.
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 75 2C 01"});
}

TEST_F(NpcServiceItemsTest, RelaxingTheMeridiansNeedsExperienceFameArtsAndAFreeInnerForce) {
  Service(118);
  EXPECT_EQ(LastNotice(), "实战经验不足 无法舒精活脉");
  role->combatExp = 20000000;
  role->fame = 499;
  Service(118);
  EXPECT_EQ(LastNotice(), "名声不足 无法舒精活脉");
  role->fame = role->worldExp = 500;
  // Four arts are needed and three are set, so the refusal comes from the fourth alone.
  for (uint16_t art : {8006, 8008, 8013}) role->SetSkill(art, 120, 0);
  Service(118);
  EXPECT_EQ(LastNotice(), "基本内功等级不足 无法舒精活脉") << "8014 is not learnt";
  role->SetSkill(8014, 120, 0);
  role->martialSlots[Twb_Role::kInnerArtSlot] = 4030;
  Service(118);
  EXPECT_EQ(LastNotice(), "勾选影响精气神的内功,无法舒精活脉");
  // Only the art in the inner slot changes, from 4030, which blocks the service, to 4033, which
  // does not.
  role->martialSlots[Twb_Role::kInnerArtSlot] = 4033;
  Service(118);
  EXPECT_EQ(Sent(), std::vector<std::string>{"9E 38"});
  // All the other conditions still hold, so this refusal comes from the flag alone.
  role->meridiansFreed = 1;
  Service(118);
  EXPECT_EQ(LastNotice(), "你已经是舒精活脉状态 还来找我做什么");
}

TEST_F(NpcServiceItemsTest, QuestItemsOfBothBagsGoBackEachBagByItsOwnRange) {
  // The second argument is the bag. Ids 40544 and 40718 leave the first bag and 40719 stays;
  // 50805, 53001 and 53047 leave the second and 53048 stays.
  Give(50806, 1);
  Give(40545, 2);
  Give(40544, 1);
  Give(40718, 1, 0, 1);
  Give(40719, 1);
  Give(50805, 2);
  Give(53001, 2);
  Give(53047, 2);
  Give(53048, 2);
  Service(41);
  EXPECT_EQ(role->CountItemById(40544) + role->CountItemById(40718), 0);
  EXPECT_EQ(role->CountItemById(50805) + role->CountItemById(53001) + role->CountItemById(53047),
            0);
  EXPECT_EQ(role->CountItemById(40719), 1);
  EXPECT_EQ(role->CountItemById(53048), 1);
  EXPECT_EQ(role->CountItemById(50806), 1) << "the first bag keeps the second bag's range";
  EXPECT_EQ(role->CountItemById(40545), 1) << "the second bag keeps the first bag's range";
}

TEST_F(NpcServiceItemsTest, ThePillMenusListThePillsAndConvertOnlyWithoutActiveEffects) {
  Service(215);
  ASSERT_EQ(services->menus.size(), 1u);
  EXPECT_EQ(services->menus[0].lines.size(), 5u);
  EXPECT_EQ(services->menus[0].titleTop, 16);
  EXPECT_EQ(services->menus[0].textTop, 50);
  // Two of the five pills are held, which leaves three lines for the second menu.
  Give(37310, 4);
  Give(37312, 4);
  Service(216);
  ASSERT_EQ(services->menus.size(), 2u);
  EXPECT_EQ(services->menus[1].lines.size(), 3u) << "the pills the role lacks";
  EXPECT_EQ(services->menus[1].value, 4) << "the last pill held";
  // One running timed effect is enough to refuse the conversion, so the menu count stays at two.
  Own().timedEffects[5].active = 1;
  Service(216);
  EXPECT_EQ(LastNotice(), "请先卸劲");
  EXPECT_EQ(services->menus.size(), 2u);
}

TEST_F(NpcServiceItemsTest, ThePartyEventWantsAFullPartyLedByTheRoleAndAnEventItem) {
  StageTables->onlineTime = 575;
  Service(217);
  EXPECT_EQ(LastNotice(), "上线时数不足");
  StageTables->onlineTime = 576;
  Service(217);
  EXPECT_EQ(LastNotice(), "你尚未组队无法报名");
  GroupManager.Create();
  ASSERT_GE(GroupManager->AddGroup(Own().Id(), "team"), 0);
  // Five members and the leader make six, one short of the seven wanted. Man 26 below completes
  // the party.
  for (int32_t id = 21; id <= 25; ++id) {
    GroupManager->AddMemberToGroup(Own().Id(), ManManager->GetMan(ManManager->AddMan(id)));
  }
  Service(217);
  EXPECT_EQ(LastNotice(), "组队人数未满七人");
  GroupManager->AddMemberToGroup(Own().Id(), ManManager->GetMan(ManManager->AddMan(26)));
  Service(217);
  EXPECT_EQ(LastNotice(), "你身上没有此活动物品");
  Give(58946, 4);
  Service(217);
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 B0"});
  EXPECT_FALSE(scene->effectBusy);
}

TEST_F(NpcServiceItemsTest, SourceBytesGoWithTheRequestsOfTheirNpcs) {
  NpcManager.Create();
  // The reference is to the manager's own slot, so the later changes of number and school alter
  // the NPC that the manager holds.
  auto& slot = NpcManager->Items[2];
  slot = std::make_unique<Twb_NPC>();
  slot->NpcNo = 56662;
  slot->School = 4;
  NpcManager->Used = 3;
  Service(131, EventSource::OfNpc(*slot));
  slot->NpcNo = 56666;
  Service(131, EventSource::OfNpc(*slot));
  slot->NpcNo = 60918;
  slot->School = 2;
  scene->mapNumber = 15940;
  Service(198, EventSource::OfNpc(*slot));
  scene->mapNumber = 1000;
  Service(198, EventSource::OfNpc(*slot));
  slot->School = 3;
  Service(198, EventSource::OfNpc(*slot));
  Service(131);
  // Six services ran and three requests are expected, so the others must send nothing. Reading
  // them together checks their order too.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"31 0D 04", "31 B4 03 02", "31 8A 02"}));
}

// The exchange of special-skill points opens while the five points leave room: 210 in all, 250
// after the third rebirth (5 x 42 = 210 is refused without it, 5 x 50 = 250 with it).
TEST_F(NpcServiceItemsTest, ThePointExchangeWantsSpecialSkillPointsLeft) {
  struct Case {
    uint8_t eachPoint;
    uint8_t reborn;
    bool refused;
  };
  for (const Case& c : {Case{41, 0, false}, Case{42, 0, true}, Case{42, 1, false},
                        Case{49, 1, false}, Case{50, 1, true}}) {
    // An allowed case adds no refusal, so one left from the case before would be read as its own.
    net->notices.clear();
    services->calls.clear();
    // The first entry stays 0 and the next five carry the points: 41 each makes 205 and passes, 42
    // makes 210 and is refused until the rebirth, 49 makes 245 and passes after it.
    role->uniquePoints = {0, c.eachPoint, c.eachPoint, c.eachPoint, c.eachPoint, c.eachPoint};
    role->thirdRebirthDone = c.reborn;
    Service(130);
    EXPECT_EQ(LastNotice() == "无剩余绝技点数", c.refused)
        << int(c.eachPoint) << " " << int(c.reborn);
    EXPECT_EQ(services->calls.empty(), c.refused) << int(c.eachPoint) << " " << int(c.reborn);
  }
}

// A merchant's look ends the exchange's service without a word, whatever the points.
TEST_F(NpcServiceItemsTest, AMerchantGetsNoPointExchangeAndNoWord) {
  for (const uint8_t look : {11, 18, 138, 145}) {
    net->notices.clear();
    // These 250 points would bring the refusal notice for anyone else, so silence shows that the
    // look is checked before the points.
    role->uniquePoints = {0, 50, 50, 50, 50, 50};
    Own().SetLook(look);
    Service(130);
    EXPECT_TRUE(net->notices.empty()) << int(look);
    EXPECT_TRUE(services->calls.empty()) << int(look);
  }
}

// The role's prestige must reach 2 for service 203's request.
TEST_F(NpcServiceItemsTest, ServiceTwoHundredThreeWantsPrestige) {
  for (const uint32_t prestige : {0u, 1u}) {
    services->prestige = prestige;
    Service(203);
    EXPECT_EQ(LastNotice(), "声望值太低..") << prestige;
    EXPECT_TRUE(Sent().empty()) << prestige;
  }
  services->prestige = 2;
  Service(203);
  EXPECT_EQ(Sent(), std::vector<std::string>{"31 96"});
}

TEST_F(NpcServiceItemsTest, TheOwlIsForMerchantsWithRoom) {
  Service(114);
  EXPECT_EQ(LastNotice(), "不是商人 无法购买枭");
  // With a merchant's look the refusal moves on to the level, where 75 is too low and 76 is
  // enough.
  Own().SetLook(12);
  services->levelByte = 75;
  Service(114);
  EXPECT_EQ(LastNotice(), "等级过低 无法购买枭");
  services->levelByte = 76;
  Service(114);
  EXPECT_EQ(Sent(), std::vector<std::string>{"9E 32"});
}

}  // namespace
