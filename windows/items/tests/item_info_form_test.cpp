/*
 * Checks the item pop-up by defining items, calling ShowItemInfo and reading the captions, colours
 * and places of its labels. The texts are put together from several sources: the item table, the
 * value and count of the piece, the stage tables, the own role and the ports. Value and count mean
 * different things from item to item, so many cases pack them by hand. One form is shown again and
 * again within a test, so a line that no longer applies has to be emptied by the next call. The
 * tests run on fake ports, on the real role's answers, or on drawn pixels.
 */
#include "windows/items/item_info_form.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "base/item_table.h"
#include "base/now_time.h"
#include "base/suit_stones.h"
#include "gfx/cache_pic_db.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/tests/kit_fixture.h"
#include "windows/items/item_info_records.h"
#include "windows/skills/skills_answers.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/role_answers.h"
#include "world/scene/client_switches.h"
#include "world/scene/stage_tables.h"
#include "world/skills/kf_manager.h"

namespace {

// 16-bit colours with five bits of red, six of green and five of blue; yellow is full red and full
// green.
constexpr uint16_t kYellow = 0xFFE0, kGreen = 0x07E0, kCyan = 0x07FF, kRed = 0xF800;

// Answers for the role's skills, the players online and the desk tickets out of plain fields, so a
// test sets a level or a name by assignment.
class FakeSources : public SkillsPort,
                    public RolePort,
                    public MenPort,
                    public ChatPort,
                    public ShellPort {
 public:
  // Only index 8 has a level; a test that asks for another basic skill gets 0.
  uint16_t BasicSkillLevel(uint32_t index) const override { return index == 8 ? poisonLevel : 0; }
  uint16_t ReadingLevel() const override { return reading; }
  std::string SkillName(uint16_t skill) const override { return "art" + std::to_string(skill); }
  TicketTimer TrainingTicket(int which) const override { return tickets[which]; }
  // On false the name is left untouched, so the caller may not use it.
  bool PlayerName(int32_t id, std::string& name) const override {
    if (id != onlinePlayer) return false;
    name = "李四";
    return true;
  }

  uint16_t poisonLevel = 0;
  uint16_t reading = 0;
  int32_t onlinePlayer = 0;
  TicketTimer tickets[2];
};

// Gives an empty item table and a pop-up over the fake ports. No own role is created here; tests
// that need one create it themselves.
class ItemInfoTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ItemTable.Create();
    InstallRoleAnswers();  // the game-master switch and the learned arts are the role's
    sources_ = &LayerAnswer<SkillsPort, RolePort, MenPort, ChatPort, ShellPort>(
        std::make_unique<FakeSources>());
    form_ = &ItemInfoForm.Create();
    Handler().AddForm(form_);
  }
  static ItemDef& Add(uint16_t id, const char* name, uint8_t kind) {
    ItemDef def;
    def.SetId(id).SetName(name).SetKind(kind).SetDescription("desc of " + std::string(name));
    ItemTable->Add(def);
    // Slots count from 1, so the last item sits at ItemCount(). The table holds its own copy of
    // def, and the setters chained to Add must change that copy; hence the reference into the
    // table and the cast.
    return const_cast<ItemDef&>(ItemTable->Slot(ItemTable->ItemCount()));
  }
  // Shows the item at a fixed pointer in the middle of the screen; the price -1 stands for no
  // price of a shop.
  void Show(uint16_t id, uint16_t value, uint8_t count, int32_t price = -1) {
    form_->ShowItemInfo(id, value, price, 400, 300, count);
  }

  FakeSources* sources_ = nullptr;
  Twb_ItemInfoForm* form_ = nullptr;
};

TEST_F(ItemInfoTest, TheWindowStaysOnTheScreenAroundThePointer) {
  Add(100, "sword", 1);
  struct Case {
    int32_t x, y, left, top;
  };
  // The window is 316 by 288 and is centred on the pointer: 400 - 158 = 242 and 300 - 144 = 156.
  // It keeps 20 pixels from the edges of the 800 by 600 screen, so left ends at 800 - 316 - 20 =
  // 464 and top at 600 - 288 - 20 = 292. The pointer 178, 164 lies just on the limit, and one
  // pixel further the window starts to move.
  for (const Case& c : {Case{5, 5, 20, 20}, Case{799, 599, 464, 292}, Case{400, 300, 242, 156},
                        Case{178, 164, 20, 20}, Case{179, 165, 21, 21}}) {
    form_->ShowItemInfo(100, 0, -1, c.x, c.y, 0);
    EXPECT_EQ(form_->Left, c.left) << c.x;
    EXPECT_EQ(form_->Top, c.top) << c.y;
  }
  EXPECT_EQ(Handler().Popup, form_);
  // A tick of the handler must not close the pop-up; that is left to HideItemInfo.
  Handler().Tick();
  EXPECT_TRUE(form_->Visible);
  form_->HideItemInfo();
  EXPECT_FALSE(form_->Visible);
  EXPECT_EQ(Handler().Popup, nullptr);
}

TEST_F(ItemInfoTest, ConditionFollowsTheCountAgainstTheMaximum) {
  Add(100, "armour", 12).SetMaxCount(200);
  struct Case {
    uint8_t count;
    const char* text;
    uint16_t colour;
  };
  // The steps go by the share of the maximum, and the lower edge belongs to the better word: 160
  // of 200 is 80 percent and still good, 159 is a step down; 40 is 20 percent, and 39 gets the red
  // warning.
  for (const Case& c : {Case{200, "状况：极佳", kCyan}, Case{160, "状况：佳", kCyan},
                        Case{159, "状况：良好", kGreen}, Case{80, "状况：普通", 0xFFFF},
                        Case{40, "状况：不佳", kYellow}, Case{39, "状况：快坏了", kRed}}) {
    Show(100, 0, c.count);
    EXPECT_EQ(form_->Count->Caption, c.text) << int(c.count);
    EXPECT_EQ(form_->Count->FontColor, c.colour) << int(c.count);
  }
  // A count of 0 shows no condition at all, not the worst one.
  Show(100, 0, 0);
  EXPECT_EQ(form_->Count->Caption, "");
  wb_Role1.Create();
  GmSwitch = 1;
  Show(100, 7, 40);
  // The switch is a global and is set back at once. While it is on, the title also shows id, value
  // and count, and the condition shows the count against the maximum.
  GmSwitch = 0;
  EXPECT_EQ(form_->Count->Caption, "状况：不佳(40/200)");
  EXPECT_EQ(form_->Title->Caption, "armour(100-7-40)");
}

TEST_F(ItemInfoTest, ListedGoodsShowTheirSellPrice) {
  Add(200, "goods", 51).SetPrice(1000).SetMaxCount(200);
  Show(200, 0, 199);
  // 199 of 200 sells like a full piece at 70 percent: 1000 * 0.7 = 700, where the share would give
  // about 696. It shows no number of uses either.
  EXPECT_EQ(form_->Price->Caption, "卖价 700 两");
  EXPECT_EQ(form_->Count->Caption, "");
  Show(200, 0, 0);
  EXPECT_EQ(form_->Price->Caption, "价格 1000 两");
  Show(200, 0, 100);
  // A used piece sells at 70 percent of its share: 1000 * 0.7 * 100 / 200 = 350.
  EXPECT_EQ(form_->Price->Caption, "卖价 350 两");
  EXPECT_EQ(form_->Count->Caption, "可使用次数 100");
  Show(200, 0, 100, 55);  // a shop's own price
  EXPECT_EQ(form_->Price->Caption, "价格 55 两");
  Add(201, "small goods", 51).SetPrice(1000).SetMaxCount(100);
  Show(201, 0, 100);  // a full piece sells as listed
  EXPECT_EQ(form_->Price->Caption, "价格 1000 两");
  Show(201, 0, 99);
  // The share is taken from this item's own maximum: 1000 * 0.7 * 99 / 100 = 693.
  EXPECT_EQ(form_->Price->Caption, "卖价 693 两");
}

TEST_F(ItemInfoTest, AttributeLinesTakeTheRightColumnInTurn) {
  Add(300, "ring", 13).SetAttribute(1, 30, 5).SetAttribute(2, 999, 3).SetAttribute(3, 55, -4);
  Show(300, 0, 0);
  EXPECT_EQ(form_->Right[0]->Caption, "臂力 +5");
  EXPECT_EQ(form_->Right[0]->FontColor, kYellow);
  // Lines are 18 pixels apart from 140 on. The attribute without a name takes no place, so the
  // third comes at 158 and the weight follows at 176.
  EXPECT_EQ(form_->Right[0]->Top, 140);
  EXPECT_EQ(form_->Right[1]->Caption, "");  // code 999 has no name
  EXPECT_EQ(form_->Right[2]->Caption, "煞气  -4");
  EXPECT_EQ(form_->Right[2]->FontColor, kGreen);
  EXPECT_EQ(form_->Right[2]->Top, 158);
  EXPECT_EQ(form_->Weight->Caption, "重量 0");
  EXPECT_EQ(form_->Weight->Top, 176);

  // For this code the amount chooses the word: 1 reads as an antidote, 0 as a poison.
  Add(301, "antidote", 20).SetAttribute(1, 6205, 1).SetAttribute(2, 6205, 0);
  Show(301, 0, 0);
  EXPECT_EQ(form_->Right[0]->Caption, "解毒 1");
  EXPECT_EQ(form_->Right[1]->Caption, "中毒 0");
}

TEST_F(ItemInfoTest, TheRequiredArtIsNamedByTheSkillData) {
  // Put in after the fakes, so that the name comes from the skill data and not as the fake's
  // "art3001".
  InstallSkillsAnswers();
  SkillData().Names = {{3001, "太极剑法"}};
  Add(400, "book", 20).SetNeedSkill(3001, 2);
  Show(400, 0, 0);
  EXPECT_EQ(form_->Need[0]->Caption, "使用条件 太极剑法 2级");
}

TEST_F(ItemInfoTest, RequirementsSitBelowTheContentAndRefuseWhenUnmet) {
  // The needed art always goes to Need[0], the other need to Need[1], each with its own source:
  // the art from the role's list, the reading level from the port.
  Add(400, "book", 20).SetNeed(170, 5).SetNeedSkill(3001, 2);
  Show(400, 0, 0);
  EXPECT_EQ(form_->Need[0]->Caption, "使用条件 art3001 2级");
  EXPECT_EQ(form_->Need[1]->Caption, "使用条件 读书识字 5 级");
  EXPECT_EQ(form_->Need[1]->Top, form_->Need[0]->Top + 18);
  EXPECT_EQ(form_->Need[0]->Top, 172);  // 6 below the lowest content line (the left column's)
  EXPECT_EQ(form_->Refusal->Caption, "无法使用此道具");
  EXPECT_EQ(form_->Refusal->TextStyle, 1);  // outlined in green
  EXPECT_EQ(form_->Refusal->BackColor, kGreen);
  EXPECT_EQ(form_->Height, Twb_ItemInfoForm::kHeight);

  // Now the role knows the art at exactly the needed level and the reading level is exactly 5.
  // Both needs are met, so the refusal has to vanish.
  wb_Role1.Create().skillCount = 1;
  wb_Role1->skills[0].id = 3001;
  wb_Role1->skills[0].level = 2;
  sources_->reading = 5;
  Show(400, 0, 0);
  EXPECT_EQ(form_->Refusal->Caption, "");

  // A basic skill beyond the fifteen shows no line.
  Add(401, "odd", 20).SetNeed(1502, 3);
  Show(401, 0, 0);
  EXPECT_EQ(form_->Need[1]->Caption, "");
  Add(402, "med", 20).SetNeed(92, 3);
  Show(402, 0, 0);
  EXPECT_EQ(form_->Need[1]->Caption, "使用条件 基本医术 3 点");
  EXPECT_EQ(form_->Refusal->Caption, "无法使用此道具");
  Add(403, "poison book", 20).SetNeed(81, 3);  // the level of basic skill 8
  sources_->poisonLevel = 3;
  Show(403, 0, 0);
  EXPECT_EQ(form_->Need[1]->Caption, "使用条件 基本毒术 3 级");
  EXPECT_EQ(form_->Refusal->Caption, "");
}

TEST_F(ItemInfoTest, ForgedGearWithoutItsRecordShowsOnlyTitlePictureAndDescription) {
  Add(11180, "forged", 1).SetAttribute(1, 30, 5).SetPrice(100).SetWeight(3);
  // The value of forged gear is its weapon number. No record has number 77 yet, so even the
  // attribute, price and weight of the definition are held back.
  Show(11180, 77, 10);
  EXPECT_EQ(form_->Title->Caption, "forged");
  EXPECT_EQ(form_->Description, "desc of forged");
  // Goes through all children so that a label with a leftover text is found wherever it is; the
  // cast passes over those that are no labels.
  for (int32_t i = 0; i < form_->Children.Count(); ++i) {
    const auto* label = dynamic_cast<const Twb_FixedLabel*>(form_->Children.Get(i));
    if (label && label != form_->Title) {
      EXPECT_EQ(label->Caption, "") << i;
    }
  }

  // The stage controller's upgradable weapon number 77, in its third record.
  StageItemTables& tables = StageTables.Create();
  WeaponRecord& weapon = tables.upgradableWeapons[3];
  weapon.weaponNumber = 77;
  // Code 15 is attack and 16 defence, in either pair. The weapon line is the base strength plus 50
  // for each attack level, 40 + 3 * 50 = 190; the armour line is 50 for each defence level, 2 * 50
  // = 100.
  weapon.code1 = 16, weapon.level1 = 2, weapon.code2 = 15, weapon.level2 = 3;
  weapon.durability = 900;
  weapon.maxDurability = 1000;
  weapon.baseStrength = 40;
  weapon.flags = 1;
  Show(11180, 77, 10);
  EXPECT_EQ(form_->Extra[4]->Caption, "武器强度   +190");
  EXPECT_EQ(form_->Extra[6]->Caption, "防具强度   +100");
  EXPECT_EQ(form_->Extra[2]->Caption, "900");
  // A text of three digits starts 4 pixels further right than one of four, 219 against 215, so
  // that it stays in the middle.
  EXPECT_EQ(form_->Extra[2]->Left, 219);
  EXPECT_EQ(form_->Extra[2]->Top, 187);
  EXPECT_EQ(form_->Extra[5]->Top, 168);
  EXPECT_EQ(form_->Extra[7]->Caption, "无毁水晶效果存在");
  EXPECT_EQ(form_->Extra[0]->Caption, "属性:防 +2");
  EXPECT_EQ(form_->LeftLines[0]->Caption, "属性:攻 +3");
  EXPECT_EQ(form_->Extra[5]->Caption, "重量 3");

  // Attack is now in the first pair with level 1: 40 + 1 * 50 = 90. Code 2 adds to neither line,
  // so its level 9 must not appear there.
  weapon.code1 = 15, weapon.level1 = 1, weapon.code2 = 2, weapon.level2 = 9;  // no armour pair
  weapon.durability = 1000;
  weapon.flags = 2;
  Show(11180, 77, 10);
  EXPECT_EQ(form_->Extra[4]->Caption, "武器强度   +90");
  EXPECT_EQ(form_->Extra[6]->Caption, "");
  EXPECT_EQ(form_->Extra[2]->Left, 215);
  // Without the armour line the rows below move up by 19 pixels: durability from 187 to 168,
  // weight from 168 to 149.
  EXPECT_EQ(form_->Extra[2]->Top, 168);
  EXPECT_EQ(form_->Extra[5]->Top, 149);
  EXPECT_EQ(form_->Extra[7]->Caption, "");  // bit 1 marks only the raised weapons

  Add(15903, "raised", 1);
  WeaponRecord& raised = tables.raisedWeapons[2];
  // Copied with the flags at 2, the same bit that showed nothing on the upgradable weapon. The
  // type 3 replaces the defined name in the title.
  raised = weapon;
  raised.weaponNumber = 5;
  raised.weaponType = 3;
  Show(15903, 5, 0);
  EXPECT_EQ(form_->Title->Caption, "湛蓝长矛");
  EXPECT_EQ(form_->Extra[7]->Caption, "已使用过还原粉");

  // A piece without a weapon number names no record, not an empty one.
  tables.upgradableWeapons[4] = {};
  Show(11180, 0, 10);
  EXPECT_EQ(form_->Extra[4]->Caption, "");
}

// While the slot machine is open the weapon line and the durability row show fixed values; the
// armour line still comes from the weapon's record.
TEST_F(ItemInfoTest, TheSlotMachineFixesOnlyTheWeaponLineAndTheDurability) {
  // Only the one question is answered differently.
  struct SlotMachineOpen : TradePort {
    bool OnlineSlotMachineOpen() const override { return true; }
  };
  LayerAnswer<TradePort>(std::make_unique<SlotMachineOpen>());
  Add(11180, "forged", 1).SetWeight(3);
  StageItemTables& tables = StageTables.Create();
  WeaponRecord& weapon = tables.upgradableWeapons[3];
  weapon.weaponNumber = 77;
  weapon.code1 = 16, weapon.level1 = 2, weapon.code2 = 15, weapon.level2 = 3;
  weapon.durability = 900;
  // Differs from the fixed 1000 on purpose; 900 or 950 in the row would show that the record was
  // still read.
  weapon.maxDurability = 950;
  weapon.baseStrength = 40;
  struct Case {
    uint16_t value;  // 77 finds the record, 78 none
    const char* armour;
    int32_t durabilityTop, weightTop;
  };
  // The record still decides about the armour line, and with it about the places: with the line
  // the rows sit at 187 and 168, without it 19 pixels higher.
  for (const Case& c : {Case{77, "防具强度   +100", 187, 168}, Case{78, "", 168, 149}}) {
    Show(11180, c.value, 10);
    EXPECT_EQ(form_->Extra[4]->Caption, "武器强度   +610") << c.value;
    EXPECT_EQ(form_->Extra[6]->Caption, c.armour) << c.value;
    EXPECT_EQ(form_->Extra[2]->Caption, "1000") << c.value;
    EXPECT_EQ(form_->Extra[3]->Caption, "1000") << c.value;
    EXPECT_EQ(form_->Extra[2]->Top, c.durabilityTop) << c.value;
    EXPECT_EQ(form_->Extra[5]->Top, c.weightTop) << c.value;
  }
}

// The deity tablets 37186..37191 show when the enshrinement of their kind's deity ends.
TEST_F(ItemInfoTest, ADeityTabletShowsWhenItsEnshrinementEnds) {
  Add(37188, "tablet", 1);
  StageItemTables& tables = StageTables.Create();
  // The tablet's place in the range gives the kind: 37188 - 37186 + 1 = 3.
  tables.guardians[2].kind = 3;
  // The time counts days, and the fraction .5 is noon.
  tables.guardians[2].depositTime = 46000.5;  // 2025-12-09 12:00
  Show(37188, 0, 0);
  EXPECT_EQ(form_->Refusal->Caption, "托管结束时间2025-12-9 12:00:00");
  struct Case {
    uint8_t kind;
    double time;
  };
  // Another kind, a deity not enshrined, and a time no calendar holds: nothing more shown.
  for (const Case& c : {Case{4, 46000.5}, Case{3, 0}, Case{3, 1e12}}) {
    tables.guardians[2].kind = c.kind;
    tables.guardians[2].depositTime = c.time;
    Show(37188, 0, 0);
    EXPECT_EQ(form_->Refusal->Caption, "") << int(c.kind) << " " << c.time;
  }
}

TEST_F(ItemInfoTest, PackedValuesOfSpecialGear) {
  Add(11178, "attr", 1).SetMaxCount(100);
  Show(11178, 0, 7);  // value 0: nothing packed, the count kept
  EXPECT_EQ(form_->Gem[0]->Caption, "");
  EXPECT_EQ(form_->Count->Caption, "状况：快坏了");
  // attribute 1 amount 3, attribute 6 amount 0, effect bits 3 with count 232: 1000
  Show(11178, uint16_t(1 << 12 | 3 << 9 | 6 << 5 | 0 << 2 | 3), 232);
  EXPECT_EQ(form_->Gem[0]->Caption, "臂力:+3");
  EXPECT_EQ(form_->Gem[1]->Caption, "机敏:-0");
  EXPECT_EQ(form_->Gem[2]->Caption, "效果未启用");
  EXPECT_EQ(form_->Count->Caption, "状况：极佳");  // the count became maxCount

  Add(11186, "worn", 1);
  // For this item the value is what is left out of 1000, shown as numbers in place of the
  // condition word.
  Show(11186, 650, 3);
  EXPECT_EQ(form_->Count->Caption, "650/1000");
  EXPECT_EQ(form_->Count->FontColor, kGreen);
  EXPECT_EQ(form_->Proficiency->Caption, "自修熟练度 +12%");
  EXPECT_EQ(form_->Proficiency->Top, 140);

  SuitStones.Create();
  Add(61811, "stone", 34);
  Show(61811, 2, 0);  // not in the stone table: nothing
  EXPECT_EQ(form_->Gem[0]->Caption, "");
  TempDir dir;
  // One stone record: the id, three single bytes and then fifteen numbers, one for each level.
  // Level n gets 5 * n, so the percentage shown tells which number was read: 10 for level 2, 75
  // for level 15.
  std::string stone = Bytes().U16(61811).U8(1).U8(3).U8(3).str();
  for (int n = 1; n <= 15; ++n) stone += Bytes().I32(5 * n).str();
  SuitStones->Load(dir.Write("stones", stone));
  Show(61811, 2, 0);
  EXPECT_EQ(form_->Gem[0]->Caption, "等级:」」「");
  EXPECT_EQ(form_->Gem[1]->Caption, "效果:闪避加10%");
  Show(61811, 15, 0);  // the last level
  EXPECT_EQ(form_->Gem[1]->Caption, "效果:闪避加75%");
  // Levels below 1 and above 15 have no number in the record and must give the bare heading, not a
  // neighbour's bytes.
  for (const uint16_t outside : {0, 16}) {
    Show(61811, outside, 0);
    EXPECT_EQ(form_->Gem[1]->Caption, "效果:") << outside;
  }

  Add(22097, "trained", 1);
  Show(22097, 1, 0);
  EXPECT_EQ(form_->Proficiency->Caption, "自修熟练度额外+1");
  Show(22097, 0, 0);
  EXPECT_EQ(form_->Proficiency->Caption, "");

  Add(700, "gem", 34).SetItemClass(11);
  // Four fields of one value, at bits 12, 8, 4 and 2; the last one is 2, so the third line stays
  // empty.
  Show(700, uint16_t(3 << 12 | 12 << 8 | 15 << 4 | 2 << 2), 0);  // two effects
  EXPECT_EQ(form_->Gem[0]->Caption, "人: 星加5");
  EXPECT_EQ(form_->Gem[1]->Caption, "地: 冰加5");
  EXPECT_EQ(form_->Gem[2]->Caption, "");
}

TEST_F(ItemInfoTest, PoisonOnAWeaponShowsOnlyToAPoisonExpert) {
  Add(500, "blade", 3).SetLevel(3);
  // Poison kind at bit 12, uses at bit 8, level at bit 2: 4096 + 1024 + 36 = 5156.
  const uint16_t value = 1 << 12 | 4 << 8 | 9 << 2;  // poison 1, four uses, level 9
  Show(500, value, 0);
  EXPECT_EQ(form_->LeftLines[0]->Caption, "");
  sources_->poisonLevel = 30;
  Show(500, value, 0);
  EXPECT_EQ(form_->LeftLines[0]->Caption, "抹了物品毒");
  EXPECT_EQ(form_->LeftLines[1]->Caption, "剩余毒 4 次");
  EXPECT_EQ(form_->LeftLines[2]->Caption, "毒等级 9");
  // The left column starts at 166, and the third line is two steps of 18 lower.
  EXPECT_EQ(form_->LeftLines[2]->Top, 166 + 36);
}

TEST_F(ItemInfoTest, AHouseDeedNamesItsSize) {
  Add(40840, "deed", 20);
  // The count byte selects the size here; 1 and 6 lie just outside the named sizes, and no
  // condition may be made of it.
  for (const auto& [count, size] : {std::pair{1, ""}, std::pair{2, "村庄小房子"},
                                    std::pair{5, "城镇大房子"}, std::pair{6, ""}}) {
    Show(40840, 23105, uint8_t(count));
    EXPECT_EQ(form_->Right[2]->Caption, size) << count;
    EXPECT_EQ(form_->Count->Caption, "");
  }
}

TEST_F(ItemInfoTest, TicketsNameTheirStationsAndTheDeskItsTimeLeft) {
  Add(38003, "ticket", 28);
  Show(38003, uint16_t(12 << 11 | 2 << 8 | 2 << 3), 0);
  EXPECT_EQ(form_->Right[0]->Caption, "起站： 高昌迷宫站");
  EXPECT_EQ(form_->Right[1]->Caption, "讫站： 西夏站");
  EXPECT_EQ(form_->Right[1]->Top, 140 + 36);  // the first line is 14 bytes or longer
  EXPECT_EQ(form_->Right[2]->Top, 140 + 36 + 18);
  EXPECT_EQ(form_->Right[2]->Caption, "搭乘人数： 2");

  Add(37148, "room pass", 20);
  wb_NowTime = 100000;
  // The ticket began at 40000 ms, so at 100000 one minute has passed. Of one day, one hour and two
  // minutes that leaves one minute less.
  sources_->tickets[1] = {40000, 86400 + 3600 + 120, false};
  // The pointer's place decides which desk is meant: here it is not over the first, so ticket 1 is
  // read.
  form_->ShowItemInfo(37148, 0, -1, 100, 100, 0);
  EXPECT_EQ(form_->Right[1]->Caption, "1天1小时1分");
  // A frozen ticket does not run down: 100 seconds have passed since its start, yet its 60 seconds
  // are still shown whole.
  sources_->tickets[0] = {0, 60, true};
  form_->ShowItemInfo(37148, 0, -1, 600, 200, 0);  // over the first desk
  EXPECT_EQ(form_->Right[0]->Caption, "剩余时间:(冻结)");
  EXPECT_EQ(form_->Right[1]->Caption, "1分");
  wb_NowTime = 0;
}

// The summoning token names whom it calls: the player id is the value plus 65536 times half the
// count byte.
TEST_F(ItemInfoTest, ASummoningTokenNamesItsPlayerWhileOnline) {
  Add(23045, "token", 20);
  // Value 0 with count 200 is the mark of a token without a target, not a player id.
  Show(23045, 0, 200);
  EXPECT_EQ(form_->Right[1]->Caption, "尚未指定召唤对象");
  EXPECT_EQ(form_->Right[2]->Caption, "");
  sources_->onlinePlayer = 65536 + 5;
  // Half of 3 is 1 without the remainder, so the id is 5 + 65536 * 1 = 65541, the player set
  // online above.
  Show(23045, 5, 3);
  EXPECT_EQ(form_->Right[1]->Caption, "召唤:");
  EXPECT_EQ(form_->Right[2]->Caption, "  李四");
  EXPECT_EQ(form_->Right[2]->Top, form_->Right[1]->Top + 18);
  // With count 0 the id is just 5. That player is not online, so the last line says so instead of
  // a name.
  Show(23045, 5, 0);
  EXPECT_EQ(form_->Right[1]->Caption, "召唤:");
  EXPECT_EQ(form_->Right[2]->Caption, "被召唤人不在线上");
}

// The requirements and the lottery issue read the own role itself, with nothing in between.
class ItemInfoRoleTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ItemTable.Create();
    wb_Role1.Create();
    InstallRoleAnswers();
    form_ = &ItemInfoForm.Create();
    Handler().AddForm(form_);
  }
  Twb_ItemInfoForm* form_ = nullptr;
};

TEST_F(ItemInfoRoleTest, TheRolesOwnValuesMeetTheRequirements) {
  Twb_Role& role = *wb_Role1;
  // Need 31 reads the level of basic skill 3, need 52 the points of basic skill 5; only those two
  // are filled.
  role.basicSkills[3].level = 40;
  role.basicSkills[5].exp = 900;
  role.literacy = 7;
  role.trading = 2;
  role.roleKind = 3;
  struct Case {
    int32_t needKind;
    uint16_t value;
    uint8_t roleKind;
    const char* line;
    bool met;
  };
  // Each need is tried at the role's own value and one above it, so reaching the value is enough.
  // The last two rows need only a role kind: a wrong kind refuses although it shows no line.
  const Case cases[] = {
      {31, 40, 0, "使用条件 基本鞭法 40 级", true},
      {31, 41, 0, "使用条件 基本鞭法 41 级", false},
      {52, 900, 0, "使用条件 基本内功 900 点", true},
      {52, 901, 0, "使用条件 基本内功 901 点", false},
      {170, 7, 0, "使用条件 读书识字 7 级", true},
      {170, 8, 0, "使用条件 读书识字 8 级", false},
      {172, 2, 0, "使用条件 交易之道 2 级", true},
      {172, 3, 0, "使用条件 交易之道 3 级", false},
      {0, 0, 3, "", true},
      {0, 0, 4, "", false},
  };
  uint16_t id = 500;
  for (const Case& c : cases) {
    ItemDef def;
    def.SetId(id)
        .SetName("book")
        .SetKind(20)
        .SetNeed(c.needKind, c.value)
        .SetNeedRoleKind(c.roleKind);
    ItemTable->Add(def);
    // The id moves on after each case, so that the lookup cannot find the definition of an earlier
    // one.
    form_->ShowItemInfo(id++, 0, -1, 400, 300, 0);
    EXPECT_EQ(form_->Need[1]->Caption, c.line) << c.needKind << " " << c.value;
    EXPECT_EQ(form_->Refusal->Caption, c.met ? "" : "无法使用此道具")
        << c.needKind << " " << c.value << " " << int(c.roleKind);
  }
}

TEST_F(ItemInfoRoleTest, TheLotteryTicketNamesTheRolesIssue) {
  ItemTable->Add(ItemDef{}.SetId(40322).SetName("字花").SetKind(20));
  wb_Role1->lotteryPeriod = 36;
  // Three numbers of five bits each, the first on top: 5 * 1024 + 6 * 32 + 7 = 5319. The issue is
  // not in the ticket; it is read from the role.
  form_->ShowItemInfo(40322, uint16_t((5 << 10) | (6 << 5) | 7), -1, 400, 300, 1);
  EXPECT_EQ(form_->Description, "第36戳字花       号码:5 6 7");
}

class ItemInfoDrawTest : public KitDrawTest {};

TEST_F(ItemInfoDrawTest, TheBackgroundIsDrawnAtThePlacedRectangle) {
  // A picture of one colour in the window's own size: a pixel of 0x4208 belongs to the background,
  // any other was drawn over it or lies outside.
  OpenPictures({{"add014", Twb_ItemInfoForm::kWidth, Twb_ItemInfoForm::kHeight, 0x4208}});
  ItemTable.Create().Add(ItemDef{}.SetId(100).SetName("x"));
  Twb_ItemInfoForm& form = ItemInfoForm.Create();
  Handler().AddForm(&form);
  // Centred on 5, 5 the window would leave the screen, so it is put at 20, 20; the pixels below
  // count from there.
  form.ShowItemInfo(100, 0, -1, 5, 5, 0);
  Handler().Tick();
  MoveMouse(5, 5);
  Frame();
  EXPECT_EQ(Handler().MouseOverWidget(), nullptr);  // it never takes the pointer
  EXPECT_EQ(Pixel(20, 300), 0x4208);
  // The last column and row are 315 and 287, one less than the size; one pixel further on either
  // side must be black.
  EXPECT_EQ(Pixel(20 + 315, 20 + 287), 0x4208);
  EXPECT_EQ(Pixel(19, 300), 0);
  EXPECT_EQ(Pixel(20 + 316, 100), 0);
  // The white title's letter lies on the picture, on no box of its own.
  int32_t white = 0, other = 0;
  // Looks through 160 by 16 pixels around the title line and sorts them into letter, background
  // and anything else.
  for (int32_t y = 20 + 148; y < 20 + 148 + 16; ++y) {
    for (int32_t x = 20; x < 20 + 160; ++x) {
      const uint16_t p = Pixel(x, y);
      if (p == 0xFFFF) {
        ++white;
      } else if (p != 0x4208) {
        ++other;
      }
    }
  }
  EXPECT_GT(white, 0);
  EXPECT_LT(white, 32);  // a box would whiten the character's whole cell (64 with the test font)
  EXPECT_EQ(other, 0);
}

}  // namespace
