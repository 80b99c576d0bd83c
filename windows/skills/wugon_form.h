// The martial-arts window (Twb_WugonForm): the own role's arts on category pages, where the
// player chooses the art in use of each category. The choice goes to the server ([97]); the
// server's answer stores it in the role and rebuilds the window. One window exists from entering
// the game stage to leaving it; the battle reads its category lists.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "ui/wb_menu.h"
#include "windows/skills/martial_lists.h"

class Twb_Button;
class Twb_WugonCategoryButton;
class Twb_WugonLabel;

class Twb_WugonForm : public Twb_Form {
 public:
  static constexpr int32_t kCategoryButtons = 10, kArtLines = 5;

  Twb_WugonForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // Rebuilds the lists, pages, marks and controls from the own role; the selected page, first
  // visible category and art scrolls are kept within the new pages and lists.
  void RefreshSkills();

  void SelectCategory(int32_t row);
  void PrevCategory();
  void NextCategory();
  void ScrollCategoriesUp();
  void ScrollCategoriesDown();
  void ScrollArtsUp();
  void ScrollArtsDown();
  // A press on art line `row` of the selected page: moves or clears the mark and sends the
  // choice, or refuses with a notice.
  void ChooseArt(int32_t row);
  // In a battle, the close also drops the battle's pending command.
  void CloseClicked();

  // What the battle reads: a category's list and count (code 0..16).
  const std::array<uint16_t, MartialLists::kListCapacity>& List(int32_t code) const {
    return lists_.lists[size_t(code)];
  }
  int32_t Count(int32_t code) const { return lists_.counts[size_t(code)]; }

  int32_t SelectedPage = 0;
  int32_t FirstVisibleCategory = 0;
  std::array<uint8_t, kMartialCategories> Chosen{};     // per page, 1-based; 0 none
  std::array<uint8_t, kMartialCategories> ArtScroll{};  // per page
  std::array<std::string, MartialLists::kListCapacity> Lines;

  std::array<Twb_WugonCategoryButton*, kCategoryButtons> CategoryButtons{};
  std::array<Twb_WugonLabel*, kArtLines> ArtLines{};
  Twb_Button *CategoriesUp = nullptr, *CategoriesDown = nullptr;
  Twb_Button *PrevPage = nullptr, *NextPage = nullptr;
  Twb_Button *ArtsUp = nullptr, *ArtsDown = nullptr;

  const MartialLists& Lists() const { return lists_; }
  int32_t PageCount() const { return lists_.pageCount; }
  // The code of the selected page; -1 without pages.
  int32_t SelectedCode() const;

 private:
  void ShowPagePicture();
  void UpdateCategoryArrows();
  void UpdatePageArrows();
  void UpdateCategoryButtons();
  void RecomputeChosen();
  void BuildArtLines();
  void UpdateArtArrows();
  void UpdateArtLabels();
  void ShowArtsOfPage();

  MartialLists lists_;
  std::array<int32_t, kMartialCategories> pagePictures_{};
  std::array<int32_t, kMartialCategories> stripPictures_{};
  int32_t emptyPicture_ = -1;
  int32_t shownPicture_ = -1;
};

inline Global<Twb_WugonForm> WugonForm;
