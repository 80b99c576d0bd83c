/*
 * Lists the food in the role's bag and sends a feeding request for the item and amount chosen.
 * Paint refills the grid through CanFeed, and a cell click goes to AskFeedAmount, which hides the
 * form, notes the item and the held count, and asks for a number. The answer returns to
 * FeedConfirm, which checks it against that count before sending. The amount prompt's text editor
 * is shared, so its length limit is changed for the question and set back with the answer.
 */
#include "features/sea/base/feed_st_beast_form.h"

#include <array>
#include <string>

#include "base/item_table.h"
#include "base/port.h"
#include "net/msg_fields.h"
#include "net/requests_family_misc.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/items/picture_button.h"
#include "windows/skills/holy_menu.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr uint8_t kFeedBag = 4;
constexpr uint8_t kFeedRequest = 5;
constexpr int32_t kFeedAskLength = 5, kFeedPlainLength = 16;
constexpr uint16_t kFeedTitleColour = 21;

// Both ends are included.
struct FeedIdRange {
  uint16_t first, last;
};
// Beast food by id, whatever its attribute codes.
constexpr std::array<FeedIdRange, 4> kFeedIds = {
    {{59001, 59096}, {59301, 59396}, {59501, 59530}, {61101, 61130}}};
constexpr int32_t kFeedFirstCode = 8001, kFeedLastCode = 8004;

void SetAskLength(int32_t length) {
  if (TextInputForm && TextInputForm->TextEditor) TextInputForm->TextEditor->SetMaxLength(length);
}

}  // namespace

TZUL_FeedStBeastForm::TZUL_FeedStBeastForm() {
  SetBounds(232, 38, 335, 436);
  background_ = FindKitPicture("seaf01");
  market_ = FindKitPicture("market03");
  auto* close = new Twb_CloseButton(this);
  close->Picture = FindKitPicture("seaf08");
  close->SetBounds(304, 9, 23, 23);
  close->OnClick = [this] { CloseForm(); };
  close->Visible = close->Enabled = true;
  Twb_Button* leave =
      MakePictureButton(this, FindKitPicture("seaf12"), 221, 338, 64, 28, [this] { CloseForm(); });
  leave->Visible = leave->Enabled = true;
  Grid = MakeSlotGrid(*this, 64, 131, 272, 50, 0, 0, 0, nullptr);
  Grid->OnCellClick = [this](uint16_t id, uint16_t, uint8_t, uint8_t, uint16_t,
                             const std::string&) { AskFeedAmount(id); };
  Visible = true;
}

// The id ranges are tried first and need no item table: 59096 is accepted at once, while 59097
// goes on to the table and passes only if its first attribute code is 8001 to 8004.
bool TZUL_FeedStBeastForm::CanFeed(uint16_t id) {
  for (const FeedIdRange& range : kFeedIds) {
    if (id >= range.first && id <= range.last) return true;
  }
  uint16_t index = 0;
  const ItemDef& def = GetItemDef(id, index);
  // Index 0 refuses the id before its attribute code is looked at.
  if (index == 0) return false;
  const int32_t code = def.AttrCode(1);
  return code >= kFeedFirstCode && code <= kFeedLastCode;
}

void TZUL_FeedStBeastForm::FillGrid() {
  EmptyGrid(*Grid);
  if (!wb_Role1) return;
  Grid->Sections.assign(4, std::vector<GridCell>(1));
  // The last section gets one cell for each place in the bag, so it must be sized before the items
  // are put in.
  Grid->Sections[3].assign(size_t(wb_Role1->bagLen[kFeedBag]), GridCell{});
  PutBagItems(*Grid, 4, kFeedBag, [](uint16_t id, int32_t) { return CanFeed(id); });
}

void TZUL_FeedStBeastForm::AskFeedAmount(uint16_t id) {
  ShowWindow(this, false);
  // Without a role the count is 0, and FeedConfirm then refuses every amount.
  HeldCount = wb_Role1 ? wb_Role1->CountItemById(id) : 0;
  ItemId = id;
  if (!TextInputForm) return;
  const std::string prompt = "请输入要喂养「" + ItemName(id) + "」" + "物品的数量" + "(1.." +
                             std::to_string(HeldCount) + ")";
  // Five digits are enough for 65535, the largest amount that the request can carry.
  SetAskLength(kFeedAskLength);
  // The answer comes later, when this form may be gone, so the callback captures nothing and looks
  // the form up again through the global.
  TextInputForm->AskNumber(prompt, 0, [](bool ok, int32_t amount) {
    if (FeedStBeastForm) FeedStBeastForm->FeedConfirm(ok, amount);
  });
}

void TZUL_FeedStBeastForm::FeedConfirm(bool ok, int32_t amount) {
  // Done ahead of every return below, so that the short limit does not stay on the shared editor.
  SetAskLength(kFeedPlainLength);
  // The request carries the amount in two bytes; a larger one would arrive wrapped.
  if (amount < 1 || amount > HeldCount || amount > 0xFFFF) {
    Reach<ChatPort>().AddNotice("请输入正确数量", 0);
    // AskFeedAmount hid the form, so it is shown again for another try.
    return ShowForm();
  }
  if (!ok) return;
  if (auto* sender = MiscFamilySender()) {
    // The item id goes first, then the amount, each as one word; the check above keeps the cast
    // from losing digits.
    sender->SendSeaZoneCommand(kFeedRequest, MsgPackWord(ItemId) + MsgPackWord(uint16_t(amount)));
  }
  CloseForm();
}

void TZUL_FeedStBeastForm::ShowForm() { ShowModalForm(this); }

void TZUL_FeedStBeastForm::CloseForm() {
  if (FeedStBeastForm.get() == this) DropForm(FeedStBeastForm);
}

void TZUL_FeedStBeastForm::Paint() {
  // Refilled on every paint, so items gained or used up while the form is open show at once.
  FillGrid();
  Grid->Paint();
  DrawKitPicture(background_, Left, Top, true);
  DrawKitText(2, Left + 119, Top + 48, 1, "圣兽喂养", 18, 180, 0, kFeedTitleColour, 0);
  DrawKitPicture(market_, Left + 64, Top + 132, true);
  if (MenuHandler) MenuHandler->SetModal(1, this);
  Twb_Form::Paint();
}

void TZUL_FeedStBeastForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}

// Reuses a form that is still there, so it is registered with the menu handler just once, when it
// is created.
void OpenFeedStBeastForm() {
  if (!FeedStBeastForm) {
    FeedStBeastForm.Create();
    if (MenuHandler) MenuHandler->AddForm(FeedStBeastForm.get());
  }
  FeedStBeastForm->ShowForm();
}
