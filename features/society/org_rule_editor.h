// The rule editor, Twb_EditOrgRule: a small movable window with a memo of at most 100 bytes in
// which one numbered rule is edited; it hands "n." and the edited text to its continuation and
// modality back to the window that opened it. Kind 1 (a school's rules) adds the emblem.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "features/society/drag_back_form.h"
#include "features/society/org_rank_tree.h"

class Twb_ModalButton;
class TVorn_Memo;

// The front of a long text the rule windows break a line at: an index steps from 1 while below
// the limit, by 2 at a byte of 0x80 or more, and the front is the bytes before it: limit - 1 or
// limit bytes, never half a character.
size_t RuleCut(std::string_view text, size_t limit);
// The bytes of the longest front of the text of at most `limit` bytes that ends on a character.
size_t WholeCharsCut(std::string_view text, size_t limit);
// A text longer than 30 bytes shown in memo lines of 29 or 30 bytes, cut from its front while
// `moreFrom` bytes or more remain; the caret at the end of the last line.
void LoadMemoLines(TVorn_Memo& memo, std::string text, size_t moreFrom);
// An editor's OK or cancel button, 48 x 20.
Twb_ModalButton* NewEditorButton(Twb_GrBasic* parent, int32_t picture, int32_t left, int32_t top);
// The memo's trimmed lines joined, at most `limit` bytes of whole characters.
std::string MemoText(const TVorn_Memo& memo, size_t limit);

class Twb_EditOrgRule : public DragBackForm {
 public:
  static constexpr uint8_t kOrgRules = 0, kSchoolRules = 1;
  static constexpr size_t kRuleBytes = 100;

  explicit Twb_EditOrgRule(uint8_t kind = kOrgRules);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // Shows the rule "n.text" in the memo, in lines of at most 30 bytes, and asks.
  void Open(const std::string& rule, OrgFormResult continuation, Twb_Form* opener);
  // "n." and the memo's trimmed lines joined, at most 100 bytes of whole characters.
  std::string EditedText() const;
  void Confirm();
  void Cancel();

  Twb_ModalButton* OkButton = nullptr;
  Twb_ModalButton* CancelButton = nullptr;
  TVorn_Memo* Memo = nullptr;
  std::string Number;
  uint8_t Kind = kOrgRules;
  int32_t Background = -1;
  int32_t Emblem = -1;

 private:
  void Leave(bool ok, const std::string& text);
  OrgFormResult continuation_;
  Twb_Form* opener_ = nullptr;
};
