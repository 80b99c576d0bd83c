/*
 * Runs the mail list and the window for reading one letter. The list is filled from ListedMail in
 * order, so a line number is also the index used for reading, replying and deleting. Choosing a
 * line asks the server for the letter, whose records land in ReadMail before ShowLetter displays
 * them. Replies from both windows go through OpenReply. Each window frees its record set when
 * destroyed, so strings needed after closing must be copied first.
 */
#include "windows/chat/mail/mail_read.h"

#include <algorithm>
#include <array>

#include "base/dirty_word.h"
#include "gfx/simplified_chinese.h"
#include "net/requests_mail.h"
#include "ui/kit_draw.h"
#include "ui/mail_list_box.h"
#include "ui/mail_memo.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_label.h"
#include "ui/wb_scroll.h"
#include "windows/chat/control_buttons.h"
#include "windows/chat/mail/mail_data.h"
#include "windows/chat/mail/mail_widgets.h"
#include "windows/chat/mail/mail_write.h"

namespace {

// Lead byte high, trail byte low. The table is not in ascending order, so it must be searched
// linearly.
constexpr uint16_t kMarkedCodes[] = {
    0xA0FF, 0xA140, 0xA144, 0xA14E, 0xA14F, 0xA152, 0xA1A3, 0xA1AB, 0xA1C6, 0xA1C8, 0xA1C9, 0xA1DF,
    0xA207, 0xA209, 0xA20A, 0xA220, 0xA258, 0xA3BB, 0xA3BC, 0xA3DE, 0xA3F8, 0xC6BF, 0xC6D9, 0xC73E,
    0xC73F, 0xC761, 0xC77B, 0xC803, 0xC81D, 0xF9FF, 0xFA40, 0xFA44, 0xFA4E, 0xFA4F, 0xFA52, 0xFAA3,
    0xFAAB, 0xFAC6, 0xFAC8, 0xFAC9, 0xFADF, 0xFB07, 0xFB09, 0xFB0A, 0xFB20, 0xFB58, 0xFCBB, 0xFCBC,
    0xFCDE, 0xFCF8, 0xFD1F, 0xFD39, 0xFFC4, 0xFFF9, 0xFFFA, 0xFFFF, 0xC858, 0xFD74, 0xFCAB, 0xFC61};
constexpr const char* kMarkedReplacement = "》";

Twb_Label* MakeLabel(Twb_GrBasic* parent, int32_t left, int32_t top, int32_t width) {
  auto* label = new Twb_Label(parent);
  label->SetBounds(left, top, width, 20);
  label->SetFontColor(0x0841);
  return label;
}

// The length of the character at `at`: 2 for a lead byte with its trail, else 1.
size_t CharLength(const std::string& text, size_t at) {
  // A byte from 0x81 up starts a pair, but as the last byte of the text it counts as one, which
  // keeps the trail read inside the string.
  return uint8_t(text[at]) >= 0x81 && at + 1 < text.size() ? 2 : 1;
}

// The character's replacement, or the character itself.
std::string FilteredChar(const std::string& text, size_t at, size_t length) {
  if (length == 1) {
    return TRusk_ReadMailForm::IsMarkedChar(1, uint8_t(text[at]), 0) ? std::string("\n")
                                                                     : text.substr(at, 1);
  }
  return TRusk_ReadMailForm::IsMarkedChar(2, uint8_t(text[at]), uint8_t(text[at + 1]))
             ? std::string(kMarkedReplacement)
             : text.substr(at, 2);
}

}  // namespace

// ---- TRusk_ReadMailForm ----

bool TRusk_ReadMailForm::IsMarkedChar(int32_t kind, uint8_t lead, uint8_t trail) {
  if (kind == 1) return lead == 0 || lead == ' ';
  if (kind != 2) return false;
  // For example lead 0xA1 and trail 0xA3 form 0xA1A3, which is in the table.
  const uint16_t code = uint16_t(lead << 8 | trail);
  return std::find(std::begin(kMarkedCodes), std::end(kMarkedCodes), code) !=
         std::end(kMarkedCodes);
}

std::string TRusk_ReadMailForm::FilterSenderName(const std::string& name) {
  if (name.empty()) return name;
  std::vector<size_t> starts;
  // Character starts are found by walking from the front, because a trail byte cannot be told from
  // a single byte when looking back from the end.
  for (size_t at = 0; at < name.size(); at += CharLength(name, at)) starts.push_back(at);
  const size_t first = starts.front(), last = starts.back();
  const size_t firstLength = CharLength(name, first), lastLength = CharLength(name, last);
  // A one-character name is filtered once; the general case below would output it twice. There the
  // middle is copied as it is: " A B " becomes a line feed, "A B" and a line feed.
  if (first == last) return FilteredChar(name, first, firstLength);
  return FilteredChar(name, first, firstLength) +
         name.substr(first + firstLength, last - first - firstLength) +
         FilteredChar(name, last, lastLength);
}

TRusk_ReadMailForm::TRusk_ReadMailForm() {
  SetBounds(200, 60, 274, 315);
  Picture = MailPicture("bok006");
  stamp_ = MailPicture("bok008");
  SenderLabel = MakeLabel(this, 91, 31, 155);
  TitleLabel = MakeLabel(this, 91, 63, 155);
  Text = new TRusk_Memo(this);
  Text->SetBounds(32, 101, 201, 153);
  Text->ReadOnly = true;
  Thumb = new Twb_ScrollButton(this);
  Thumb->SetBounds(235, kLetterThumbTop, 12, 12);
  Thumb->Picture = FindKitPicture("scr005");
  Thumb->Orientation = 1;
  Thumb->SetMin(kLetterThumbTop);
  Thumb->SetMax(kLetterThumbBottom);
  // Dragging moves the text, while the two arrow buttons move the text by one line and then the
  // thumb.
  Thumb->OnMove = [this] { LetterThumbMoved(*Text, *Thumb); };
  MakeMailButton(this, FindKitPicture("bok003"), 234, 99, 12, 12,
                 [this] { ScrollLetter(*Text, *Thumb, -1); });
  MakeMailButton(this, FindKitPicture("bok004"), 234, 245, 12, 12,
                 [this] { ScrollLetter(*Text, *Thumb, 1); });
  ReplyButton = MakeMailButton(this, MailPicture("bok001"), 79, 267, 48, 20, [this] { Reply(); });
  CloseButton =
      MakeMailButton(this, MailPicture("bok002"), 148, 267, 48, 20, [this] { CloseWindow(); });
}

TRusk_ReadMailForm::~TRusk_ReadMailForm() {
  // The letters live as long as their window; ShowMailLetters creates the object anew for the next
  // one.
  ReadMail.Free();
}

void TRusk_ReadMailForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitPicture(stamp_, Left + 27, Top + 30, true);
}

void TRusk_ReadMailForm::ContentChanged() {
  // Text length and first line both influence the thumb, so it is placed again after a change.
  PlaceLetterThumb(*Text, *Thumb);
}

void TRusk_ReadMailForm::ShowLetter() {
  if (!ReadMail || ReadMail->Count() == 0) return;
  SenderLabel->SetCaption(FilterSenderName(ReadMail->Senders[0]));
  TitleLabel->SetCaption(CensoredText(ReadMail->Titles[0]));
  // The masked body is stored back, while sender and title stay as received; Reply passes those
  // unfiltered values on.
  ReadMail->Bodies[0] = CensoredText(ReadMail->Bodies[0]);
  Text->SetText(ReadMail->Bodies[0]);
  ContentChanged();
}

void TRusk_ReadMailForm::Reply() {
  if (!ReadMail || ReadMail->Count() == 0) return;
  // Copies, because CloseWindow schedules the destruction of this form and its destructor frees
  // ReadMail.
  const std::string sender = ReadMail->Senders[0], title = ReadMail->Titles[0];
  CloseWindow();
  OpenReply(sender, title, true);
}

void TRusk_ReadMailForm::CloseWindow() {
  UnregisterForm(*this);
  // The call can come from the form's own buttons, so the form must outlive this function.
  ReadMailForm.FreeLater();
  // With the list still open its own closing sets the bird idle; without it nothing else would,
  // and the bird would neither answer clicks nor let the list open again.
  if (!ListMailForm && MailWindowState() == kMailLetterShown) SetMailWindowState(0);
}

// ---- TRusk_ListMailForm ----

TRusk_ListMailForm::TRusk_ListMailForm() {
  SetBounds(300, 60, 323, 186);
  Picture = MailPicture("bok015");
  auto* close = new Twb_CloseButton(this);
  close->SetBounds(375, 20, 16, 16);
  close->Picture = FindKitPicture("cls002");
  close->OnClick = [this] { CloseWindow(); };
  MakeMailButton(this, MailPicture("bok009"), 109, 315, 48, 20, [this] { ReplySelected(); });
  MakeMailButton(this, MailPicture("bok010"), 180, 315, 48, 20, [this] { DeleteMarked(); });
  MakeMailButton(this, MailPicture("bok011"), 251, 315, 48, 20, [this] { WriteNew(); });
  CountLabel = MakeLabel(this, 77, 29, 80);
  UnreadLabel = MakeLabel(this, 77, 59, 80);
  List = new TRusk_ListBox(this);
  List->SetAutoSize(false);
  List->SetBounds(39, 116, 323, 186);
  List->VisibleRows = kRows;
  // The server is told the letter by its line number, sent as one byte.
  List->OnReadMail = [](int32_t line) {
    if (auto* sender = MailSender()) sender->SendMailRead(uint8_t(line));
  };
  const int32_t right = 39 + 323;
  MakeMailButton(this, FindKitPicture("bok003"), right, 116 - 3, 12, 12,
                 [this] { List->TopIndex = std::max(0, List->TopIndex - 1); });
  MakeMailButton(this, FindKitPicture("bok004"), right, 116 + 186 - 10, 12, 12, [this] {
    // The last top index leaves a full page: 20 letters and 8 rows allow 0 to 12, and fewer than 8
    // letters allow just 0.
    List->TopIndex = std::min(std::max(0, int32_t(List->Lines.size()) - kRows), List->TopIndex + 1);
  });
  Thumb = new Twb_ScrollButton(this);
  Thumb->SetBounds(right + 2, 116 + 10, 12, 12);
  Thumb->Picture = FindKitPicture("bok005");
  Thumb->Orientation = 1;
  // The thumb runs from 126 to 280, a span of 154 pixels that OnMove scales onto the rows that do
  // not fit. With 8 letters or fewer nothing is hidden and the top index stays.
  Thumb->SetMin(116 + 10);
  Thumb->SetMax(116 + 186 - 22);
  Thumb->OnMove = [this] {
    const int32_t lines = int32_t(List->Lines.size()) - kRows;
    if (lines > 0)
      List->TopIndex = ScaleSpan(lines, Thumb->Top - Thumb->MinPos, Thumb->MaxPos - Thumb->MinPos);
  };
}

TRusk_ListMailForm::~TRusk_ListMailForm() {
  ListedMail.Free();
}

void TRusk_ListMailForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
}

void TRusk_ListMailForm::Fill() {
  List->Clear();
  List->TopIndex = 0;
  Twb_BirdButton* bird = MailBird();
  // The flag starts at 1 and falls to 0 at the first unread letter, so the resting bird's picture
  // tells whether unread letters remain.
  if (bird) bird->SystemFlag = 1;
  UnreadCount = 0;
  const size_t count = ListedMail ? ListedMail->Count() : 0;
  for (size_t i = 0; i < count; ++i) {
    const bool read = ListedMail->ReadFlags[i] != 0;
    if (!read) {
      ++UnreadCount;
      if (bird) bird->SystemFlag = 0;
    }
    // Title and sender are cut to 22 and 20 bytes for display before masking; the stored records
    // keep their full length for replies.
    List->AddItem(std::string(" ") + (read ? "已读" : "未读") + " " +
                  CensoredText(ListedMail->Titles[i].substr(0, 22)) + "   " +
                  CensoredText(ListedMail->Senders[i].substr(0, 20)));
    // One mark per line, "0" for unmarked; DeleteMarked looks for "1" and relies on marks and
    // letters sharing their index.
    List->Marks.push_back("0");
  }
  CountLabel->SetCaption(std::to_string(count));
  UnreadLabel->SetCaption(std::to_string(UnreadCount));
}

void TRusk_ListMailForm::DeleteMarked() {
  std::vector<bool> marked;
  for (const std::string& mark : List->Marks) marked.push_back(mark == "1");
  // At most 256 marks are used, both for the request and for the local removal; a shorter list is
  // not lengthened.
  marked.resize(std::min<size_t>(marked.size(), 256));
  // The request goes out with the positions as they are before the local removal, which does not
  // wait for an answer.
  if (auto* sender = MailSender()) sender->SendMailDelete(marked);
  // Removal runs from the back, because RemoveAt moves later letters down: with 1 and 3 marked,
  // removing 3 first leaves 1 in place. The test happens before the decrement, so an empty list
  // ends the loop at once.
  for (size_t i = marked.size(); i-- > 0;) {
    if (marked[i] && ListedMail) ListedMail->RemoveAt(i);
  }
  Fill();
}

void TRusk_ListMailForm::ReplySelected() {
  const int32_t line = List->Selected;
  // The negative test comes before the cast, which would turn -1 into a huge index.
  if (line < 0 || !ListedMail || size_t(line) >= ListedMail->Count()) return;
  // The last argument marks a reply from the list: it is a personal letter whatever its title, and
  // the cursor starts in the recipient line.
  OpenReply(ListedMail->Senders[size_t(line)], ListedMail->Titles[size_t(line)], false);
}

void TRusk_ListMailForm::WriteNew() {
  OpenNewMail();
}

void TRusk_ListMailForm::CloseWindow() {
  UnregisterForm(*this);
  SetMailWindowState(0);
  ListMailForm.FreeLater();
}
