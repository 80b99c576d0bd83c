/*
 * Builds and runs the child window, whose kind is fixed at construction and picks the layout, the
 * controls, the data and the painting. OpenChildMenu makes the window in the global, registers it
 * with the menu handler and then has ShowChildInfo fill it and show it modal. The controls are
 * created in the constructor, so the filling and painting that follow can count on them. Closing
 * goes through CloseWindow, which gives the window up to the global for freeing.
 */
#include "features/society/children/child_menu.h"

#include <cstdio>

#include "features/society/children/child_manager.h"
#include "features/society/forget_window.h"
#include "ui/form_drop.h"
#include "ui/item_grid.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/skills/random_path.h"

namespace {

struct KindLayout {
  int32_t left, top, width, height;
  const char* frame;
  int32_t closeX, closeY;
};

// Kinds 1 to 9.
constexpr KindLayout kLayouts[] = {
    {240, 30, 523, 458, "inf007", 435, 67},  {240, 30, 523, 458, "inf007", 435, 67},
    {240, 30, 523, 458, "frm004", 435, 67},  {200, 70, 500, 379, "sghost01", 472, 12},
    {100, 50, 619, 418, "home15", 560, 56},  {100, 50, 619, 418, "home15", 560, 56},
    {290, 45, 317, 449, "lote04", 290, 11},  {290, 45, 317, 449, "lote04", 290, 11},
    {290, 45, 317, 449, "lote04", 290, 11},
};
constexpr uint8_t kKinds = uint8_t(std::size(kLayouts));

}  // namespace

TVorn_ChildMenu::TVorn_ChildMenu(uint8_t kind) : Kind(kind) {
  // The table starts at kind 1, so kind 4 reads index 3. A kind outside 1 to 9 falls back to the
  // first layout instead of reading past the table, but gets no page controls.
  const KindLayout& layout = kLayouts[kind >= 1 && kind <= kKinds ? kind - 1 : 0];
  Twb_GrBasic::SetBounds(layout.left, layout.top, layout.width, layout.height);
  Picture = FindKitPicture(layout.frame);
  CloseButton = new Twb_CloseButton(this);
  CloseButton->SetBounds(layout.closeX, layout.closeY, 16, 16);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->OnClick = [this] { CloseWindow(); };
  switch (kind) {
    case 1:
    case 2:
      CreateStatusCard();
      break;
    case 3:
      CreateEquipPage();
      break;
    case 4:
      CreateSellPage();
      break;
      // kinds 5 to 9: storing, filters and pick-up
    default:
      break;
  }
}

TVorn_ChildMenu::~TVorn_ChildMenu() {
  // Repeated here for a window destroyed without passing through CloseWindow.
  ForgetWindow(this);
}

void TVorn_ChildMenu::ShowChildInfo(uint8_t sex) {
  const TVorn_ChildMan* own = ChildManager ? ChildManager->OwnChild : nullptr;
  if (own) sex = own->SexAge;
  char portrait[16];
  // The top bit selects the girl's portraits and text, and the remaining bits the picture, which
  // for girls is numbered one higher: 129 gives "hgd102", while 1 gives "hbd101".
  if (sex & 0x80) {
    std::snprintf(portrait, sizeof portrait, "hgd10%d", sex - 127);
    SexText = "女";
  } else {
    std::snprintf(portrait, sizeof portrait, "hbd10%d", sex);
    SexText = "男";
  }
  PortraitName = portrait;
  switch (Kind) {
    case 1:
    case 2:
      FillStatusCard();
      break;
    case 3:
      FillEquipPage();
      break;
      // kinds 5 to 9: storing, filters and pick-up
    default:
      break;
  }
  Portrait = FindKitPicture(PortraitName);
  if (Kind == 1 || Kind == 2) {
    SmallMap = FindKitPicture("inf003");
    Marker = FindKitPicture("inf006");
  }
  ShowModalForm(this);
  // The window opens on page 1, which has nothing before it. The arrow is null on kinds that
  // create none.
  if (LeftArrow) LeftArrow->SetVisible(false);
}

void TVorn_ChildMenu::CloseWindow() {
  // This has to precede the freeing below, after which the object may be gone; for the same reason
  // callers should not touch the window once this method returns.
  ForgetWindow(this);
  // Last: without a window manager the global frees this window at once.
  if (ChildMenu.get() == this) ChildMenu.FreeLater();
}

int32_t TVorn_ChildMenu::ChildWeightLimit() {
  constexpr uint16_t kLargeBag = 58413, kSmallBag = 58415;
  constexpr uint8_t kBagKind = 200;
  if (!ChildManager) return 50;
  // The large bag is tested first and the limits do not add up: a child with both bags carries
  // 300, not 500.
  if (ChildManager->CountItems(kLargeBag, kBagKind) >= 1) return 300;
  return ChildManager->CountItems(kSmallBag, kBagKind) >= 1 ? 200 : 50;
}

// Leaving page 3 makes a next page available again, so the right arrow returns before the step.
// Page stays within 1 to 3 here and in NextPage, and the arrow at the end reached is hidden.
void TVorn_ChildMenu::PrevPage() {
  RightArrow->SetVisible(true);
  if (Page > 1) --Page;
  if (Page == 1) LeftArrow->SetVisible(false);
}

void TVorn_ChildMenu::NextPage() {
  LeftArrow->SetVisible(true);
  if (Page < 3) ++Page;
  if (Page == 3) RightArrow->SetVisible(false);
}

void TVorn_ChildMenu::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  switch (Kind) {
    case 1:
    case 2:
      PaintStatusCard();
      break;
    case 3:
      PaintEquipPage();
      break;
    case 4:
      PaintSellPage();
      break;
      // kinds 5 to 9: storing, filters and pick-up
    default:
      break;
  }
}

// The page is painted before its child controls, so that buttons and grids lie on top of the
// frame.
void TVorn_ChildMenu::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  switch (Kind) {
      // kinds 5 to 9: storing, filters and pick-up
    default:
      break;
  }
  DrawChildren(handler);
}

void TVorn_ChildMenu::MouseDown(TShiftState, int32_t, int32_t) {
  switch (Kind) {
      // kinds 5 to 9: storing, filters and pick-up
    default:
      break;
  }
}

// While a window is open the call does nothing, even when another kind is asked for. The sex byte
// 0 passed on counts only when there is no own child to read it from.
void OpenChildMenu(uint8_t kind) {
  if (ChildMenu) return;
  TVorn_ChildMenu& window = ChildMenu.Create(kind);
  if (MenuHandler) MenuHandler->AddForm(&window);
  window.ShowChildInfo(0);
}

uint8_t ChildMenuKind() {
  return ChildMenu ? ChildMenu->Kind : 0;
}
