/*
 * Runs a trade of lotto words and money between two players, with side 0 for the own offer and
 * side 1 for the partner's. A click on the own list or money button opens a number prompt; the
 * answer is checked against what the player holds, shown in the window and sent. Confirm freezes
 * the own offer and unlocks the trade button, and Trade sends the closing step. The partner's side
 * starts disabled and is filled through SetPartner, ShowPartnerWords, SetMoney, ShowConfirmed and
 * ShowTraded. ShowForm needs a window that Open has created.
 */
#include "features/trade/change_word_form.h"

#include "features/trade/b_label.h"
#include "features/trade/b_list_box.h"
#include "features/trade/unregister_window.h"
#include "gfx/simplified_chinese.h"
#include "net/requests_lottery.h"
#include "ui/kit_draw.h"
#include "ui/picture_label.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"

namespace {

constexpr uint16_t kWordTradeTextColour = 0x0841;
// All three go out through SendWordCommand, from Confirm, Trade and CloseClicked, and only the
// value tells them apart.
constexpr uint8_t kWordConfirmCommand = 7, kWordTradeCommand = 8, kWordLeaveCommand = 9;
// Horizontal distance between the two sides' controls: the lists, for instance, start at 39 and
// 265.
constexpr int32_t kWordSideStep = 226;

void WordTradeNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// Without a role the limit is 0, so no amount above 0 is accepted.
uint32_t WordTradeMoney() {
  return wb_Role1 ? wb_Role1->money : 0;
}

template <class Label>
Label* NewWordTradeLabel(Twb_GrBasic* parent, int32_t left, int32_t top, int32_t width,
                         int32_t height, const std::string& caption) {
  auto* label = new Label(parent);
  label->SetBounds(left, top, width, height);
  label->SetBackColor(0);
  label->SetFontColor(kWordTradeTextColour);
  label->SetCaption(caption);
  return label;
}

// The side is stored in Id, which OnPress hands to Confirm or Trade, so both sides can share one
// handler. The picture follows the Chinese script in use.
TB_Image* NewWordTradeButton(Twb_GrBasic* parent, const char* simplified, const char* traditional,
                             int32_t left, int32_t side, const char* hint) {
  auto* image = new TB_Image(parent);
  image->Picture = FindKitPicture(IsSimplifiedChinese(0) ? simplified : traditional);
  image->SetBounds(left, 332, 70, 30);
  image->Id = side;
  image->SetHint(hint);
  image->SetShowHint(true);
  return image;
}

// The second frame of the picture strip.
void ShowWordTradePressed(TB_Image* image) {
  // For an image 70 wide the rectangle runs from x 70 to 140.
  image->SourceRect = Rect{image->Width, 0, 2 * image->Width, image->Height};
}

void SetWordListEnabled(TB_ListBox* list, bool on) {
  list->SetEnabled(on);
}

}  // namespace

std::string WordLine(size_t row, int32_t pieces) {
  return std::string(kWordCharacters[row]) + "x " + std::to_string(pieces);
}

TB_ChangeWordForm::TB_ChangeWordForm() {
  SetBounds(150, 50, 500, 399);
  Enabled = true;
  Background = FindKitPicture("clrball3");
  OfferPicture = FindKitPicture("clrball5");
  auto* close = new Twb_CloseButton(this);
  close->Picture = FindKitPicture("cls002");
  close->SetBounds(480, 5, 16, 16);
  close->SetKind(9);
  close->OnClick = [] {
    if (ChangeWordForm) ChangeWordForm->CloseClicked();
  };
  for (int32_t s = 0; s < 2; ++s) {
    const int32_t b = kWordSideStep * s;
    Side& side = Sides[size_t(s)];
    side.confirm = NewWordTradeButton(this, "clrball7", "clrball6", 50 + b, s, "确定");
    side.confirm->OnPress = [this](int32_t id) { Confirm(id); };
    side.trade = NewWordTradeButton(this, "clrball2", "clrball1", 140 + b, s, "交易");
    side.trade->OnPress = [this](int32_t id) { Trade(id); };
    // Trading stays locked until Confirm enables it.
    side.trade->SetEnabled(false);
    side.list = new TB_ListBox(*this);
    side.list->SetBackground("clrball4", 0, 0, 180, 240);
    side.list->SetTrack("cwugon21", 160, 7, 10, 220);
    side.list->SetUpButton("cwugon22", 159, 0, 12, 12);
    side.list->SetDownButton("cwugon23", 159, 228, 12, 12);
    side.list->SetThumb("cwugon24", 160, 19, 10, 10);
    side.list->MoveTo(39 + b, 37);
    side.list->SetHint("请点选项目输入数量");
    side.list->SetShowHint(true);
    // One line per word in row order, so a line's index is also the word's row; AskWordCount and
    // ShowPartnerWords rely on this.
    for (size_t w = 0; w < kWordCount; ++w) side.list->AddItem(WordLine(w, 0));
    side.name = NewWordTradeLabel<Twb_Label>(this, 20 + 250 * s, 20, 160, 20, "");
    side.money = NewWordTradeLabel<Twb_Label>(this, 100 + b, 285, 160, 20, "0");
    side.moneyButton = NewWordTradeLabel<TB_Label>(this, 48 + b, 284, 177, 24, "金钱");
    side.moneyButton->Id = s;
  }
  // Only the own side gets click handlers for words and money.
  Sides[0].list->OnItemClick = [this](int32_t line) { AskWordCount(line); };
  Sides[0].moneyButton->OnClick = [this](int32_t) { AskMoney(); };
  Sides[0].name->SetCaption(wb_Role1 ? wb_Role1->GetName() : std::string());
  Sides[1].confirm->SetEnabled(false);
  Sides[1].moneyButton->SetEnabled(false);
  SetWordListEnabled(Sides[1].list, false);
}

bool TB_ChangeWordForm::Open() {
  if (ChangeWordForm) return false;
  TB_ChangeWordForm& window = ChangeWordForm.Create();
  if (MenuHandler) MenuHandler->AddForm(&window);
  return true;
}

void TB_ChangeWordForm::ShowForm() {
  if (!MenuHandler) return;
  MenuHandler->ShowForm(this, true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

void TB_ChangeWordForm::CloseForm() {
  if (!ChangeWordForm) return;
  UnregisterWindow(ChangeWordForm.get());
  // The free is put off because CloseClicked calls this while running on the window itself;
  // destroying it at once would pull the object from under that call.
  ChangeWordForm.FreeLater();
}

// Sets the upper limits for AskWordCount and WordCountEntered. Words not listed end at 0, and the
// offer already made is left as it is.
void TB_ChangeWordForm::SetOwnCounts(const std::vector<LottoWord>& words) {
  OwnCounts.fill(0);
  for (const LottoWord& word : words) {
    if (word.word >= 1 && word.word <= kWordCount) OwnCounts[word.word - 1] = word.count;
  }
}

void TB_ChangeWordForm::SetPartner(const std::string& name) {
  Sides[1].name->SetCaption(name);
}

void TB_ChangeWordForm::ShowPartnerWords(const std::vector<LottoWord>& words) {
  TB_ListBox& list = *Sides[1].list;
  for (size_t w = 0; w < kWordCount; ++w) list.SetItemText(int64_t(w), WordLine(w, 0));
  for (const LottoWord& word : words) {
    if (word.word >= 1 && word.word <= kWordCount)
      list.SetItemText(word.word - 1, WordLine(word.word - 1, word.count));
  }
}

// Changes only the picture: nothing is sent and no button is enabled or disabled. The same holds
// for ShowConfirmed.
void TB_ChangeWordForm::ShowTraded(int32_t side) {
  if (side == 0 || side == 1) ShowWordTradePressed(Sides[size_t(side)].trade);
}

void TB_ChangeWordForm::ShowConfirmed(int32_t side) {
  if (side == 0 || side == 1) ShowWordTradePressed(Sides[size_t(side)].confirm);
}

// Updates the caption only; MoneyEntered does the sending for the own side.
void TB_ChangeWordForm::SetMoney(int32_t side, int32_t money) {
  if (side == 0 || side == 1) Sides[size_t(side)].money->SetCaption(std::to_string(money));
}

void TB_ChangeWordForm::AskWordCount(int32_t line) {
  // The list is disabled once the offer is confirmed, which ends further changes here.
  if (line < 0 || line >= int32_t(kWordCount) || !Sides[0].list->Enabled || !TextInputForm) return;
  // Remembered because the prompt's answer brings back only the number, not the line it was asked
  // for.
  SelectedLine = line;
  TextInputForm->AskNumber(std::string("请输入《") + kWordCharacters[size_t(line)] +
                               "》字的数量(0~" + std::to_string(OwnCounts[size_t(line)]) + ")",
                           0, [](bool confirmed, int32_t n) {
                             if (ChangeWordForm) ChangeWordForm->WordCountEntered(confirmed, n);
                           });
}

// The number replaces the earlier offer for that word: 3 followed by 2 leaves 2 on offer. An entry
// of 0 withdraws the word.
void TB_ChangeWordForm::WordCountEntered(bool confirmed, int32_t n) {
  if (!confirmed || n < 0 || SelectedLine < 0) return;
  const size_t row = size_t(SelectedLine);
  if (n > OwnCounts[row]) return WordTradeNotice("数字已超过上限");
  // The check against OwnCounts comes first, so the value fits in 16 bits and the cast loses
  // nothing.
  OwnOffer[row] = uint16_t(n);
  Sides[0].list->SetItemText(SelectedLine, WordLine(row, n));
  // The whole offer is sent on each change, one number per row, so a word is known by its
  // position.
  if (auto* sender = LotterySender())
    sender->SendWordExchange(std::vector<uint16_t>(OwnOffer.begin(), OwnOffer.end()));
}

void TB_ChangeWordForm::AskMoney() {
  if (!Sides[0].moneyButton->Enabled || !TextInputForm) return;
  TextInputForm->AskNumber("请输入金钱(0~" + std::to_string(WordTradeMoney()) + ")", 0,
                           [](bool confirmed, int32_t n) {
                             if (ChangeWordForm) ChangeWordForm->MoneyEntered(confirmed, n);
                           });
}

void TB_ChangeWordForm::MoneyEntered(bool confirmed, int32_t n) {
  if (!confirmed || n < 0) return;
  // The money is read again, since it may have changed while the prompt was open. Negative numbers
  // are already gone, so the cast keeps the value.
  if (uint32_t(n) > WordTradeMoney()) return WordTradeNotice("数字已超过上限");
  SetMoney(0, n);
  if (auto* sender = LotterySender()) sender->SendWordCash(n);
}

// After the command is sent, the confirm button, the word list and the money button are disabled,
// so the offer stays as confirmed, and the trade button becomes available.
void TB_ChangeWordForm::Confirm(int32_t side) {
  if (side != 0 && side != 1) return;
  Side& s = Sides[size_t(side)];
  ShowWordTradePressed(s.confirm);
  if (auto* sender = LotterySender()) sender->SendWordCommand(kWordConfirmCommand);
  s.confirm->SetEnabled(false);
  s.trade->SetEnabled(true);
  SetWordListEnabled(s.list, false);
  s.moneyButton->SetEnabled(false);
}

void TB_ChangeWordForm::Trade(int32_t side) {
  if (side != 0 && side != 1) return;
  ShowWordTradePressed(Sides[size_t(side)].trade);
  if (auto* sender = LotterySender()) sender->SendWordCommand(kWordTradeCommand);
  // Disabled after one press so that the command is not repeated.
  Sides[size_t(side)].trade->SetEnabled(false);
}

void TB_ChangeWordForm::CloseClicked() {
  // The leave command goes out before the window is taken down.
  if (auto* sender = LotterySender()) sender->SendWordCommand(kWordLeaveCommand);
  CloseForm();
}

void TB_ChangeWordForm::Paint() {
  DrawKitPicture(Background, Left, Top, true);
  // The two money fields lie 226 apart, matching kWordSideStep; moving one side means changing
  // both places.
  DrawKitPicture(OfferPicture, Left + 42, Top + 284, true);
  DrawKitPicture(OfferPicture, Left + 268, Top + 284, true);
}

void TB_ChangeWordForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}
