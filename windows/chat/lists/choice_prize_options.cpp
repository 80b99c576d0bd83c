// The procedures of the prize, weapon, pet-merchant and name-change kinds.
#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "net/commute.h"
#include "net/requests_pets.h"
#include "net/requests_services.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/choice_list_steps.h"
#include "windows/chat/lists/choice_lists.h"
#include "windows/chat/lists/choice_options.h"
#include "windows/chat/lists/choice_tables.h"
#include "windows/chat/lists/panel_answers.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/pets/pet_store_form.h"
#include "windows/items/rename_item.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/scene/stage_tables.h"

namespace choice {

namespace {

constexpr int32_t kPrizeTag = 30, kBurstCode = 11, kBurstWarningLevel = 9;
constexpr uint16_t kNameChangeItem = 37750;
constexpr uint16_t kPetGoodsShop = 145;

uint16_t WornWeaponNumber() {
  return wb_Role1 ? wb_Role1->equip[Twb_Role::kWeaponSlot].value : 0;
}

std::string ChooseText(const std::string& name, const char* end = "」") {
  return "确定选择「" + name + end;
}

// Two requests in this order: the first number, then the line of the paired prize. With 3 and 2
// the bytes are 31 32 03 and 31 34 02.
void SendPrizePair(int32_t first, int32_t line) {
  Send(Bytes({0x31, 0x32, first}));
  Send(Bytes({0x31, 0x34, line}));
}

// A raised weapon record 1 or 2 of the worn weapon holds "爆" at level 9.
bool BurstAtWarningLevel() {
  if (!wb_Role1 || !StageTables) return false;
  const EquipSlot& weapon = wb_Role1->equip[Twb_Role::kWeaponSlot];
  // Another item in the weapon slot ends the test before any record is read.
  if (weapon.id < 15901 || weapon.id > 15906) return false;
  for (size_t i = 1; i <= 2; ++i) {
    const WeaponRecord& r = StageTables->raisedWeapons[i];
    // A record belongs to the worn weapon by its number, and either of its two attribute places
    // may hold the code.
    if (r.weaponNumber != weapon.value) continue;
    if ((r.code1 == kBurstCode && r.level1 == kBurstWarningLevel) ||
        (r.code2 == kBurstCode && r.level2 == kBurstWarningLevel)) {
      return true;
    }
  }
  return false;
}

void SetWeaponAttribute(int32_t line) {
  const int32_t code = AttributeCodeOfLine(line);
  const int32_t context = ListContext();
  // The burst attribute is not sent yet: list 7 opens for its art, with the context handed on as
  // decimal text, and ChooseBurstArt sends both. Other codes go out at once.
  if (code == kBurstCode) return ShowChoiceList(7, std::to_string(context));
  Send(Bytes({0x31, 0x36, code}) + Word(context));
}

void ConfirmWeaponAttribute(int32_t line) {
  if (line == 5 && BurstAtWarningLevel()) {
    return Confirm(5, "投第10点后将无法更换「爆」属性武功！", SetWeaponAttribute);
  }
  SetWeaponAttribute(line);
}

// The line's art (Values) asked about by the line text from its third byte on.
void AskBurstArt(int32_t line, std::function<void(int32_t art)> confirmed) {
  if (!SelectionList || line < 1 || size_t(line) > SelectionList->Lines.size()) return;
  const std::string& text = SelectionList->Lines[size_t(line - 1)];
  const std::string name = text.size() > 2 ? text.substr(2) : std::string();
  Confirm(line - 1, ChooseText(name, "」？"), [confirmed = std::move(confirmed)](int32_t index) {
    // The list is looked up again and the art is read from Values only on OK. index is the 0-based
    // line that was passed as the tag; one past the values gives 0.
    if (SelectionList) confirmed(ValueAt(SelectionList->Values, index));
  });
}

void UseMerchantScroll() {
  // For kind 11 the Context is the number that stood behind the at sign in the list's text.
  if (wb_Role1) wb_Role1->UseBagItem(3, ListContext(), 0);
}

bool MoneyBelow(uint32_t amount) {
  // Without an own role the answer is true, so paid services are refused. The exact amount is
  // enough: 500 passes a price of 500.
  return !wb_Role1 || wb_Role1->money < amount;
}

// The pet-merchant service's checks in order; the first that fails is the refusal.
const char* PetServiceRefusal(int32_t service, const ChoicePetState& pet) {
  constexpr const char* kNoPet = "目前无Q宝跟随,无法使用此指令";
  constexpr const char* kNoMoney = "银两不足,无法使用此功能";
  // The order of the checks decides which message is shown when several apply. Service 5 has no
  // case and so no refusal. The results point to string literals, so they stay valid after the
  // return.
  switch (service) {
    case 1:
      if (pet.allRecordsUsed) return "你目前拥有的Q宝已达最大数量,无法再雇用!";
      if (pet.follows) return "身上已有一只Q宝,无法再购买,请先寄养";
      return nullptr;
    case 2:
      if (!pet.follows) return kNoPet;
      if (pet.out) return "目前Q宝外出,无法治疗";
      return MoneyBelow(500) ? kNoMoney : nullptr;
    case 3:
      if (pet.carriesMoney || pet.porterHired) return "目前Q宝还有金钱或物品,无法寄养";
      if (!pet.follows) return kNoPet;
      if (pet.out) return "目前Q宝外出,无法寄放Q宝";
      return MoneyBelow(1000) ? kNoMoney : nullptr;
    case 4:
      if (!pet.boarded) return "目前无Q宝可供领取";
      if (pet.follows) return "身上已有一只Q宝,无法再领取,请先寄养";
      return nullptr;
    case 6:
      if (!pet.follows) return kNoPet;
      if (pet.out) return "目前Q宝外出,无法休息";
      return MoneyBelow(100) ? kNoMoney : nullptr;
    default:
      return nullptr;
  }
}

void RunQPetService(int32_t tag) {
  const int32_t service = tag - kPrizeTag;
  // Tag 35 is service 5. The range is tested here because ChooseQPetService also asks for lines
  // outside 1..6.
  if (service < 1 || service > 6) return;
  if (const char* refusal = PetServiceRefusal(service, Reach<MenPort>().PetState())) {
    return Tell(refusal);
  }
  // This stands after the refusals, so a refused service does not use the scroll.
  UseMerchantScroll();
  switch (service) {
    case 1:
      return OpenPetStoreForm();
    case 2:
      // void() gives the conditional a second branch of the same type, so nothing happens when
      // there is no sender.
      return PetSender() ? PetSender()->SendPetService19() : void();
    case 3:
      return PetSender() ? PetSender()->SendPetService10() : void();
    case 4:
      return PetSender() ? PetSender()->SendPetService9() : void();
    case 5:
      // The store is created before the shop request goes out and can bring an answer.
      Reach<TradePort>().CreateStore();
      return ServiceSender() ? ServiceSender()->SendNpcService(kPetGoodsShop) : void();
    default:
      return PetSender() ? PetSender()->SendPetService20() : void();
  }
}

}  // namespace

void ChoosePrizeOfTen(int32_t line) {
  const std::string name =
      line >= 1 && line <= 10 ? ItemName(kPrizesOfTen[size_t(line - 1)]) : std::string();
  // A line outside 1..10 gets an empty question instead of an index past the table.
  Confirm(line + kPrizeTag, line >= 1 && line <= 10 ? ChooseText(name) : std::string(),
          [](int32_t tag) {
            const int32_t n = tag - kPrizeTag;
            // When this holds, the prize is not sent yet: list 4 opens with n as its text, and
            // ChoosePairedPrize sends n with the second choice. Otherwise n goes out alone.
            if (Reach<ShellPort>().OwnCharacterListed())
              return ShowChoiceList(4, std::to_string(n));
            Send(Bytes({0x31, 0x32, n}));
          });
}

void ChoosePairedPrize(int32_t line) {
  if (line < 1 || line > 2) return;
  // ListContext is read when OK comes, not when the line is chosen, so the list must still hold
  // kind 4's number then.
  Confirm(line + kPrizeTag, ChooseText(ItemName(kPairedPrizes[size_t(line - 1)])),
          [](int32_t tag) { SendPrizePair(ListContext(), tag - kPrizeTag); });
}

void ChoosePairedPrizeB(int32_t line) {
  if (line < 1 || line > 2) return;
  Confirm(line + kPrizeTag, ChooseText(ItemName(kPairedPrizes[size_t(line - 1)])),
          [](int32_t tag) { SendPrizePair(1, tag - kPrizeTag); });
}

void ChooseWeaponKind(int32_t line) {
  if (line < 1 || line > 6) return;
  Confirm(line, std::string("确定选择") + kWeaponKinds[size_t(line - 1)] + "_", [](int32_t n) {
    Send(Bytes({0x31, 0x35, n}));
  });
}

void ChooseWeaponAttribute(int32_t line) {
  if (line < 1 || line > 11) return;
  const std::string name = AttributeName(AttributeCodeOfLine(line));
  // The question names the attribute, but the tag stays the line number, which SetWeaponAttribute
  // turns into a code again.
  Confirm(line, ChooseText(name, "」？"), ConfirmWeaponAttribute);
}

void ChooseBurstArt(int32_t line) {
  AskBurstArt(line, [](int32_t art) {
    // The context word is built once and ends both requests, the attribute first and the art
    // second. Art 2708 is 0x0A94 and goes out as 94 0A.
    const std::string context = Word(ListContext());
    Send(Bytes({0x31, 0x36, kBurstCode}) + context);
    Send(Bytes({0x31, 0x38}) + Word(art) + context);
  });
}

void ChooseEquipBurstArt(int32_t line) {
  AskBurstArt(line, [](int32_t art) {
    // One request does it here: the art word, then the context word, with no attribute request
    // before it.
    Send(Bytes({0x31, 0x74}) + Word(art) + Word(ListContext()));
  });
}

void ChooseForgetAttribute(int32_t line) {
  if (!SelectionList) return;
  Confirm(line - 1, ChooseText(TextAt(SelectionList->Texts2, line - 1), "」？"), [](int32_t index) {
    if (!SelectionList) return;
    // The weapon number is read on OK, so it is that of the weapon worn at that moment.
    Send(Bytes({0x31, 0x76}) + Word(WornWeaponNumber()) +
         Word(ValueAt(SelectionList->Values, index)));
  });
}

void ChooseQPetService(int32_t line) {
  const bool known = line >= 1 && line <= 6;
  Confirm(line + kPrizeTag, known ? ChooseText(kPetServices[size_t(line - 1)]) : std::string(),
          RunQPetService);
}

void ChooseNameChange(int32_t line) {
  if (!TextInputForm) return;
  if (line == 1) {
    TextInputForm->AskText("请输入新的外号", ChangeNickname);
  } else if (line == 2 && !(Commute && Commute->specialMode)) {
    TextInputForm->AskText("确定选择「更改名称」(确认后,将扣除游戏点数100点)",
                           [](bool ok, const std::string& name) {
                             if (ok) RenameEntered(name, kNameChangeItem);
                           });
  }
}

}  // namespace choice
