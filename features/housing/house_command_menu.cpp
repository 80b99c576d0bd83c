#include "features/housing/house_command_menu.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "base/file_log.h"
#include "gfx/simplified_chinese.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "windows/chat/commands/command_form.h"
#include "windows/items/picture_button.h"
#include "world/scene/services/home_handle.h"
#include "world/scene/services/house_plots.h"

namespace {

constexpr uint16_t kMenuBlue = 31, kMenuRed = 0xF800;
constexpr int32_t kMenuTitleTop = 20, kMenuLineBottom = 61, kMenuHitLeft = 18;

struct MenuLayout {
  const char* title;
  int32_t titleX, titleWidth, textX, firstRow, pitch;
  std::span<const char* const> lines;  // empty for the tax list, whose lines are addresses
};

constexpr const char* kAuthoriseLines[] = {"1. 授权给组织所有人", "2. 输入被授权人姓名",
                                           "3. 查看授权名单"};
constexpr const char* kWithdrawLines[] = {"1. 取消授权给组织所有人", "2. 输入取消被授权人姓名",
                                          "3. 取消全部授权人(不含组织)", "4. 查看授权名单"};
constexpr const char* kSignLines[] = {"1. 门派招牌",   "2. 武器店招牌", "3. 杂货店招牌",
                                      "4. 防具店招牌", "5. 木工所招牌", "6. 食堂招牌",
                                      "7. 不放置招牌"};
constexpr const char* kFurnitureLines[] = {"1. 输入被授权人姓名",   "2. 输入取消被授权人姓名",
                                           "3. 授权给组织所有人",   "4. 取消授权给组织所有人",
                                           "5. 取消全部授权人使用", "6. 查看授权名单"};
constexpr const char* kVacantPlotLines[] = {"1. 我要卖掉此空地给系统", "2. 我要在此空地建造房子",
                                            "3. 我要缴纳此空地税", "4. 我要卖掉此空地给他人"};

constexpr std::array<MenuLayout, Tmev_PickUpForm::kKinds> kMenuLayouts{{
    {"请选择授权方式", 33, 168, 18, 45, 25, kAuthoriseLines},
    {"请选择取消授权方式", 27, 216, 10, 42, 25, kWithdrawLines},
    {"请选择想放置的招牌", 21, 216, 10, 45, 23, kSignLines},
    {"请选择家俱授权使用方式", 21, 264, 10, 45, 23, kFurnitureLines},
    {"请点选欲缴纳房税之房子", 33, 264, 18, 45, 25, {}},
    {"请点选要如何处理此空地", 33, 264, 18, 45, 25, kVacantPlotLines},
}};

// The sign and furniture menus are the tall ones.
bool TallMenu(uint8_t kind) {
  return kind == Tmev_PickUpForm::kSign || kind == Tmev_PickUpForm::kFurniture;
}

}  // namespace

Tmev_PickUpForm::Tmev_PickUpForm(uint8_t kind) : MenuKind(kind) {
  SetBounds(300, 200, 254, 240);
  SetBorderWidth(8);
  const bool tall = TallMenu(kind);
  Picture = FindKitPicture(tall ? "add002" : "add003");
  CancelButton =
      MakePictureButton(this, FindKitPicture(IsSimplifiedChinese(0) ? "flw003s" : "flw003"),
                        tall ? 90 : 80, tall ? 198 : 156, 48, 20, [this] { Close(); });
  CancelButton->Visible = CancelButton->Enabled = true;
  Enabled = true;
}

int32_t Tmev_PickUpForm::LineCount() const {
  if (MenuKind == kHouseTax) return std::min<int32_t>(HouseCount, Tmev_homeHandle::kOwnPlots);
  return int32_t(kMenuLayouts[MenuKind].lines.size());
}

// A tax-list row names the plot table's address of an own plot with a house; a plot the table
// lacks, or one without a house, leaves its row empty.
std::string Tmev_PickUpForm::LineText(int32_t line) const {
  if (line < 0 || line >= LineCount()) return {};
  if (MenuKind != kHouseTax) return kMenuLayouts[MenuKind].lines[size_t(line)];
  if (!HomeHandle) return {};
  const Rmev_EmptySpace& own = HomeHandle->OwnPlots[size_t(line)];
  const HousePlotPlace* plot = FindHousePlot(own.map, own.plot);
  return plot && own.kind != 0 ? plot->address : std::string();
}

// The rectangles start at x 18 whatever the text's place and end 12 pixels a byte from the
// window's left edge, as the lines are hit where players expect them.
int32_t Tmev_PickUpForm::LineAt(int32_t x, int32_t y) const {
  const MenuLayout& layout = kMenuLayouts[MenuKind];
  for (int32_t i = 0; i < LineCount(); ++i) {
    const std::string text = LineText(i);
    if (text.empty()) continue;
    const Rect area{Left + kMenuHitLeft, Top + layout.firstRow + layout.pitch * i,
                    Left + 12 * int32_t(text.size()), Top + kMenuLineBottom + layout.pitch * i};
    if (area.Contains(x, y)) return i;
  }
  return -1;
}

void Tmev_PickUpForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
}

void Tmev_PickUpForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const MenuLayout& layout = kMenuLayouts[MenuKind];
  DrawKitText(0, Left + layout.titleX, Top + kMenuTitleTop, 1, layout.title, 12, layout.titleWidth,
              0, kMenuBlue, 0);
  const int32_t hovered = LineAt(handler.MouseX, handler.MouseY);
  for (int32_t i = 0; i < LineCount(); ++i) {
    const std::string text = LineText(i);
    if (text.empty()) continue;
    DrawKitText(0, Left + layout.textX, Top + layout.firstRow + layout.pitch * i, 1, text, 16,
                12 * int32_t(text.size()), 0, i == hovered ? kMenuRed : kMenuBlue, 0);
  }
  DrawChildren(handler);
}

// The panel's tax-item flag is read before the close clears it.
void Tmev_PickUpForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t line = LineAt(x, y);
  if (line < 0) return;
  const bool taxItemUsed = CommandForm && CommandForm->LandFlag;
  Close();
  RunHouseMenuLine(MenuKind, line, taxItemUsed);
}

void Tmev_PickUpForm::Popup() {
  ShowModalForm(this);
}

void Tmev_PickUpForm::Close() {
  if (HouseCommandMenu.get() != this) return;
  if (CommandForm) CommandForm->LandFlag = false;
  DropForm(HouseCommandMenu);
}

// A menu left from another kind, say the own plot list's, is made anew: the background and the
// button's place belong to the kind. The counts go over to it.
void OpenHouseCommandMenu() {
  if (!HomeHandle) return;
  const uint8_t kind = HomeHandle->MenuKind;
  if (kind >= Tmev_PickUpForm::kKinds) {
    return WriteClientLog("house command menu: no menu of kind " + std::to_string(kind));
  }
  uint8_t plots = 0, houses = 0;
  if (HouseCommandMenu && HouseCommandMenu->MenuKind != kind) {
    plots = HouseCommandMenu->HouseCount;
    houses = HouseCommandMenu->BuiltHouseCount;
    DropForm(HouseCommandMenu);
  }
  if (!HouseCommandMenu) {
    Tmev_PickUpForm& menu = HouseCommandMenu.Create(kind);
    menu.HouseCount = plots;
    menu.BuiltHouseCount = houses;
  }
  if (MenuHandler && !MenuHandler->IsRegistered(HouseCommandMenu.get())) {
    MenuHandler->AddForm(HouseCommandMenu.get());
  }
  HouseCommandMenu->Popup();
}

bool CreatePickUpMenu(uint8_t plots, uint8_t houses) {
  const bool made = !HouseCommandMenu;
  if (made) HouseCommandMenu.Create(uint8_t(Tmev_PickUpForm::kHouseTax));
  HouseCommandMenu->HouseCount = plots;
  HouseCommandMenu->BuiltHouseCount = houses;
  return made;
}

// The list's menu goes without the close: the panel's flag belongs to the list's caller.
void FreePickUpMenu() {
  DropForm(HouseCommandMenu);
}

void PopupPickUpMenu() {
  OpenHouseCommandMenu();
}
