/*
 * Shows one quiz question at a time and sends the chosen answer. MouseDown stores the choice,
 * Paint marks it, and Confirm sends it and hides the window. While visible, Draw takes focus and
 * modality again on each frame, so hiding is needed to let the input go. Quit leaves the activity
 * with a message of its own and drops the window.
 */
#include "features/events/challenge_quiz.h"

#include <string>

#include "features/events/quiz_answer_boxes.h"
#include "net/msg_sender.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/items/picture_button.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kChallengeFamily = 49;

// Without a sender the message is dropped, and the callers carry on as if it had gone out.
void SendChallenge(std::string message) {
  if (MsgSender) MsgSender->SendRaw(std::move(message));
}

}  // namespace

Ttal_StitchQA::Ttal_StitchQA() {
  SetBounds(180, 60, 500, 400);
  SetBorderWidth(8);
  UseFrameSet3();
  Picture = FindKitPicture("ash006");
  OkButton =
      MakePictureButton(this, FindKitPicture("Buy002"), 110, 315, 56, 30, [this] { Confirm(); });
  // Only posts a notice; leaving goes through the close button and Quit.
  GiveUpButton = MakePictureButton(this, FindKitPicture("Buy003"), 300, 315, 56, 30, [] {
    Reach<ChatPort>().AddNotice("「智力大挑战活动尚未结束」", 0);
  });
  auto* close = new Twb_CloseButton(this);
  close->SetBounds(460, 5, 16, 16);
  close->Picture = FindKitPicture("cls002");
  close->OnClick = [this] { Quit(); };
  CloseButton = close;
  SelectedBoxPicture = FindKitPicture("ash010");
  BoxPicture = FindKitPicture("ash009");
}

void Ttal_StitchQA::Confirm() {
  if (Finished) return CloseForm();
  // Boxes count from 0, the message from 1: the third box is sent as 3. With no box chosen,
  // kNoAnswer goes out as 11.
  SendChallenge({char(kChallengeFamily), char(9), char(Selected + 1)});
  // Hidden, it must not keep the input: the next question makes it modal again.
  if (MenuHandler && MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
  ShowWindow(this, false);
}

void Ttal_StitchQA::Quit() {
  SendChallenge({char(kChallengeFamily), char(32)});
  Reach<ChatPort>().AddNotice("结束「智力大挑战活动」", 0);
  if (wb_Role1) wb_Role1->itemUse.quizFlag = 0;
  // Last, because it drops this window.
  CloseForm();
}

void Ttal_StitchQA::CloseForm() {
  if (ChallengeQuiz.get() == this) DropForm(ChallengeQuiz);
}

bool Ttal_StitchQA::NearClose(int32_t x, int32_t y) const {
  // Wider than the button and partly outside the window: with the window at 180, 60 it covers x
  // 550 to 749 and y 30 to 139.
  return x >= Left + 370 && x < Left + 570 && y >= Top - 30 && y < Top + 80;
}

void Ttal_StitchQA::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t box = QuizAnswerBoxAt(Left, Top, x, y);
  // A click beside the boxes keeps the earlier choice.
  if (box >= 0) Selected = uint8_t(box);
}

void Ttal_StitchQA::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitText(2, Left + 25, Top + 40, 1, Record.question, 32, 476, 0, 0x0841, 0);
  for (size_t i = 0; i < Record.answers.size(); ++i) {
    DrawKitText(2, Left + 76, Top + kQuizAnswerTextY[i], 1, Record.answers[i], 18, 476, 0, 0x0841,
                0);
  }
  if (MenuHandler && NearClose(MenuHandler->MouseX, MenuHandler->MouseY)) {
    DrawKitText(0, Left + 360, Top + 33, 0, "若点选 「 X 」,即视同放弃比赛！", 18, 250, 0xF800,
                0xFFFF, 0);
  }
  // After the end the texts stay, but there is nothing left to pick.
  if (Finished) return;
  for (int32_t i = 0; i < 4; ++i) {
    // kNoAnswer equals no box index, so all four are drawn plain until a choice is made.
    DrawKitPicture(i == Selected ? SelectedBoxPicture : BoxPicture, Left + kQuizBoxX,
                   Top + kQuizBoxPictureY + kQuizBoxStep * i, true);
  }
}

void Ttal_StitchQA::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  handler.SetFocus(OkButton);
  handler.SetModal(1, this);
  DrawChildren(handler);
}
