// The battle pick-up page of the child window (kind 8): which dropped items the own child picks
// up in battle, at most ten of the candidates and of typed item names, or everything.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/item_table.h"
#include "features/society/children/child_manager.h"
#include "features/society/children/child_mark_rows.h"
#include "features/society/children/child_menu.h"
#include "net/msg_sender.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "world/role/rules/item_rules.h"

namespace {

// In this order, duplicates included: a stored id marks its first occurrence.
constexpr std::array<uint16_t, 90> kCandidates = {
    33002, 31002, 27075, 20027, 27072, 24020, 12055, 12050, 12049, 14015, 33001, 31004, 31001,
    13001, 29001, 32002, 31005, 31008, 28006, 28001, 12002, 34001, 32007, 11007, 40001, 24022,
    14017, 12003, 11004, 27071, 11005, 11008, 31004, 11063, 11006, 12001, 22024, 15012, 11003,
    11002, 34006, 11001, 23001, 13002, 31006, 12006, 15017, 12004, 11065, 12005, 11066, 12052,
    26033, 27073, 25022, 20026, 28007, 41014, 27070, 12053, 11067, 32010, 28005, 13023, 13021,
    14016, 15019, 12054, 25024, 23027, 22027, 27074, 26031, 26032, 18012, 23026, 18011, 25023,
    27077, 22025, 14018, 15018, 11062, 24021, 13022, 27076, 27077, 28048, 12008, 12054};

// The saved list has eleven slots with slot 0 left unused, so ten is also the most ids it can
// hold.
constexpr int32_t kPickLimit = 10;
constexpr uint8_t kPickMode = 26, kPickList = 19;
constexpr int32_t kPickAllText = 0, kTypeNameText = 1;

}  // namespace

// FillPickList comes last because it ends in ResetRows, which needs the rows CreateMarkRows has
// made. Cancel only clears the ticks and leaves the window open.
void TVorn_ChildMenu::CreatePickUpPage() {
  CreateMarkRows();
  OkButton->OnClick = [this] { PickListOk(); };
  CancelButton->OnClick = [this] { ClearPickMarks(); };
  FillPickList();
}

// PickIds, PickMarks and ShownNames are parallel: one index names the same row in all three, so
// every insert has to go into each of them at the same place. A saved id already among the rows is
// ticked where it stands; an unlisted one gets a new ticked row at the front.
void TVorn_ChildMenu::FillPickList() {
  PickIds.assign(kCandidates.begin(), kCandidates.end());
  PickMarks.assign(PickIds.size(), 0);
  ShownNames.clear();
  for (uint16_t id : PickIds) ShownNames.push_back(ItemName(id));
  const std::array<uint16_t, 11> stored =
      ChildManager ? ChildManager->PickList : std::array<uint16_t, 11>{};
  for (size_t slot = 1; slot < stored.size(); ++slot) {
    const uint16_t id = stored[slot];
    if (id == 0) continue;
    const auto found = std::find(PickIds.begin(), PickIds.end(), id);
    if (found != PickIds.end()) {
      PickMarks[size_t(found - PickIds.begin())] = 1;
      continue;
    }
    // The search runs over the grown list, so an unlisted id saved twice gets one row: the second
    // time it is found and only ticked again.
    PickIds.insert(PickIds.begin(), id);
    PickMarks.insert(PickMarks.begin(), 1);
    ShownNames.insert(ShownNames.begin(), ItemName(id));
  }
  CountPickMarks();
  ResetRows();
}

void TVorn_ChildMenu::CountPickMarks() {
  MarkCount = int32_t(std::count_if(PickMarks.begin(), PickMarks.end(), [](uint8_t m) { return m; }));
}

// Refusing makes this window modal again and changes nothing. Agreeing sends mode 1 without a
// list, while PickListOk sends mode 2 followed by its list.
void TVorn_ChildMenu::PickAllAnswered(bool ok) {
  if (!ok) {
    if (MenuHandler) MenuHandler->SetModal(1, this);
    return;
  }
  if (MsgSender) MsgSender->SendChildCommand(kPickMode, std::string(1, char(1)));
  CloseWindow();
}

void TVorn_ChildMenu::PickNameEntered(bool ok, const std::string& text) {
  if (ok) {
    const uint16_t slot = FindItemByName(text);
    if (slot != 0 && ItemTable) {
      // The new row starts unticked, so a typed name never counts towards the ten until the player
      // ticks it. MarkCount therefore stays right without a recount.
      PickIds.insert(PickIds.begin(), ItemTable->Slot(slot).Id());
      PickMarks.insert(PickMarks.begin(), 0);
      ShownNames.insert(ShownNames.begin(), text);
      ResetRows();
    }
  }
  // Runs after a cancelled or unknown name as well, otherwise the window would not become modal
  // again.
  if (MenuHandler) MenuHandler->SetModal(1, this);
}

void TVorn_ChildMenu::PickListOk() {
  std::vector<uint16_t> ids;
  AppendTenIds(ids, PickIds, PickMarks);
  std::array<uint16_t, 11> stored{};
  const std::string body = TenIdsBody(ids, stored);
  if (MsgSender) {
    MsgSender->SendChildCommand(kPickMode, std::string(1, char(2)));
    MsgSender->SendChildCommand(kPickList, body);
  }
  // The manager keeps the array that went through TenIdsBody; the next FillPickList reads its
  // ticks from there.
  if (ChildManager) ChildManager->PickList = stored;
  CloseWindow();
}

void TVorn_ChildMenu::ClearPickMarks() {
  std::fill(PickMarks.begin(), PickMarks.end(), 0);
  CountPickMarks();
}

void TVorn_ChildMenu::PaintPickUpPage() {
  PaintListFrame(Left, Top);
  DrawPageText(Left + 70, Top + 44, "设定捡取物品", kListText);
  for (const HotText& h : PageHotTexts(Kind)) DrawPageText(Left + h.x, Top + h.y, h.text, kListText);
  PaintRows(PickMarks);
}

void TVorn_ChildMenu::PickUpMouseDown(int32_t x, int32_t y) {
  // The two hot texts are tried before the rows, and their clicks end here even when the dialog is
  // missing. Each answer arrives later, so it first checks that this window is still the current
  // ChildMenu and is dropped otherwise.
  switch (HotTextAt(PageHotTexts(Kind), Left, Top, x, y)) {
    case kPickAllText:
      if (OKCancelForm) {
        OKCancelForm->Ask(0, "是否设定小孩在战斗中，捡取所有掉落的物品", [this](bool ok, int32_t) {
          if (ChildMenu.get() == this) PickAllAnswered(ok);
        });
      }
      return;
    case kTypeNameText:
      if (TextInputForm) {
        TextInputForm->AskText("请输入物品名称", [this](bool ok, const std::string& text) {
          if (ChildMenu.get() == this) PickNameEntered(ok, text);
        });
      }
      return;
    default:
      break;
  }
  const int32_t entry = EntryAt(x, y);
  if (entry < 0) return;
  ToggleMark(PickMarks, entry, kPickLimit);
  CountPickMarks();
}
