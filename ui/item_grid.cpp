/*
 * Implements a tabbed, scrolling grid of item cells that can be loaded from bags, sorted, and
 * exchanged with another grid by dragging. The records live in Sections; the cell widgets find
 * theirs through the current section, its scroll offset and their own row and column. Painting
 * feeds the logic: the grid's Paint stores the scroll position in SectionOffsets, and a cell's
 * Paint sets the Locked flag that clicks and drops consult later. A drop runs in the source grid's
 * DropOnCell, which asks the target's events before it moves anything.
 */
#include "ui/item_grid.h"

#include <algorithm>
#include <cstdio>

#include "base/item_classes.h"
#include "base/item_table.h"
#include "gfx/mouse_over.h"
#include "gfx/simplified_chinese.h"
#include "ui/kit_clock.h"
#include "ui/kit_draw.h"
#include "ui/kit_records.h"
#include "ui/ports/items_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/society_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_scroll.h"

namespace {

constexpr int32_t kCellPitch = 40;
constexpr int32_t kCellSize = 36;
constexpr int32_t kBagSections = 4;
constexpr size_t kMaxBagRecords = 515;
constexpr uint32_t kHoverShowMs = 400;

// Look 1 is the only look a cell paints. Records in a state other than 0 or 0x80 get 3: they keep
// their place in the list but stay invisible.
uint8_t LookOfState(uint8_t state) {
  return state != 0 && state != 0x80 ? 3 : 1;
}

// OriginMode is left as it was; the caller chooses the look.
void EmptyCell(GridCell& cell, uint8_t look) {
  cell.Id = cell.Value = 0;
  cell.Extra = cell.State = cell.Movable = 0;
  cell.Look = look;
}

}  // namespace

// ---- TVorn_GridImage ----

TVorn_GridImage::TVorn_GridImage(TVorn_Grid& grid, int32_t column, int32_t row)
    : Twb_Image(&grid), Column(column), Row(row), grid_(grid) {
  // The pitch leaves 4 pixels between cells: column 2, row 1 lies at (84, 44).
  Twb_GrBasic::SetBounds(4 + kCellPitch * column, 4 + kCellPitch * row, kCellSize, kCellSize);
  OnDrop = [this](Twb_GrBasic*, Twb_GrBasic* target) { grid_.DropOnCell(*this, target); };
}

int32_t TVorn_GridImage::CellIndex() const {
  const int32_t section = grid_.CurrentSection();
  const int32_t offset = section >= 0 && size_t(section) < grid_.SectionOffsets.size()
                             ? grid_.SectionOffsets[size_t(section)]
                             : 0;
  // Scrolling moves by whole rows: offset 2, row 1, column 3 in a grid of 5 columns is index 18.
  return (offset + Row) * grid_.Columns + Column;
}

void TVorn_GridImage::Paint() {
  // The cell counts as empty until an item has really been drawn, so every early return below
  // leaves it locked. FireCellEvent then ignores clicks on it, and DropOnCell treats it as a free
  // place.
  Locked = true;
  Picture = 0;
  const int32_t section = grid_.CurrentSection();
  if (section < 0 || section >= kBagSections || size_t(section) >= grid_.Sections.size()) return;
  const std::vector<GridCell>& cells = grid_.Sections[size_t(section)];
  const int32_t index = CellIndex();
  if (index < 0 || size_t(index) >= cells.size()) return;
  const GridCell& cell = cells[size_t(index)];
  // The third section hides one range of ids.
  const bool hidden = section == 2 && cell.Id >= 47037 && cell.Id <= 47072;
  if (cell.Id == 0 || cell.Look != 1 || (cell.State & 0x7F) >= 16 || hidden) return;
  const Point at = ScreenPos();
  if (Dragging) {
    // Half the cell size is subtracted, which centres the dragged icon on the mouse.
    DrawKitItemIcon(MouseX - 18, MouseY - 18, cell.Id, true);
  } else {
    DrawKitItemIcon(at.x, at.y, cell.Id, true);
  }
  Locked = false;
  Picture = cell.Id;
  if (Hovering && MainLoopClock - HoverStart > kHoverShowMs) {
    // Clearing the flag asks for the item info once per hover instead of at every repaint.
    Hovering = false;
    Reach<ItemsPort>().ShowItemInfo(cell.Id, cell.Value, -1, at.x, at.y, cell.Extra);
  }
}

void TVorn_GridImage::MouseEnter() {
  Twb_Image::MouseEnter();
  // A hover already running keeps its start time, so repeated calls do not postpone the item info.
  if (Hovering) return;
  Hovering = true;
  HoverStart = MainLoopClock;
}

void TVorn_GridImage::MouseLeave() {
  Twb_Image::MouseLeave();
  Hovering = false;
  if (MenuHandler) MenuHandler->SetPopup(nullptr);
}

void TVorn_GridImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_Image::MouseDown(shift, x, y);
  // Pressing the button cancels an item info that is still waiting for its delay.
  Hovering = false;
}

void TVorn_GridImage::FireCellEvent(const TGridEvent& event) const {
  if (Locked || !event) return;
  const int32_t index = CellIndex();
  const int32_t section = grid_.CurrentSection();
  // The event gets values from a copy, so a handler may change the grid's lists. An index outside
  // the list passes a default cell.
  GridCell cell;
  if (section >= 0 && size_t(section) < grid_.Sections.size() && index >= 0 &&
      size_t(index) < grid_.Sections[size_t(section)].size()) {
    cell = grid_.Sections[size_t(section)][size_t(index)];
  }
  event(cell.Id, cell.Value, cell.Extra, cell.Movable, uint16_t(index), std::string());
}

void TVorn_GridImage::MouseUp(TShiftState shift, int32_t x, int32_t y) {
  // The drop runs first, so the click sees the cell as the drop left it.
  Twb_Image::MouseUp(shift, x, y);
  FireCellEvent(grid_.OnCellClick);
}

void TVorn_GridImage::RightMouseDown(TShiftState, int32_t, int32_t) {
  Hovering = false;
  FireCellEvent(grid_.OnCellRightClick);
}

// ---- TVorn_Grid ----

TVorn_Grid::TVorn_Grid(Twb_GrBasic& parent) : Twb_GrBasic(&parent), parent_(parent) {
  // -1 means no background; Paint skips the picture then.
  Picture = -1;
}

void TVorn_Grid::SetPicture(std::string_view name) {
  Picture = FindKitPicture(name);
}

// Both arguments count from 0. The pointer lasts only until the section's list grows or is
// replaced, so look the cell up again after anything that may add items.
GridCell* TVorn_Grid::CellAt(int32_t section, int32_t index) {
  if (section < 0 || size_t(section) >= Sections.size()) return nullptr;
  std::vector<GridCell>& cells = Sections[size_t(section)];
  return index >= 0 && size_t(index) < cells.size() ? &cells[size_t(index)] : nullptr;
}

void TVorn_Grid::CountRows(int32_t section) {
  if (!ScrollBar || section < 0 || size_t(section) >= Sections.size()) return;
  // At least one column is assumed, which avoids a division by zero before MakeCells has set
  // Columns. 23 cells in 5 columns give a count of 4 + 4 = 8.
  const int32_t columns = std::max<int32_t>(Columns, 1);
  ScrollBar->SetCount(int32_t(Sections[size_t(section)].size()) / columns + 4);
}

// The result counts from 1, as bags do; 0 stands for an id without a definition or a kind that
// belongs to none of the four bags.
int32_t TVorn_Grid::SectionOfItem(uint16_t id) {
  uint16_t index = 0;
  const ItemDef& def = GetItemDef(id, index);
  if (index == 0) return 0;
  const int32_t bag = Reach<RolePort>().BagOfItemKind(def.Kind());
  return bag >= 1 && bag <= kBagSections ? bag : 0;
}

// Tabs are appended to the list and placed from Left and Top, so the grid needs its position
// first, and a second call adds further tabs rather than replacing the old ones.
void TVorn_Grid::MakeTabs(uint8_t count, bool pictures) {
  const bool simplified = pictures && IsSimplifiedChinese(0);
  for (int32_t i = 0; i < count; ++i) {
    auto* tab = new Twb_TabButton(&parent_);
    tab->SetBounds(Left + 50 * i, Top - 20, 56, 20);
    tab->Id = i;
    tab->OnClick = [this] { TabClicked(); };
    if (pictures) {
      char name[16];
      // The first tab is "tab001", or "tab001s" for simplified Chinese.
      std::snprintf(name, sizeof name, simplified ? "tab%.3ds" : "tab%.3d", i + 1);
      tab->Picture = FindKitPicture(name);
    }
    Tabs.push_back(tab);
  }
  if (!Tabs.empty()) Tabs[0]->SetDown(1);
}

// Cells is indexed by column first, then row. Columns must match the widgets made here, because
// CellIndex multiplies by it.
void TVorn_Grid::MakeCells(uint8_t rows, uint8_t columns) {
  Cells.assign(columns, {});
  for (int32_t column = 0; column < columns; ++column) {
    for (int32_t row = 0; row < rows; ++row) {
      Cells[size_t(column)].push_back(new TVorn_GridImage(*this, column, row));
    }
  }
  Rows = rows;
  Columns = columns;
}

// The bounds are offsets from the grid's corner, added once here; moving the grid afterwards does
// not move the scroll bar. The bar is created on the first call and reused later.
void TVorn_Grid::SetPictures(const GridBounds& bar, std::string_view upName, const GridBounds& up,
                             std::string_view downName, const GridBounds& down,
                             std::string_view thumbName, const GridBounds& thumb,
                             uint8_t thumbRange, uint8_t visibleRows) {
  if (!ScrollBar) ScrollBar = new TVorn_ScrollBar(parent_);
  TVorn_ScrollBar& b = *ScrollBar;
  b.SetBounds(Left + bar.x, Top + bar.y, bar.width, bar.height);
  b.SetUpButtonPicture(upName);
  b.SetUpButtonBounds(Left + up.x, Top + up.y, up.width, up.height);
  b.SetDownButtonPicture(downName);
  b.SetDownButtonBounds(Left + down.x, Top + down.y, down.width, down.height);
  b.SetThumbBounds(Left + thumb.x, Top + thumb.y, thumb.width, thumb.height);
  b.SetThumbPicture(thumbName);
  // The thumb's limit is an absolute position, unlike the range passed in.
  b.Thumb->MaxPos = Top + thumbRange;
  b.VisibleLines = visibleRows;
}

void TVorn_Grid::SetBagScrollBar() {
  SetPictures({205, 0, 27, 168}, "scr001", {209, 5, 18, 20}, "scr002", {209, 144, 18, 20}, "scr003",
              {206, 28, 24, 20}, 120, 4);
}

void TVorn_Grid::DefaultLayout() {
  // A mode already chosen by the caller is kept; only 0 is replaced.
  if (Mode == 0) Mode = 1;
  MakeTabs(kBagSections, true);
  Id = 0;
  MakeCells(4, 5);
  // This creates the scroll bar that the next lines dereference, so it has to come before them.
  SetBagScrollBar();
  ScrollBar->SetBarPicture("");
  ScrollBar->SetBackPicture("vscrBG1");
  ScrollBar->BarWidth = 26;
  ScrollBar->HighlightPictureHeight = 112;
  SectionOffsets.assign(kBagSections, 0);
  TabCount = kBagSections;
}

// All three counts at 0 select the standard bag layout filled from the role's bags. Otherwise a
// zero row or column count changes nothing but Mode, and a tab count of 0 still makes one section.
void TVorn_Grid::Setup(uint8_t rows, uint8_t columns, uint8_t tabCount, uint8_t mode) {
  Mode = mode;
  if (rows == 0 && columns == 0 && tabCount == 0) {
    DefaultLayout();
    LoadFromRoleBags();
    BagMode = true;
    return;
  }
  if (rows == 0 || columns == 0) return;
  const size_t sections = tabCount > 0 ? tabCount : 1;
  SectionOffsets.assign(sections, 0);
  MakeTabs(tabCount, false);
  Sections.assign(sections, {});
  // Without tabs the single section starts with one row of empty cells; with tabs each section
  // starts with no cells.
  if (tabCount == 0) Sections[0].resize(columns);
  MakeCells(rows, columns);
  TabCount = tabCount;
  Id = 0;
}

void TVorn_Grid::SetupForChild() {
  // Mode is set before loading because each loaded record keeps it as its OriginMode, which
  // DropOnCell compares with the target's mode.
  Mode = 1;
  DefaultLayout();
  LoadFromChildBags();
  BagMode = true;
}

// `keep` receives the bag number counted from 1 and the item id. Records it accepts are packed to
// the front, while the list keeps the bag's full size, capped at 515, so rejected records leave
// free cells at the end.
void TVorn_Grid::LoadRoleItems(const std::function<bool(int32_t, uint16_t)>& keep) {
  Sections.assign(kBagSections, {});
  for (int32_t s = 0; s < kBagSections; ++s) {
    std::vector<KitBagItem> bag = Reach<RolePort>().RoleBag(s + 1);
    if (bag.size() > kMaxBagRecords) bag.resize(kMaxBagRecords);
    std::vector<GridCell>& cells = Sections[size_t(s)];
    cells.resize(bag.size());
    size_t next = 0;
    for (const KitBagItem& record : bag) {
      if (!keep(s + 1, record.id)) continue;
      cells[next++] = GridCell{
          record.id, record.value, record.extra, record.state, LookOfState(record.state), 1, Mode};
    }
  }
}

void TVorn_Grid::LoadFromRoleBags() {
  LoadRoleItems([](int32_t, uint16_t) { return true; });
}

void TVorn_Grid::LoadFromChildBags() {
  Sections.assign(kBagSections, {});
  for (int32_t s = 0; s < kBagSections; ++s) {
    const std::vector<KitBagItem> bag = Reach<SocietyPort>().ChildBag(s + 1);
    // The number of filled records also bounds the loop below, which relies on them standing at
    // the front of the bag.
    const size_t used = size_t(
        std::count_if(bag.begin(), bag.end(), [](const KitBagItem& r) { return r.id != 0; }));
    std::vector<GridCell>& cells = Sections[size_t(s)];
    cells.resize(used);
    size_t next = 0;
    for (size_t i = 0; i < used; ++i) {
      const KitBagItem& record = bag[i];
      // Records in other states are left out, and their room remains as empty cells at the end.
      if (record.state != 0 && record.state != 0x80) continue;
      cells[next++] = GridCell{record.id, record.value, record.extra, record.state, 1, 1, Mode};
    }
  }
}

// Uses the standard layout but shows only the role's items that fit `kind`. A section without a
// matching rule keeps its size and shows nothing: kind 4 takes items from bag 4 alone, and a kind
// outside 1 to 4 takes none.
void TVorn_Grid::SetupFiltered(uint8_t kind) {
  Mode = 1;
  DefaultLayout();
  BagMode = true;
  LoadRoleItems([kind](int32_t bag, uint16_t id) {
    const int32_t gear = GetSpecialGearKind(id);
    const bool weapons = bag == 1 || bag == 2;
    switch (kind) {
      case 1:
        return weapons ? gear == 1 : bag == 4 && id >= 61901 && id <= 61921;
      case 2:
        return weapons ? gear == 2 : bag == 3 && (id == 37297 || id == 37298 || id == 37305);
      case 3: {
        // Only the yes or no answer matters; recordKind just receives the call's second result.
        int32_t recordKind = 0;
        return weapons ? IsRecordedItem(id, recordKind) : bag == 4 && gear == 4;
      }
      case 4:
        return bag == 4 && (gear == 4 || gear == 5);
      default:
        return false;
    }
  });
}

// Unlike the public add and remove methods, this counts sections from 0. It never extends the
// list: false tells the caller that there was no free cell or no such section. The cell's
// OriginMode stays as it was.
bool TVorn_Grid::PutInFreeCell(uint16_t id, uint16_t value, uint8_t extra, uint8_t state,
                               uint8_t movable, int32_t section) {
  if (section < 0 || size_t(section) >= Sections.size()) return false;
  std::vector<GridCell>& cells = Sections[size_t(section)];
  const auto free =
      std::find_if(cells.begin(), cells.end(), [](const GridCell& c) { return c.Id == 0; });
  if (free == cells.end()) return false;
  free->Id = id;
  free->Value = value;
  free->Extra = extra;
  free->State = state;
  free->Look = 1;
  free->Movable = movable;
  if (section == CurrentSection()) CountRows(section);
  return true;
}

// Takes a section counted from 1 and, unlike AddItem, stores the given state, so the item may end
// up with the invisible look 3.
void TVorn_Grid::PutItem(int32_t section, uint16_t id, uint16_t value, uint8_t extra,
                         uint8_t state) {
  if (section < 1 || size_t(section) > Sections.size()) return;
  std::vector<GridCell>& cells = Sections[size_t(section - 1)];
  auto free = std::find_if(cells.begin(), cells.end(), [](const GridCell& c) { return c.Id == 0; });
  // Inserting can move the whole list, so the iterator it returns replaces the old one.
  if (free == cells.end()) free = cells.insert(cells.end(), GridCell{});
  *free = GridCell{id, value, extra, state, LookOfState(state), 1, Mode};
  CountRows(section - 1);
}

void TVorn_Grid::AddItem(int32_t section, uint16_t id, uint16_t value, uint8_t extra,
                         uint8_t movable) {
  if (section < 1 || size_t(section) > Sections.size()) return;
  if (PutInFreeCell(id, value, extra, 0, movable, section - 1)) return;
  // With no free cell the item is appended, in state 0 and with origin mode 0.
  Sections[size_t(section - 1)].push_back(GridCell{id, value, extra, 0, 1, movable, 0});
  if (section - 1 == CurrentSection()) CountRows(section - 1);
}

// The state argument is ignored: AddItem stores 0. An item whose kind has no section is not added.
void TVorn_Grid::AddItemByKind(uint16_t id, uint16_t value, uint8_t extra, uint8_t,
                               uint8_t movable) {
  const int32_t section = SectionOfItem(id);
  if (section > 0) AddItem(section, id, value, extra, movable);
}

void TVorn_Grid::PutAt(uint16_t id, uint16_t value, uint8_t extra, uint8_t state, uint8_t movable,
                       uint16_t cell, uint8_t firstFree) {
  const int32_t section = CurrentSection();
  if (section < 0 || size_t(section) >= Sections.size()) return;
  // A firstFree of 0 asks for the first free cell; any other value goes straight to `cell`. When
  // no cell is free, the call falls through to `cell` too and overwrites what it holds.
  if (firstFree == 0 && PutInFreeCell(id, value, extra, state, movable, section)) return;
  std::vector<GridCell>& cells = Sections[size_t(section)];
  GridCell* target;
  if (cell >= cells.size()) {
    // An index past the end adds just one cell: asking for cell 18 in a list of 7 puts the item at
    // index 7.
    target = &cells.emplace_back();
    CountRows(section);
  } else {
    target = &cells[cell];
  }
  target->Id = id;
  target->Value = value;
  target->Extra = extra;
  target->State = state;
  target->Movable = movable;
  target->Look = 1;
}

// Empties the first cell that matches id, value and extra. A position other than -1, counted from
// 0, must match as well.
void TVorn_Grid::RemoveItem(uint16_t id, uint16_t value, uint8_t extra, int32_t section,
                            int32_t position) {
  if (section < 1 || size_t(section) > Sections.size()) return;
  std::vector<GridCell>& cells = Sections[size_t(section - 1)];
  for (size_t i = 0; i < cells.size(); ++i) {
    GridCell& c = cells[i];
    if (c.Id != id || c.Value != value || c.Extra != extra) continue;
    if (position != -1 && int32_t(i) != position) continue;
    // The cell is cleared but not erased, so the other cells keep their indexes; MoveAllTo relies
    // on this while it loops.
    c.Id = c.Value = 0;
    c.Extra = c.Movable = c.Look = 0;
    return;
  }
}

// Empties matching cells from the front until `count` is reached; finding fewer is not reported.
void TVorn_Grid::RemoveCountByKind(uint16_t id, uint16_t value, uint8_t extra, uint16_t count) {
  const int32_t section = SectionOfItem(id);
  if (section < 1 || size_t(section) > Sections.size()) return;
  int32_t emptied = 0;
  for (GridCell& c : Sections[size_t(section - 1)]) {
    if (c.Id != id || c.Value != value || c.Extra != extra) continue;
    c.Id = c.Value = 0;
    c.Extra = c.Movable = c.Look = 0;
    if (++emptied >= count) return;
  }
}

void TVorn_Grid::MoveAllTo(int32_t section, TVorn_Grid& target) {
  if (section < 1 || size_t(section) > Sections.size()) return;
  for (size_t i = 0; i < Sections[size_t(section - 1)].size(); ++i) {
    // A copy is needed because RemoveItem clears the cell before its values are handed to the
    // target.
    const GridCell c = Sections[size_t(section - 1)][i];
    if (c.Id == 0) continue;
    RemoveItem(c.Id, c.Value, c.Extra, section, int32_t(i));
    target.AddItemByKind(c.Id, c.Value, c.Extra, c.State, 1);
  }
}

void TVorn_Grid::TabClicked() {
  // The section comes from the parent's Id, which must already hold the clicked tab's number.
  const int32_t section = parent_.Id;
  if (section < 0 || size_t(section) >= Tabs.size() || size_t(section) >= Sections.size()) {
    return;
  }
  for (size_t i = 0; i < Tabs.size() && i < kBagSections; ++i) {
    Tabs[i]->SetDown(int32_t(i) == section);
  }
  Id = section;
  if (!ScrollBar) return;
  // The bar returns to the top and then steps down by the section's saved offset, so each tab
  // reopens where it was left. The clamp fits the offset to the uint8_t argument.
  ScrollBar->Position = 0;
  ScrollBar->ResetPosition();
  CountRows(section);
  ScrollDownBy(uint8_t(std::clamp(SectionOffsets[size_t(section)], 0, 255)));
}

void TVorn_Grid::ScrollDownBy(uint8_t rows) {
  if (!ScrollBar) return;
  for (int32_t i = 0; i < rows; ++i) ScrollBar->ScrollDown();
}

// Sorts each section by exchanges. Where no cell has state 17, ids end up ascending with the free
// cells last: 0, 7, 3 becomes 7, 0, 3, then 3, 0, 7, and finally 3, 7, 0. A cell of state 17 is
// swapped away like an empty one.
void TVorn_Grid::SortItems() {
  for (std::vector<GridCell>& cells : Sections) {
    for (size_t p = 0; p < cells.size(); ++p) {
      for (size_t q = p + 1; q < cells.size(); ++q) {
        const GridCell& at = cells[p];
        if (at.Id == 0 || at.State == 17 || (cells[q].Id != 0 && cells[q].Id < at.Id)) {
          std::swap(cells[p], cells[q]);
        }
      }
    }
  }
}

void TVorn_Grid::Paint() {
  const Point origin = Origin();
  if (Picture != -1) DrawKitPicture(Picture, origin.x + Left, origin.y + Top, true);
  if (!ScrollBar) return;
  const int32_t section = CurrentSection();
  if (section >= 0 && size_t(section) < SectionOffsets.size()) {
    // CellIndex reads this offset, so the cells follow the bar only after this step.
    SectionOffsets[size_t(section)] = ScrollBar->Position;
  }
  ScrollBar->Paint();
}

void TVorn_Grid::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  const int32_t section = CurrentSection();
  if (section >= 0 && size_t(section) < Tabs.size()) Tabs[size_t(section)]->Paint();
  for (const auto& column : Cells) {
    for (TVorn_GridImage* cell : column) cell->Draw(handler);
  }
}

// Runs on the grid the item comes from. Drops within one grid are ignored, and two bag grids must
// show the same section.
void TVorn_Grid::DropOnCell(TVorn_GridImage& sourceImage, Twb_GrBasic* targetWidget) {
  auto* targetImage = dynamic_cast<TVorn_GridImage*>(targetWidget);
  if (Locked || !targetImage) return;
  TVorn_Grid& target = targetImage->Grid();
  if (&target == this) return;
  if (BagMode && target.BagMode && CurrentSection() != target.CurrentSection()) return;

  const int32_t sourceSection = CurrentSection();
  const int32_t d = sourceImage.CellIndex();
  GridCell* source = CellAt(sourceSection, d);
  // An item is also refused by a grid whose mode equals the item's OriginMode.
  if (!source || source->Movable == 0 || source->OriginMode == target.Mode) return;
  const GridCell moved = *source;
  const int32_t t = target.CurrentSection();
  const int32_t c = targetImage->CellIndex();
  const auto agrees = [](const TGridCheck& check, uint16_t id, uint16_t value, uint8_t extra,
                         uint8_t flag, int32_t cell, const std::string& caption) {
    // An event without a handler counts as consent.
    return !check || check(id, value, extra, flag, uint16_t(cell), caption);
  };
  // The events may change the grids: the source cell is looked up again afterwards.
  const auto emptySource = [&](uint8_t look) {
    if (GridCell* s = CellAt(sourceSection, d)) EmptyCell(*s, look);
  };

  // As last painted, the target cell shows no item, so this is a plain move. The flag passed to
  // the events is 0.
  if (targetImage->Locked) {
    if (target.OnCanDrop && !target.OnCanDrop(moved.Id, t)) return;
    if (!agrees(target.OnDropIn, moved.Id, moved.Value, moved.Extra, 0, c, Caption)) return;
    if (!agrees(target.OnDropNotify, moved.Id, moved.Value, moved.Extra, 0, d, target.Caption)) {
      return;
    }
    if (target.BagMode) {
      // A bag grid files the item under its own kind, whatever cell it was dropped on.
      target.AddItemByKind(moved.Id, moved.Value, moved.Extra, moved.State, 1);
    } else {
      target.PutAt(moved.Id, moved.Value, moved.Extra, moved.State, 1, uint16_t(c), 0);
    }
    emptySource(3);
    return;
  }

  GridCell* held = target.CellAt(t, c);
  // From here the target cell shows an item, so both the grid and the held item must allow a swap.
  if (target.Locked || target.NoSwap || !held || held->Movable == 0) return;
  if (target.OnCanDrop && !target.OnCanDrop(moved.Id, t)) return;
  const GridCell swapped = *held;
  // The first refusal ends the chain, so later handlers are not asked. Nothing has been moved yet
  // at this point.
  if (!agrees(target.OnSwapOut, swapped.Id, swapped.Value, swapped.Extra, 1, c, std::string()) ||
      !agrees(target.OnDropIn, moved.Id, moved.Value, moved.Extra, 1, c, Caption) ||
      !agrees(target.OnDropNotify, moved.Id, moved.Value, moved.Extra, 0, d, target.Caption)) {
    return;
  }
  if (target.BagMode) {
    // A bag grid adds the new item and keeps the held one, so nothing comes back to the source.
    target.AddItemByKind(moved.Id, moved.Value, moved.Extra, moved.State, 1);
    emptySource(3);
    return;
  }
  // The final 1 makes PutAt overwrite this very cell, whose old content is saved in `swapped`.
  target.PutAt(moved.Id, moved.Value, moved.Extra, moved.State, 1, uint16_t(c), 1);
  if (BagMode) {
    AddItemByKind(swapped.Id, swapped.Value, swapped.Extra, swapped.State, 1);
    // Cleared only after AddItemByKind, which takes the first free cell: emptied earlier, this
    // cell could receive the swapped item and lose it again here.
    if (GridCell* s = CellAt(sourceSection, d)) *s = GridCell{};
    return;
  }
  // Between two grids that are not bags, the swapped item takes the source cell directly.
  if (GridCell* s = CellAt(sourceSection, d)) {
    s->Id = swapped.Id;
    s->Value = swapped.Value;
    s->Extra = swapped.Extra;
    s->State = swapped.State;
    s->Look = 1;
    s->Movable = 1;
  }
}
