// The organisation's rules window, Twb_OrgRuleForm: fifteen numbered rules, five to a page; the
// holder of rank 1 edits them one at a time in the rule editor, and the changed set goes back to
// the server when the window is left.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "features/society/org_rank_tree.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_EditOrgRule;
class Twb_FixedLabel;
class Twb_ModalButton;

struct OrgRuleLines {
  std::string first, second;
};
// A rule "n.text" in its two lines: under 50 bytes all in the first; otherwise the first takes
// 49 or 50 bytes and the second the next 50 at most, neither splitting a character.
OrgRuleLines SplitRule(std::string_view text);

class Twb_OrgRuleForm : public Twb_Form {
 public:
  static constexpr int32_t kRules = 15, kRows = 5;

  Twb_OrgRuleForm();
  ~Twb_OrgRuleForm() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // Message 89: made and registered when none is open (another one is ignored) and shown.
  static void Open(std::string_view payload, OrgFormResult continuation);
  // [rule number 1..15][length:1][text] repeated; other numbers are skipped and a cut record
  // ends the list, both logged.
  void ShowRules(std::string_view payload, OrgFormResult continuation);
  void ApplyEditedRule(bool flag, const std::string& text);
  // Rule n's trimmed first line followed by its trimmed second line.
  std::string RuleText(int32_t n) const;
  // The fifteen rules as the server takes them back: [n][length][text without "n."].
  std::string RulesRequest() const;

  // The row's rule is empty: its trimmed first line ends with the point.
  bool RowEmpty(int32_t row) const;

  void PageUp();
  void PageDown();
  void Modify();
  void EditRow(int32_t row);
  void ViewRanks();
  void CloseClicked();

  Twb_ModalButton* RanksButton = nullptr;
  Twb_Button* ModifyButton = nullptr;
  Twb_CloseButton* CloseButton = nullptr;
  Twb_Button* UpButton = nullptr;
  // Slot 0 the page-down button, slots 1..5 the rows' edit buttons.
  std::array<Twb_Button*, kRows + 1> EditButtons{};
  Twb_FixedLabel* TitleLabel = nullptr;
  std::string OrgName;
  std::array<OrgRuleLines, kRules + 1> Rules{};  // 1..15
  std::unique_ptr<Twb_EditOrgRule> Editor;
  int32_t FirstRule = 1, LastRule = kRows;
  bool MayEdit = false;
  bool EditMode = false;
  bool Changed = false;
  int32_t Background = -1;
  int32_t EditPicture = -1, EmptyPicture = -1;

 private:
  // The continuation told (when it is to be), the window's modality off, unregistered and
  // freed, then [36][5][1].
  void Leave(bool tell, bool flag, const std::string& choice);
  void SendRules() const;

  OrgFormResult continuation_;
};

inline FormGlobal<Twb_OrgRuleForm> OrgRuleForm;
