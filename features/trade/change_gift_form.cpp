/*
 * Lets the player trade lotto words for gifts by moving pieces from a row's count to its
 * allocation and then spending the allocations. The numbers live only in the label captions: Count
 * and Allocation parse them, and SetNumber writes them back. A press on the gift list goes from
 * MouseDown through GiftAt and ChooseGift to a confirmation dialog, with a tool name asked first
 * for one gift, and ends in Exchange, which sends the request. ShowForm works on a window that
 * Open has already created.
 */
#include "features/trade/change_gift_form.h"

#include <algorithm>
#include <cstdlib>

#include "features/trade/b_label.h"
#include "net/requests_lottery.h"
#include "ui/add_button.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/text_input_form.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "world/ports/trade_port.h"

namespace {

constexpr uint16_t kGiftHeadingColour = 0x07E0, kGiftRowColour = 0x001F, kGiftHintColour = 0xFFE0;
constexpr uint16_t kGiftHoverColour = 0x0540, kGiftTipColour = 0x0841;
// kGiftRowStep spaces the word rows. The other four place the gift list relative to the window,
// and GiftAt and Draw share them, so the pressed row matches the painted one.
constexpr int32_t kGiftRowStep = 37, kGiftLeft = 305, kGiftTop = 53, kGiftHeight = 20,
                  kGiftWidth = 150;

void GiftNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

TB_Label* NewGiftLabel(Twb_GrBasic* parent, int32_t left, int32_t top, int32_t width,
                       const std::string& caption, uint16_t colour) {
  auto* label = new TB_Label(parent);
  label->SetBounds(left, top, width, 20);
  label->SetBackColor(0);
  label->SetFontColor(colour);
  label->SetCaption(caption);
  return label;
}

Twb_Button* NewGiftButton(Twb_Button* button, const char* picture, int32_t left, int32_t top,
                          int32_t width, int32_t height, TNotifyEvent onClick) {
  button->Picture = FindKitPicture(picture);
  button->SetBounds(left, top, width, height);
  button->OnClick = std::move(onClick);
  return button;
}

// The row index is kept in Tag and handed back by OnTagClick, so one callback shape serves all
// rows.
Twb_AddButton* NewGiftStepButton(Twb_GrBasic* parent, const char* picture, size_t row, int32_t top,
                                 std::function<void(size_t)> step) {
  auto* button = new Twb_AddButton(parent);
  button->Picture = FindKitPicture(picture);
  button->SetBounds(296, top, 11, 11);
  button->Tag = uint32_t(row);
  button->OnTagClick = [step = std::move(step)](uint32_t tag, int32_t) { step(tag); };
  return button;
}

}  // namespace

TB_ChangeGiftForm::TB_ChangeGiftForm() {
  SetBounds(200, 50, 450, 468);
  Enabled = true;
  Background = FindKitPicture("lottery1");
  NewGiftLabel(this, 35, 63, 100, "乐透字种类", kGiftHeadingColour);
  NewGiftLabel(this, 150, 63, 40, "数目", kGiftHeadingColour);
  NewGiftLabel(this, 220, 63, 80, "球数分配", kGiftHeadingColour);
  // Rows of different pages are stacked at the same positions: index 17 gives k = 3, the same
  // height as index 3. ShowPage then decides which page is seen.
  for (size_t i = 0; i < kWordCount; ++i) {
    const int32_t k = int32_t(i) % kRowsPerPage;
    Row& row = Rows[i];
    row.word =
        NewGiftLabel(this, 65, 87 + kGiftRowStep * k, 20, kWordCharacters[i], kGiftRowColour);
    row.count = NewGiftLabel(this, 155, 87 + kGiftRowStep * k, 40, "0", kGiftRowColour);
    row.allocation = NewGiftLabel(this, 245, 87 + kGiftRowStep * k, 40, "0", kGiftRowColour);
    // The two step buttons sit one above the other: on the first row they cover 83 to 94 and 96 to
    // 107, two pixels apart.
    row.putForward = NewGiftStepButton(this, "lottery2", i, 83 + kGiftRowStep * k,
                                       [this](size_t r) { PutForward(r); });
    row.takeBack = NewGiftStepButton(this, "lottery3", i, 96 + kGiftRowStep * k,
                                     [this](size_t r) { TakeBack(r); });
  }
  ResetButton = NewGiftButton(new Twb_Button(this), "ctg005", 106, 392, 97, 30,
                              [this] { ResetAllocations(); });
  ResetButton->SetHint("重设");
  Twb_Button* close =
      NewGiftButton(new Twb_CloseButton(this), "cls002", 410, 25, 16, 16, [] { CloseForm(); });
  close->SetKind(9);
  NewGiftButton(new Twb_Button(this), "lottery4", 210, 340, 18, 16, [this] { PreviousPage(); });
  NewGiftButton(new Twb_Button(this), "lottery5", 276, 340, 18, 16, [this] { NextPage(); });
  HintLabel = NewGiftLabel(this, 30, 335, 220, "说明：点「王卡」可换字", kGiftHintColour);
}

void TB_ChangeGiftForm::Open() {
  if (ChangeGiftForm) return;
  TB_ChangeGiftForm& window = ChangeGiftForm.Create();
  if (MenuHandler) MenuHandler->AddForm(&window);
}

void TB_ChangeGiftForm::CloseForm() {
  if (!ChangeGiftForm || !MenuHandler) return;
  // Modality is given up only when this window holds it, so another window's modal state is left
  // alone.
  if (MenuHandler->Modal == ChangeGiftForm.get()) MenuHandler->SetModal(0, ChangeGiftForm.get());
  MenuHandler->HideLater(ChangeGiftForm.get());
}

// Rows is indexed unchecked here and in Allocation, so the row must be below kWordCount. A caption
// that is no number reads as 0.
int32_t TB_ChangeGiftForm::Count(size_t row) const {
  return std::atoi(Rows[row].count->Caption.c_str());
}

int32_t TB_ChangeGiftForm::Allocation(size_t row) const {
  return std::atoi(Rows[row].allocation->Caption.c_str());
}

WordCounts TB_ChangeGiftForm::Allocations() const {
  WordCounts allocations{};
  for (size_t r = 0; r < kWordCount; ++r) allocations[r] = Allocation(r);
  return allocations;
}

void TB_ChangeGiftForm::SetNumber(TB_Label* label, int32_t value) {
  label->SetCaption(std::to_string(value));
}

// Both numbers are cleared first because a word missing from the list must end at 0. Words are
// numbered from 1 and rows from 0, so word 18 fills row 17; a word listed twice keeps its last
// count.
void TB_ChangeGiftForm::SetCounts(const std::vector<LottoWord>& words) {
  for (Row& row : Rows) {
    SetNumber(row.count, 0);
    SetNumber(row.allocation, 0);
  }
  for (const LottoWord& word : words) {
    if (word.word >= 1 && word.word <= kWordCount) SetNumber(Rows[word.word - 1].count, word.count);
  }
}

void TB_ChangeGiftForm::ShowForm() {
  if (MenuHandler) {
    MenuHandler->ShowForm(this, true);
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(1, this);
  }
  // Needed before the window is seen, since the constructor lays all pages over each other.
  ShowPage(Page);
}

// Raises the shown count by one on its own, without a new list from SetCounts. Word 0 and words
// above kWordCount are ignored without a notice.
void TB_ChangeGiftForm::WordGained(uint8_t word) {
  if (word < 1 || word > kWordCount) return;
  SetNumber(Rows[word - 1].count, Count(word - 1) + 1);
  GiftNotice(std::string("储值成功，您得到一个「") + kWordCharacters[word - 1] + "」");
}

// TB_ChooseWordForm calls this after sending its choice, so the shown count follows the piece
// spent.
void TB_ChangeGiftForm::LowerCount(size_t row) {
  if (row < kWordCount) SetNumber(Rows[row].count, Count(row) - 1);
}

// Moves one piece from count to allocation, so their sum stays the same: 3 and 0 become 2 and 1.
// Nothing is sent until Exchange.
void TB_ChangeGiftForm::PutForward(size_t row) {
  if (row >= kWordCount || Count(row) <= 0) return;
  SetNumber(Rows[row].count, Count(row) - 1);
  SetNumber(Rows[row].allocation, Allocation(row) + 1);
}

void TB_ChangeGiftForm::TakeBack(size_t row) {
  if (row >= kWordCount || Allocation(row) <= 0) return;
  SetNumber(Rows[row].allocation, Allocation(row) - 1);
  SetNumber(Rows[row].count, Count(row) + 1);
}

void TB_ChangeGiftForm::ResetAllocations() {
  for (size_t r = 0; r < kWordCount; ++r) {
    // The allocation has to be added back before it is zeroed: 2 held and 3 put forward become 5
    // and 0. In the other order the 3 pieces would vanish from the display.
    SetNumber(Rows[r].count, Count(r) + Allocation(r));
    SetNumber(Rows[r].allocation, 0);
  }
}

void TB_ChangeGiftForm::ShowPage(int32_t page) {
  Page = std::clamp(page, 0, kPageCount - 1);
  // The row's index is its distance from the start of Rows. Index 17 divided by 7 is 2, so that
  // row shows only while Page is 2, the third page.
  for (Row& row : Rows) {
    for (Twb_GrBasic* part :
         {static_cast<Twb_GrBasic*>(row.word), static_cast<Twb_GrBasic*>(row.count),
          static_cast<Twb_GrBasic*>(row.allocation), static_cast<Twb_GrBasic*>(row.putForward),
          static_cast<Twb_GrBasic*>(row.takeBack)})
      part->SetVisible(size_t(&row - Rows.data()) / kRowsPerPage == size_t(Page));
  }
  HintLabel->SetVisible(false);
}

void TB_ChangeGiftForm::PreviousPage() {
  if (Page > 0) ShowPage(Page - 1);
}

void TB_ChangeGiftForm::NextPage() {
  if (Page < kPageCount - 1) ShowPage(Page + 1);
}

// Right and bottom edges are exclusive, so neighbouring rows never both match. With the window at
// 200, 50 the list spans x 505 to 654, row 0 covers y 103 to 122, and y 125 gives gift 1.
int32_t TB_ChangeGiftForm::GiftAt(int32_t x, int32_t y) const {
  const int32_t left = Left + kGiftLeft;
  if (x < left || x >= left + kGiftWidth) return -1;
  for (int32_t j = 0; j < int32_t(kGiftCount); ++j) {
    const int32_t top = Top + kGiftTop + kGiftHeight * j;
    if (y >= top && y < top + kGiftHeight) return j;
  }
  return -1;
}

void TB_ChangeGiftForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t gift = GiftAt(x, y);
  if (gift >= 0) ChooseGift(gift);
}

// The allocations must already meet the gift's rule, else only a notice appears. The golden tool
// gift asks for a tool name before its confirmation; other gifts go straight to the dialog, with
// the gift index as the tag.
void TB_ChangeGiftForm::ChooseGift(int32_t gift) {
  if (!CanExchange(gift, Allocations())) return GiftNotice("兑换球数不足");
  if (gift == kGoldenToolGift) {
    // A prompt that still exists blocks a second one.
    if (ListTextInputForm) return;
    TVorn_TextInputForm& form = ListTextInputForm.Create(uint8_t(0));
    if (MenuHandler) MenuHandler->AddForm(&form);
    form.Entries.assign(kGoldenToolNames.begin(), kGoldenToolNames.end());
    form.Pop->SetItemCount(int32_t(kGoldenTools));
    // The answer comes after this method has returned, so the callback looks the window up through
    // the global and does nothing when it is gone.
    form.AskText("黄金工具组", [](uint8_t ok, const std::string& text) {
      if (ChangeGiftForm) ChangeGiftForm->ToolChosen(ok != 0, text);
    });
    return;
  }
  if (!OKCancelForm) return;
  OKCancelForm->Ask(gift, std::string("确定要兑换") + kGifts[size_t(gift)].name,
                    [](bool ok, int32_t tag) {
                      if (ChangeGiftForm) ChangeGiftForm->Exchange(ok, tag);
                    });
}

// The text must equal one of the tool names exactly, otherwise the choice is dropped. The tag
// carries the tool as an offset: the third name gives kGoldenToolTag + 2.
void TB_ChangeGiftForm::ToolChosen(bool confirmed, const std::string& text) {
  if (!confirmed || !OKCancelForm) return;
  const auto found = std::find(kGoldenToolNames.begin(), kGoldenToolNames.end(), text);
  if (found == kGoldenToolNames.end()) return;
  const int32_t tool = int32_t(found - kGoldenToolNames.begin());
  OKCancelForm->Ask(kGoldenToolTag + tool, "确定要兑换" + text, [](bool ok, int32_t tag) {
    if (ChangeGiftForm) ChangeGiftForm->Exchange(ok, tag);
  });
}

void TB_ChangeGiftForm::Exchange(bool confirmed, int32_t tag) {
  if (!confirmed) return;
  const uint8_t code = GiftCode(tag);
  // The pieces to take are worked out again from the current allocations, not carried over from
  // ChooseGift. Without a match nothing is taken or sent.
  const std::optional<std::vector<WordTake>> takes = TakeForGift(tag, Allocations());
  if (code == 0 || !takes) return;
  // Only allocations go down, because PutForward already took these pieces off the counts.
  for (const WordTake& take : *takes)
    SetNumber(Rows[take.row].allocation, Allocation(take.row) - take.pieces);
  if (auto* sender = LotterySender()) sender->SendGiftExchange(code, WordRecords(*takes));
}

void TB_ChangeGiftForm::Paint() {
  DrawKitPicture(Background, Left, Top, true);
  // Page counts from 0, the number on screen from 1.
  DrawKitText(0, Left + 247, Top + 340, 1, std::to_string(Page + 1), 20, 20, 0, 0xFFFF, 0);
}

void TB_ChangeGiftForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // The hint, the gift list and the tip are painted after the children and so lie on top of them.
  DrawChildren(handler);
  if (ResetButton->MouseInside(handler)) {
    DrawKitText(0, ::MouseX - 20, ::MouseY - 20, 0, ResetButton->Hint, 16,
                10 * int32_t(ResetButton->Hint.size()), kGiftHintColour, kGiftTipColour, 0);
  }
  for (size_t j = 0; j < kGiftCount; ++j) {
    DrawKitText(0, Left + kGiftLeft, Top + kGiftTop + kGiftHeight * int32_t(j), 1, kGifts[j].name,
                kGiftHeight, kGiftWidth, 0, kGiftHeadingColour, 0);
  }
  const int32_t hovered = GiftAt(::MouseX, ::MouseY);
  if (hovered < 0) return;
  // Repaints the hovered row in its highlight colours over the plain one, so it has to follow the
  // loop.
  DrawKitText(0, Left + kGiftLeft, Top + kGiftTop + kGiftHeight * hovered, 0,
              kGifts[size_t(hovered)].name, kGiftHeight, kGiftWidth, 0xFFFF, kGiftHoverColour, 0);
  DrawKitText(0, ::MouseX + 10, ::MouseY - 20, 0, kGifts[size_t(hovered)].tip, 16, 150,
              kGiftHintColour, kGiftTipColour, 0);
}
