// The school's rules and punishments window, TVorn_FactionRule: fifteen numbered rules, five to
// a page, and the five punishment criteria. The master (mode 1) edits the rules in the rule
// editor and sets the punishments in place; everyone else (mode 2) reads them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "features/society/org_rule_form.h"
#include "features/society/schools/school_punishments.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_AddButton;
class Twb_Button;
class Twb_CloseButton;
class Twb_EditOrgRule;
class Twb_Editor;
class Twb_FixedLabel;
class TVorn_FactionRule;

// The pop-up of the punishment names.
class TVorn_PunishPop : public Twb_PopForm {
 public:
  explicit TVorn_PunishPop(TVorn_FactionRule& owner);
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t Background = -1;

 private:
  TVorn_FactionRule& owner_;
};

class TVorn_FactionRule : public Twb_Form {
 public:
  static constexpr uint8_t kMaster = 1, kReader = 2;
  static constexpr int32_t kRules = 15, kRows = 5;
  static constexpr size_t kRuleBytes = 100;
  static constexpr size_t kRecordBytes = 1570;

  explicit TVorn_FactionRule(uint8_t mode);
  ~TVorn_FactionRule() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Message 191/6: made in the mode and registered when none is open, then filled.
  static void Open(uint8_t mode, std::string_view payload);
  // The 1570-byte record (a shorter payload leaves the rest zero): the rules split in lines,
  // the punishments on the page; focused and modal.
  void Fill(std::string_view payload);

  void ChoosePunishment(int32_t criterion);
  void PunishmentPicked(int32_t row);
  void MinutesEntered(bool ok, int32_t minutes);
  void EditRuleLine(int32_t row);
  void RuleLineEdited(bool ok, const std::string& text);
  void Save();
  void Reset();
  void PrevPage();
  void NextPage();
  void CloseWindow();
  void ShowRulesPage();
  void ShowPunishPage();
  void FlipTick(int32_t criterion);

  // The received text of rule n (1..15), and its text as the lines now hold it.
  std::string ReceivedRule(int32_t n) const;
  std::string EditedRule(int32_t n) const;
  // The name of a punishment kind: kinds 2 and 3 have one.
  std::string KindName(uint8_t kind) const;

  uint8_t Mode = kReader;
  std::string Record;                            // the received 1570 bytes
  std::array<OrgRuleLines, kRules + 1> Rules{};  // 1..15
  int32_t FirstRule = 1, LastRule = kRows;
  bool PunishPage = false;
  bool RuleEditing = false;
  PunishEdit Punish;
  uint8_t PickedKind = 0;
  int32_t SettingCriterion = 0;
  std::array<Twb_Editor*, kRangeFields> Fields{};
  Twb_Button* RulesPageButton = nullptr;
  Twb_Button* PunishPageButton = nullptr;
  Twb_Button* SaveButton = nullptr;
  Twb_Button* ResetButton = nullptr;
  Twb_Button* PrevButton = nullptr;
  Twb_Button* NextButton = nullptr;
  Twb_CloseButton* CloseButton = nullptr;
  std::array<Twb_Button*, kRows> EditButtons{};
  std::array<Twb_AddButton*, kPunishCriteria> ChooseButtons{};
  Twb_FixedLabel* TitleLabel = nullptr;
  std::unique_ptr<TVorn_PunishPop> Pop;
  std::unique_ptr<Twb_EditOrgRule> Editor;

 private:
  // The received punishments back on the page.
  void ResetPunishments();
  void ResetRules();
  void SaveRules();
  void SavePunishments();
  void PaintPunishments() const;
  void DrawButtons();

  int32_t background_ = -1, heading_ = -1, footer_ = -1;
  int32_t ticked_ = -1, unticked_ = -1, fieldFrame_ = -1, kindFrame_ = -1;
  int32_t editPicture_ = -1, emptyPicture_ = -1;
};

inline FormGlobal<TVorn_FactionRule> FactionRule;
