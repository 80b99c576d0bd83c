#include "windows/items/compose/compose_categories.h"

#include <initializer_list>
#include <span>
#include <string>

#include "gfx/simplified_chinese.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_cursor.h"
#include "ui/wb_label.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/items/picture_button.h"
#include "world/role/own_role.h"
#include "world/role/rest_state.h"

namespace {

constexpr const char* kWeapons[] = {"刀", "剑", "杖", "枪", "鞭", "搏击武器"};
constexpr const char* kGarments[] = {"帽", "衣", "披风", "护腕", "鞋"};
constexpr const char* kJewels[] = {"戒子", "项炼"};

// The names of each group's lines; groups 3..5 name what groups 1, 0 and 2 name.
const std::span<const char* const> kGroupNames[6] = {kWeapons,  kGarments, kJewels,
                                                     kGarments, kWeapons,  kJewels};

struct ToolGroup {
  std::initializer_list<std::pair<uint16_t, uint16_t>> tools;
  uint8_t group;
  bool weapons;
};

const ToolGroup kToolGroups[] = {
    {{{41002, 41002}, {45236, 45238}, {45291, 45293}, {45343, 45345}}, 0, true},
    {{{45006, 45006}, {45230, 45232}, {45285, 45287}, {45337, 45339}}, 1, false},
    {{{45245, 45247}, {45299, 45301}, {45351, 45353}}, 2, false},
    {{{45415, 45415}, {45435, 45435}}, 3, false},
    {{{45417, 45417}, {45437, 45437}}, 4, true},
    {{{45420, 45420}, {45440, 45440}}, 5, false},
};

std::string Localised(const char* name) {
  return IsSimplifiedChinese(0) ? std::string(name) + "s" : name;
}

}  // namespace

TRusk_ListBox2::TRusk_ListBox2(TRusk_ComChooseForm1& chooser)
    : Twb_ListBox(&chooser), chooser_(chooser) {}

void TRusk_ListBox2::Paint() {
  DrawKitPicture(Picture, Parent->Left + Left, Parent->Top + Top, true);
}

void TRusk_ListBox2::Draw(Twb_MenuHandler& handler) {
  if (!chooser_.ListOpen) return;
  Paint();
  const int32_t x = Parent->Left + Left + 20;
  const int32_t top = Parent->Top + Top + 15;
  for (int32_t i = 0; i < int32_t(Lines.size()); ++i) {
    if (i == Selected) continue;
    const int32_t y = top + i * LineHeight;
    const bool hot = handler.MouseX >= x && handler.MouseX < x + Width && handler.MouseY >= y &&
                     handler.MouseY < y + LineHeight;
    DrawKitText(0, x, y, 1, Lines[size_t(i)], LineHeight, Width, hot ? 0x07E0 : 0xF800,
                hot ? 0xF800 : 0x0000, 0);
  }
  if (Selected >= 0 && Selected < int32_t(Lines.size())) {
    DrawKitText(0, x, top + Selected * LineHeight, 0, Lines[size_t(Selected)], LineHeight, Width,
                0xFFE0, 0x001F, 0);
  }
  if (handler.MouseX >= x && handler.MouseX < x + Width && handler.MouseY >= Parent->Top + Top &&
      handler.MouseY < Parent->Top + Top + Height) {
    handler.ClaimMouseOver(this);
  }
}

void TRusk_ListBox2::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Twb_ListBox::MouseDown(shift, x, y);
  if (Selected >= 0) chooser_.ChooseCategory(Selected);
}

TRusk_ComChooseForm1::TRusk_ComChooseForm1() {
  EnsureRecipeTable();
  SetBounds(350, 150, 0, 0);
  Picture = FindKitPicture("ivt002");
  CategoryLabel = new Twb_Label(this);
  CategoryLabel->SetBounds(44, 51, 98, 18);
  CategoryList = new TRusk_ListBox2(*this);
  CategoryList->SetBounds(41, 72, 98, 100);
  CategoryList->LineHeight = 18;
  CategoryList->AutoSize = false;
  CategoryList->Picture = FindKitPicture("ivt006");
  OkButton = MakePictureButton(this, FindKitPicture(Localised("ivt003")), 46, 93, 48, 20,
                               [this] { OkClicked(); });
  CancelButton = MakePictureButton(this, FindKitPicture(Localised("ivt004")), 115, 93, 48, 20,
                                   [this] { CancelClicked(); });
  DropButton = MakePictureButton(this, FindKitPicture("ivt005"), 148, 50, 17, 20,
                                 [this] { ListOpen = !ListOpen; });
  InitCategoryCodes();
}

void TRusk_ComChooseForm1::InitCategoryCodes() {
  CategoryCodes = {};
  const std::initializer_list<uint8_t> codes[6] = {
      {11, 12, 13, 14, 15, 18},  {25, 27, 20, 22, 26},           {23, 24},
      {107, 108, 109, 110, 111}, {101, 102, 103, 104, 105, 106}, {112, 113}};
  for (size_t g = 0; g < 6; ++g)
    std::copy(codes[g].begin(), codes[g].end(), CategoryCodes[g].begin());
}

void TRusk_ComChooseForm1::ChooseCategory(int32_t line) {
  if (line < 0 || line >= 11 || size_t(line) >= CategoryList->Lines.size()) return;
  Category = CategoryCodes[Group][size_t(line)];
  CategoryLabel->SetCaption(CategoryList->Lines[size_t(line)]);
  ListOpen = false;
}

void TRusk_ComChooseForm1::OkClicked() {
  const uint8_t category = Category;
  if (CategoryChooser.get() == this) DropForm(CategoryChooser);
  OpenComposeChooser(category);
}

void TRusk_ComChooseForm1::CancelClicked() {
  FreeRecipeTable();
  ListOpen = false;
  if (CategoryChooser.get() == this) DropForm(CategoryChooser);
  if (wb_Role1 && Cursor && Cursor->QuickSlot < 8) wb_Role1->FillQuickSlot(Cursor->QuickSlot);
  if (wb_Role1) wb_Role1->workKind = 0;
}

void TRusk_ComChooseForm1::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
}

void TRusk_ComChooseForm1::Draw(Twb_MenuHandler& handler) {
  if (!Visible || RestStates().toolUseBlocked != 0) return;
  Paint();
  if (KitHitTest(Picture, handler.MouseX - Left, handler.MouseY - Top))
    handler.ClaimMouseOver(this);
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}

void FillComposeCategories(TRusk_ComChooseForm1& window, uint16_t toolItemId) {
  window.CategoryList->Clear();
  for (const ToolGroup& row : kToolGroups) {
    bool listed = false;
    for (const auto& [first, last] : row.tools)
      listed = listed || (toolItemId >= first && toolItemId <= last);
    if (!listed) continue;
    const uint8_t g = row.group;
    const std::span<const char* const> shown = kGroupNames[g];
    for (const char* name : shown) window.CategoryList->Lines.push_back(name);
    window.Group = g;
    window.Category = window.CategoryCodes[g][0];
    window.CategoryLabel->SetCaption(shown[0]);
    if (row.weapons && wb_Role1) wb_Role1->workKind = 8;
    return;
  }
}

TRusk_ComChooseForm1& OpenCategoryChooser(uint16_t toolItemId) {
  if (!CategoryChooser) {
    CategoryChooser.Create();
    if (MenuHandler) MenuHandler->AddForm(CategoryChooser.get());
  }
  FillComposeCategories(*CategoryChooser, toolItemId);
  if (MenuHandler) MenuHandler->ShowLater(CategoryChooser.get());
  return *CategoryChooser;
}
