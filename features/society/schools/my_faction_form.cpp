/*
 * Shows a command window with three tabs and turns mouse positions into command numbers. Page
 * selects the slice of command names that is drawn and can be clicked; a click on a tab changes
 * it, and it is kept in the panel's sectManage between openings. CommandAt serves both the click
 * and the hover drawing, so the highlighted button is the one that would run. Mouse positions come
 * in screen coordinates, and Left and Top are taken off before they meet the layout constants.
 */
#include "features/society/schools/my_faction_form.h"

#include <array>

#include "features/trade/unregister_window.h"
#include "ui/kit_draw.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/colours.h"

namespace {

constexpr int32_t kButtonWidth = 88, kButtonHeight = 24, kHoverStripX = 89;
constexpr int32_t kLabelWidth = 64, kLabelHeight = 16;

// The three pages adjoin in the name list, covering entries 1 to 13, 14 to 17 and 18 to 28, so a
// change in one page's size moves the start of those after it.
struct PageRow {
  int32_t firstEntry;  // of MyFactionCommandNames
  int32_t buttons;
};
// By page 1..3.
constexpr std::array<PageRow, 3> kPages = {{{1, 13}, {14, 4}, {18, 11}}};

// Both edges belong to the tab, and left is also where its label is drawn.
struct Tab {
  int32_t left, right;
  const char* label;
};
constexpr std::array<Tab, 3> kTabs = {{{45, 77, "掌门"}, {115, 163, "师兄姊"}, {192, 256, "门派人员"}}};
constexpr int32_t kTabTop = 65, kTabBottom = 81;

// Buttons fill two columns row by row: index 3 is the right one in the second row, at 46 + 111 =
// 157 and 95 + 35 = 130.
int32_t ButtonLeft(int32_t index) {
  return 46 + 111 * (index % 2);
}
int32_t ButtonTop(int32_t index) {
  return 95 + 35 * (index / 2);
}
int32_t LabelLeft(int32_t index) {
  return ButtonLeft(index) + 12;
}
int32_t LabelTop(int32_t index) {
  return ButtonTop(index) + 5;
}

// Page may come straight from the panel's stored value, so it has to pass here before Page - 1 is
// used as an index.
bool PageValid(int32_t page) {
  return page >= 1 && page <= int32_t(kPages.size());
}

// A back colour of 0 also switches the fourth argument to 1; the current tab and the hovered
// labels pass a real back colour.
void DrawLabel(int32_t x, int32_t y, std::string_view text, uint16_t colour, uint16_t back) {
  DrawKitText(0, x, y, back == 0 ? 1 : 0, text, 20, 144, back, colour, 0);
}

}  // namespace

// Points between two tabs hit nothing: in the tab row, x = 120 gives 2 and x = 100 gives 0.
int32_t MyFactionTabAt(int32_t x, int32_t y) {
  if (y < kTabTop || y > kTabBottom) return 0;
  for (size_t i = 0; i < kTabs.size(); ++i) {
    if (x >= kTabs[i].left && x <= kTabs[i].right) return int32_t(i) + 1;
  }
  return 0;
}

TVorn_MyFactionForm::TVorn_MyFactionForm() {
  SetBounds(275, 65, 300, 400);
  Enabled = true;
  Background = FindKitPicture("ash004");
  ButtonStrip = FindKitPicture("myteam06");
  TabStrip = FindKitPicture("Life01");
  auto* close = new Twb_CloseButton(this);
  close->Picture = FindKitPicture("cls002");
  close->SetBounds(270, 10, 16, 16);
  close->OnClick = [this] { CloseWindow(); };
}

void TVorn_MyFactionForm::Open() {
  // Tested before the window is made, so no form is created that could not be registered.
  if (!MenuHandler) return;
  if (!MyFactionForm) MenuHandler->AddForm(&MyFactionForm.Create());
  MyFactionForm->ShowWindow();
}

void TVorn_MyFactionForm::ShowWindow() {
  Page = Panel().sectManage;
  if (!MenuHandler) return;
  MenuHandler->ShowForm(this, true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

void TVorn_MyFactionForm::CloseWindow() {
  // Stored before the window goes, so that the next ShowWindow opens on the same page.
  Panel().sectManage = uint8_t(Page);
  UnregisterWindow(this);
  // The close button's own click handler leads here, hence FreeLater rather than destruction in
  // the middle of that call.
  if (MyFactionForm.get() == this) MyFactionForm.FreeLater();
}

void TVorn_MyFactionForm::Hide() {
  ::ShowWindow(this, false);
}

// The number is the page times 100 plus the button's place from 1, so the third button of page 2
// is 203. Only the 64 by 16 label reacts, not the whole button, and its right and lower edges lie
// outside. The place returned is relative to the window, and an invalid page yields command 0.
TVorn_MyFactionForm::CommandPlace TVorn_MyFactionForm::CommandAt(int32_t x, int32_t y) const {
  if (!PageValid(Page)) return {};
  const int32_t wx = x - Left, wy = y - Top;
  for (int32_t i = 0; i < kPages[size_t(Page - 1)].buttons; ++i) {
    if (wx >= LabelLeft(i) && wx < LabelLeft(i) + kLabelWidth && wy >= LabelTop(i) &&
        wy < LabelTop(i) + kLabelHeight) {
      return {Page * 100 + i + 1, ButtonLeft(i), ButtonTop(i)};
    }
  }
  return {};
}

void TVorn_MyFactionForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  // A click on a tab only switches the page; it never reaches a command.
  if (const int32_t tab = MyFactionTabAt(x - Left, y - Top); tab != 0) {
    Page = tab;
    return;
  }
  // Saved ahead of the command, so the page is remembered whatever the command does to the window.
  Panel().sectManage = uint8_t(Page);
  if (const CommandPlace place = CommandAt(x, y); place.command != 0) RunCommand(place.command);
}

void TVorn_MyFactionForm::KeepMergeRecord(const std::string& record) {
  Status = ReadFactionStatus(record);
  MergeCheck = false;
}

void TVorn_MyFactionForm::Paint() {
  DrawKitPicture(Background, Left, Top, true);
  DrawKitText(2, Left + 118, Top + 24, 1, "门派", 24, 144, 0, colour::kRed, 0);
  DrawKitPictureRect(TabStrip, Left + 5, Top + 55, {0, 0, 265, 34}, true);
  DrawKitPictureRect(TabStrip, Left + 270, Top + 55, {300, 0, 323, 34}, true);
  for (const Tab& tab : kTabs) DrawLabel(Left + tab.left, Top + kTabTop, tab.label, colour::kDark, 0);
  // An invalid page still shows the background and the tabs, from which a valid one can be chosen.
  if (!PageValid(Page)) return;
  const PageRow& page = kPages[size_t(Page - 1)];
  for (int32_t i = 0; i < page.buttons; ++i) {
    DrawKitPictureRect(ButtonStrip, Left + ButtonLeft(i), Top + ButtonTop(i),
                       {0, 0, kButtonWidth, kButtonHeight}, true);
    DrawLabel(Left + LabelLeft(i), Top + LabelTop(i), MyFactionCommandNames(page.firstEntry + i),
              colour::kDark, 0);
  }
  // Drawn again over its dark label from the loop above, so this must follow that loop.
  const Tab& current = kTabs[size_t(Page - 1)];
  DrawLabel(Left + current.left, Top + kTabTop, current.label, colour::kWhite, colour::kRed);
}

void TVorn_MyFactionForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t mx = handler.MouseX, my = handler.MouseY;
  // The current tab is left out because Paint has already highlighted it.
  if (const int32_t tab = MyFactionTabAt(mx - Left, my - Top); tab != 0 && tab != Page) {
    const Tab& t = kTabs[size_t(tab - 1)];
    DrawLabel(Left + t.left, Top + kTabTop, t.label, colour::kDark, colour::kRed);
  }
  if (const CommandPlace place = CommandAt(mx, my); place.command != 0) {
    // Undoes the numbering of CommandAt: 203 % 100 - 1 = 2. A command other than 0 also proves
    // that Page is valid for the lookup below.
    const int32_t index = place.command % 100 - 1;
    DrawKitPictureRect(ButtonStrip, Left + place.left, Top + place.top,
                       {kHoverStripX, 0, kHoverStripX + kButtonWidth, kButtonHeight}, true);
    DrawLabel(Left + LabelLeft(index), Top + LabelTop(index),
              MyFactionCommandNames(kPages[size_t(Page - 1)].firstEntry + index), colour::kWhite, colour::kDark);
  }
  if (mx >= Left && mx < Left + Width && my >= Top && my < Top + Height)
    handler.ClaimMouseOver(this);
  DrawChildren(handler);
}
