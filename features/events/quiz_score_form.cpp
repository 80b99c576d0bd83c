/*
 * Asks the server for the player's quiz totals as soon as the window is built, then draws either a
 * two-line menu or the two totals. A press on the first line switches to the totals; a press on
 * the second passes Correct and Points to the exchange window and closes this one. LineRect serves
 * both the press test and the hover colour, so both follow the same row spacing.
 */
#include "features/events/quiz_score_form.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "features/events/quiz_exchange_form.h"
#include "net/msg_sender.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_dialog_buttons.h"

Ttal_Inquire_QA::Ttal_Inquire_QA() {
  SetBounds(300, 200, 254, 240);
  SetBorderWidth(8);
  Picture = FindKitPicture("ash002");
  auto* close = new Twb_CloseButton(this);
  close->SetBounds(223, 5, 16, 16);
  close->Picture = FindKitPicture("cls002");
  close->OnClick = [this] { CloseForm(); };
  if (MsgSender) MsgSender->SendRaw({char(49), char(10)});
}

void Ttal_Inquire_QA::CloseForm() {
  if (QuizScoreForm.get() == this) DropForm(QuizScoreForm);
}

// Rows repeat every 25 pixels: for presses row 0 covers 42 to 61 below the top and row 1 covers 67
// to 86, so the gap between them hits nothing.
Rect Ttal_Inquire_QA::LineRect(size_t i, int32_t fromTop) const {
  const int32_t top = Top + fromTop + 25 * int32_t(i);
  const int32_t bottom = Top + 61 + 25 * int32_t(i);
  return {Left + 18, top, Left + 12 * int32_t(std::strlen(kMenuLines[i])), bottom};
}

int32_t Ttal_Inquire_QA::LineAt(int32_t x, int32_t y) const {
  int32_t hit = -1;
  for (size_t i = 0; i < kMenuLines.size(); ++i) {
    if (LineRect(i, 42).Contains(x, y)) hit = int32_t(i);
  }
  return hit;
}

void Ttal_Inquire_QA::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t line = LineAt(x, y);
  // Once the totals show, the menu is gone, and a press where its lines stood must not open the
  // exchange.
  if (ShowingScores) return;
  if (line == 0) ShowingScores = true;
  if (line != 1 || QuizExchangeForm) return;
  // The totals are handed over before CloseForm gives this window up.
  RegisteredForm(QuizExchangeForm).SetScores(Correct, Points);
  CloseForm();
}

// The background cut so that the window looks 110 pixels high: its top and its bottom strip.
void Ttal_Inquire_QA::Paint() {
  // With a height of 240 this takes picture rows 0 to 100; the next call puts rows 230 to 240
  // directly below.
  DrawKitPictureRect(Picture, Left, Top, Rect{0, 0, Width, Height - 140}, true);
  DrawKitPictureRect(Picture, Left, Top + 100, Rect{0, Height - 10, Width, Height}, true);
}

void Ttal_Inquire_QA::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  handler.SetFocus(this);
  handler.SetModal(1, this);
  if (ShowingScores) {
    char lines[2][64];
    std::snprintf(lines[0], sizeof lines[0], "目前累计答对题数：%d题", Correct);
    std::snprintf(lines[1], sizeof lines[1], "目前累计积分：%d分", Points);
    for (int32_t i = 0; i < 2; ++i) {
      DrawKitText(0, Left + 18, Top + 45 + 25 * i, 0, lines[i], 16,
                  12 * int32_t(std::strlen(lines[i])), 0x07E0, 0x001F, 0);
    }
  } else {
    DrawKitText(0, Left + 55, Top + 20, 1, "积分查询及奖品兑换", 12, 216, 0, 0x001F, 0);
    for (size_t i = 0; i < kMenuLines.size(); ++i) {
      const bool hovered = LineRect(i, 45).Contains(handler.MouseX, handler.MouseY);
      DrawKitText(0, Left + 18, Top + 45 + 25 * int32_t(i), hovered ? 0 : 1, kMenuLines[i], 16,
                  12 * int32_t(std::strlen(kMenuLines[i])), hovered ? 0x07E0 : 0,
                  hovered ? 0x001F : 0x0841, 0);
    }
  }
  DrawChildren(handler);
}

void OpenQuizScoreForm() {
  if (QuizScoreForm) return;
  RegisteredForm(QuizScoreForm);
  ShowModalForm(QuizScoreForm.get());
}
