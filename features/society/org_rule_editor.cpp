/*
 * Edits one numbered rule in a modal memo. Open splits the text into the number before the first
 * point and a body, which LoadMemoLines breaks into memo lines without splitting a two-byte
 * character; Confirm joins the lines again and puts the number back in front. Either way out goes
 * through Leave, which tells the continuation and gives modality back to the opener, but does not
 * close the editor itself.
 */
#include "features/society/org_rule_editor.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/gb_big5.h"
#include "base/text_utils.h"
#include "features/society/org_pictures.h"
#include "gfx/simplified_chinese.h"
#include "ui/kit_draw.h"
#include "ui/vorn_memo.h"
#include "ui/wb_button.h"

namespace {

constexpr size_t kMemoLine = 30;

}  // namespace

Twb_ModalButton* NewEditorButton(Twb_GrBasic* parent, int32_t picture, int32_t left, int32_t top) {
  auto* button = new Twb_ModalButton(parent);
  button->Picture = picture;
  button->SetBounds(left, top, 48, 20);
  return button;
}

// Here i is the 1-based position of the next character, and a byte from 0x80 up takes the one
// after it along. With a limit of 30, plain ASCII is cut at 29 bytes and a run of two-byte
// characters at 30.
size_t RuleCut(std::string_view text, size_t limit) {
  size_t i = 1;
  while (i < limit && i <= text.size()) i += uint8_t(text[i - 1]) >= 0x80 ? 2 : 1;
  return std::min(i - 1, text.size());
}

size_t WholeCharsCut(std::string_view text, size_t limit) {
  size_t i = 0;
  while (i < text.size()) {
    const size_t step = uint8_t(text[i]) >= 0x80 ? 2 : 1;
    if (i + step > limit || i + step > text.size()) break;
    i += step;
  }
  return i;
}

// moreFrom must be at least 1, or the loop would never end on an emptied text. With 30, sixty
// bytes of two-byte characters give two full lines and an empty last one, which Row then points
// at.
void LoadMemoLines(TVorn_Memo& memo, std::string text, size_t moreFrom) {
  std::vector<std::string> lines;
  if (text.size() > kMemoLine) {
    do {
      const size_t cut = RuleCut(text, kMemoLine);
      lines.push_back(text.substr(0, cut));
      text.erase(0, cut);
    } while (text.size() >= moreFrom);
  }
  lines.push_back(text);
  memo.Lines = lines;
  memo.Row = int32_t(lines.size()) - 1;
  memo.SetLineText(lines.back());
}

std::string MemoText(const TVorn_Memo& memo, size_t limit) {
  std::string joined;
  for (const std::string& line : memo.Lines) joined += TrimBlanks(line);
  // A cut inside a character would leave half of it behind.
  return joined.substr(0, WholeCharsCut(joined, limit));
}

Twb_EditOrgRule::Twb_EditOrgRule(uint8_t kind) : Kind(kind) {
  SetBounds(214, 209, 353, 217);
  Enabled = true;
  Background = OrgPicture("org016");
  Emblem = FindKitPicture(IsSimplifiedChinese(0) ? "myteam08" : "myteam07");
  OkButton = NewEditorButton(this, OrgPicture("org007"), 120, 169);
  OkButton->OnClick = [this] { Confirm(); };
  CancelButton = NewEditorButton(this, OrgPicture("org008"), 189, 169);
  CancelButton->OnClick = [this] { Cancel(); };
  Memo = new TVorn_Memo(this);
  Memo->SetBounds(49, 57, 252, 100);
  Memo->SetMaxLength(int32_t(kRuleBytes));
  Memo->LineMax = uint8_t(kMemoLine);
}

void Twb_EditOrgRule::Open(const std::string& rule, OrgFormResult continuation, Twb_Form* opener) {
  continuation_ = std::move(continuation);
  opener_ = opener;
  const std::string text = IsSimplifiedChinese(0) ? Big5ToGBText(rule) : rule;
  // "3.No fighting" gives the number "3"; without a point the whole text becomes the number and
  // the body stays empty.
  const size_t point = text.find('.');
  Number = text.substr(0, point);
  std::string body = point == std::string::npos ? std::string() : text.substr(point + 1);
  LoadMemoLines(*Memo, std::move(body), kMemoLine);
  if (!MenuHandler) return;
  MenuHandler->ShowForm(this, true);
  MenuHandler->SetFocus(Memo);
  MenuHandler->SetModal(1, this);
}

std::string Twb_EditOrgRule::EditedText() const {
  return Number + "." + MemoText(*Memo, kRuleBytes);
}

void Twb_EditOrgRule::Leave(bool ok, const std::string& text) {
  // Copied, not moved, so a later Leave can report again.
  const OrgFormResult continuation = continuation_;
  if (continuation) continuation(ok, text);
  // The continuation may have taken the opener down, so its registration is checked before it
  // becomes modal.
  if (MenuHandler && opener_ && MenuHandler->IsRegistered(opener_))
    MenuHandler->SetModal(1, opener_);
}

void Twb_EditOrgRule::Confirm() {
  Leave(true, EditedText());
}

void Twb_EditOrgRule::Cancel() {
  Leave(false, std::string());
}

void Twb_EditOrgRule::Paint() {
  DrawKitPicture(Background, Left, Top, true);
  if (Kind == kSchoolRules)
    DrawKitPictureRect(Emblem, Left + 172, Top + 17, Rect{0, 0, 62, 40}, true);
}

void Twb_EditOrgRule::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}
