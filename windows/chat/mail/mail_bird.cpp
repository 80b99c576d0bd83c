// The mail bird of the control bar.
#include "base/now_time.h"
#include "base/talk_gates.h"
#include "net/requests_mail.h"
#include "ui/kit_draw.h"
#include "windows/chat/control_buttons.h"
#include "windows/chat/control_form.h"
#include "windows/chat/mail/mail_write.h"
#include "windows/chat/note_form.h"
#include "windows/chat/note_form2.h"

namespace {

constexpr int32_t kBirdWidth = 132, kBirdHeight = 158;
constexpr int32_t kBirdLeft = 668, kRestTop = 408;
constexpr int32_t kOutFrame = 7;
// While the mail list shows the bird flaps through frames 6..9.
constexpr int32_t kFlapFirst = 6, kFlapEnd = 10;

}  // namespace

Twb_BirdButton* MailBird() {
  return ControlForm ? ControlForm->Bird : nullptr;
}

// While NoteForm2State is 0 the bird stands 192 pixels above NoteForm2, so a window top of 500
// gives 308; otherwise the fixed rest height applies.
int32_t Twb_BirdButton::DrawTop() const {
  if (ControlForm && ControlForm->NoteForm2State == 0 && NoteForm2) return NoteForm2->Top - 192;
  return kRestTop;
}

// A waiting letter restarts the flight in from frame 0. Without one just the picture changes;
// FlightMode and Frame keep their values, so a bird already on screen stays there.
void Twb_BirdButton::SetMailFlag(bool waiting) {
  MailWaiting = waiting ? 1 : 0;
  if (waiting) {
    FrameTime = wb_NowTime;
    Picture = FindKitPicture("yu029");
    FlightMode = 1;
    Frame = 0;
  } else {
    Picture = FindKitPicture("yu030");
  }
}

void Twb_BirdButton::ToggleFlight() {
  if (FlightMode == 1) {
    Picture = FindKitPicture("yu030");
    FlightMode = 2;
  } else {
    Picture = FindKitPicture("yu029");
    FlightMode = 1;
  }
  Frame = 0;
}

void Twb_BirdButton::Paint() {
  if (FlightMode == 0) return;
  // The frame advances by at most one per call, so slow painting slows the flight instead of
  // skipping frames.
  if (wb_NowTime - FrameTime > kFrameMs) {
    FrameTime = wb_NowTime;
    ++Frame;
    if (MailWindowState == 1) {
      // Also a bird resting on frame 12 when the list opens goes back to flapping.
      if (Frame >= kFlapEnd) Frame = kFlapFirst;
    } else if (FlightMode == 1 && Frame > kRestFrame) {
      Frame = kRestFrame;
    } else if (FlightMode == 2 && Frame > kOutFrame) {
      Frame = kOutFrame;
    }
  }
  int32_t frame = Frame;
  // At rest SystemFlag picks the picture: with 0 it is yu058, drawn from its frame 0, else the
  // rest frame of yu029.
  if (Frame == kRestFrame) {
    Picture = FindKitPicture(SystemFlag == 0 ? "yu058" : "yu029");
    if (SystemFlag == 0) frame = 0;
  }
  DrawKitPictureRect(Picture, kBirdLeft, DrawTop(),
                     Rect{kBirdWidth * frame, 0, kBirdWidth * frame + kBirdWidth, kBirdHeight},
                     true);
}

void Twb_BirdButton::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // The bird takes the mouse at rest alone, in a 42 by 23 box; with the top at 408 that is x 680
  // to 721 and y 525 to 547.
  if (Frame != kRestFrame) return;
  const int32_t x = handler.MouseX - (kBirdLeft + 12), y = handler.MouseY - (DrawTop() + 117);
  if (x >= 0 && x < 42 && y >= 0 && y < 23) handler.ClaimMouseOver(this);
}

void Twb_BirdButton::MouseDown(TShiftState, int32_t, int32_t) {
  if (!MayTalk() || !MayTalkInPublic()) {
    if (NoteForm) NoteForm->AddNotice("您已经被禁言了", 0);
    return;
  }
  if (MailWindowState != 0) return;
  if (MailWaiting != 0) {
    // The state stays 0 here; ShowMailList sets it when the list arrives.
    if (auto* sender = MailSender()) sender->SendMailCheck();
    return;
  }
  OpenNewMail();
  // OpenNewMail does not touch the state, so it is set here; further clicks are ignored until it
  // returns to 0.
  MailWindowState = 3;
}
