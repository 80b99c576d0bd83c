/*
 * Applies server answers to the own character, clears away work and windows before a battle, and
 * fills quick-use slots from a bag. Windows and skill values are reached through the port
 * interfaces, while the character's fields are written straight through wb_Role1. That pointer may
 * be empty, so each routine that uses it checks it first, and the notices about an answer appear
 * either way.
 */
#include "handlers/core/support_routines.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "battle/stage/battle_screen.h"
#include "features/trade/sells_main_form.h"
#include "handlers/core/payload_fields.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/family_state.h"
#include "net/requests_facilities.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/ports/war_port.h"
#include "ui/text_input_form.h"
#include "ui/wb_menu.h"
#include "windows/items/face_off_forms.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr uint8_t kBookBoyDismissed = 2;
constexpr int32_t kMaxBagWalk = 515;
// The mask drops the top bit of a piece's state, so 0x80 counts as free just like 0. State 4
// passes in bag 3 alone and is compared unmasked, so 0x84 does not pass.
constexpr uint8_t kPieceStateBits = 0x7F, kBag3HeldState = 4;

}  // namespace

void HandleLifeNpcSchool(uint8_t sub, const std::string& data) {
  Twb_Role* role = wb_Role1.get();
  // For 21 and 52 the sub-code itself is the answer and the data is not read. Other sub-codes need
  // a result byte: 1 succeeds, 2 fails, and another value changes nothing.
  if (sub == 21 || sub == 52) {
    if (role) role->lifelongNpcSchool = sub == 21 ? 1 : 0;
    return;
  }
  if (data.empty()) return;
  const uint8_t result = ByteAt(data, 0);
  if (result == 1) {
    if (role) role->lifelongNpcSchool = 1;
    Notice("设定终身NPC门派成功");
  } else if (result == 2) {
    Notice("设定终身NPC门派失败");
  }
}

void HandleProficiencyBoostEnded(const std::string&, uint8_t sub) {
  if (sub == 27) {
    Reach<SkillsPort>().SetBonusByte(0, 0);
    return Notice("法国面包饱食度时效已过");
  }
  if (sub == 28) {
    Reach<SkillsPort>().SetBonusByte(1, 0);
    return Notice("矿泉水饮水度时效已过");
  }
  // Whatever sub-code is neither 27 nor 28 ends the doubling.
  Reach<SkillsPort>().SetDoublingByte(0);
  Notice("你的熟练度加倍加成状态 已经结束了");
}

void HandleSocketResult(const std::string& data) {
  const uint16_t item = U16At(data, 0), value = U16At(data, 2);
  const uint8_t state = ByteAt(data, 4);
  if (wb_Role1) wb_Role1->AddItem(item, value, state, 0);
  Notice("武防镶嵌成功");
}

void StopWorkForBattle() {
  const uint8_t training = Reach<SkillsPort>().TrainingState();
  // Training in a state other than 0 or 2 is left as it is, even with a value set.
  if (Reach<SkillsPort>().TrainingValue() != 0 && (training == 0 || training == 2))
    Reach<SkillsPort>().SetTraining(0, 0);
  if (wb_Role1 && wb_Role1->bookBoyHired) {
    // Without a sender no dismissal goes out, yet the flag below is cleared all the same.
    if (auto* sender = FacilitySender()) sender->SendHireBookBoy(kBookBoyDismissed);
    wb_Role1->bookBoyHired = 0;
  }
  Reach<EventsPort>().CloseWorkWindows();
  Reach<WarPort>().CloseChampionshipMenu();
}

void ShowPkAuctionNotice() {
  Reach<SocietyPort>().HideWindowsForBattle();
  Reach<HousingPort>().HideServiceWindowsForBattle();
  if (RoleLookForm && RoleLookForm->Visible && MenuHandler)
    MenuHandler->HideLater(RoleLookForm.get());
  Reach<SkillsPort>().CloseDrillWindow();
  if (SellsMainWindow) {
    FamilyStates().auctionInterrupted = true;
    Notice("PK中..玩家拍卖物品不会遗失..");
    NQV_SellsMainForm::CloseAuction();
  }
  if (ListTextInputForm) ListTextInputForm->CloseWindow();
  Reach<WarPort>().CloseMatchWindows();
}

void MarkEscortRobbery() {
  if (BattleState) BattleState->EscortRobbery = 1;
}

void FillQuickSlots(uint16_t id, int32_t count) {
  if (count < 1 || !wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  ShortcutStore* store = Reach<ShellPort>().Shortcuts();
  const int16_t page = store ? store->CurrentRow : 0;
  const int32_t bag = ItemBagOf(id);
  if (bag >= 1 && bag <= 4) {
    int32_t handed = 0;
    // Only pieces handed over count: with count 2 and free matches in slots 0, 3 and 7, the walk
    // stops after slot 3.
    for (int32_t slot = 0; slot < role.bagLen[size_t(bag)] && slot < kMaxBagWalk && handed < count;
         ++slot) {
      const ItemSlot& piece = role.bags[size_t(bag)][size_t(slot)];
      const bool free =
          (piece.state & kPieceStateBits) == 0 || (bag == 3 && piece.state == kBag3HeldState);
      if (piece.id != id || !free) continue;
      role.PutInQuickSlot(bag, slot);
      ++handed;
    }
  }
  role.SaveShortcutPage();
  // The row goes back after the save and before the load, so that the load works on the page that
  // was current at the start.
  if (store) store->CurrentRow = page;
  role.LoadShortcutPage();
}
