/*
 * Runs a modal window in which one entry of a drop-down list is chosen. Open creates and registers
 * the single window, Ask resets and shows it, AddChoice or SetMode fills the list, and AnswerWith
 * reports the result and closes. Ask has to come before the filling, because it clears the list
 * and hides the lines SetMode shows.
 */
#include "features/trade/b_choose_form.h"

#include <array>

#include "base/gb_big5.h"
#include "features/trade/b_combo_box.h"
#include "gfx/simplified_chinese.h"
#include "ui/kit_draw.h"
#include "ui/picture_label.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "ui/wb_label.h"

namespace {

// The group names are kept in Big5, unlike every other text here: the list shows them as stored
// and only the copy put into the editor is converted.
constexpr std::array<const char*, 5> kGroupNames{"\xB2\xC4\x31\xB2\xD5", "\xB2\xC4\x32\xB2\xD5",
                                                 "\xB2\xC4\x33\xB2\xD5", "\xB2\xC4\x34\xB2\xD5",
                                                 "\xB2\xC4\x35\xB2\xD5"};

Twb_Label* NewLabel(Twb_GrBasic* parent, uint16_t back, uint16_t text) {
  auto* label = new Twb_Label(parent);
  label->SetBackColor(back);
  label->SetFontColor(text);
  return label;
}

Twb_Button* NewButton(Twb_GrBasic* parent, const char* picture, int32_t left,
                      std::function<void()> onClick) {
  auto* button = new Twb_Button(parent);
  button->Picture = FindKitPicture(picture);
  button->SetBounds(left, 149, 48, 20);
  button->OnClick = std::move(onClick);
  return button;
}

}  // namespace

TB_ChooseForm::TB_ChooseForm() {
  SetBounds(300, 170, 254, 240);
  Picture = FindKitPicture("ash002");
  Combo = new TB_ComboBox(*this);
  Combo->Offset(50, 70);
  TitleLabel = NewLabel(this, 0, 31);
  OkButton = NewButton(this, "yes001", 50, [this] { Confirm(); });
  CancelButton = NewButton(this, "yes002", 150, [this] { Cancel(); });
  HintLabel = NewLabel(this, 31, 0xF800);
  NameEditor = new Twb_Editor(this);
  NameEditor->SetFontColor(0xFFE0);
  NameEditor->SetMaxLength(16);
  NameEditor->CaretPicture = FindKitPicture("crt007");
  NameEditor->Picture = FindKitPicture("yes003");
  NameEditor->SetVisible(false);
  NameLabel = NewLabel(this, 0, 31);
}

void TB_ChooseForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
}

void TB_ChooseForm::Open() {
  // One window at a time: a second call leaves the open one as it is.
  if (ChooseForm) return;
  TB_ChooseForm& window = ChooseForm.Create();
  if (MenuHandler) MenuHandler->AddForm(&window);
}

void TB_ChooseForm::Close() {
  if (!ChooseForm) return;
  if (MenuHandler) {
    // Ends the modal state Ask set, while the form is still registered.
    MenuHandler->SetModal(0, ChooseForm.get());
    MenuHandler->RemoveForm(ChooseForm.get());
  }
  // Freeing is put off because AnswerWith calls this from inside the window's own method.
  ChooseForm.FreeLater();
}

void TB_ChooseForm::Ask(std::string_view title, TAnswerEvent onAnswer) {
  Combo->Clear();
  OnAnswer = std::move(onAnswer);
  TitleLabel->SetCaption(title.empty() ? std::string() : "《" + std::string(title) + "》");
  // Eight pixels per title byte plus 32 for the two brackets: a 10-byte title is 112 wide and
  // starts at (254 - 112) / 2 = 71.
  TitleLabel->Width = int32_t(title.size()) * 8 + 32;
  TitleLabel->Height = 20;
  TitleLabel->SetLeft((Width - TitleLabel->Width) / 2);
  TitleLabel->SetTop(25);
  if (MenuHandler) {
    MenuHandler->ShowForm(this, true);
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(1, this);
  }
  NameEditor->SetVisible(false);
  HintLabel->SetVisible(false);
  NameLabel->SetVisible(false);
}

void TB_ChooseForm::AddChoice(std::string_view text) {
  Combo->AddItem(text);
}

// Meant for one call per opened window, since the combo box is shifted relative to where it
// stands.
void TB_ChooseForm::SetMode(uint8_t mode, TIdEvent onPick) {
  OnPick = std::move(onPick);
  TB_SelectForm& dropDown = *Combo->DropDown;
  dropDown.OnSelect = [this] { PickChanged(); };
  for (const char* name : kGroupNames) Combo->AddItem(name);
  TitleLabel->SetTop(5);
  NameLabel->SetCaption("纪录名称");
  NameLabel->SetVisible(true);
  // Mode 1 shows the name editor below a raised combo box, mode 2 the hint label above a lowered
  // one. Other modes just get the group names, the caption and the moved buttons.
  if (mode == 1 || mode == 2) {
    const bool named = mode == 1;
    Combo->Offset(0, named ? -10 : 50);
    dropDown.SetLeft(Left + 50);
    // Keeps the list level with the combo box, which the constructor put at 70: 70 - 10 = 60 when
    // named, 70 + 50 = 120 otherwise. Unlike the labels, the list is placed from the window's own
    // Left and Top.
    dropDown.SetTop(Top + (named ? 60 : 120));
    dropDown.SetHeight(120);
    dropDown.SetListHeight(106);
    dropDown.ThumbImage->OnPress = nullptr;
    dropDown.ThumbImage->OnRelease = nullptr;
    NameLabel->SetBounds(95, named ? 103 : 63, 256, 24);
    // The cast gives both branches one type, as an editor and a label share just the base class.
    Twb_GrBasic& line = named ? static_cast<Twb_GrBasic&>(*NameEditor) : *HintLabel;
    line.SetBounds(named ? 55 : 57, named ? 125 : 90, 150, 32);
    line.SetVisible(true);
    dropDown.SelectIndex(0);
  }
  OkButton->SetBounds(50, 179, 48, 20);
  CancelButton->SetBounds(150, 179, 48, 20);
  TitleLabel->SetTop(TitleLabel->Top + 30);
}

void TB_ChooseForm::PickChanged() {
  const TB_SelectForm& dropDown = *Combo->DropDown;
  const int32_t index = dropDown.SelectedIndex;
  if (index == -1) return;
  const std::string text = dropDown.GetItem(index);
  Combo->SetText(IsSimplifiedChinese(0) ? Big5ToGBText(text) : text);
  // Fires after the text is set, so the handler finds the new choice already in the combo box.
  FireEvent(OnPick, index);
}

void TB_ChooseForm::AnswerWith(bool confirmed) {
  const int32_t index = Combo->IndexOf(Combo->GetText());
  Answer = index;
  // Sent before Close, so the handler runs while the window is still registered. A cancelled
  // answer carries an index too, so handlers must look at the flag first.
  FireEvent(OnAnswer, confirmed, index);
  Close();
}
