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
  // ---- end of the window as a whole and the status cards ----

  // ---- Equipment (kind 3) ----
  // ---- end of equipment ----

  // ---- Selling in town (kind 4) ----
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
