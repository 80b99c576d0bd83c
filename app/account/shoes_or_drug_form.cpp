#include "app/account/shoes_or_drug_form.h"

#include <cstring>

#include "app/account/account_widgets.h"
#include "app/account/save_month_card_form.h"
#include "app/launch_options.h"
#include "ui/wb_button.h"

namespace {

constexpr const char* kGifts[2][2] = {{"无敌落跑鞋", "避晕药"}, {"迷宫记录仪", "无敌落跑鞋"}};
constexpr uint16_t kShoesTextColour = 0x0841, kChosenColour = 0xF800;
constexpr uint16_t kShoesHoverColour = 0x001F, kShoesHoverBack = 0x07E0;

}  // namespace

Twb_ShoesOrDrug::Twb_ShoesOrDrug() {
  SetupSmallWindow(*this, 300, 200, 194, 133, "add009");
  OKButton = AddButton<Twb_ModalButton>(*this, "yes001", 30, 89);
  OKButton->OnClick = [this] { Confirm(); };
  CancelButton = AddButton<Twb_ModalButton>(*this, "yes002", 112, 89);
  CancelButton->OnClick = [this] {
    WipeText(CardPassword);
    OpenSaveMonthCardForm();
  };
}

const char* Twb_ShoesOrDrug::LineText(int32_t line) const {
  // Kind 2 takes the second row and other values the first. The line is not checked, so callers
  // must pass 1 or 2.
  return kGifts[ListKind == 2 ? 1 : 0][line - 1];
}

int32_t Twb_ShoesOrDrug::LineAt(int32_t x, int32_t y) const {
  for (int32_t line = 1; line <= 2; ++line) {
    const int32_t width = 8 * int32_t(std::strlen(LineText(line))) + 2;
    const int32_t left = Left + 40, top = Top + 20 + 20 * line;
    if (x >= left && x < left + width && y >= top && y < top + 16) return line;
  }
  return 0;
}

void Twb_ShoesOrDrug::Paint() {
  DrawBackground(*this);
  DrawWindowText(*this, 40, 20, "请点选赠送道具", kShoesTextColour);
  const int32_t hovered = MenuHandler ? LineAt(MenuHandler->MouseX, MenuHandler->MouseY) : 0;
  for (int32_t line = 1; line <= 2; ++line) {
    // The chosen line is left to the last call, so it keeps its own colour even under the mouse.
    if (line == Chosen) continue;
    const int32_t x = Left + 40, y = Top + 20 + 20 * line;
    if (line == hovered) {
      DrawKitText(0, x, y, 0, LineText(line), 18, 200, kShoesHoverBack, kShoesHoverColour, 0);
    } else {
      DrawKitText(0, x, y, 1, LineText(line), 18, 200, 0, kShoesTextColour, 0);
    }
  }
  DrawWindowText(*this, 40, 20 + 20 * Chosen, LineText(Chosen), kChosenColour);
}

void Twb_ShoesOrDrug::MouseDown(TShiftState, int32_t x, int32_t y) {
  // A click beside both lines gives 0 and keeps the earlier choice.
  if (const int32_t line = LineAt(x, y)) Chosen = line;
}

void Twb_ShoesOrDrug::Open(const std::string& cardNumber, const std::string& cardPassword,
                           uint8_t listKind) {
  ListKind = listKind;
  CardNumber = cardNumber;
  CardPassword = cardPassword;
  Chosen = 1;
  OpenModal(*this, OKButton);
}

void Twb_ShoesOrDrug::Confirm() {
  // The request a gift card would go with builds nothing, so no answer can come: the card is
  // refused and asked for again.
  WipeText(CardPassword);
  RefusePointCard();
}

void OpenShoesOrDrug(const std::string& cardNumber, const std::string& cardPassword,
                     uint8_t listKind) {
  if (!ShoesOrDrug) MenuHandler->AddForm(&ShoesOrDrug.Create());
  ShoesOrDrug->Open(cardNumber, cardPassword, listKind);
}
