/*
 * Takes three numbers from the player and sends them to the server as a lottery entry. Open makes
 * the single window held by LotteryHandle or shows the one that exists, then puts the focus in the
 * first editor. ConfirmClick checks the money and each editor in turn, and only a full set of
 * valid numbers is sent before the window closes. The price is only checked here, not deducted.
 */
#include "features/trade/npc_lottery.h"

#include <optional>

#include "base/text_utils.h"
#include "net/requests_recreation.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_edit.h"
#include "ui/wb_label.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/role/own_role.h"

namespace {

constexpr uint16_t kYellow = 0xFFE0;
constexpr int32_t kHighestNumber = 31;
constexpr int32_t kEditorLefts[] = {33, 78, 122};
constexpr const char* kPromptText = "请输入介于0-31数字";

}  // namespace

NQV_LotteryHandle::NQV_LotteryHandle() {
  SetBounds(350, 150, 200, 100);
  Enabled = true;
  Picture = FindKitPicture("flw001");
  const int32_t caret = FindKitPicture("crt007");
  for (size_t i = 0; i < Editors.size(); ++i) {
    Twb_Editor* editor = Editors[i] = new Twb_Editor(this);
    editor->SetBounds(kEditorLefts[i], 32, 30, 20);
    editor->CaretPicture = caret;
    editor->SetFontColor(kYellow);
    editor->SetLineMode(0);
    // Two characters are enough for 31 but still let 32 to 99 through, so ConfirmClick checks the
    // range again.
    editor->SetMaxLength(2);
  }
  // Enter moves the focus round the three editors.
  for (size_t i = 0; i < Editors.size(); ++i) {
    Twb_Editor* next = Editors[(i + 1) % Editors.size()];
    Editors[i]->OnEnter = [next] {
      if (MenuHandler) MenuHandler->SetFocus(next);
    };
  }
  Prompt = new Twb_FixedLabel(this);
  Prompt->SetBounds(20, 55, 200, 15);
  Prompt->SetFontColor(kYellow);
  Prompt->SetCaption(kPromptText);
  MakePetButton(this, "flw002", true, 39, 70, 48, 20, [this] { ConfirmClick(); });
  MakePetButton(this, "flw003", true, 95, 70, 48, 20, [this] { CloseClick(); });
}

void NQV_LotteryHandle::Open() {
  if (!LotteryHandle) {
    LotteryHandle.Create();
    if (MenuHandler) MenuHandler->AddForm(LotteryHandle.get());
  }
  if (!MenuHandler) return;
  MenuHandler->ShowForm(LotteryHandle.get(), true);
  MenuHandler->SetFocus(LotteryHandle->Editors[0]);
}

void NQV_LotteryHandle::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitText(0, Left - 2, Top + 5, 1, kPromptText, 15, Width, 0, kYellow, 0);
}

void NQV_LotteryHandle::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // Modality is claimed anew on each visible draw.
  handler.SetModal(1, this);
  Paint();
  DrawChildren(handler);
}

void NQV_LotteryHandle::ConfirmClick() {
  // Without a role the money counts as 0, which is refused as below the price.
  if ((wb_Role1 ? wb_Role1->money : 0) < kPrice) return Reach<ChatPort>().AddNotice("钱不够", 0);
  for (size_t i = 0; i < Editors.size(); ++i) {
    const std::optional<int32_t> n = DecimalName(Editors[i]->RawText);
    if (!n || *n > kHighestNumber) {
      return Reach<ChatPort>().AddNotice("请于每个栏位输入 0 - 31 的数字", 0);
    }
    // Numbers is filled as the check goes along, so a bad later editor leaves the earlier values
    // stored but nothing sent.
    Numbers[i] = *n;
  }
  if (auto* sender = RecreationSender()) {
    sender->SendLotteryNumbers(uint8_t(Numbers[0]), uint8_t(Numbers[1]), uint8_t(Numbers[2]));
  }
  CloseClick();
}

void NQV_LotteryHandle::CloseClick() {
  // Only the window LotteryHandle holds may take itself down.
  if (LotteryHandle.get() != this) return;
  if (MenuHandler) {
    MenuHandler->RemoveForm(this);
    MenuHandler->ShowForm(this, false);
  }
  // Freed later because this runs inside the click handler of one of the window's own buttons.
  LotteryHandle.FreeLater();
}
