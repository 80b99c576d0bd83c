// The house card of the house the player stands in (Tmev_homeAttForm): the house's kind picture,
// prices and loan, the furniture pieces the player carries (a press on one starts arranging the
// home) and the house commands as picture buttons.
#pragma once

#include <array>
#include <cstdint>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Tmev_FurnitureItemImage;
class Twb_ScrollButton;

// A furniture piece carried in the own bag.
struct FurnitureEntry {
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t kind = 0;
  int32_t fourth = 0;
};

class Tmev_homeAttForm final : public Twb_Form {
 public:
  static constexpr int32_t kMaxFurniture = 240, kColumns = 4, kVisibleRows = 3;
  static constexpr int32_t kRowThumbMin = 250, kRowThumbMax = 305;
  static constexpr int32_t kPageThumbMin = 293, kPageThumbMax = 448;

  Tmev_homeAttForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void ResetLists();
  void CreateCells();
  // Focused and modal.
  void Show();
  // Modality cleared, unregistered, freed at the window manager's next tick, global emptied.
  void Close();
  // The furniture pieces of bag 3 in slot order, at most 240; the row count follows.
  void BuildFurnitureList();

  void RowsUp();
  void RowsDown();
  void PageLeft();
  void PageRight();

  uint8_t Page = 1, PageCount = 1;
  int32_t FirstRow = 0;
  int32_t RowCount = 0;
  uint8_t VisibleRows = kVisibleRows;
  uint8_t SignChoice = 0;  // the signboard the command menu chose, for the text input
  std::array<FurnitureEntry, kMaxFurniture> Furniture{};
  int32_t Count = 0;
  Twb_ScrollButton* RowThumb = nullptr;
  Twb_ScrollButton* PageThumb = nullptr;
  std::array<Tmev_FurnitureItemImage*, 12> Cells{};

 private:
  void DrawTexts();
  int32_t background_ = -1, kinds_ = -1;
};

inline FormGlobal<Tmev_homeAttForm> HouseCardForm;

// Opens the card (the panel's command 2022, its refusals already passed); closes it.
void OpenHouseCard();
void CloseHouseCard();
