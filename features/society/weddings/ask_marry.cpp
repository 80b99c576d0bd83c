/*
 * Puts a marriage proposal before the player and sends the answer as a wedding request.
 * OpenAskMarry makes or reuses the global window; the buttons, or the time-out in Draw, lead to
 * SendAnswer, which also closes the window. Accepting first checks spouse, school and carried
 * item, and a school that would be left needs a second question on the shared OK/cancel box, whose
 * answer comes back through AcceptConfirmed.
 */
#include "features/society/weddings/ask_marry.h"

#include "base/now_time.h"
#include "base/text_utils.h"
#include "features/society/forget_window.h"
#include "net/request_bytes.h"
#include "net/requests_mail.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kAnswerCode = 7, kAccept = 1, kDecline = 2;

// Schools whose members need an item to marry: without it a lay school refuses, the others ask
// whether the role will leave the school for it.
constexpr uint16_t kLaySchool = 10;
constexpr uint16_t kLayPermit = 50060;
struct LeavingSchool {
  uint16_t school, permit;
};
constexpr LeavingSchool kLeavingSchools[] = {{19, 50521}, {23, 50606}};

void MarryNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// Either sign is enough: a role with spouse id 0 but a name that is not blank counts as married.
bool Married(const Twb_Role& role) {
  return role.spouseId != 0 || !TrimBlanks(role.spouseName).empty();
}

bool Holds(const Twb_Role& role, uint16_t item) {
  return role.HasItem(item, 0, 1);
}

// School 19 without item 50521 gives true, with it false; a school missing from the table gives
// false.
bool LeavesSchool(const Twb_Role& role) {
  for (const LeavingSchool& s : kLeavingSchools)
    if (role.GetSchool() == s.school && !Holds(role, s.permit)) return true;
  return false;
}

Twb_Button* MakeButton(Twb_GrBasic* parent, int32_t left, const char* picture) {
  auto* button = new Twb_Button(parent);
  button->SetBounds(left, 182, 56, 30);
  button->Picture = FindKitPicture(picture);
  return button;
}

}  // namespace

TVorn_AskMarry::TVorn_AskMarry() {
  Twb_GrBasic::SetBounds(222, 100, 352, 255);
  Picture = FindKitPicture("mag008");
  AcceptButton = MakeButton(this, 83, "Buy002");
  AcceptButton->OnClick = [this] { AcceptClick(); };
  DeclineButton = MakeButton(this, 217, "Buy003");
  DeclineButton->OnClick = [this] { DeclineClick(); };
}

TVorn_AskMarry::~TVorn_AskMarry() {
  ForgetWindow(this);
}

void TVorn_AskMarry::Open(const std::string& question) {
  Question = question;
  // The time-out counts from here, so asking again in an open window starts the five minutes anew.
  OpenTime = wb_NowTime;
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

// The refusals for a married role or a lay school close the window without sending an answer.
void TVorn_AskMarry::AcceptClick() {
  if (!wb_Role1) return CloseWindow();
  const Twb_Role& role = *wb_Role1;
  if (Married(role)) {
    MarryNotice("你已婚");
    return CloseWindow();
  }
  if (role.GetSchool() == kLaySchool && !Holds(role, kLayPermit)) {
    MarryNotice("俗家弟子才能结婚");
    return CloseWindow();
  }
  if (LeavesSchool(role)) {
    if (!OKCancelForm) return;
    // Marks the shared box as busy with this window's question, so that CloseWindow knows to
    // dismiss it.
    SchoolQuestionOpen = true;
    // The answer finds the window through its global: after a time-out it finds none.
    return OKCancelForm->Ask(0, "贵门派结婚会触发叛派，确定要结婚吗？",
                             [](bool confirmed, int32_t) {
                               if (AskMarryForm) AskMarryForm->AcceptConfirmed(confirmed);
                             });
  }
  SendAnswer(kAccept);
}

void TVorn_AskMarry::AcceptConfirmed(bool confirmed) {
  // Cleared before anything is sent: the box has already answered, and CloseWindow must not
  // dismiss it again.
  SchoolQuestionOpen = false;
  if (!confirmed) return DeclineClick();
  SendAnswer(kAccept);
}

void TVorn_AskMarry::DeclineClick() {
  SendAnswer(kDecline);
}

void TVorn_AskMarry::SendAnswer(uint8_t answer) {
  if (MailRequests* sender = MailSender())
    sender->SendWeddingCommand(
        RequestBytes(kAnswerCode).Raw32(uint32_t(ProposerId)).Byte(answer).str());
  CloseWindow();
}

void TVorn_AskMarry::CloseWindow() {
  // Copied first, because FreeLater may free this window at once and the member could then not be
  // read.
  const bool questionOpen = SchoolQuestionOpen;
  SchoolQuestionOpen = false;
  ForgetWindow(this);
  if (AskMarryForm.get() == this) AskMarryForm.FreeLater();
  // The school's question goes with the window; its answer then finds no window.
  if (questionOpen && OKCancelForm) OKCancelForm->DismissModal();
}

void TVorn_AskMarry::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitText(0, Left + 170, Top + 48, 1, Question, 20, 144, 0, 0xFFE0, 0);
}

void TVorn_AskMarry::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // At exactly 300000 ms the window is still drawn. Declining returns before Paint, since the
  // window may be gone by then.
  if (wb_NowTime - OpenTime > kTimeOutMs) return DeclineClick();
  Paint();
  DrawChildren(handler);
}

void OpenAskMarry(int32_t proposerId, const std::string& question) {
  if (!AskMarryForm) {
    AskMarryForm.Create();
    if (MenuHandler) MenuHandler->AddForm(AskMarryForm.get());
  }
  AskMarryForm->ProposerId = proposerId;
  AskMarryForm->Open(question);
}
