/*
 * Keeps each role's archived letters in one file and shows them in a list window. The file is a
 * 16-bit little-endian count followed by two 256-byte blocks per letter, the title and the
 * scrambled body. Appending reads the whole file, adds a letter and writes everything back.
 * ShowMailArchive copies the letters into the mail form, and the window finds that form again
 * through its Kind, draws the titles and puts a clicked body into the form's text.
 */
#include "windows/chat/mail/mail_archive.h"

#include <algorithm>
#include <cstdio>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "gfx/wb_file.h"
#include "platform/files.h"
#include "platform/replace_file.h"
#include "ui/kit_draw.h"
#include "ui/mail_memo.h"
#include "ui/ports/men_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"
#include "windows/chat/mail/mail_data.h"
#include "windows/chat/mail/mail_widgets.h"
#include "windows/chat/mail/mail_write.h"

namespace {

constexpr size_t kBlock = 256;
constexpr size_t kLongestText = 255;
constexpr int32_t kArchiveRowTop = 70, kArchiveRowStep = 20;

// The whole 256-byte block must lie inside `bytes`; the count computed in ReadMailArchive ensures
// that.
std::string ShortStringAt(const std::string& bytes, size_t at) {
  const size_t length = uint8_t(bytes[at]);
  return bytes.substr(at + 1, std::min(length, kBlock - 1));
}

// Each block has the same size, so entries can be found by multiplication: a 3-byte text becomes
// the length 3, the text and 252 zeros, while a 300-byte text is cut to 255.
void AppendBlock(std::string& out, const std::string& text) {
  const size_t length = std::min(text.size(), kLongestText);
  out += char(length);
  out.append(text, 0, length);
  out.append(kBlock - 1 - length, '\0');
}

}  // namespace

std::string MailArchiveName(int32_t roleId) {
  return PrlFile("zqi%.10d_mail.lst", roleId);
}

// XOR with a value that depends only on the position is its own inverse, so the same call
// scrambles and restores. At position 1 the value is 0x5A + 37 = 0x7F: 'A' (0x41) becomes 0x3E,
// and a second pass gives 0x41 again.
std::string ScrambleArchiveText(const std::string& text) {
  std::string out = text;
  for (size_t i = 0; i < out.size(); ++i) {
    const size_t position = i + 1;
    out[i] = char(uint8_t(out[i]) ^ uint8_t(0x5A + 37 * position + (position >> 3)));
  }
  return out;
}

std::vector<ArchivedLetter> ReadMailArchive(int32_t roleId) {
  std::vector<ArchivedLetter> letters;
  std::string bytes;
  if (!platform::ReadWholeFile(MailArchiveName(roleId), bytes) || bytes.size() < 2) return letters;
  // The smallest of the named count, the archive limit and the entries really present: 1638 bytes
  // hold (1638 - 2) / 512 = 3 whole letters.
  const size_t count = std::min<size_t>(
      {LoadLe16(bytes.data()), kArchivedLetters, (bytes.size() - 2) / (2 * kBlock)});
  for (size_t k = 0; k < count; ++k) {
    const size_t at = 2 + 2 * kBlock * k;
    letters.push_back(
        {ShortStringAt(bytes, at), ScrambleArchiveText(ShortStringAt(bytes, at + kBlock))});
  }
  return letters;
}

void AppendToMailArchive(const std::string& title, const std::string& body) {
  const int32_t roleId = Reach<MenPort>().OwnMan().id;
  const std::string older = PrlFile("zqi%.11d_mail.lst", roleId);
  if (platform::FileExists(older)) platform::DeleteFile(older);
  if (!platform::DirectoryExists(PrlFolder())) {
    WriteErrorLog("mail archive: no folder prlfile, the letter is not archived");
    return;
  }
  std::vector<ArchivedLetter> letters = ReadMailArchive(roleId);
  std::string padded = title;
  // Short titles are filled with spaces up to kTitleBytes; longer ones keep their length until
  // AppendBlock cuts them.
  padded.resize(std::max(padded.size(), TRusk_Mail::kTitleBytes), ' ');
  letters.push_back({padded, body + " "});
  // The oldest letter is at the front. Reading returns at most kArchivedLetters, so one removal is
  // enough.
  if (letters.size() > kArchivedLetters) letters.erase(letters.begin());
  std::string bytes;
  AppendLe16(bytes, uint16_t(letters.size()));
  for (const ArchivedLetter& letter : letters) {
    AppendBlock(bytes, letter.title);
    // The text is cut before it is scrambled, so that the stored bytes read back whole.
    AppendBlock(bytes, ScrambleArchiveText(letter.text.substr(0, kLongestText)));
  }
  if (!platform::WriteFileReplacing(MailArchiveName(roleId), bytes))
    WriteErrorLog("mail archive " + MailArchiveName(roleId) + " could not be written");
}

// ---- Tmev_MailListForm ----

Tmev_MailListForm::Tmev_MailListForm() {
  LayOutListPanel(32, 45, 306);
  // The thumb rests above its range until it is first dragged.
  Thumb->Top = 35;
  Track = FindKitPicture("scr004");
  PageLines = 12;
}

void Tmev_MailListForm::SetKind(uint8_t kind) {
  Kind = kind;
  TRusk_EditMailForm* form = MailFormOf(Kind);
  // Taken once from the form's titles, which must therefore be filled before SetKind is called.
  LineCount = form ? int32_t(form->ArchivedTitles.size()) : 0;
  SetVisible(true);
  if (MenuHandler) {
    MenuHandler->SetModal(1, this);
    MenuHandler->SetFocus(this);
  }
}

void Tmev_MailListForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitPictureRect(Track, Left + 239, Top + 32, Rect{0, 0, 12, Height - 64}, true);
  DrawKitText(2, Left + 76, Top + 15, 1, "存档信件", 20, 200, 0, 0x07FF, 0);
}

int32_t Tmev_MailListForm::LineAtMouse() const {
  if (!MenuHandler) return -1;
  const int32_t x = MenuHandler->MouseX - Left, y = MenuHandler->MouseY - Top;
  if (x < 10 || x >= 224 || y < kArchiveRowTop) return -1;
  const int32_t line = TopLine + (y - kArchiveRowTop) / kArchiveRowStep;
  return line < LineCount ? line : -1;
}

void Tmev_MailListForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Twb_Form::Draw(handler);
  TRusk_EditMailForm* form = MailFormOf(Kind);
  if (!form || !form->ArchiveView) return;
  const int32_t hot = LineAtMouse();
  for (int32_t row = 0; row < PageLines && TopLine + row < LineCount; ++row) {
    const size_t line = size_t(TopLine + row);
    // LineCount can be out of date, since ShowMailArchive refills the titles without updating a
    // window that is already open.
    if (line >= form->ArchivedTitles.size()) break;
    DrawKitText(0, Left + 10, Top + kArchiveRowTop + kArchiveRowStep * row, 1,
                form->ArchivedTitles[line], 16, 220, 0, int32_t(line) == hot ? 0xFFE0 : 0xFFFF, 0);
  }
}

void Tmev_MailListForm::MouseDown(TShiftState, int32_t, int32_t) {
  TRusk_EditMailForm* form = MailFormOf(Kind);
  const int32_t line = LineAtMouse();
  if (!form || !form->ArchiveView || line < 0 || size_t(line) >= form->ArchivedTexts.size()) return;
  form->Text->SetText(form->ArchivedTexts[size_t(line)]);
  form->ContentChanged();
}

void Tmev_MailListForm::CloseWindow() {
  // Clearing the flag makes the next ShowMailArchive toggle it on again.
  if (TRusk_EditMailForm* form = MailFormOf(Kind)) form->ArchiveView = false;
  UnregisterForm(*this);
  // Freeing is put off because this method still runs on the window.
  ArchivedMailList.FreeLater();
}

void ShowMailArchive(TRusk_EditMailForm& form) {
  form.ArchiveView = !form.ArchiveView;
  form.ArchivedTitles.clear();
  form.ArchivedTexts.clear();
  for (ArchivedLetter& letter : ReadMailArchive(Reach<MenPort>().OwnMan().id)) {
    form.ArchivedTitles.push_back(std::move(letter.title));
    form.ArchivedTexts.push_back(std::move(letter.text));
  }
  // With the window already open, the call only flips ArchiveView and refreshes the letters; Draw
  // leaves out the titles while the flag is off.
  if (ArchivedMailList) return;
  Tmev_MailListForm& list = ArchivedMailList.Create();
  if (MenuHandler) MenuHandler->AddForm(&list);
  list.SetKind(form.Kind);
}
