// The skill deletion window of an NPC service: one page lists the role's life skills (the eleven
// basic trades, then its advanced trades), the other its martial arts. The player marks lines,
// picks for each basic trade how many levels to drop, and presses delete; the password
// confirmation then sends the requests this window prepared and frees it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class NQV_DelSKillForm;
class TVorn_ScrollBar;
class Twb_Button;
class Twb_TabButton;

class NQV_DelSkillListBox : public Twb_GrBasic {
 public:
  struct Entry {
    bool marked = false;
    uint8_t levels = 0;  // 10-100, the levels chosen for a basic trade
  };
  static constexpr int32_t kVisibleLines = 11, kEntries = 240;

  NQV_DelSkillListBox(NQV_DelSKillForm& owner, Twb_GrBasic* parent);
  void Clear();
  void AddLine(const std::string& text);
  // 0: 8 x 15 cells, 1: 10 x 19, 2: 12 x 24.
  void SetFontSize(uint8_t size);
  // The list has no picture of its own: Draw fills its back and writes the lines.
  void Paint() override {}
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  std::vector<std::string> lines;
  int32_t selected = -1;
  std::array<Entry, kEntries> entries{};
  int32_t cellWidth = 8, lineHeight = 15;
  int32_t firstVisible = 0;
  std::function<void(int32_t)> onChoice;  // after every left click, with the selected index

 private:
  // The visible row r (0-10) whose row band, from x + 20 to x + 300, holds the point; -1 none.
  int32_t RowAt(int32_t x, int32_t y) const;
  NQV_DelSKillForm& owner_;
};

// The level choice of a basic trade: ten choices of 10 to 100 levels and a button that closes
// without a choice.
class Tmev_PickSkillPtForm : public Twb_Form {
 public:
  Tmev_PickSkillPtForm();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // Focused, then modal.
  void ShowModal();
  void CloseForm();
  // The choice (0-9) under a screen point, the last rectangle holding it; -1 none.
  int32_t ChoiceAt(int32_t x, int32_t y) const;

  bool chosen = false;
};

class NQV_DelSKillForm : public Twb_Form {
 public:
  enum Page : uint8_t { kLifeSkills = 1, kMartialArts = 2, kChoosingLevels = 3 };
  static constexpr int32_t kBasicTrades = 11;

  NQV_DelSKillForm();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void FillLifeSkillPage();
  void LifeSkillTabClicked();
  void MartialTabClicked();
  // A left click on a line of the list box.
  void LineClicked(int32_t line);
  // The level choice closed: page 1 again, modal again.
  void LevelChoiceClosed();
  void DeleteClicked();
  // The deletion result arrived: page 1, the list rebuilt from the role.
  void RefreshAfterDeletion();
  void CloseClicked();
  // The confirmation's OK: the prepared requests with the password and the secondary code.
  void SendRequests(const std::string& password, const std::string& code);

  NQV_DelSkillListBox* list = nullptr;
  TVorn_ScrollBar* scrollBar = nullptr;
  Twb_Button* deleteButton = nullptr;
  Twb_TabButton* lifeTab = nullptr;
  Twb_TabButton* martialTab = nullptr;
  uint8_t page = kLifeSkills;
  int32_t clickedLine = -1;
  std::vector<std::string> slotNames;
  std::vector<std::string> lifeTexts;
  std::vector<int32_t> advancedIndex;        // per advanced line, its record (0-15)
  std::vector<std::string> pendingAdvanced;  // [series][trade] each
  std::string requestText;
  uint8_t requestKind = 0;  // 3 life skills, 2 martial arts

 private:
  void FillMartialLines();
};

inline FormGlobal<NQV_DelSKillForm> SkillDeleteWindow;
inline FormGlobal<Tmev_PickSkillPtForm> PickSkillPtWindow;

// The NPC service: the window made anew, registered, shown and modal.
void OpenSkillDeletion();
// The deletion result: page 1 and the refresh, while the window exists.
void SkillDeletionResult();
