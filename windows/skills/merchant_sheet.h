// The character sheet of a merchant role (role kinds 11-18 and 138-145): the sheet's frame,
// portrait and health chart, and four pages: personal data and vitals, attributes with the
// organisation, practice points, and the three trade skills with the statuses. It only shows.
//
// The stage creates it hidden on entering the game and registers it; the character button gives
// it the focus and calls RefreshSheet; it keeps its page between openings.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/globals.h"
#include "ui/wb_menu.h"
#include "windows/skills/sheet_attribute_rows.h"
#include "windows/skills/sheet_vitals_page.h"

class SheetChart;
class Twb_Button;
class Twb_FixedLabel;

class Twb_InfoForm2 : public Twb_Form {
 public:
  static constexpr int32_t kLastPage = 3;

  Twb_InfoForm2();
  ~Twb_InfoForm2() override;

  // Fills every page from the own role and shows the current page.
  void RefreshSheet();
  void PrevPage();
  void NextPage();
  // Shows the current page's labels and hides the others.
  void ShowPage();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  int32_t page = 0;
  int32_t pageLimit = kLastPage;
  Twb_Button* prevArrow = nullptr;
  Twb_Button* nextArrow = nullptr;

 private:
  std::unique_ptr<SheetChart> chart_;
  Twb_FixedLabel* name_ = nullptr;
  SheetVitalsPage vitals_;
  SheetAttributeRows attributes_;
  std::array<std::vector<Twb_FixedLabel*>, kLastPage> groups_{};  // pages 1..3
  std::array<Twb_FixedLabel*, 3> org_{};                          // name, rank, title
  Twb_FixedLabel* worldExp_ = nullptr;
  Twb_FixedLabel* funCoins_ = nullptr;
  Twb_FixedLabel* practicePoints_ = nullptr;
  std::array<Twb_FixedLabel*, 6> trades_{};  // level and proficiency of each trade skill
  Twb_FixedLabel* statusLine_ = nullptr;
};

inline Global<Twb_InfoForm2> InfoForm2;
