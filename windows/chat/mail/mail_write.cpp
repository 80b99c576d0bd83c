/*
 * Writes and sends letters of four kinds, each kind with its own global window, and offers a
 * friend list for picking recipients. An opener gets the window, calls Reset, and then sets
 * recipient, title and flags, because Reset wipes them. Sending archives the letter, masks it,
 * adds the date, lets Dispatch choose the request, and closes the windows. Dispatch goes by which
 * windows exist and by the panel's serviceReply flag, so both must still be intact when it runs.
 */
#include "windows/chat/mail/mail_write.h"

#include <algorithm>

#include "base/dirty_word.h"
#include "base/display_text.h"
#include "net/requests_family_misc.h"
#include "net/requests_mail.h"
#include "net/requests_org.h"
#include "platform/clock.h"
#include "ui/kit_draw.h"
#include "ui/kit_records.h"
#include "ui/mail_memo.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_edit.h"
#include "ui/wb_scroll.h"
#include "windows/chat/control_buttons.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/mail/confession_tables.h"
#include "windows/chat/mail/mail_archive.h"
#include "windows/chat/mail/mail_data.h"
#include "windows/chat/mail/mail_widgets.h"
#include "windows/chat/note_form.h"

namespace {

// "Re:" takes 3 bytes, so 27 more fill the 30 bytes of a title exactly.
constexpr size_t kReplyTitleBytes = 27;
// Dispatch refuses a confession when the role already has this item or its attribute 60 is below
// the amount on the next line.
constexpr uint16_t kConfessionItem = 37280;
constexpr int64_t kConfessionMoney = 100000;
// Byte offsets in a listing: each name is a length byte followed by its characters, the flag a
// single byte.
constexpr size_t kListingFirstName = 8, kListingSecondName = 272, kListingFlag = 281;
// OpenReply compares 12 bytes with this text and Dispatch 15 bytes with "Re:" in front, so both
// counts must change along with it.
constexpr const char* kConfessionTitle = "情人节告白信";
constexpr const char* kServiceName = "客服中心";

TRusk_Editor* MakeLine(Twb_GrBasic* parent, int32_t left, int32_t top, int32_t width,
                       int32_t maxLength) {
  auto* editor = new TRusk_Editor(parent);
  editor->SetBounds(left, top, width, 20);
  editor->SetMaxLength(maxLength);
  editor->SetFontColor(31);
  editor->SetBackColor(0);
  return editor;
}

FormGlobal<TRusk_EditMailForm>& Slot(uint8_t kind) {
  switch (kind) {
    case kOrgMail:
      return OrgMailForm;
    case kSectMail:
      return SectMailForm;
    case kConfessionMail:
      return ConfessionMailForm;
    // Personal letters and unknown kinds share this window.
    default:
      return PersonalMailForm;
  }
}

// "Re:" and the first 27 bytes of the title.
std::string ReplyTitle(const std::string& title) {
  return "Re:" + title.substr(0, kReplyTitleBytes);
}

// Whether a listing of the confession board answers this reply: its first name is the
// recipient, its second the own role, and its flag is set.
bool ListingAnswers(const std::string& recipient) {
  if (!Confessions) return false;
  const std::string own = Reach<ShellPort>().OwnRoleState().name;
  for (const std::string& listing : Confessions->listings) {
    // The fixed offsets below are read without further checks, so shorter listings are skipped.
    if (listing.size() < ConfessionTables::kListingSize) continue;
    // A length byte of 3 at offset 8 yields bytes 9 to 11; a length beyond the end is cut to what
    // remains.
    const auto shortString = [&](size_t at) {
      return listing.substr(at + 1,
                            std::min<size_t>(uint8_t(listing[at]), listing.size() - at - 1));
    };
    if (shortString(kListingFirstName) == recipient && shortString(kListingSecondName) == own &&
        listing[kListingFlag] != 0) {
      return true;
    }
  }
  return false;
}

void FocusWidget(Twb_GrBasic* widget) {
  if (MenuHandler) MenuHandler->SetFocus(widget);
}

}  // namespace

// ---- TRusk_EditMailForm ----

TRusk_EditMailForm::TRusk_EditMailForm(uint8_t kind) : Kind(kind) {
  SetBounds(400, 60, 274, 315);
  Picture = MailPicture("bok006");
  Recipient = MakeLine(this, 89, 31, 128, 16);
  Title = MakeLine(this, 89, 63, 155, int32_t(TRusk_Mail::kTitleBytes));
  Text = new TRusk_Memo(this);
  Text->SetBounds(32, 101, 201, 153);
  // Enter leads from the recipient to the title and from there to the text.
  Recipient->OnEnter = [this] { FocusWidget(Title); };
  Title->OnEnter = [this] { FocusWidget(Text); };
  Thumb = new Twb_ScrollButton(this);
  Thumb->SetBounds(235, kLetterThumbTop, 12, 12);
  Thumb->Picture = FindKitPicture("bok005");
  Thumb->Orientation = 1;
  Thumb->SetMin(kLetterThumbTop);
  Thumb->SetMax(kLetterThumbBottom);
  Thumb->OnMove = [this] { LetterThumbMoved(*Text, *Thumb); };
  UpButton = MakeMailButton(this, FindKitPicture("bok003"), 234, 99, 12, 12,
                            [this] { ScrollLetter(*Text, *Thumb, -1); });
  DownButton = MakeMailButton(this, FindKitPicture("bok004"), 234, 245, 12, 12,
                              [this] { ScrollLetter(*Text, *Thumb, 1); });
  SendButton = MakeMailButton(this, MailPicture("bok007"), 45, 267, 48, 20, [this] { SendMail(); });
  CancelButton =
      MakeMailButton(this, MailPicture("bok002"), 113, 267, 48, 20, [this] { CloseWindow(); });
  ArchiveButton = MakeMailButton(this, MailPicture("rea001"), 181, 267, 48, 20,
                                 [this] { ShowMailArchive(*this); });
  FriendButton = MakeMailButton(this, FindKitPicture("scr003"), 221, 32, 24, 24,
                                [this] { OpenFriendPicker(); });
  decoration_ = FindKitPicture("rea002");
}

void TRusk_EditMailForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitPicture(decoration_, Left + 18, Top + 255, true);
}

void TRusk_EditMailForm::ContentChanged() {
  PlaceLetterThumb(*Text, *Thumb);
}

// A window may be reused while still open, so locks set by a previous opener, such as the disabled
// recipient of a group letter, are undone here too.
void TRusk_EditMailForm::Reset() {
  Recipient->Clear();
  Recipient->Editable = true;
  Recipient->SetEnabled(true);
  Title->Clear();
  Title->Editable = true;
  Text->Clear();
  PickedRecipients.clear();
  PickerUsed = false;
  FriendButton->SetEnabled(true);
  ArchiveButton->SetEnabled(true);
  // The opener decides where the letter goes: a service letter left open does not send the
  // next letter to the customer service.
  Panel().serviceReply = false;
}

std::string TRusk_EditMailForm::Body() const {
  std::string body;
  // The last byte of every display line is dropped and the rest is joined without a separator:
  // lines of 5 and 3 bytes give 4 + 2 = 6 bytes.
  for (const std::string& line : Text->Lines)
    body += line.substr(0, line.empty() ? 0 : line.size() - 1);
  return body;
}

std::vector<std::string> TRusk_EditMailForm::Recipients() const {
  // A typed line is one recipient as a whole, commas included.
  if (!PickerUsed) return {Recipient->RawText};
  std::vector<std::string> names;
  const std::string& line = Recipient->RawText;
  size_t start = 0;
  // The picker ends each name with a comma, so "A,B," gives A and B, and anything after the last
  // comma is not a name.
  for (size_t comma = line.find(','); comma != std::string::npos; comma = line.find(',', start)) {
    names.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  return names;
}

void TRusk_EditMailForm::SendMail() {
  PickedRecipients.clear();
  std::string title = Title->RawText;
  if (title.empty()) title = "无标题";
  // Padding to 30 bytes puts the body at a fixed offset, the same split AddReadRecord uses. A
  // 10-byte title gets 20 blanks; taking the larger size means a longer one is not cut.
  title.resize(std::max(title.size(), TRusk_Mail::kTitleBytes), ' ');
  const std::string body = Body();
  // The archive receives the player's own wording, before masking.
  AppendToMailArchive(title, body);
  // Title and body are masked as one string, and the date is added afterwards so that masking
  // cannot touch it.
  std::string text = CensoredText(title + body + " ");
  text += "  " + DateTimeToText(platform::GetLocalTime()) + " ";
  // Must precede CloseWindow, which clears the recipient and serviceReply and gives up the windows
  // that Dispatch tests.
  Dispatch(Recipients(), text);
  CloseWindow();
}

void TRusk_EditMailForm::Dispatch(const std::vector<std::string>& recipients,
                                  const std::string& text) {
  if (!MailSender()) return;
  CommandPanelValues& panel = Panel();
  // The first match wins: organisation, sect, customer service, confession reply, new confession,
  // personal. The first three requests carry no recipients, since their recipient line is for
  // display.
  if (OrgMailForm) {
    MailSender()->SendMailVariant(text);
  } else if (SectMailForm) {
    OrgSender()->SendFactionCommand(14, text);
  } else if (panel.serviceReply) {
    MiscFamilySender()->SendServiceMail(text);
    panel.serviceReply = false;
  } else if (ConfessionMailForm &&
             Title->RawText.substr(0, 15) == "Re:" + std::string(kConfessionTitle)) {
    // Posting command 2 is sent when no listing matches this recipient and the own role; the
    // letter itself goes out in both cases.
    if (!ListingAnswers(recipients.empty() ? std::string() : recipients.front()))
      MiscFamilySender()->SendMailPostingCommand(2);
    MailSender()->SendMail(recipients, text);
  } else if (ConfessionMailForm) {
    const ChatRole role = Reach<ShellPort>().OwnRoleState();
    // Both conditions must hold, the item absent and the attribute at least 100000; otherwise
    // neither the posting command nor the letter is sent. The return leaves Dispatch alone, so
    // SendMail still closes the window.
    if (Reach<RolePort>().HasItem(kConfessionItem) || role.attributes[60] < kConfessionMoney) {
      if (NoteForm) NoteForm->AddNotice("您的条件不符合，请参考月老的刊登告白教学。", 0);
      return;
    }
    MiscFamilySender()->SendMailPostingCommand(1);
    MailSender()->SendMail(recipients, text);
  } else {
    MailSender()->SendMail(recipients, text);
  }
}

void TRusk_EditMailForm::CloseWindow() {
  PickedRecipients.clear();
  Recipient->Clear();
  Text->Clear();
  // A letter begun from the mail list leaves the state at list shown, so the list keeps its state
  // when writing ends.
  if (MailWindowState() == kMailWriting) SetMailWindowState(0);
  Panel().serviceReply = false;
  // The windows of all four kinds close together, this one included, so the form must stay alive
  // until the loop ends; hence the delayed freeing. Each is taken from the manager first.
  for (uint8_t kind = kPersonalMail; kind <= kConfessionMail; ++kind) {
    FormGlobal<TRusk_EditMailForm>& slot = Slot(kind);
    if (!slot) continue;
    if (MenuHandler) MenuHandler->RemoveForm(slot.get());
    slot.FreeLater();
  }
}

void TRusk_EditMailForm::OpenFriendPicker() {
  // Group letters have a fixed recipient and a confession takes a typed one, so the picker serves
  // personal letters alone.
  if (OrgMailForm || SectMailForm || ConfessionMailForm) return;
  Recipient->Editable = false;
  // From here on Recipients splits the line at commas, and the line is locked because the picker
  // writes it.
  PickerUsed = true;
  PickerToggle = !PickerToggle;
  // An open picker keeps its list and picks.
  if (FriendPicker) return;
  Tmev_FriListForm& picker = FriendPicker.Create();
  if (MenuHandler) MenuHandler->AddForm(&picker);
  picker.Fill();
  picker.SetVisible(true);
  if (MenuHandler) {
    MenuHandler->SetModal(1, &picker);
    MenuHandler->SetFocus(&picker);
  }
}

// ---- Openers ----

TRusk_EditMailForm& MailFormOfKind(uint8_t kind) {
  // A window already open is returned with its old contents; clearing it is left to the opener's
  // Reset.
  FormGlobal<TRusk_EditMailForm>& slot = Slot(kind);
  if (!slot) {
    TRusk_EditMailForm& form = slot.Create(kind);
    if (MenuHandler) MenuHandler->AddForm(&form);
  }
  slot->SetVisible(true);
  return *slot;
}

TRusk_EditMailForm* MailFormOf(uint8_t kind) {
  // Looks up the window without creating one.
  return Slot(kind).get();
}

void OpenNewMail() {
  // The mail-window state is left to the caller: the bird sets writing itself, while the list's
  // button keeps the list state.
  TRusk_EditMailForm& form = MailFormOfKind(kPersonalMail);
  form.Reset();
  FocusWidget(form.Recipient);
}

void OpenServiceMail() {
  TRusk_EditMailForm& form = MailFormOfKind(kPersonalMail);
  form.Reset();
  // Set after Reset, which clears it. The flag, not the recipient text, directs the letter to the
  // customer service.
  Panel().serviceReply = true;
  form.Recipient->SetText(kServiceName);
  form.Recipient->Editable = false;
  form.FriendButton->SetEnabled(false);
  form.ArchiveButton->SetEnabled(false);
  FocusWidget(form.Title);
}

namespace {

void OpenGroupMail(uint8_t kind, const char* recipient) {
  TRusk_EditMailForm& form = MailFormOfKind(kind);
  form.Reset();
  // The recipient text is for display; Dispatch recognises a group letter by its window.
  form.Recipient->SetText(recipient);
  form.Recipient->Editable = false;
  form.Recipient->SetEnabled(false);
  FocusWidget(form.Title);
  SetMailWindowState(kMailWriting);
}

}  // namespace

void OpenOrgMailForm() {
  OpenGroupMail(kOrgMail, "全组织人员");
}

void OpenSectMailForm(bool confirmed) {
  // A declined confirmation opens nothing.
  if (confirmed) OpenGroupMail(kSectMail, "全门派人员");
}

void OpenConfessionMail() {
  TRusk_EditMailForm& form = MailFormOfKind(kConfessionMail);
  form.Reset();
  // The title is fixed without "Re:", so Dispatch treats the letter as a new confession and not as
  // a reply.
  form.Title->SetText(kConfessionTitle);
  form.Title->Editable = false;
  FocusWidget(form.Recipient);
}

void OpenReply(const std::string& sender, const std::string& title, bool fromRead) {
  // Only the read window answers a confession; from the list every reply is a personal letter.
  const bool confession = fromRead && title.substr(0, 12) == kConfessionTitle;
  if (confession) {
    // Old received entries are dropped before the request, so they cannot mix with what its answer
    // brings.
    if (Confessions) Confessions->received.clear();
    if (auto* sender = MiscFamilySender()) sender->SendMailCommand(1);
  }
  TRusk_EditMailForm& form = MailFormOfKind(confession ? kConfessionMail : kPersonalMail);
  // A reply to the customer service is recognised by the name anywhere in the sender, and its flag
  // is set after Reset has cleared it.
  const bool keepService = !confession && sender.find(kServiceName) != std::string::npos;
  form.Reset();
  if (keepService) Panel().serviceReply = true;
  form.Recipient->SetText(sender);
  // A confession title becomes "Re:" plus its 12 bytes, the 15 bytes Dispatch looks for. Answering
  // such a reply opens a personal letter, since its title no longer begins with the confession
  // text.
  form.Title->SetText(ReplyTitle(title));
  if (confession) {
    form.Recipient->Editable = false;
    form.Title->Editable = false;
  }
  // From the read window the recipient is settled and writing starts in the text; from the list it
  // can still be changed first.
  FocusWidget(fromRead ? static_cast<Twb_GrBasic*>(form.Text) : form.Recipient);
}

// ---- Tmev_FriListForm ----

Tmev_FriListForm::Tmev_FriListForm() {
  LayOutListPanel(60, 78, 300);
  Track = FindKitPicture("scr004");
  PageLines = kRows;
}

void Tmev_FriListForm::Fill() {
  Names.clear();
  Online.clear();
  if (const std::vector<std::string>* friends = Reach<ShellPort>().Contacts().friendNames)
    Names = *friends;
  for (const std::string& name : Names) {
    KitPlayer player;
    // Whether a friend is found is recorded once, when the list is filled; drawing uses this
    // stored result.
    Online.push_back(Reach<MenPort>().FindPlayerByName(name, player));
  }
  // Picks start empty even if the letter already has recipients from an earlier opening; MouseDown
  // copes with names that are listed already.
  Picked.assign(Names.size(), false);
  LineCount = int32_t(Names.size());
  TopLine = 0;
  PlaceThumb();
}

void Tmev_FriListForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitPictureRect(Track, Left + 239, Top + 60, Rect{0, 0, 12, Height - 92}, true);
  DrawKitText(2, Left + 76, Top + 15, 1, "线上好友", 20, 200, 0, 0x07FF, 0);
  DrawKitText(0, Left + 64, Top + 50, 1, "姓名", 16, 200, 0, 0xFFE0, 0);
}

int32_t Tmev_FriListForm::LineAtMouse() const {
  if (!MenuHandler) return -1;
  const int32_t x = MenuHandler->MouseX - Left, y = MenuHandler->MouseY - Top;
  if (x < 10 || x >= 224) return -1;
  for (int32_t row = 0; row < kRows && TopLine + row < LineCount; ++row) {
    if (y >= 80 + 21 * row && y < 96 + 21 * row) return TopLine + row;
  }
  return -1;
}

void Tmev_FriListForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // The base draws first, so the rows lie on top of the panel.
  Twb_Form::Draw(handler);
  const int32_t hot = LineAtMouse();
  for (int32_t row = 0; row < kRows && TopLine + row < LineCount; ++row) {
    const size_t line = size_t(TopLine + row);
    const bool lit = Picked[line] || int32_t(line) == hot;
    const int32_t y = Top + 80 + 21 * row;
    DrawKitText(0, Left + 18, y, 1, Names[line], 16, 120, 0, lit ? 0xFFE0 : 0xFFFF, 0);
    if (Online[line]) DrawKitText(0, Left + 150, y, 1, "上线中", 16, 80, 0, 0x07E0, 0);
  }
}

void Tmev_FriListForm::MouseDown(TShiftState, int32_t, int32_t) {
  const int32_t line = LineAtMouse();
  TRusk_EditMailForm* form = PersonalMailForm.get();
  // Without a hit or without a personal letter window there is nothing to change.
  if (line < 0 || !form) return;
  const size_t index = size_t(line);
  Picked[index] = !Picked[index];
  if (Picked[index]) {
    // A name picked again after the picker reopened stays listed once.
    RemoveName(form->PickedRecipients, Names[index]);
    form->PickedRecipients += Names[index] + ",";
  } else {
    RemoveName(form->PickedRecipients, Names[index]);
  }
  // The line is rebuilt from PickedRecipients: picking A and B shows "A,B,", and dropping A leaves
  // "B,".
  form->Recipient->SetText(form->PickedRecipients);
}

void Tmev_FriListForm::RemoveName(std::string& picked, const std::string& name) {
  const std::string entry = name + ",";
  for (size_t at = picked.find(entry); at != std::string::npos; at = picked.find(entry, at + 1)) {
    // A match counts at the start or right after a comma. Removing Tom from "BigTom,Tom," passes
    // over the match at 3 and erases the one at 7.
    if (at == 0 || picked[at - 1] == ',') {
      picked.erase(at, entry.size());
      return;
    }
  }
}

void Tmev_FriListForm::CloseWindow() {
  UnregisterForm(*this);
  if (TRusk_EditMailForm* form = PersonalMailForm.get()) {
    // With nothing picked the recipient line is unlocked for typing; picked names keep it locked.
    if (form->Recipient->RawText.empty()) form->Recipient->Editable = true;
  }
  FriendPicker.FreeLater();
}
