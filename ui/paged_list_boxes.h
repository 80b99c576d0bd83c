// The list boxes made for single windows: each shows one page of its owner window's list (the
// page number lives in the owner), lights the hovered line and tells the owner what was
// selected. The composition chooser, the headquarters work and storage windows with their
// store/take menu, and the home work and storage windows use them.
#pragma once

#include <cstdint>
#include <string>

#include "ui/wb_listbox.h"

// What the list boxes read of and tell their owner window; each box uses its part.
class PagedListOwner {
 public:
  virtual ~PagedListOwner() = default;
  virtual int32_t Page() const { return 0; }
  // The composition chooser: the item of a list line, its current line and item, and making a
  // line the current one (the chooser refreshes).
  virtual uint16_t LineItem(int32_t /*line*/) const { return 0; }
  // The count byte the item information of a line's item shows.
  virtual uint8_t LineCountByte(int32_t /*line*/) const { return 0; }
  virtual int32_t CurrentLine() const { return -1; }
  virtual uint16_t CurrentItem() const { return 0; }
  virtual void ChooseLine(int32_t /*line*/) {}
  // The work windows: the request count and opening a work entry.
  virtual uint8_t RequestCount() const { return 0; }
  virtual void ResetRequestCount() {}
  virtual void SelectEntry(int32_t /*line*/) {}
  // The store/take menu: its two lines, and freeing the menu (its global emptied).
  virtual void OpenBankItems() {}
  virtual void SendStoreRequest() {}
  virtual void CloseMenu() {}
};

struct PagedListColours {
  uint16_t font = 0, back = 0;
};

// How one kind of box draws and takes clicks.
struct PagedListStyle {
  int32_t rowsPerPage = 0;  // 0: every line, no paging
  int32_t textLeft = 0;     // from the box's corner
  int32_t hoverPad = 0;     // the hover rectangle runs from textLeft to textLeft + pad + width
  int32_t clickPad = 0;
  PagedListColours normal, hovered, selected;
  bool drawsSelection = true;
  int32_t selectionBelow = 0;        // > 0: the selected line is drawn only for lines below it
  bool itemPopup = false;            // shows the item information of the hovered line
  int32_t popupX = -1, popupY = -1;  // the pop-up's screen place; -1: at the mouse
  bool chooser = false;              // follows the selection into the chooser and shows its item
  bool workEntry = false;            // opens the selected work entry
  bool heading = false;              // the storage heading above the rows
  bool hoverFallback = false;        // a click off every row selects the hovered line
  bool resetsRequests = false;
  bool storeMenu = false;
  int32_t overLeft = 0, overTop = 0;  // the mouse-over area's corner from the box's
  bool claimsMouse = true;
};

class TPagedListBox : public Twb_ListBox {
 public:
  TPagedListBox(Twb_GrBasic* parent, PagedListOwner& owner, const PagedListStyle& style);

  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  Twb_GrBasic& SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

  void SetAutoSize(bool autoSize) { AutoSize = autoSize; }
  void SetLineHeight(int32_t pixels) { LineHeight = pixels; }

  // The list line under the mouse at the last drawing, -1 none.
  int16_t HoverIndex = -1;

 protected:
  // The first line of the page.
  int32_t FirstLine() const;
  int32_t RowsShown() const;
  // Whether (x, y) lies in row r's rectangle as wide as `pad` plus the line's text.
  bool InRow(int32_t row, int32_t pad, int32_t x, int32_t y) const;

  PagedListOwner& owner_;
  PagedListStyle style_;
};

class TRusk_ListBox3 : public TPagedListBox {
 public:
  TRusk_ListBox3(Twb_GrBasic* parent, PagedListOwner& chooser);
};
class TRusk_ListBox5 : public TPagedListBox {
 public:
  TRusk_ListBox5(Twb_GrBasic* parent, PagedListOwner& workWindow);
};
class TRusk_ListBox6 : public TPagedListBox {
 public:
  TRusk_ListBox6(Twb_GrBasic* parent, PagedListOwner& storeWindow);
};
class TRusk_ListBox7 : public TPagedListBox {
 public:
  TRusk_ListBox7(Twb_GrBasic* parent, PagedListOwner& menu);
};
class TTAL_ListBox3 : public TPagedListBox {
 public:
  TTAL_ListBox3(Twb_GrBasic* parent, PagedListOwner& chooser);
};
class TTAL_ListBox5 : public TPagedListBox {
 public:
  TTAL_ListBox5(Twb_GrBasic* parent, PagedListOwner& workWindow);
};
class TTAL_ListBox6 : public TPagedListBox {
 public:
  TTAL_ListBox6(Twb_GrBasic* parent, PagedListOwner& storeWindow);
};

// The chooser's recipe list: every line in white, no hover or selection drawing.
class TRusk_ListBox4 : public Twb_ListBox {
 public:
  using Twb_ListBox::Twb_ListBox;
  void Draw(Twb_MenuHandler& handler) override;
  void SetAutoSize(bool autoSize) { AutoSize = autoSize; }
  void SetLineHeight(int32_t pixels) { LineHeight = pixels; }
};
