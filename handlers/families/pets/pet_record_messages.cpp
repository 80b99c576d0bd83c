// Message 183, sub-codes 10 to 26 and 32: buying, naming, listing, boarding out, choosing,
// abandoning and growing the own role's Q-pets, their condition, the pets of the men around,
// and the pets' reactions and work lines in the notice line.
#include <array>
#include <string>

#include "base/errors.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/pets/pet_messages.h"
#include "ui/wb_dialogs.h"
#include "windows/items/pets/pet_list_form.h"
#include "windows/items/pets/pet_trade_form.h"
#include "world/men/followers/pet.h"
#include "world/men/man.h"
#include "world/role/own_role.h"
#include "world/role/pet_load.h"
#include "world/role/rules/text_checks.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Sub-codes 12 and 22 both store a pet list; only this one also opens the list window.
constexpr uint8_t kShowPetList = 12;

// Reactions to the player's care, after the pet's name (sub-codes 17 to 21, 25, 26).
struct PetReaction {
  uint8_t sub;
  const char* text;
};
// Each text is joined directly to the pet's name. A sub-code that RunPetRecordCase sends to
// Reacted needs a row here, or its success shows nothing.
constexpr PetReaction kPetReactions[] = {
    {17, "吃完食物后,一脸满足的样子"},
    {18, "经过训练后,变得更加聪明乖巧了"},
    {19, "收到礼物后,一脸很兴奋的样子"},
    {20, "经过处罚后,更乖巧了,但一脸闷闷不乐的样子"},
    {21, "经过责骂后,稍微听话了点,但看来不是很高兴"},
    {25, "经过一番治疗后,恢复健康了"},
    {26, "经过一夜的休息,精神饱满,活泼乱跳的"},
};

constexpr const char kPetOnBack[] = "不知道什么时候爬上你的背，好重-_-\"….";
// What the pet does while the role works: 10 kinds of 11 lines; lines not given are empty.
constexpr std::array<std::array<const char*, 11>, 10> kPetWorkLines = {{
    {"在旁边安静地看着，一脸惹人疼爱的样子", "自动自发的帮忙你", "很乖巧的替你□背歇一歇",
     "很高兴的蹦蹦跳跳，吵的你无法专心", "不小心绊倒撞著了你", "在一旁用力的打滚，不知道发什么脾气",
     "在一旁发出扰人的噪音，你听的心烦意乱", kPetOnBack},
    {"在树上跳来跳去，竟然折下不少柴火", "很贴心的帮你把捆好的木头收好，你觉得工作的效率好多了",
     "自动自发的帮忙伐木，竟也有模有样", "一个不小心，把你捆好的柴火弄散了",
     "拼命摇著旁边的树，你的心思被打乱了", kPetOnBack},
    {"自动自发的帮你整理材料，效率变高了", "帮你保养了一下锯子", "把地上的木屑扫干净，你觉得很贴心",
     "把地上剩余的材料打散了，你浪费不少时间整理"},
    {"敲了敲某个石块，没想到掉下了一块矿石O_o", "很认真的帮你寻找矿块，省了你不少力气",
     "在矿区上面跳来跳去，岩石好像产生了些裂痕", "拌了你一跤",
     "的尾巴卡在石块之间，你看了觉得哭笑不，放下手边的工作去拉他出来",
     "帮你整理矿铁，意外多了一颗？", "很认真的帮你传递工具", "乖巧的帮你拉风箱",
     "很好奇的盯著打铁炉看，不过却妨碍到了你", "在你耳边吵闹，有点没办法专心",
     "很淘气的往打铁炉里丢了一把泥沙，矿铁全毁了"},
    {"很认真的拿著水桶帮你冷却剑身", "不知道从哪里拿来一把铁锤也帮你敲敲打打",
     "一头栽进炉旁的泥堆里", "被你开锋时兵刃的反光吓到了…", "不小心打翻了水桶"},
    {"也学著你插秧、耕种", "正努力的施肥，好像很好玩的样子", "拿了顶斗笠给你带，你觉得好多了",
     "差点被你的锄头锄到，吓了一大跳", "在田里面玩耍，踩死了不少农作物…",
     "很鸡婆的帮你施肥，结果洒太多了…."},
    {"很乖巧的帮你操作织布机", "很迅速的帮你找到线头", "在织布机底下玩耍，把他拉出来花了你不少时间",
     "很顽皮的抓著线头把玩，却打结了…", "淘气的把你的线轴藏了起来，害你差点找不到",
     "帮你整理线团，使你能够专心工作", "被你的针刺到，吓了一跳", "跟你抢著布匹，害的你都不能专心"},
    {"帮你保养了一下钓竿", "在旁边打著水，竟打了一条鱼上来@_@", "很自动的帮你作鱼饵",
     "不小心跌进水里，花了你不少精神拉他上来", "发出嘈杂的噪音，把鱼都吓跑了"},
    {"七手八脚的想要帮忙你", "在一旁帮你整理皮毛，使你可以安心工作", "在一旁发出声响干扰你工作",
     "在火炉旁睡着了"},
    {"丢了一些奇怪的东西到灶里", "添了一些柴火到灶里", "偷尝了一下味道，顺便帮你调味",
     "不知道丢了什么东西到锅里去？", "不小心打翻了锅子"},
}};

void PetBox(const std::string& text) {
  if (MessageForm) MessageForm->ShowMessage(text);
}

// The pet trade window exists and a trade runs: the trade's wording replaces the result's, and
// the trade is over.
bool EndsPetTrade() {
  // The test uses up the report: once it has returned true, the next call returns false until
  // TradeReport is set again.
  if (!PetTradeForm || PetTradeForm->TradeReport == 0) return false;
  PetTradeForm->TradeReport = 0;
  return true;
}

std::string TradeOr(uint8_t result, const std::string& success, const std::string& failure) {
  // Calling this may end the running trade, so it must be called once per result and only for a
  // result that is really reported.
  if (EndsPetTrade()) return result == 1 ? "完成Q宝交易!" : "Q宝交易失败!";
  return result == 1 ? success : failure;
}

void Bought(FamilyBody& body) {
  body.Skip(1);
  const uint8_t result = body.Byte();
  const int32_t money = body.Id();
  // Any other result changes nothing, not even the money.
  if (result != 1 && result != 2) return;
  if (result == 1 && wb_Role1) {
    // Records count from 1, because 0 in selectedPet means that no pet is chosen. With records 1
    // and 2 in use, the new pet takes record 3 and becomes the chosen one; with no free record the
    // choice stays as it was.
    for (int32_t n = 1; n <= kPetRecords; ++n) {
      RolePet& record = wb_Role1->pets[size_t(n)];
      if (record.inUse != 0) continue;
      record.inUse = 1;
      wb_Role1->selectedPet = uint8_t(n);
      break;
    }
  }
  // The money is replaced after a failure as well.
  SetOwnMoney(money);
  PetNotice(TradeOr(result, "购买Q宝成功!", "购买Q宝失败!"), result == 1 ? 2 : 1);
}

void Named(FamilyBody& body) {
  const uint8_t result = body.Byte();
  const std::string name = FixedText(body, kRecordNameBytes);
  if (result == 1 && wb_Role1) wb_Role1->SetPetName(name);
  if (result == 1) PetNotice("更改Q宝名称成功!", 0);
  if (result == 2) PetNotice("更改Q宝名称失败!", 0);
}

// The mood kind and the sickness state follow the received values; out-of-range values keep
// what the record had.
void DeriveCondition(RolePet& pet, uint8_t sickness) {
  // A negative mood means that PetMoodOf has none for this value.
  const int32_t mood = PetMoodOf(pet.moodValue);
  if (mood >= 0) pet.mood = uint8_t(mood);
  if (sickness == 0 || sickness == 1) pet.sickness = sickness;
}

// One record of a pet list into `pet`; a record cut short is a RangeError with `pet` unchanged.
void ReadListedPet(FamilyBody& body, RolePet& pet) {
  // The copy starts from the old record, so fields that the message does not carry keep their
  // values. It is moved back only after the last read.
  RolePet read = pet;
  body.Skip(1);
  read.itemId = body.Word();
  read.name = CutText(body.TextL1(), kRecordNameBytes);
  read.taming = body.Byte();
  read.growth = body.Id();
  read.satiety = body.Byte();
  read.fatigue = body.Byte();
  read.learning = body.Byte();
  read.strength = body.Byte();
  read.stamina = body.Byte();
  read.speed = body.Byte();
  read.moodValue = body.Byte();
  // Held apart from the record because DeriveCondition accepts only 0 and 1.
  const uint8_t sickness = body.Byte();
  read.growthPoints = body.Byte();
  read.boardedSince = uint32_t(body.Int());
  read.jobSkill = body.Id();
  for (int32_t& skill : read.lifeSkills) skill = body.Id();
  DeriveCondition(read, sickness);
  read.inUse = 1;
  pet = std::move(read);
}

void StorePetList(uint8_t sub, FamilyBody& body) {
  const uint8_t count = body.Byte();
  // An empty list leaves the records alone and opens no window, even for sub-code 12.
  if (count == 0) return;
  // The loop also stops at the end of the body, so a list with fewer records than its count is
  // accepted if it ends between two records.
  for (int32_t k = 1; k <= count && !body.AtEnd(); ++k) {
    // Checked before the record is read. A count of 7 with enough data stores five records, then
    // throws at the sixth, and the window is not opened.
    if (k > kPetRecords)
      throw RangeError("pet list of " + std::to_string(count) + " records: only five");
    RolePet scratch;
    // Without a role the records are still read, into the scratch record. Both choices are
    // existing objects, so ReadListedPet fills the role's own record and not a copy.
    ReadListedPet(body, wb_Role1 ? wb_Role1->pets[size_t(k)] : scratch);
  }
  if (sub == kShowPetList) OpenPetListForm();
}

void BoardedOut(FamilyBody& body) {
  if (body.AtEnd()) return;
  const uint8_t result = body.Byte();
  if (result == 1 && wb_Role1) wb_Role1->selectedPet = 0;
  if (result == 1) PetBox("寄养Q宝成功!");
  if (result == 2) PetBox("寄养Q宝失败!");
  // Runs for every result, but not for an empty body.
  FinishSceneEffect();
}

void Chosen(FamilyBody& body) {
  if (body.AtEnd()) return;
  const uint8_t number = body.Byte();
  // 0 is allowed and leaves no pet chosen. Numbers above the last record would point outside the
  // role's pets, so they are an error.
  if (number > kPetRecords) throw RangeError("pet record " + std::to_string(number));
  if (!wb_Role1) return;
  wb_Role1->selectedPet = number;
  // The own man gets a pet only if the chosen number leads to a record.
  if (wb_Role1->SelectedPetRecord()) wb_Role1->GivePetToOwnMan(wb_Role1->GetPetId());
}

void Abandoned(FamilyBody& body) {
  if (body.AtEnd()) return;
  const uint8_t result = body.Byte();
  if (result == 1 && wb_Role1) {
    // The record must be removed while selectedPet still names it; the number is set to 0
    // afterwards.
    wb_Role1->RemovePetRecord(wb_Role1->selectedPet);
    wb_Role1->selectedPet = 0;
    // The carried items and the requests still pending belonged to the abandoned pet.
    EmptyPetItemTables(true);
  }
  // Other results stay away from TradeOr, so that they do not use up a running trade's report.
  if (result == 1 || result == 2) PetBox(TradeOr(result, "抛弃Q宝成功!", "抛弃Q宝失败!"));
}

void Grown(FamilyBody& body) {
  const uint8_t result = body.Byte();
  while (!body.AtEnd()) {
    const uint8_t attribute = body.Byte();
    const uint8_t value = body.Byte();
    // The pair has already been read at this point, so without a role the loop still moves on to
    // the end of the body.
    if (!wb_Role1) continue;
    switch (attribute) {
      case 1:
        wb_Role1->SetPetLearning(value);
        break;
      case 2:
        wb_Role1->SetPetStrength(value);
        break;
      case 3:
        wb_Role1->SetPetStamina(value);
        break;
      case 4:
        wb_Role1->SetPetSpeed(value);
        break;
      default:
        break;
    }
  }
  // The values above are applied whatever the result; only a failure gets a message box.
  if (result == 2) PetBox("Q宝成长失败!");
}

void Reacted(uint8_t sub, FamilyBody& body) {
  const uint8_t result = body.Byte();
  // Any result but 1 sends an empty notice.
  if (result != 1) return PetNotice("", 0);
  for (const PetReaction& reaction : kPetReactions) {
    if (reaction.sub == sub) return PetNotice(ChosenPetName() + reaction.text, 2);
  }
}

void PetOfMan(FamilyBody& body) {
  const int32_t id = body.Id();
  const uint16_t petId = body.Word();
  // The name has no length of its own and takes the rest of the body, so it must be read last.
  const std::string name = CutText(body.Rest(), kRecordNameBytes);
  Twb_Man* man = ManOnMap(id);
  if (!man) return;
  // Pet id 0 means that the man has no pet with him any more.
  if (petId != 0)
    SetPetFromRecord(*man, petId, name);
  else
    RemovePet(*man);
}

void FullRecord(FamilyBody& body) {
  if (body.AtEnd()) return;
  const uint8_t taming = body.Byte();
  const int32_t growth = body.Int();
  // Declarations in one statement are evaluated from left to right, so they follow the order of
  // the bytes and must not be rearranged. The fields do not come in the order ReadListedPet uses:
  // here the pet id follows the condition values and the name stands last.
  const uint8_t satiety = body.Byte(), fatigue = body.Byte(), learning = body.Byte();
  const uint8_t strength = body.Byte(), stamina = body.Byte(), speed = body.Byte();
  const uint8_t moodValue = body.Byte(), sickness = body.Byte(), growthPoints = body.Byte();
  const uint16_t petId = body.Word();
  const int32_t jobSkill = body.Int();
  std::array<int32_t, 6> lifeSkills{};
  for (int32_t& skill : lifeSkills) skill = body.Int();
  const std::string name = CutText(body.Rest(), kRecordNameBytes);
  // Nothing is stored until the whole body has been read, so a record cut short leaves the chosen
  // pet unchanged.
  if (!wb_Role1 || !wb_Role1->SelectedPetRecord()) return;
  Twb_Role& role = *wb_Role1;
  role.SetPetTaming(taming);
  role.SetPetGrowth(growth);
  role.SetPetSatiety(satiety);
  role.SetPetFatigue(fatigue);
  role.SetPetLearning(learning);
  role.SetPetStrength(strength);
  role.SetPetStamina(stamina);
  role.SetPetSpeed(speed);
  role.SetPetMoodValue(moodValue);
  const int32_t mood = PetMoodOf(moodValue);
  // As in DeriveCondition, a mood value without a mood keeps the old mood.
  if (mood >= 0) role.SetPetMood(uint8_t(mood));
  role.SetPetSickness(role.selectedPet, sickness);
  role.SetPetGrowthPoints(growthPoints);
  role.SetPetId(petId);
  role.SetPetJobSkill(jobSkill);
  // The role numbers the life skills from 1 and the array from 0, so skill 1 takes lifeSkills[0].
  for (int32_t n = 1; n <= 6; ++n) role.SetPetLifeSkill(n, lifeSkills[size_t(n - 1)]);
  role.SetPetName(name);
}

void WorkLine(FamilyBody& body) {
  const uint8_t kind = body.Byte();
  const uint8_t line = body.Byte();
  if (kind >= kPetWorkLines.size() || line >= kPetWorkLines[0].size()) return;
  const char* text = kPetWorkLines[kind][line];
  PetNotice(ChosenPetName() + (text ? text : ""), 0);
}

}  // namespace

void RunPetRecordCase(uint8_t sub, FamilyBody& body) {
  switch (sub) {
    case 10:
      return Bought(body);
    case 11:
      return Named(body);
    case 12:
    case 22:
      return StorePetList(sub, body);
    case 13:
      return BoardedOut(body);
    case 14:
      return Chosen(body);
    case 15:
      return Abandoned(body);
    case 16:
      return Grown(body);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 25:
    case 26:
      return Reacted(sub, body);
    case 23:
      return PetOfMan(body);
    case 24:
      return FullRecord(body);
    case 32:
      return WorkLine(body);
    default:
      return;
  }
}
