/*
 * Lets the player pick one lotto word from a drop-down list and sends its number. Open creates the
 * window when needed and shows it modal. Confirm looks the chosen text up among the word
 * characters, sends the word, lowers a count in the exchange window and closes; text that matches
 * no word brings a notice and leaves the window open.
 */
#include "features/trade/choose_word_form.h"

#include <algorithm>

#include "features/trade/b_combo_box.h"
#include "features/trade/change_gift_form.h"
#include "features/trade/lotto_words.h"
#include "features/trade/unregister_window.h"
#include "net/requests_lottery.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_label.h"

namespace {

// The list offers words 1 to 21; the chosen word's piece comes from the choice word's row.
constexpr size_t kChoosableWords = 21;
// Rows count from 0, so this is word 18.
constexpr size_t kChooseWordRow = 17;

void AddChooseWordButton(Twb_GrBasic* parent, const char* picture, int32_t left,
                         TNotifyEvent onClick) {
  auto* button = new Twb_Button(parent);
  button->Picture = FindKitPicture(picture);
  button->SetBounds(left, 149, 48, 20);
  button->OnClick = std::move(onClick);
}

}  // namespace

TB_ChooseWordForm::TB_ChooseWordForm() {
  SetBounds(300, 170, 254, 240);
  Enabled = true;
  Background = FindKitPicture("ash002");
  auto* title = new Twb_Label(this);
  title->SetBounds(50, 25, 180, 20);
  title->SetBackColor(0);
  title->SetFontColor(0x001F);
  title->SetCaption("《请选择所要的字》");
  Words = new TB_ComboBox(*this);
  Words->Offset(50, 70);
  for (size_t i = 0; i < kChoosableWords; ++i) Words->AddItem(kWordCharacters[i]);
  AddChooseWordButton(this, "yes001", 50, [this] { Confirm(); });
  AddChooseWordButton(this, "yes002", 150, [] { CloseForm(); });
}

void TB_ChooseWordForm::Paint() {
  DrawKitPicture(Background, Left, Top, true);
}

void TB_ChooseWordForm::Open() {
  if (!ChooseWordForm) {
    TB_ChooseWordForm& window = ChooseWordForm.Create();
    if (MenuHandler) MenuHandler->AddForm(&window);
  }
  if (!MenuHandler) return;
  MenuHandler->ShowForm(ChooseWordForm.get(), true);
  MenuHandler->SetFocus(ChooseWordForm.get());
  MenuHandler->SetModal(1, ChooseWordForm.get());
}

void TB_ChooseWordForm::CloseForm() {
  if (!ChooseWordForm) return;
  UnregisterWindow(ChooseWordForm.get());
  // Freed later because Confirm calls this while still running on the window.
  ChooseWordForm.FreeLater();
}

void TB_ChooseWordForm::Confirm() {
  const std::string text = Words->GetText();
  const auto found = std::find(kWordCharacters.begin(), kWordCharacters.end(), text);
  if (found == kWordCharacters.end()) {
    return Reach<ChatPort>().AddNotice("请选择所要的字", 0);
  }
  // The position counts from 0 and the word number from 1: the third character is sent as 3.
  if (auto* sender = LotterySender())
    sender->SendChooseWord(uint8_t(found - kWordCharacters.begin() + 1));
  // The exchange window may not exist; when it does, its shown count is lowered here to match the
  // piece just spent.
  if (ChangeGiftForm) ChangeGiftForm->LowerCount(kChooseWordRow);
  CloseForm();
}
