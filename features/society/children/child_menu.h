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
  // Kind 5 stores the own role's items on the child, kind 6 takes the child's items off it:
  // pieces move from the source grid into the target grid, and OK sends the target list.
  void CreateTransferPage();
  // The child's load and item count (kind 5), or the own role's (kind 6), as the page opens.
  void FillTransferPage();
  void PaintTransferPage();
  // Right-clicks on the two grids; true when a piece moved.
  bool PickFromSource(uint16_t item, uint16_t value, uint16_t cell, uint8_t kindByte);
  bool PutBack(uint16_t item, uint16_t value, uint16_t cell, uint8_t kindByte);
  // Continuations of the count questions.
  void SourceCountEntered(bool ok, int32_t number);
  void TargetCountEntered(bool ok, int32_t number);
  void TransferOk();
  void TransferCancel();
  // Pieces of an item (id and kind byte) in the target grid and in the source grid; pieces of
  // an id in the source grid's third section; the weight of the source grid's pieces.
  int32_t TargetPieces(uint16_t item, uint8_t kindByte) const;
  int32_t SourcePieces(uint16_t item, uint8_t kindByte) const;
  int32_t SourceBagPieces(uint16_t item) const;
  int32_t SourceWeight() const;
  // The store checks of `pieces` more pieces on the child (unstorable, weight, item count),
  // each refusal shown.
  bool StoreFits(uint16_t item, int32_t pieces) const;
  // Whether the child keeps room for its load without a carrying bag taken out (refusal shown).
  bool TakeKeepsBagLoad(uint16_t item) const;
  // Up to `pieces` free pieces of the pending item from a section of one grid to the other.
  void MovePieces(TVorn_Grid& from, int32_t section, TVorn_Grid& to, int32_t pieces);

  // The piece a count question is about: its source section (1-based) and cell.
  struct PendingPiece {
    uint16_t item = 0, value = 0;
    uint8_t kindByte = 0;
    int32_t section = 0, cell = 0;
  };
  int32_t CurrentWeight = 0, CurrentCount = 0;
  int32_t PendingMax = 0;  // the pieces the open count question offers
  PendingPiece Pending;
  bool CountAnswered = false;
  // ---- end of storing and taking out ----

  // ---- Resource filters (kinds 7, 9) ----
  // Four categories of gathered resources, each a list of ids with a mark (kept) per entry.
  void CreateFilterPage();
  // The shown names of the current category; the first call also loads the ids and marks.
  void FillCategory();
  void CountMarks();
  void KeepAllAnswered(bool ok);
  // Kind 7: the marked ids to the server and into the child's kept list.
  void KeepListOk();
  void ClearCategory();
  // Kind 9: the marks into the per-role settings.
  void SaveLocalFilter();
  void PaintFilterPage();
  void FilterMouseDown(int32_t x, int32_t y);
  // The hover highlights of kinds 7 to 9: the row and the text under the mouse in red.
  void DrawFilterHover(const Twb_MenuHandler& handler) const;

  // The rows of names with their check boxes, shared with the pick-up page: the OK and clear
  // buttons and the scroll bar; the entry under a point (-1 none); the rows drawn.
  void CreateMarkRows();
  int32_t EntryAt(int32_t x, int32_t y) const;
  void PaintRows(const std::vector<uint8_t>& marks) const;
  // Marks or unmarks an entry; a new mark past `limit` marks is refused (limit 0: none).
  void ToggleMark(std::vector<uint8_t>& marks, int32_t entry, int32_t limit);
  // The scroll bar back at the first name, over the names shown now.
  void ResetRows();

  Twb_ScrollBar* ListBar = nullptr;
  std::vector<std::string> ShownNames;
  std::array<std::vector<uint16_t>, 4> CategoryIds;
  std::array<std::vector<uint8_t>, 4> CategoryMarks;
  int32_t MarkCount = 0;
  // ---- end of resource filters ----

  // ---- Battle pick-up list (kind 8) ----
  // 90 candidates and any typed item, at most 10 of them marked, or everything.
  void CreatePickUpPage();
  void FillPickList();
  void CountPickMarks();
  void PickAllAnswered(bool ok);
  void PickNameEntered(bool ok, const std::string& text);
  // The marked ids to the server and into the child's pick-up list.
  void PickListOk();
  void ClearPickMarks();
  void PaintPickUpPage();
  void PickUpMouseDown(int32_t x, int32_t y);

  std::vector<uint16_t> PickIds;
  std::vector<uint8_t> PickMarks;
  // ---- end of battle pick-up list ----

  uint8_t Kind = 0;
  uint16_t Page = 1;  // the current category or page
};

inline FormGlobal<TVorn_ChildMenu> ChildMenu;

// Opens the child window of the kind unless one is open: made, registered and filled.
void OpenChildMenu(uint8_t kind);
// The kind of the open child window, 0 while none is open.
uint8_t ChildMenuKind();
