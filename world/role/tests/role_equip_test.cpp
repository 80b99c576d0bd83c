/*
 * Checks how the own role puts gear on, takes it off and follows the server's answers.
 * EquipFromBag moves the piece to the body at once, sends the request and leaves a pending mark;
 * ConfirmWornItem clears that mark, while RevertPendingEquip returns the piece to the bag.
 * UnequipSlot sends a take-off request, whereas ApplyUnequipCode changes the body without sending.
 * Put-ons that follow too soon are dropped, so the tests move wb_NowTime forward by hand. Results
 * are read from the sent packets, the notices, the bags and the item total.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/now_time.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/notice_link.h"
#include "world/tests/role_fixture.h"

namespace {

using Texts = std::vector<std::string>;

class RoleEquipTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    DefineTestItem({.id = 11001, .kind = 1, .equipSlot = 6});  // a sword
    // A second piece for slot 6 lets a test replace one worn weapon with another.
    DefineTestItem({.id = 11002, .kind = 1, .equipSlot = 6});
    DefineTestItem({.id = 12001, .kind = 12, .equipSlot = 2});  // a coat
  }
};

TEST_F(RoleEquipTest, PuttingOnOverAWornWeaponTakesItOffFirstAndSwapsThePieces) {
  role->equip[6] = {11002, 30, 2, 0};
  // This piece fills slot 0, so the sword lies in slot 1 and the swap has to use that slot rather
  // than the first one.
  Give(10001, 1);
  Give(11001, 1, 0, 0x1234, 7);
  role->EquipFromBag(6, 1, 1);
  // The take-off of slot 6 must go out before the put-on. 11001 is 0x2AF9 and is sent as F9 2A,
  // the value 0x1234 as 34 12, and the last byte is the 7 given above.
  EXPECT_EQ(Sent(), (Texts{"16 06", "15 06 F9 2A 34 12 07"}));
  EXPECT_EQ(role->equip[6].id, 11001);
  EXPECT_EQ(role->equip[6].pending, Twb_Role::kPendingPutOn);
  EXPECT_EQ(battle->skillRebuilds, 0);  // no battle runs
  // The old weapon takes the slot the new one left, so the total stays at 2. State 2 marks a piece
  // whose take-off is still unanswered; ConfirmTakeOff sets it back to 0.
  const ItemSlot& old = role->bags[1][1];
  EXPECT_EQ(old.id, 11002);
  EXPECT_EQ(old.value, 30);
  EXPECT_EQ(old.state, 2);
  EXPECT_EQ(role->itemTotal, 2);

  // The marks are cleared by hand so that only the time since the last action can stop the next
  // call. 300 is too soon; 300 + 200 = 500 is enough.
  wb_NowTime += 300;
  role->equip[6].pending = 0;
  role->bags[1][1].state = 0;
  role->EquipFromBag(6, 1, 1);
  EXPECT_TRUE(Sent().empty());
  wb_NowTime += 200;
  role->EquipFromBag(6, 1, 1);
  // Two packets again: the take-off of 11001 and the put-on of 11002.
  EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(RoleEquipTest, PuttingOnIntoAnEmptySlotEmptiesTheBagSlot) {
  Give(12001, 2, 0, 5, 1);
  role->EquipFromBag(2, 2, 0);
  // Nothing was worn in slot 2, so no take-off packet comes first. 12001 is 0x2EE1, sent as E1 2E.
  EXPECT_EQ(Sent(), Texts{"15 02 E1 2E 05 00 01"});
  EXPECT_EQ(role->bags[2][0].id, 0);
  EXPECT_EQ(role->itemTotal, 0);
  EXPECT_EQ(role->bagCount[2], 0);
  // A second put-on waits for the first answer.
  Give(12001, 2);
  // 600 is past the waiting time, so it is the pending mark on slot 2 that stops this put-on, and
  // the coat stays in its bag.
  wb_NowTime += 600;
  role->EquipFromBag(2, 2, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(role->bags[2][0].id, 12001);
}

TEST_F(RoleEquipTest, RefusalsShowTheirTextAndSendNothing) {
  // Several cases come in pairs that differ in one point. The gun is refused with value 3 and goes
  // with value 4; the attribute effect stops the weapon but not the coat from bag 2; in battle
  // kind 9 weapon class 12 is refused and class 11 passes.
  const struct {
    const char* name;
    uint16_t id;
    uint16_t value;
    int32_t slot, bag;
    // Runs after the piece is in the bag and right before the call, so it can override whatever
    // the fixture prepared.
    std::function<void()> setUp;
    const char* notice;  // nullptr: a silent stop
    bool sent;
  } cases[] = {
      {"unloaded gun", 14901, 0x03, 6, 1, [] {}, "这把枪尚未装填子弹 无法装备", false},
      {"loaded gun", 14901, 0x04, 6, 1, [] {}, nullptr, true},
      {"attribute effect", 11001, 0, 6, 1,
       [this] { battle->running = battle->attributeEffect = true; },
       "属性武器效果尚未结束,无法卸下此装备", false},
      {"attribute effect, bag 2", 12001, 0, 2, 2,
       [this] { battle->running = battle->attributeEffect = true; }, nullptr, true},
      {"clay figure", 12001, 0, 2, 2, [this] { battle->running = true, battle->clayFigure = 1; },
       "绝学泥偶效用仍在,不得使用此指令", false},
      {"creation, other class", 11001, 0, 6, 1,
       [this] { battle->running = true, battle->kind = 9, link->weaponClass = 12; },
       "自创武功时只能换同性质武器", false},
      {"creation, same class", 11001, 0, 6, 1,
       [this] { battle->running = true, battle->kind = 9, link->weaponClass = 11; }, nullptr, true},
      {"conference battle", 12020, 0, 2, 2, [this] { battle->running = true, battle->kind = 18; },
       "武林大会中无法使用此装备", false},
      {"conference ground", 12020, 0, 2, 2, [] { SceneCtrl.Create().mapNumber = 1744; },
       "武林大会中无法使用此装备", false},
      {"school contest", 12001, 0, 2, 2,
       [this] { battle->running = true, battle->kind = 10, role->SetSchool(19); },
       "门派竞技中无法使用此装备", false},
      {"wrong slot", 12001, 0, 3, 2, [] {}, nullptr, false},
      {"requirements", 12050, 0, 2, 2, [this] { role->sex = 1; }, "条件不足，无法装备", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh role and battle. Tearing down before setting up keeps the
    // calls paired with the ones the test framework makes around the test. The lambdas capture
    // this, so they reach the newly made objects.
    TearDown();
    SetUp();
    DefineTestItem({.id = 14901, .kind = 1, .equipSlot = 6});
    DefineTestItem({.id = 12020, .kind = 12, .equipSlot = 2});  // special gear
    // This piece asks for sex 2, and the last case sets the role to 1.
    DefineTestItem({.id = 12050, .kind = 12, .equipSlot = 2, .sex = 2});
    Give(c.id, c.bag, 0, c.value);
    c.setUp();
    role->EquipFromBag(c.slot, c.bag, 0);
    EXPECT_EQ(net->notices, c.notice ? Texts{c.notice} : Texts{});
    EXPECT_EQ(!Sent().empty(), c.sent);
    // The body must agree with the packets: a refused piece is not worn either, and a sent one is
    // worn before any answer arrives.
    EXPECT_EQ(role->equip[size_t(c.slot)].id != 0, c.sent);
  }
}

TEST_F(RoleEquipTest, ABusyPieceStaysSilentlyAndTheWeaponRebuildsBattleSkills) {
  // State 3 means the piece is not free. The call stops without a notice, and once the state is 0
  // the same piece goes on.
  Give(11001, 1, 3);
  role->EquipFromBag(6, 1, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(net->notices.empty());
  role->bags[1][0].state = 0;
  battle->running = true;
  // The wait keeps the time limit from stopping the second call, whether or not the silent first
  // one counted as an action.
  wb_NowTime += 500;
  role->EquipFromBag(6, 1, 0);
  // A weapon change during a battle rebuilds the skills once; the first test shows that nothing is
  // rebuilt without a battle.
  EXPECT_EQ(battle->skillRebuilds, 1);
}

TEST_F(RoleEquipTest, TakingOffFollowsTheContestAndCreationRules) {
  role->equip[2] = {12001, 1, 2, 0};
  role->equip[6] = {11001, 3, 4, 0};
  battle->running = true;
  battle->kind = 10;
  role->SetSchool(15);
  // In battle kind 10 with school 15 the coat in slot 2 is held, while the weapon in slot 6 may
  // still come off.
  role->UnequipSlot(2);
  EXPECT_EQ(net->notices, Texts{"门派竞技中无法卸下此装备"});
  EXPECT_EQ(role->equip[2].id, 12001);
  role->UnequipSlot(6);
  EXPECT_EQ(Sent(), Texts{"16 06"});
  EXPECT_EQ(role->equip[6].id, 0);
  EXPECT_EQ(role->bags[1][0].id, 11001);
  // The 4 of the worn record does not become the state: the bag piece gets 2, the mark of an
  // unanswered take-off.
  EXPECT_EQ(role->bags[1][0].state, 2);
  EXPECT_EQ(battle->skillRebuilds, 1);

  battle->kind = 9;
  // The slot is filled directly, without EquipFromBag, so no pending mark gets in the way of the
  // take-off.
  role->equip[6] = {11002, 0, 0, 0};
  link->weaponClass = 11;
  role->UnequipSlot(6);
  EXPECT_EQ(net->notices.back(), "自创武功时不能卸下武器");
  link->weaponClass = 18;  // bare hands
  // This is the second take-off sent without moving the clock, so UnequipSlot is not bound by the
  // waiting time that EquipFromBag keeps.
  role->UnequipSlot(6);
  EXPECT_EQ(role->equip[6].id, 0);
  EXPECT_EQ(Sent(), Texts{"16 06"});

  // The attribute effect holds this piece too, although it sits in slot 4 and not in the weapon
  // slot.
  role->equip[4] = {11180, 0, 0, 0};
  battle->attributeEffect = true;
  role->UnequipSlot(4);
  EXPECT_EQ(net->notices.back(), "属性武器效果尚未结束,无法卸下此装备");
  // A piece whose put-on is still pending cannot be taken off. The battle is ended first, so the
  // pending mark is the reason, and no packet goes out.
  role->equip[5] = {11001, 0, 0, Twb_Role::kPendingPutOn};
  battle->running = false;
  role->UnequipSlot(5);
  EXPECT_EQ(role->equip[5].id, 11001);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RoleEquipTest, ServerAnswersConfirmRevertAndTakeOff) {
  Give(12001, 2);
  role->EquipFromBag(2, 2, 0);
  role->ConfirmWornItem(2, 12001, 0, 0);
  EXPECT_EQ(role->equip[2].pending, 0);
  // A confirmed put-on adds a 0 to gearSums and a confirmed take-off adds a 1; the revert in
  // between adds nothing.
  EXPECT_EQ(link->gearSums, std::vector<uint8_t>{0});

  role->equip[6] = {11001, 5, 6, Twb_Role::kPendingPutOn};
  // The revert names the pending piece by id, value and third number, and the piece comes back as
  // a free one that CountFreeItemByIdValue finds.
  role->RevertPendingEquip(11001, 5, 6);
  EXPECT_EQ(role->equip[6].id, 0);
  EXPECT_EQ(role->CountFreeItemByIdValue(11001, 5, 6), 1);

  // An emptied slot before it keeps its old state byte; even when id 0 has a record of that
  // slot, the piece is the one that is confirmed.
  DefineTestItem({.id = 0, .kind = 1, .equipSlot = 6});
  // Slot 0 now has id 0 but state 2, and slot 1 holds the real piece with state 2. A search by
  // state alone would stop at slot 0 and leave slot 1 waiting.
  role->bags[1][0].state = 2;
  role->AddItem(11002, 0, 0, 2);
  role->bags[1][0].id = 0;
  role->ConfirmTakeOff(6);
  EXPECT_EQ(role->bags[1][1].state, 0);
  // Writing an id directly does not change itemTotal, so the sword's id is put back by hand to
  // keep bag and total in step for the last check.
  role->bags[1][0].id = 11001;
  role->RemoveItem(11002, 0, 0, 0);
  EXPECT_EQ(link->gearSums, (std::vector<uint8_t>{0, 1}));

  // Attribute gear at its full value takes the value the server gives it.
  DefineTestItem({.id = 11178, .kind = 1, .equipSlot = 1});
  role->equip[1] = {11178, 1000, 0, Twb_Role::kPendingPutOn};
  // Value and last number differ from the worn record, 0x0102 and 9 against 1000 and 0, and the
  // piece is still accepted as confirmed.
  role->ConfirmWornItem(1, 11178, 0x0102, 9);
  EXPECT_EQ(role->equip[1].value, 0x0102);
  EXPECT_EQ(role->equip[1].pending, 0);

  Give(12001, 2);
  // WearItem puts the coat into slot 3 although its definition names slot 2, which EquipFromBag
  // refuses as the wrong slot.
  role->WearItem(12001, 0, 3, 0);
  EXPECT_EQ(role->equip[3].id, 12001);
  EXPECT_EQ(role->itemTotal, 1);  // the coat left the bag, the sword is back
}

TEST_F(RoleEquipTest, UnequipCodesTakeOffTheirSlots) {
  // The value repeats the slot number, so a piece can still be told apart after it has gone back
  // to the bag.
  for (int32_t s = 1; s <= 9; ++s) role->equip[size_t(s)] = {12001, uint16_t(s), 0, 0};
  for (int32_t kind : {1, 3, 6}) Own().SetManEquipEffect(kind, uint16_t(41000 + kind), 0, 0);
  // Code 10 empties seven of the nine slots and leaves 5 and 6, so seven pieces arrive in the
  // bags.
  role->ApplyUnequipCode(10);
  for (int32_t s = 1; s <= 9; ++s) {
    EXPECT_EQ(role->equip[size_t(s)].id != 0, s == 5 || s == 6) << s;
  }
  EXPECT_EQ(role->itemTotal, 7);
  const auto effects = [this] {
    std::vector<uint16_t> items;
    for (const ManEquipEffect& e : Own().equipEffects) items.push_back(e.item);
    return items;
  };
  EXPECT_EQ(effects(), (std::vector<uint16_t>{0, 0, 41006}));  // the effect of slot 6 stays

  // The effect for kind 3 is put back by hand. After codes 23 and 25 slot 5 is empty and this
  // entry is 0 again, while 41006 still stays.
  Own().equipEffects[1].item = 41003;
  role->ApplyUnequipCode(23);
  role->ApplyUnequipCode(25);
  EXPECT_EQ(role->equip[5].id, 0);
  EXPECT_EQ(effects(), (std::vector<uint16_t>{0, 0, 41006}));
  // Code 13 takes off slot 6 together with its effect, which brings the total to 7 + 1 + 1 = 9.
  role->ApplyUnequipCode(13);
  EXPECT_EQ(role->equip[6].id, 0);
  EXPECT_EQ(effects(), (std::vector<uint16_t>{0, 0, 0}));
  EXPECT_EQ(role->itemTotal, 9);
  role->WearItem(12001, 9, 9, 0);  // slot 9 is the last one
  role->ApplyUnequipCode(29);
  EXPECT_EQ(role->equip[9].id, 0);
  // The piece counts as free at once: a take-off by code does not wait for a server answer as
  // UnequipSlot does.
  EXPECT_EQ(role->CountFreeItemByIdValue(12001, 9, 0), 1);
  role->ApplyUnequipCode(17);  // nothing
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RoleEquipTest, ContestUniformsLeaveBagsAndBody) {
  DefineTestItem({.id = 11128, .kind = 1, .equipSlot = 6});
  DefineTestItem({.id = 20047, .kind = 12, .equipSlot = 2});
  // State 20 marks this piece as shown on a page. It must be removed all the same.
  Give(11128, 1, 20);
  Give(20047, 2);
  Page(1)[3] = role->quickSlots[3] = {.id = 11128, .filled = 1, .page = 1};
  role->equip[6] = {11128, 0, 0, 0};
  role->equip[2] = {20047, 0, 0, 0};
  // Code 12 clears uniform 11128 from body and bag but leaves both pieces of 20047, so the total
  // ends at 1.
  role->ApplyUnequipCode(12);
  EXPECT_EQ(role->equip[6].id, 0);
  EXPECT_EQ(role->equip[2].id, 20047);
  EXPECT_EQ(role->bags[1][0].id, 0);
  EXPECT_EQ(role->bagLen[1], 2);  // the worn uniform came back, then went too
  EXPECT_EQ(role->bags[2][0].id, 20047);
  EXPECT_EQ(role->itemTotal, 1);

  // This call takes the other uniform as well, from the bag and from the body.
  role->RemoveContestUniforms();
  EXPECT_EQ(role->equip[2].id, 0);
  EXPECT_EQ(role->itemTotal, 0);
  role->equip[2] = {20047, 0, 0, 0};
  // The bags are already empty, so counting the worn piece would push the total below 0.
  role->RemoveContestUniforms();  // worn pieces are not counted
  EXPECT_EQ(role->itemTotal, 0);
  EXPECT_TRUE(Twb_Role::IsContestUniform(27123));
  EXPECT_TRUE(Twb_Role::IsTournamentBarredItem(58405));
  EXPECT_TRUE(Twb_Role::IsTournamentBarredItem(12847));
  EXPECT_FALSE(Twb_Role::IsTournamentBarredItem(14912));
}

TEST_F(RoleEquipTest, RequirementsReadSexArtsReadingTradingAndBasicSkills) {
  role->sex = 1;
  role->skillCount = 1;
  // The level is the second value and the art's id the last, so art 501 is held at level 40. Art
  // 502 lies past skillCount and counts as not held.
  role->skills[0] = {0, 40, 0, 501};
  role->skills[1] = {0, 1, 0, 502};  // beyond skillCount
  role->literacy = 30;
  role->trading = 10;
  role->basicSkills[7] = {25, 900};
  // For basic skills the code's tens name the skill and its ones the number to compare: 71
  // compares the 25 of skill 7 and 72 its 900. 1072 must read like 72, since a skill that does not
  // exist fails, as 151 shows. Codes 170 and 172 compare literacy and trading.
  const struct {
    TestItem item;
    bool meets;
  } cases[] = {
      {{.sex = 1}, true},
      {{.sex = 2}, false},
      {{.skill = 501, .skillLevel = 40}, true},
      {{.skill = 501, .skillLevel = 41}, false},
      {{.skill = 502, .skillLevel = 41}, true},  // an art the role does not hold
      {{.requirement = 170, .amount = 30}, true},
      {{.requirement = 170, .amount = 31}, false},
      {{.requirement = 172, .amount = 11}, false},
      {{.requirement = 71, .amount = 25}, true},
      {{.requirement = 71, .amount = 26}, false},
      {{.requirement = 1072, .amount = 900}, true},
      {{.requirement = 72, .amount = 901}, false},
      {{.requirement = 73, .amount = 60000}, true},  // other ones digits set no limit
      {{.requirement = 151, .amount = 0}, false},    // basic skill 15 does not exist
      {{.requirement = -71, .amount = 0}, false},
  };
  uint16_t id = 13000;
  for (const auto& c : cases) {
    TestItem item = c.item;
    // Each case gets its own id, from 13001 up, so no definition replaces an earlier one.
    item.id = ++id;
    item.kind = 13;
    DefineTestItem(item);
    EXPECT_EQ(role->MeetsItemRequirements(id), c.meets) << id;
  }
  EXPECT_TRUE(role->MeetsItemRequirements(999));  // no definition, no requirement
}

TEST_F(RoleEquipTest, ServerTakeOffOfADeliveredPiece) {
  role->equip[2] = {12001, 4, 5, 0};
  DefineTestItem({.id = 12002, .kind = 12, .equipSlot = 2});
  // Id, value and third number must all match the worn piece. 12002 would fit the same slot but is
  // not worn, and the next call differs only in its last number.
  EXPECT_FALSE(role->TakeOffWornItem(12002, 4, 5));
  EXPECT_FALSE(role->TakeOffWornItem(12001, 4, 6));
  EXPECT_TRUE(role->TakeOffWornItem(12001, 4, 5));
  EXPECT_EQ(Sent(), Texts{"16 02"});
  EXPECT_EQ(role->equip[2].id, 0);
  // The same piece is refused while its put-on is pending, so a take-off cannot overtake the
  // unanswered request.
  role->equip[2] = {12001, 4, 5, Twb_Role::kPendingPutOn};
  EXPECT_FALSE(role->TakeOffWornItem(12001, 4, 5));
}

TEST_F(RoleEquipTest, EquipmentAndBagNumbersOutsideTheirRangeChangeNothing) {
  Give(11001, 1);
  // The ranges must be tested before the action time is written; otherwise a refused call would
  // hold up the next valid put-on.
  const uint32_t before = role->lastItemActionTime;
  EXPECT_THROW(role->EquipFromBag(10, 1, 0), RangeError);
  EXPECT_THROW(role->EquipFromBag(6, 6, 0), RangeError);
  EXPECT_THROW(role->EquipFromBag(6, 1, 515), RangeError);
  EXPECT_THROW(role->UnequipSlot(0), RangeError);
  EXPECT_THROW(role->WearItem(11001, 0, 10, 0), RangeError);
  EXPECT_EQ(role->lastItemActionTime, before);
  // Slot 3 is inside the bag's range but past its used length, so the call ends quietly instead of
  // throwing.
  role->EquipFromBag(6, 1, 3);  // a slot beyond the used ones holds nothing
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(role->bags[1][0].id, 11001);
}

}  // namespace
