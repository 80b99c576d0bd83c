/*
 * Applies the server's mail messages to the stored letters, the windows and the bird. Records are
 * parsed first, then the window is created or reused, filled, focused and noted in the mail-window
 * state. That state also decides whether a new list may show itself.
 */
#include "windows/chat/mail/mail_messages.h"

#include "windows/chat/control_buttons.h"
#include "windows/chat/mail/mail_data.h"
#include "windows/chat/mail/mail_read.h"
#include "windows/chat/mail/mail_widgets.h"
#include "windows/chat/mail/mail_write.h"

namespace {

template <class Form>
Form& Registered(FormGlobal<Form>& slot) {
  // A window is registered with the manager once, at creation; later messages reuse it.
  if (!slot) {
    Form& form = slot.Create();
    if (MenuHandler) MenuHandler->AddForm(&form);
  }
  slot->SetVisible(true);
  return *slot;
}

}  // namespace

void ShowMailList(const std::string& payload) {
  // The list window's destructor frees these records, so they may have to be created again.
  if (!ListedMail) ListedMail.Create();
  ListedMail->Clear();
  std::string rest = payload;
  while (ListedMail->AddListRecord(rest)) {
    if (ListedMail->ReadFlags.back() == 0) {
      if (Twb_BirdButton* bird = MailBird()) bird->SystemFlag = 0;
    }
  }
  const uint8_t state = MailWindowState();
  if (state == kMailLetterShown || state == kMailWriting) return;
  TRusk_ListMailForm& list = Registered(ListMailForm);
  list.Fill();
  if (MenuHandler) MenuHandler->SetFocus(&list);
  SetMailWindowState(kMailListShown);
}

void ShowMailLetters(const std::string& payload) {
  // Parsing into a local object keeps the letters on display intact when the message holds no
  // whole record.
  TRusk_Mail letters;
  std::string rest = payload;
  while (letters.AddReadRecord(rest)) {
  }
  if (letters.Count() == 0) return;
  if (!ReadMail) ReadMail.Create();
  *ReadMail = std::move(letters);
  TRusk_ReadMailForm& form = Registered(ReadMailForm);
  form.ShowLetter();
  if (MenuHandler) MenuHandler->SetFocus(&form);
  SetMailWindowState(kMailLetterShown);
}

void SetMailWaiting(bool waiting, bool fromPlayer) {
  Twb_BirdButton* bird = MailBird();
  if (!bird) return;
  bird->SetMailFlag(waiting);
  if (fromPlayer) bird->SystemFlag = 0;
}

void OpenOrgMail() {
  OpenOrgMailForm();
}

void EndOrgMailWriting() {
  // Another state belongs to the list or read window and is left alone.
  if (MailWindowState() == kMailWriting) SetMailWindowState(0);
}
