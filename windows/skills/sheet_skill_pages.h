// Pages 5 to 10 of the character sheet: life skills, the advanced skills (two pages), the basic
// skills with reading and trading, the status lines, and the third-rank life skills. The sheet
// owns one; the labels are the sheet's children, grouped by page.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class Twb_Form;
class Twb_FixedLabel;
class Twb_Role;

class SheetSkillPages {
 public:
  static constexpr int32_t kFirstPage = 5, kLastPage = 10;

  // Makes the labels of pages 5 to 10 as children of the sheet, hidden.
  void Create(Twb_Form& sheet);

  struct Filled {
    // How many advanced pages the role has: 0 none, 1 page 6, 2 pages 6 and 7.
    uint8_t advancedMode = 0;
    // Some third-rank skill has a level: page 10 exists (the sheet's page limit is 10, else 9).
    bool thirdRank = false;
  };
  // Fills pages 5 to 10 and the four status lines from the own role; without a role nothing
  // changes and the answer is {0, false}.
  Filled Refresh();

  // Shows the group of the page (5..10) and hides the others; any other page hides them all.
  void ShowPage(int32_t page);

 private:
  // Page 6 from advanced records 1..11; page 7 from records 12..16, its rows 6..11 emptied.
  void FillAdvancedPage(const Twb_Role& role);
  void FillAdvancedPage2(const Twb_Role& role);
  static bool HasThirdRankSkills(const Twb_Role& role);
  // Page 10: a row for each third-rank skill with a level, in life-skill order.
  void FillThirdRankPage(const Twb_Role& role);

  struct Row {
    Twb_FixedLabel* caption = nullptr;
    Twb_FixedLabel* level = nullptr;
    Twb_FixedLabel* proficiency = nullptr;
  };
  std::array<std::vector<Twb_FixedLabel*>, kLastPage - kFirstPage + 1> groups_{};
  std::array<std::vector<Row>, kLastPage - kFirstPage + 1> rows_{};
  std::array<Twb_FixedLabel*, 4> statusLines_{};
};
