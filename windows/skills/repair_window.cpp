/*
 * Runs the window in which two players, or one alone, bring together an item, crystals, goods and
 * money for a repair. Drops and typed money are checked here and turned into requests through
 * AdvancedWorkSender, while ShowInGrid, RemoveFromGrid and SetPrice write what arrives from the
 * other side. Recipe ties the steps together: placing the item sets it, and the crystal check, the
 * hint and the craft level check read it. Two shared flags, set by OfferRepair, tell whether this
 * side offered the repair and whether the item is its own; the constructor reads the first.
 */
#include "windows/skills/repair_window.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/item_table.h"
#include "net/requests_advanced_work.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_edit.h"
#include "windows/chat/commands/command_actions.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/items/pets/pet_widgets.h"
#include "windows/skills/high_level_skill_state.h"
#include "world/men/man.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"

namespace {

constexpr uint8_t kAdvancedItemClass = 11;
constexpr uint8_t kConfirmRepair = 1, kCancelRepair = 2;
constexpr uint8_t kGiveItem = 1, kTakeBackItem = 2;
constexpr uint8_t kFreeGridMode = 2;
constexpr uint16_t kHintColour = 31;
constexpr int32_t kMoneyDigits = 8;
constexpr const char* kCrystalCaption = "RepairNeedItems";
constexpr const char* kGivenCaption = "GivenItems";

void RepairNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// Set by OfferRepair on the side that proposes the repair and cleared by CloseForm; that side adds
// no money or goods.
bool Offered() {
  return HighLevelSkillValues().repairFlags[0];
}
// OfferRepair sets it, together with the first flag, when the chosen man is the role itself.
bool OwnItem() {
  return HighLevelSkillValues().repairFlags[1];
}

void ClearCraftRepair() {
  if (CommandForm) CommandForm->InviteFlag = false;
}

// A money text of digits alone, within what the entry holds; none for anything else.
bool ReadMoney(const std::string& text, int32_t& amount) {
  // Eight digits give at most 99,999,999, which fits int32_t, so the conversion below cannot
  // overflow. Signs, blanks and points fail the digit test; "00000120" reads as 120.
  if (text.empty() || text.size() > size_t(kMoneyDigits)) return false;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  amount = int32_t(std::strtol(text.c_str(), nullptr, 10));
  return true;
}

}  // namespace

Tmev_HighLevelSkillRepair::Tmev_HighLevelSkillRepair() {
  SetBounds(160, 30, 570, 449);
  Picture = FindKitPicture("lote06");
  Visible = true;
  Enabled = true;
  scrollPicture_ = FindKitPicture("itmscrl");
  crystalPicture_ = FindKitPicture("advskl04");
  // Read once: the money button, the money entry and the given grid take their state from it here,
  // so the offer flag must be set before the window is made.
  const bool offered = Offered();
  MakePetButton(this, "pad015", false, 290, 280, 76, 30, [this] { Confirm(); });
  MakePetButton(this, "pad016", false, 290, 355, 76, 30, [this] { CloseForm(); });
  MoneyButton = MakePetButton(this, "seaf46", false, 513, 407, 35, 17, [this] { SetMoney(); });
  MoneyButton->SetEnabled(!offered);
  auto* close = new Twb_CloseButton(this);
  close->SetBounds(543, 10, 16, 16);
  close->Picture = FindKitPicture("cls002");
  close->OnClick = [this] { CloseForm(); };

  BagGrid = new TVorn_Grid(*this);
  BagGrid->SetBounds(24, 248, 232, 168);
  BagGrid->SetPicture("market03");
  BagGrid->Setup(0, 0, 0, 0);
  // What comes back to the bag from the two exchange grids is taken back from the server too.
  BagGrid->OnDropIn = [](uint16_t id, uint16_t value, uint8_t kind, uint8_t, uint16_t,
                         const std::string& from) {
    // The source grid is known by its caption, so these names must match the captions set on the
    // two grids below. Drops from elsewhere are accepted without a request.
    auto* sender = AdvancedWorkSender();
    if (sender && from == kCrystalCaption) sender->SendRepairCommand14({id, value, kind});
    if (sender && from == kGivenCaption)
      sender->SendRepairCommand15(kTakeBackItem, {id, value, kind});
    return true;
  };

  ItemCell = new TVorn_Grid(*this);
  ItemCell->SetBounds(58, 85, 44, 44);
  ItemCell->SetPicture("itmcell");
  ItemCell->Setup(1, 1, 0, kFreeGridMode);
  ItemCell->Locked = true;  // nothing is taken out of the cell
  ItemCell->OnDropIn = [this](uint16_t id, uint16_t value, uint8_t kind, uint8_t, uint16_t,
                              const std::string&) {
    // A side that offered the repair to someone else cannot fill the cell; one repairing its own
    // item still can.
    if (Offered() && !OwnItem()) return false;
    return PutItem(id, value, kind);
  };

  CrystalGrid = new TVorn_Grid(*this);
  CrystalGrid->SetBounds(360, 30, 168, 126);
  CrystalGrid->SetPicture("advskl03");
  CrystalGrid->Setup(3, 4, 0, kFreeGridMode);
  CrystalGrid->Caption = kCrystalCaption;
  CrystalGrid->SetPictures({124, 0, 27, 126}, "scr001", {128, 5, 18, 20}, "scr002",
                           {128, 102, 18, 20}, "scr003", {125, 28, 24, 20}, 78, 3);
  CrystalGrid->OnDropIn = [this](uint16_t id, uint16_t value, uint8_t kind, uint8_t, uint16_t,
                                 const std::string&) { return PutCrystal(id, value, kind); };
  CrystalGrid->OnSwapOut = [](uint16_t id, uint16_t value, uint8_t kind, uint8_t, uint16_t,
                              const std::string&) {
    if (auto* sender = AdvancedWorkSender()) sender->SendRepairCommand14({id, value, kind});
    return true;
  };

  GivenGrid = new TVorn_Grid(*this);
  GivenGrid->SetBounds(410, 236, 162, 84);
  GivenGrid->SetPicture("advskl02");
  GivenGrid->Setup(2, 4, 0, kFreeGridMode);
  GivenGrid->Caption = kGivenCaption;
  GivenGrid->Locked = offered;
  GivenGrid->OnDropIn = [](uint16_t id, uint16_t value, uint8_t kind, uint8_t, uint16_t,
                           const std::string&) {
    if (Offered()) return false;
    if (auto* sender = AdvancedWorkSender())
      sender->SendRepairCommand15(kGiveItem, {id, value, kind});
    return true;
  };
  GivenGrid->OnSwapOut = [](uint16_t id, uint16_t value, uint8_t kind, uint8_t, uint16_t,
                            const std::string&) {
    if (auto* sender = AdvancedWorkSender())
      sender->SendRepairCommand15(kTakeBackItem, {id, value, kind});
    return true;
  };

  MoneyEntry = new Twb_Editor(this);
  MoneyEntry->SetBounds(412, 405, 102, 23);
  MoneyEntry->Picture = FindKitPicture("seaf18");
  MoneyEntry->SetMaxLength(kMoneyDigits);
  MoneyEntry->FontColor = 0xFFE0;
  MoneyEntry->BackColor = 0;
  MoneyEntry->Editable = !offered;
  MoneyEntry->OnEnter = [this] { SetMoney(); };
}

void Tmev_HighLevelSkillRepair::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitPicture(scrollPicture_, Left + 484, Top + 30, true);
  DrawKitPicture(crystalPicture_, Left + 154, Top + 30, true);
  for (TVorn_Grid* grid : {BagGrid, ItemCell, CrystalGrid, GivenGrid}) grid->Paint();
  const std::string hint = CrystalHint(Recipe);
  if (!hint.empty()) DrawKitText(0, Left + 170, Top + 46, 1, hint, 20, 128, 0, kHintColour, 0);
}

void Tmev_HighLevelSkillRepair::ShowModal() {
  if (!MenuHandler) return;
  MenuHandler->SetFocus(Offered() ? static_cast<Twb_GrBasic*>(this) : MoneyEntry);
  MenuHandler->SetModal(1, this);
}

const GridCell& Tmev_HighLevelSkillRepair::CellItem() const {
  // Static, because the reference handed out for an empty cell must outlive the call.
  static const GridCell kNone;
  const auto& sections = ItemCell->Sections;
  return sections.empty() || sections[0].empty() ? kNone : sections[0][0];
}

size_t Tmev_HighLevelSkillRepair::CrystalCount() const {
  if (CrystalGrid->Sections.empty()) return 0;
  const auto& cells = CrystalGrid->Sections[0];
  return size_t(
      std::count_if(cells.begin(), cells.end(), [](const GridCell& c) { return c.Id != 0; }));
}

bool Tmev_HighLevelSkillRepair::PutItem(uint16_t id, uint16_t value, uint8_t kind) {
  const RepairRecipe recipe = RepairRecipeOf(id);
  if (recipe.index != 0) Recipe = recipe;
  uint16_t index = 0;
  const ItemDef& def = GetItemDef(id, index);
  if (def.ItemClass() != kAdvancedItemClass) {
    RepairNotice("此物品非进阶武器防具饰品工具 无法修复");
    return false;
  }
  // A kind equal to MaxCount counts as undamaged: with a MaxCount of 50, kind 50 is refused and 49
  // goes on. Recipe is emptied so that PutCrystal accepts nothing for the refused item.
  if (kind == def.MaxCount()) {
    RepairNotice("此物品尚未损害 无法修复");
    Recipe = {};
    return false;
  }
  // A code of 209999 is refused and 210000 passes.
  if (Recipe.crystalCode < kAdvancedCrystalCode) {
    RepairNotice("此物品非进阶物品 无法修复");
    return false;
  }
  if (auto* sender = AdvancedWorkSender()) sender->SendRepairItem({id, value, kind}, Recipe.index);
  return true;
}

bool Tmev_HighLevelSkillRepair::PutCrystal(uint16_t id, uint16_t value, uint8_t kind) {
  // Must come before the crystal test: IsRightCrystal takes any item for a recipe without a
  // series, so with no item placed a wrong drop would pass it.
  if (Recipe.crystalCode == 0) {
    RepairNotice("尚未放入所要修的物品");
    return false;
  }
  if (!IsRightCrystal(Recipe, id)) {
    RepairNotice("修复所需物品不符");
    return false;
  }
  if (CrystalCount() > kMostCrystals) {
    RepairNotice("修复晶已经足够");
    return false;
  }
  if (auto* sender = AdvancedWorkSender()) sender->SendRepairCrystal({id, value, kind});
  return true;
}

void Tmev_HighLevelSkillRepair::SetMoney() {
  int32_t amount = 0;
  if (!ReadMoney(MoneyEntry->RawText, amount)) return MoneyEntry->SetText("0");
  // Both sides are widened to 64 bits so that neither is cut down for the comparison. Holding
  // exactly the amount is enough, and 0 is sent like any other sum.
  if (!wb_Role1 || int64_t(amount) > int64_t(wb_Role1->money)) {
    RepairNotice("你身上钱不够");
    return MoneyEntry->SetText("0");
  }
  if (auto* sender = AdvancedWorkSender()) sender->SendRepairPay(amount);
}

void Tmev_HighLevelSkillRepair::Confirm() {
  if (CellItem().Id == 0) return RepairNotice("你尚未放入要修复的物品");
  const bool craftRepair = CommandForm && CommandForm->InviteFlag;
  // The level is tested only where the craft flag is set and the item is the role's own; in a
  // repair for another player the request goes out without this test.
  if (craftRepair && OwnItem() && !HasRepairLevel(Recipe)) return RepairNotice("技能等级不足..");
  if (auto* sender = AdvancedWorkSender()) sender->SendRepairStart(kConfirmRepair);
  // Every close ends the craft repair: item use sets the flag only for the craft tools, so a
  // flag left set would hold a later plain repair to the craft level.
  CloseRepairWindow();
}

void Tmev_HighLevelSkillRepair::CloseForm() {
  ClearCraftRepair();
  // DropForm lets go of the window, so the lines after it work through free functions and shared
  // state and use no member.
  DropForm(RepairWindow);
  if (auto* sender = AdvancedWorkSender()) sender->SendRepairStart(kCancelRepair);
  // Cleared so that a later window is not built as if this side had offered it.
  HighLevelSkillValues().repairFlags = {false, false};
}

TVorn_Grid* Tmev_HighLevelSkillRepair::GridOf(uint8_t grid) const {
  switch (grid) {
    case kItemCell:
      return ItemCell;
    case kCrystals:
      return CrystalGrid;
    case kGiven:
      return GivenGrid;
    default:
      return nullptr;
  }
}

void Tmev_HighLevelSkillRepair::ShowInGrid(uint8_t grid, uint16_t id, uint16_t value,
                                           uint8_t kind) {
  TVorn_Grid* target = GridOf(grid);
  if (!target) return;
  if (grid == kItemCell) {
    // The recipe is set with the item so that the hint and the crystal check follow what was
    // placed. The assign leaves one section with one cell, the place CellItem reads, so a second
    // item replaces the first.
    Recipe = RepairRecipeOf(id);
    target->Sections.assign(1, {GridCell{id, value, kind, 0, 1, 0, 0}});
    return;
  }
  // The other side's items: shown, not to be taken.
  target->AddItem(1, id, value, kind, 0);
}

void Tmev_HighLevelSkillRepair::RemoveFromGrid(uint8_t grid, uint16_t id, uint16_t value,
                                               uint8_t kind) {
  if (TVorn_Grid* target = GridOf(grid)) target->RemoveItem(id, value, kind, 1, -1);
}

void Tmev_HighLevelSkillRepair::SetPrice(int32_t price) {
  MoneyEntry->SetText(std::to_string(price));
}

void OpenRepairWindow() {
  // The form is registered only when it is made; a call while it already exists just shows it
  // again.
  if (!RepairWindow) {
    RepairWindow.Create();
    if (MenuHandler) MenuHandler->AddForm(RepairWindow.get());
  }
  RepairWindow->ShowModal();
}

void CloseRepairWindow() {
  ClearCraftRepair();
  DropForm(RepairWindow);
}

void OfferRepair(const Twb_Man* target) {
  if (!target) return;
  const bool own = target->Id() == OwnRoleId();
  // The refusal comes before the flags are touched, so a declined offer leaves them as they were.
  // The role itself may be chosen while in a group.
  if (!own && target->group) return RepairNotice("对方在组队状态下,无法邀请");
  HighLevelSkillState& skill = HighLevelSkillValues();
  if (own) skill.repairFlags[1] = true;
  skill.repairFlags[0] = true;
  const CommandPanelValues& panel = Panel();
  if (auto* sender = AdvancedWorkSender())
    sender->SendInviteWorker(target->Id(),
                             {panel.lastItem, panel.lastItemValue, panel.lastItemByte});
}

void OnRepairTargetChosen() {
  const PickedObject picked = PickedUnderMouse();
  if (picked.kind == PickedObject::kMan) OfferRepair(picked.man());
}
