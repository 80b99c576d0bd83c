// TVorn_ChildMenu: the one window through which the player looks after the own child. One class
// serves nine kinds of page, chosen when it is made; only one exists at a time.
//   1 status card, 2 status card with skills, kept resources and pick-up list (message 191/73),
//   3 equipment, 4 selling in town, 5 storing on the child, 6 taking from the child,
//   7 resources kept while working (sent to the server), 8 items picked up in battle,
//   9 resources kept in the local settings.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TVorn_Grid;
class Twb_Button;
class Twb_CloseButton;
class Twb_RandomPath;
class Twb_ScrollBar;

class TVorn_ChildMenu : public Twb_Form {
 public:
  explicit TVorn_ChildMenu(uint8_t kind);
  ~TVorn_ChildMenu() override;

  // ---- The window as a whole and the status cards (kinds 1, 2) ----
  // Fills the kind's data from the own child (whose sex byte wins over the given one) and shows
  // the window modal.
  void ShowChildInfo(uint8_t sex);
  // Every OK, cancel and close path of every kind ends here.
  void CloseWindow();
  // The page arrows of kind 2.
  void PrevPage();
  void NextPage();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void CreateStatusCard();
  void FillStatusCard();
  void PaintStatusCard();
  void PaintStatusTexts();

  // Shared by the kinds: the source and target grids, the OK and cancel buttons.
  TVorn_Grid* SourceGrid = nullptr;
  TVorn_Grid* TargetGrid = nullptr;
  Twb_Button* OkButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  Twb_CloseButton* CloseButton = nullptr;
  Twb_Button* LeftArrow = nullptr;
  Twb_Button* RightArrow = nullptr;
  std::unique_ptr<Twb_RandomPath> MarkerPath;
  std::vector<std::string> KeptNames, PickNames;
  std::string PortraitName, SexText, BirthdayText, GuardianText, ItemCountText, WeightText;
  int32_t Portrait = -1, SmallMap = -1, Marker = -1;
  // Where a listed name of page 2 or 3 stands: ten names put the tenth atop a second column.
  static Point ListedNamePlace(size_t index, size_t count);
  // What the own child carries at most: weight 300 with the large carrying bag, 200 with the
  // small one, else 50; items 8 more than the weight.
  static int32_t ChildWeightLimit();
  static int32_t ChildItemLimit() { return ChildWeightLimit() + 8; }
  // ---- end of the window as a whole and the status cards ----

  // ---- Equipment (kind 3) ----
  // Right-click on the child grid, on a slot grid, and a drop on the slot grid of a slot.
  void EquipItem(uint16_t item, uint16_t value, uint16_t cell, uint8_t kind);
  void UnequipItem(uint16_t item, uint16_t value, uint8_t kind);
  void DropOnSlot(uint16_t item, uint16_t value, uint16_t cell, uint8_t kind, uint8_t slot);
  // The drop test of the slot grids: the item's equipment byte is the wanted one.
  bool SlotAccepts(uint16_t item, uint8_t wanted) const;
  // The server's confirmations, slot index = slot number - 1.
  void EquipDone(uint16_t item, uint16_t value, uint8_t slotIndex, uint8_t kind);
  void UnequipDone(uint8_t slotIndex, uint8_t kind);

  void CreateEquipPage();
  void FillEquipPage();
  void PaintEquipPage();

  // Whether 500 ms have passed since the page's last request; the request noted.
  bool EquipGuardOpen() const;
  void NoteEquipRequest(int32_t cell);

  std::array<TVorn_Grid*, 8> SlotGrids{};
  bool EquipRequested = false;  // whether LastEquipTime holds a request
  uint32_t LastEquipTime = 0;
  int32_t EquipSection = 0;  // 1..4 while a piece waits for its confirmation
  int32_t EquipCell = -1;
  // ---- end of equipment ----

  // ---- Selling in town (kind 4) ----
  // Right-click on the child grid and on the sell list; the sell list's drop test.
  void AddToSale(uint16_t item, uint16_t value, uint16_t cell, uint8_t kind);
  void RemoveFromSale(uint16_t item, uint16_t value, uint16_t cell, uint8_t kind);
  bool SellAccepts(uint16_t item);
  // Items the strong-box rules keep off the sell list and off the child.
  static bool IsUnstorable(uint16_t item);
  void SellOk();
  void SellCancel();
  // The child takes the trip routes of the current city: the first route number.
  uint16_t SetSaleRoutes();

  void CreateSellPage();
  void PaintSellPage();

  int32_t SellStrip = -1;  // the picture beside the sell list's scroll bar
  // ---- end of selling in town ----

  // ---- Storing and taking out (kinds 5, 6) ----
  // ---- end of storing and taking out ----

  // ---- Resource filters (kinds 7, 9) ----
  // ---- end of resource filters ----

  // ---- Battle pick-up list (kind 8) ----
  // ---- end of battle pick-up list ----

  uint8_t Kind = 0;
  uint16_t Page = 1;  // the current category or page
};

inline FormGlobal<TVorn_ChildMenu> ChildMenu;

// Opens the child window of the kind unless one is open: made, registered and filled.
void OpenChildMenu(uint8_t kind);
// The kind of the open child window, 0 while none is open.
uint8_t ChildMenuKind();
