// The item grid: item icons in 36 x 36 cells that the player drags from one grid to another.
// Its items live in sections (the own role's four bags, a child's four bags, or one free list);
// tabs switch sections and a scroll bar scrolls a section by rows. A drop asks the target grid's
// events first and then moves or swaps the items; the owning window decides through the events
// what a drop means (as a rule, a request to the server).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/wb_button.h"

class TVorn_ScrollBar;
class Twb_TabButton;
class TVorn_Grid;

struct GridCell {
  uint16_t Id = 0;  // 0 empty
  uint16_t Value = 0;
  uint8_t Extra = 0;
  // The low seven bits below 16 mean the item is free to show.
  uint8_t State = 0;
  // 0 empty, 1 normal, 3 marked (not drawn).
  uint8_t Look = 0;
  uint8_t Movable = 0;  // 0: cannot be dragged away
  uint8_t OriginMode = 0;
};

// A rectangle given by its corner and size.
struct GridBounds {
  int32_t x = 0, y = 0, width = 0, height = 0;
};

// (item id, value, extra byte, flag byte, cell index, caption); the checks answer whether the
// owner agrees.
using TGridEvent =
    std::function<void(uint16_t, uint16_t, uint8_t, uint8_t, uint16_t, const std::string&)>;
using TGridCheck =
    std::function<bool(uint16_t, uint16_t, uint8_t, uint8_t, uint16_t, const std::string&)>;
// (item id, target section) -> whether the drop may happen.
using TGridCanDrop = std::function<bool(uint16_t, int32_t)>;

// One visible cell: it shows cell (row + the section's first shown row) x Columns + Column of
// the grid's current section. Its Left and Top count from the grid's corner.
class TVorn_GridImage : public Twb_Image {
 public:
  TVorn_GridImage(TVorn_Grid& grid, int32_t column, int32_t row);

  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The index of the shown cell in the grid's current section.
  int32_t CellIndex() const;
  TVorn_Grid& Grid() const { return grid_; }

  bool Hovering = false;
  uint32_t HoverStart = 0;
  int32_t Column = 0;
  int32_t Row = 0;

 private:
  void FireCellEvent(const TGridEvent& event) const;

  TVorn_Grid& grid_;
};

class TVorn_Grid : public Twb_GrBasic {
 public:
  // The tabs and the scroll bar go on the parent window, which must exist.
  explicit TVorn_Grid(Twb_GrBasic& parent);

  // The owning window's Paint calls it: the background, the scroll position remembered for the
  // section, and the scroll bar's track.
  void Paint() override;
  // The current tab again, over the others, then the cells.
  void Draw(Twb_MenuHandler& handler) override;

  void SetPicture(std::string_view name);
  // All of rows, columns and tabs 0 give the default bag layout, filled from the own role's
  // bags. Otherwise a free layout without scroll bar (see SetPictures); only 0 or 4 tabs are
  // served.
  void Setup(uint8_t rows, uint8_t columns, uint8_t tabCount, uint8_t mode);
  void SetupForChild();
  // The default bag layout filled with the items of the own role's bags that pass the filter.
  void SetupFiltered(uint8_t kind);
  // The scroll bar of a free grid, on the parent window; the places count from the grid's
  // corner, and the thumb's maximum is the grid's Top + thumbRange.
  void SetPictures(const GridBounds& bar, std::string_view upName, const GridBounds& up,
                   std::string_view downName, const GridBounds& down, std::string_view thumbName,
                   const GridBounds& thumb, uint8_t thumbRange, uint8_t visibleRows);
  // The scroll bar of the bag layout beside a free grid of four rows of five cells, so that its
  // rows past the fourth can be reached.
  void SetBagScrollBar();

  // Section numbers of these are 0-based.
  bool PutInFreeCell(uint16_t id, uint16_t value, uint8_t extra, uint8_t state, uint8_t movable,
                     int32_t section);
  // Section numbers of these are 1-based.
  void PutItem(int32_t section, uint16_t id, uint16_t value, uint8_t extra, uint8_t state);
  void AddItem(int32_t section, uint16_t id, uint16_t value, uint8_t extra, uint8_t movable);
  void AddItemByKind(uint16_t id, uint16_t value, uint8_t extra, uint8_t ignored, uint8_t movable);
  // Into the current section: with firstFree 0 the first free cell if there is one, else the
  // cell at the index, or one cell appended when the index lies beyond the last.
  void PutAt(uint16_t id, uint16_t value, uint8_t extra, uint8_t state, uint8_t movable,
             uint16_t cell, uint8_t firstFree);
  // Empties the first match (at the position unless it is -1); sections never shrink.
  void RemoveItem(uint16_t id, uint16_t value, uint8_t extra, int32_t section, int32_t position);
  // Empties matches from the first until count of them are gone (at least one).
  void RemoveCountByKind(uint16_t id, uint16_t value, uint8_t extra, uint16_t count);
  void MoveAllTo(int32_t section, TVorn_Grid& target);
  // The event of every tab: the pressed tab wrote its number into the parent's Id.
  void TabClicked();
  void ScrollDownBy(uint8_t rows);
  // Each section: items by ascending id, empty cells last.
  void SortItems();
  // The drop event of every cell: a cell of this grid was dropped on target.
  void DropOnCell(TVorn_GridImage& source, Twb_GrBasic* target);

  int32_t CurrentSection() const { return Id; }

  uint8_t Mode = 0;
  std::vector<int32_t> SectionOffsets;
  std::vector<Twb_TabButton*> Tabs;
  std::vector<std::vector<TVorn_GridImage*>> Cells;  // [column][row]
  bool BagMode = false;
  bool Locked = false;
  bool NoSwap = false;
  uint8_t Rows = 0;
  uint8_t Columns = 0;
  uint8_t TabCount = 0;
  TVorn_ScrollBar* ScrollBar = nullptr;
  std::vector<std::vector<GridCell>> Sections;
  TGridCanDrop OnCanDrop;
  TGridEvent OnCellClick;
  TGridEvent OnCellRightClick;
  TGridCheck OnDropIn;
  TGridCheck OnSwapOut;
  TGridCheck OnDropNotify;

 private:
  void DefaultLayout();
  void MakeTabs(uint8_t count, bool pictures);
  void MakeCells(uint8_t rows, uint8_t columns);
  void LoadFromRoleBags();
  void LoadFromChildBags();
  // The cell at an index of a section, none outside.
  GridCell* CellAt(int32_t section, int32_t index);
  void CountRows(int32_t section);
  // The 1-based section of an item's bag, 0 for none or an unknown item.
  static int32_t SectionOfItem(uint16_t id);
  // Copies the role's bags into the four sections, keeping the items the test lets through.
  void LoadRoleItems(const std::function<bool(int32_t bag, uint16_t id)>& keep);

  Twb_GrBasic& parent_;
};
