// The character sheet of the own role (Twb_InfoForm): eleven pages of the role's data, vitals,
// attributes, standing in sect and organisation, partner values and special skills (pages 0 to
// 4 here), its skills and statuses (pages 5 to 10, SheetSkillPages), beside the portrait and the
// health chart. It only shows, except that page 4's plus buttons ask to take a special-skill
// point back. One sheet lives from entering the game stage to leaving it; it keeps its page.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/wb_menu.h"
#include "windows/skills/sheet_attribute_rows.h"
#include "windows/skills/sheet_chart.h"
#include "windows/skills/sheet_skill_pages.h"
#include "windows/skills/sheet_vitals_page.h"

class Twb_AddButton;
class Twb_Button;
class Twb_FixedLabel;
class TVorn_ScrollBar;
class Twb_Role;

// A text the sheet paints over itself each frame, relative to the sheet.
struct SheetText {
  int32_t x, y;
  std::string text;
  uint16_t colour;
  uint8_t fontSize = 0;  // 0 the 16-pixel font, 2 the 24-pixel one
  uint8_t style = 0;     // 1 outlined
};

// Draws the texts over the window whose corner is (left, top).
void DrawSheetTexts(const std::vector<SheetText>& texts, int32_t left, int32_t top);

class Twb_InfoForm : public Twb_Form {
 public:
  static constexpr int32_t kDataPages = 5;  // pages 0 to 4; the skill pages follow

  Twb_InfoForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // Fills every page from the own role and shows the current page.
  void RefreshSheet();
  void PrevPage();
  void NextPage();
  // The current page's labels and buttons shown, every other page's hidden.
  void ShowPage();

  // The texts the paint adds: page 3's attribute-gun rows, page 4's special skills (both only
  // on their page) and the two title lines. The gun rows also place page 3's plus button.
  std::vector<SheetText> GunRowTexts();
  // The remaining points stand at x 356 on the sheet; the point exchange window puts them at 360.
  static std::vector<SheetText> SpecialSkillTexts(const Twb_Role& role, int32_t remainingX = 356);
  static std::vector<SheetText> TitleTexts(const Twb_Role& role);

  int32_t Page = 0;
  int32_t PageLimit = 9;
  uint8_t AdvancedMode = 0;  // advanced-skill pages: 0 none, 1 page 6, 2 pages 6 and 7
  bool ThirdRank = false;
  Twb_FixedLabel* NameLabel = nullptr;
  Twb_Button *PrevArrow = nullptr, *NextArrow = nullptr;
  Twb_AddButton* GunPlus = nullptr;
  std::array<Twb_AddButton*, 6> PointPlus{};  // 1..5
  TVorn_ScrollBar* ScrollBar = nullptr;

 private:
  void FillAttributes(const Twb_Role& role);
  void FillStanding(const Twb_Role& role);
  void FillSect(uint16_t school);
  void FillPartner(const Twb_Role& role);
  void SetValue(int32_t page, size_t row, const std::string& text);

  // The label groups and the values this sheet fills itself of pages 1 to 3 (entry 0 unused:
  // page 0 is the vitals page's); page 4's buttons.
  std::array<std::vector<Twb_FixedLabel*>, 4> labels_{};
  std::array<std::vector<Twb_FixedLabel*>, 4> values_{};
  std::vector<Twb_GrBasic*> buttons_;
  SheetChart chart_;
  SheetVitalsPage vitals_;
  SheetAttributeRows attributeRows_;
  SheetSkillPages skillPages_;
};

inline Global<Twb_InfoForm> InfoForm;
