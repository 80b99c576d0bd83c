/*
 * Builds role records byte by byte with RoleRecordBytes, hands them to the role's readers and
 * checks where the values end up: in the role, the own man, the process-wide switches or the calls
 * noted by link. A full role record runs from the item list over the worn pieces and the attribute
 * block to the trailer. Values are stored while reading goes on, so a record that fails midway
 * leaves behind what came before the failure. Test items have to be defined before a read, because
 * the kind of an item chooses its bag.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/port.h"
#include "net/check_bytes.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "net/session_key.h"
#include "tests/support/role_record_bytes.h"
#include "ui/ports/role_port.h"
#include "world/role/role_answers.h"
#include "world/role/role_sync_info.h"
#include "world/scene/client_switches.h"
#include "world/tests/role_fixture.h"

namespace {

using Texts = std::vector<std::string>;

class RoleRecordTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    // Kind 1 goes to bag 1 and kind 21 to bag 3; the bag checks below rest on these two.
    DefineTestItem({.id = 11001, .kind = 1, .equipSlot = 6});
    DefineTestItem({.id = 20001, .kind = 21});
    DefineTestItem({.id = 48001, .kind = 48});  // a kind no bag takes
    DefineTestItem({.id = 58137, .kind = 21});
    DefineTestItem({.id = 58119, .kind = 21});
  }
  void TearDown() override {
    // The trailer of a record writes these switches, which live outside the role. Without the
    // reset the values of one test would reach the next.
    OrgBattleSwitch = GmSwitch = 0;
    AssistantEnabled = 0;
    TopUpFlags = 0;
    RoleTest::TearDown();
  }
};

TEST_F(RoleRecordTest, EveryPlainCodeOfTheBlockLandsInItsField) {
  RoleRecordBytes record;
  std::vector<uint8_t> codes;
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never end.
  for (int code = 21; code <= 255; ++code) {
    // Each field its own value, so that a field read from its neighbour's place shows.
    if (record.Attribute(uint8_t(code), code)) codes.push_back(uint8_t(code));
  }
  // Pins the number of codes the builder accepts; with an empty list the comparison loop below
  // would pass without checking anything.
  ASSERT_EQ(codes.size(), 71u);
  role->ReadRoleRecord(record.RoleRecord());
  for (uint8_t code : codes) EXPECT_TRUE(role->CompareAttribute(code, 2, code)) << int(code);
  // Three fields are read directly, so the result does not rest on CompareAttribute alone.
  // Morality comes out as 69 itself although it travels with an offset, so the builder's Attribute
  // has to add that offset for code 69.
  EXPECT_EQ(Own().player->sectId, 65);
  EXPECT_EQ(role->morality, 69);
  EXPECT_EQ(role->attr80, 80);
}

TEST_F(RoleRecordTest, TheListsOfTheBlockAndTheExtensionAndTheTrailer) {
  RoleRecordBytes record;
  // The indexes are both ends of the list and the neighbours 20 and 21, where a wrong offset or a
  // wrong joint between two parts would show.
  record.Condition(0, -1).Condition(20, 20).Condition(21, 21).Condition(27, -27);
  // Each id is 1200 plus its entry, which lets the loop below compute the expected id.
  record.Skill(0, 1200, 3, 30).Skill(15, 1215, 4, 40).Skill(16, 1216, 5, 50).Skill(49, 1249, 6, 60);
  record.Block(RoleRecordBytes::kSkillsAt, 7, 1);  // entry 0's slot byte
  // Entries are five bytes, a level byte and four of experience: entry 10 starts at 50, so its
  // experience is at 51.
  record.LifeSkill(10, 99).Block(RoleRecordBytes::kLifeSkillsAt + 51, 12345, 4);
  // Slots are two bytes wide, so offset 28 is slot 14.
  record.Block(RoleRecordBytes::kMartialSlotsAt + 28, 3001, 2);
  // Six bytes an entry: 14 x 6 = 84 holds the two-byte level, and the experience follows at 86.
  record.Block(RoleRecordBytes::kBasicSkillsAt + 84, 14, 2)
      .Block(RoleRecordBytes::kBasicSkillsAt + 86, 1400, 4);
  // Numbers are written lowest byte first, so the birthday reads 1, 2, ... 8 in order.
  record.Block(137, 0x0807060504030201, 8);  // the birthday
  record.Block(555, 77, 4);                  // the lottery period
  record.Trailer(0, 1, 1).Trailer(RoleRecordBytes::kGmSwitchAt, 2, 1).Trailer(2, 9, 1);
  const double recorded = 2.5;
  uint64_t bits = 0;
  // Trailer takes integers, so the double goes in by its bit pattern. 2.5 is exact in binary,
  // which makes the plain comparison below sound.
  std::memcpy(&bits, &recorded, sizeof bits);
  record.Trailer(3, bits, 8);
  record.Trailer(RoleRecordBytes::kAssistantAt, 5, 4)
      .Trailer(RoleRecordBytes::kStageValueAt, 251, 4);
  record.Trailer(RoleRecordBytes::kTopUpAt, 6, 2).Trailer(RoleRecordBytes::kWrapCountAt, 3, 1);
  role->ReadRoleRecord(record.RoleRecord());

  EXPECT_EQ(role->conditions[0], -1);
  EXPECT_EQ(role->conditions[20], 20);
  EXPECT_EQ(role->conditions[21], 21);
  EXPECT_EQ(role->conditions[27], -27);
  EXPECT_EQ(role->skills[0].slotByte, 7);
  const std::pair<size_t, int32_t> entries[] = {{0, 30}, {15, 40}, {16, 50}, {49, 60}};
  for (const auto& [entry, exp] : entries) {
    EXPECT_EQ(role->skills[entry].id, 1200 + entry) << entry;
    EXPECT_EQ(role->skills[entry].exp, exp) << entry;
  }
  EXPECT_EQ(role->lifeSkills[10].level, 99);
  EXPECT_EQ(role->lifeSkills[10].exp, 12345);
  EXPECT_EQ(role->martialSlots[14], 3001);
  EXPECT_EQ(role->basicSkills[14].level, 14);
  EXPECT_EQ(role->basicSkills[14].exp, 1400);
  EXPECT_EQ(role->birthday[7], 8);
  EXPECT_EQ(link->birthdayHead, (std::array<uint8_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(role->lotteryPeriod, 77u);
  EXPECT_EQ(OrgBattleSwitch, 1);
  EXPECT_EQ(GmSwitch, 2);
  EXPECT_EQ(role->recordByte, 9);
  EXPECT_EQ(role->recordDouble, 2.5);
  EXPECT_EQ(AssistantEnabled, 5);
  EXPECT_EQ(TopUpFlags, 6);
  // The stage value and the wrap count are not role fields; they are handed to the link as one
  // pair.
  EXPECT_EQ(link->kept, (std::pair<int32_t, uint8_t>{251, 3}));
  EXPECT_EQ(link->calls, (Texts{"HideAssistant", "RenewQrPictures"}));
  // No piece is worn in this record, so each sum is reported once, as 0.
  EXPECT_EQ(link->gearSums, std::vector<uint8_t>{0});
  EXPECT_EQ(link->attackDefenceSums, std::vector<uint8_t>{0});
}

// The escort, mercenary and pet tokens of the record give the own man his followers: the
// wagon of the escort piece, the selected mercenary as his named carriage and the selected pet
// when its token is of the pet's kind.
TEST_F(RoleRecordTest, TheRecordsTokensGiveTheOwnManHisFollowers) {
  DefineTestItem({.id = 47040, .kind = 21});  // bag 3
  DefineTestItem({.id = 43002, .kind = 21});
  DefineTestItem({.id = 52003, .kind = 40});  // bag 5
  // The selections must be in place before the read, because the followers are made while the
  // record is being read.
  role->selectedMercenary = 1;
  role->mercenaries[1].id = 43002;
  role->mercenaries[1].name = "阿二";
  role->selectedPet = 1;
  role->pets[1].itemId = 52003;
  role->pets[1].name = "小白";
  RoleRecordBytes record;
  // Each entry is id, value and variant. The escort piece has variant 3 here; variant 0 below is
  // the worn-out one.
  record.items = {{47040, 0, 3}, {43002, 0, 1}, {52003, 0, 1}};
  role->ReadRoleRecord(record.RoleRecord());
  // ASSERT rather than EXPECT: the next line dereferences the pointer.
  ASSERT_NE(Own().Carriage(Twb_Man::kFirstCarriage), nullptr);
  EXPECT_EQ(Own().Carriage(1)->kind, 47040);
  ASSERT_NE(Own().Carriage(Twb_Man::kNamedCarriage), nullptr);
  EXPECT_EQ(Own().Carriage(2)->kind, 43002);
  EXPECT_EQ(Own().Carriage(2)->GetName(), "阿二");
  ASSERT_NE(Own().pet, nullptr);
  EXPECT_EQ(Own().pet->name, "小白");

  // A pet token of another kind, or an escort piece worn out, brings nothing.
  Own().DetachCarriage(1);
  // The followers of the first read must go first, or the null checks at the end would see them
  // instead of the result of the second read.
  RemovePet(Own());
  // The record still carries 52003, which no longer matches the selected pet.
  role->pets[1].itemId = 52004;
  role->ClearItems();
  RoleRecordBytes worn;
  worn.items = {{47040, 0, 0}, {52003, 0, 1}};
  role->ReadRoleRecord(worn.RoleRecord());
  EXPECT_EQ(Own().Carriage(1), nullptr);
  EXPECT_EQ(Own().pet, nullptr);
}

TEST_F(RoleRecordTest, MoralityTravelsWithTwoThousandAddedUpTo34767) {
  // The value is the wire number less 2000. 34767 gives 32767, the largest signed 16-bit number,
  // so 34768 is the first one refused.
  for (const auto& [wire, value] : {std::pair{0, -2000}, {2000, 0}, {34767, 32767}}) {
    RoleRecordBytes record;
    record.Block(RoleRecordBytes::kMoralityAt, uint16_t(wire), 2);
    role->ReadRoleRecord(record.RoleRecord());
    EXPECT_EQ(role->morality, value) << wire;
  }
  // The three good reads have left their calls in the log.
  link->calls.clear();
  RoleRecordBytes record;
  record.Block(RoleRecordBytes::kMoralityAt, 34768, 2);
  record.Attribute(68, 555);  // read before the morality
  record.Attribute(70, 9);    // after it
  EXPECT_THROW(role->ReadRoleRecord(record.RoleRecord()), RangeError);
  // A failed read is not rolled back: the field before the morality keeps its new value, while the
  // organisation after it stays 0.
  EXPECT_EQ(role->worldExp, 555u);
  EXPECT_EQ(Own().player->orgId, 0);
  EXPECT_TRUE(link->calls.empty());  // nothing after the failure: no trailer, no refresh
}

TEST_F(RoleRecordTest, WornPiecesLeaveTheListAndKindsWithoutABagAreSkipped) {
  RoleRecordBytes record;
  record.items = {{20001, 1, 1}, {11001, 5, 9}, {48001, 1, 1}, {20001, 2, 2}};
  // The worn list counts from 0 and equip from 1, so entry 5 fills slot 6.
  record.worn[5] = {11001, 5, 9};  // slot 6
  role->ReadRoleRecord(record.RoleRecord());
  EXPECT_EQ(role->equip[6].id, 11001);
  EXPECT_EQ(role->equip[6].value, 5);
  EXPECT_EQ(role->equip[6].variant, 9);
  EXPECT_EQ(role->bagLen[1], 0);
  EXPECT_EQ(role->bagCount[1], 0);
  EXPECT_EQ(role->bagLen[3], 2);
  EXPECT_EQ(role->bags[3][1].value, 2);
  EXPECT_EQ(role->bags[3][1].slotFlag, 1);
  EXPECT_EQ(role->itemTotal, 2);  // the kind-48 piece is not counted
  // The two pieces in bag 3 and the worn one.
  EXPECT_EQ(role->CountAllItems(), 3);

  Twb_Role& fresh = wb_Role1.Create();
  fresh.ReadRoleRecord(RoleRecordBytes().RoleRecord());
  EXPECT_EQ(fresh.itemTotal, 0);
  for (int32_t bag = 1; bag <= Twb_Role::kBags; ++bag) EXPECT_EQ(fresh.bagLen[size_t(bag)], 0);
  for (const EquipSlot& worn : fresh.equip) EXPECT_EQ(worn.id, 0);

  // The last slot too.
  RoleRecordBytes ninth;
  ninth.items = {{20001, 1, 1}, {20001, 2, 2}};
  // Both pieces share an id, so value and variant decide which one leaves the bag: the second is
  // worn and the first stays.
  ninth.worn[8] = {20001, 2, 2};
  Twb_Role& last = wb_Role1.Create();
  last.ReadRoleRecord(ninth.RoleRecord());
  EXPECT_EQ(last.equip[9].value, 2);
  EXPECT_EQ(last.bagCount[3], 1);
  EXPECT_EQ(last.bags[3][0].value, 1);
}

TEST_F(RoleRecordTest, WarningLettersAreCountedByKind) {
  RoleRecordBytes record;
  record.items = {{58137, 0, 0}, {58119, 0, 0}, {58137, 0, 0}};
  role->ReadRoleRecord(record.RoleRecord());
  // One notice for each kind held, with the count of that kind: 58137 twice, 58119 once.
  EXPECT_EQ(net->notices, (Texts{"目前身上有2封警告函，超过三封就被开除，慎思...",
                                 "目前身上有1封警告函，超过三封就被开除，慎思..."}));
  EXPECT_EQ(net->colours, (std::vector<int32_t>{0, 0}));

  net->notices.clear();
  wb_Role1.Create().ReadDeathRecord(record.DeathRecord());  // only the entry into the world
  EXPECT_TRUE(net->notices.empty());

  // A kind not held says nothing.
  record.items = {{58137, 0, 0}};
  wb_Role1.Create().ReadRoleRecord(record.RoleRecord());
  EXPECT_EQ(net->notices, Texts{"目前身上有1封警告函，超过三封就被开除，慎思..."});
}

TEST_F(RoleRecordTest, ABagTakesAtMost515Pieces) {
  RoleRecordBytes record;
  record.items.assign(Twb_Role::kBagSlots, {20001, 1, 1});
  role->ReadRoleRecord(record.RoleRecord());
  EXPECT_EQ(role->bagLen[3], Twb_Role::kBagSlots);
  // Piece 516 has no slot left, and the read must fail rather than write past the bag.
  record.items.push_back({20001, 2, 2});
  EXPECT_THROW(wb_Role1.Create().ReadRoleRecord(record.RoleRecord()), RangeError);
}

TEST_F(RoleRecordTest, ARecordCutShortFailsWhereItEnds) {
  RoleRecordBytes record;
  record.items = {{20001, 1, 1}, {20001, 2, 2}};
  const std::string full = record.RoleRecord();
  // Two bytes of item count, two items of five bytes and nine worn slots of five bytes.
  const size_t blockAt = 2 + 10 + 45;
  // The cuts fall inside the count, one byte before the end of the items, one before the end of
  // the worn list, inside the block and at the very last byte.
  for (size_t cut : {size_t(1), size_t(2 + 9), blockAt - 1, blockAt + 100, full.size() - 1}) {
    Twb_Role& fresh = wb_Role1.Create();
    link->calls.clear();
    EXPECT_THROW(fresh.ReadRoleRecord(std::string_view(full).substr(0, cut)), RangeError) << cut;
    EXPECT_TRUE(link->calls.empty()) << cut;
    // The whole item list must be there before a piece is placed.
    EXPECT_EQ(fresh.itemTotal, cut < 12 ? 0 : 2) << cut;
  }
}

TEST_F(RoleRecordTest, TheOtherRecordsCheckTheirExperienceAndEmptyTheEquipment) {
  RoleRecordBytes record;
  record.items = {{20001, 1, 1}};
  record.Attribute(43, 2147483647);
  // Slots are filled first, so that the empty equipment afterwards is the work of the read.
  role->equip[1] = role->equip[3] = role->equip[9] = {11001, 1, 1, 0};
  role->ReadDeathRecord(record.DeathRecord());
  for (const EquipSlot& worn : role->equip) EXPECT_EQ(worn.id, 0);
  EXPECT_EQ(role->itemTotal, 1);
  EXPECT_EQ(role->combatExp, 2147483647u);

  // One past the largest signed 32-bit number. The attribute and death records refuse it, while
  // the role record takes it.
  record.Block(42, 2147483648u, 4);
  EXPECT_THROW(role->ReadAttributeRecord(record.AttributeRecord()), RangeError);
  EXPECT_THROW(wb_Role1.Create().ReadDeathRecord(record.DeathRecord()), RangeError);
  EXPECT_NO_THROW(wb_Role1.Create().ReadRoleRecord(record.RoleRecord()));

  // The large experience is still in the record, but the role record has just accepted it, so this
  // failure comes from the lottery period.
  record.Block(555, 0x80000000u, 4);  // a negative lottery period
  EXPECT_THROW(wb_Role1.Create().ReadRoleRecord(record.RoleRecord()), RangeError);
}

TEST_F(RoleRecordTest, TheBirthdayIsTheIdentityThatFeedsTheCheckBytes) {
  InstallRoleAnswers();
  const std::array<uint8_t, 8> identity = {0xD0, 0x07, 0x01, 0x00, 5, 17, 0x2A, 0x9C};
  RoleRecordBytes record;
  uint64_t birthday = 0;
  // Packs the identity lowest byte first, the order in which Block writes it out again.
  for (size_t i = 0; i < identity.size(); ++i) birthday |= uint64_t(identity[i]) << (8 * i);
  record.Block(RoleRecordBytes::kBirthdayAt, birthday, 8);
  // Zero before the read, which shows that the identity below comes from the record.
  EXPECT_EQ(Reach<RolePort>().OwnIdentity(), (std::array<uint8_t, 8>{}));
  role->ReadRoleRecord(record.RoleRecord());
  ASSERT_EQ(Reach<RolePort>().OwnIdentity(), identity);

  DeriveSessionKey("\x10\x20\x30\x40");
  const protocol::SessionKeyState& key = CurrentSessionKey();
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(CheckByteByNumber(n), CheckValue(n, key, identity, protocol::kCheckConstants)) << n;
  }
  // A walk whose function reads the identity carries a byte that a zero identity would not give.
  int32_t target = 30, function = 0;
  for (;; ++target) {
    // The function is chosen by the sum of the four walk arguments, so trying other targets tries
    // other functions. The walk sent below must use the same four numbers, or its check byte would
    // come from another function.
    function =
        CheckFunctionFor(protocol::CheckedRequest::Walk, 10 + 20 + target + 40, key.choiceCount);
    if (CheckValue(function, key, identity, protocol::kCheckConstants) !=
        CheckValue(function, key, {}, protocol::kCheckConstants)) {
      break;
    }
  }
  MsgSender->SendWalk(10, 20, target, 40);
  ASSERT_EQ(Commute->normalQueue.size(), 1u);
  const std::string& walk = Commute->normalQueue.front();
  ASSERT_EQ(walk.size(), 12u);
  // The check byte is the last of the twelve. The cast keeps a char above 127 from comparing as
  // negative.
  EXPECT_EQ(uint8_t(walk[11]), CheckValue(function, key, identity, protocol::kCheckConstants));
}

}  // namespace
