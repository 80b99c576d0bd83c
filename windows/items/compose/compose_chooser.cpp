#include "windows/items/compose/compose_chooser.h"

#include <cstdint>
#include <cstdio>
#include <optional>

#include "base/globals.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "gfx/simplified_chinese.h"
#include "gfx/wb_file.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "windows/items/picture_button.h"
#include "world/role/own_role.h"
#include "world/role/rest_state.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr const char* kWorkSkillNames[] = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                           "炼铁", "铸剑", "农夫", "捕鱼", "厨师"};
constexpr const char* kMaterialIndent = "          ";

// The picture of a button, with the "s" suffix in simplified characters.
int32_t LocalPicture(const std::string& name) {
  return FindKitPicture(IsSimplifiedChinese(0) ? name + "s" : name);
}

// The building resources a 49001..49499 product names its materials by.
std::string ResourceName(uint16_t material) {
  switch (material) {
    case 44156:
      return "木材";
    case 44007:
      return "石头";
    case 44014:
      return "钢铁";
    case 44157:
      return "炭火";
    case 36001:
      return "金钱";
    default:
      return ItemName(material).substr(0, 64);
  }
}

// A recipe skill's name and the separator before its level.
std::string SkillText(int32_t id, uint16_t level) {
  std::string name, separator = " ";
  const int32_t k = WorkSkillIndex(id);
  const std::string work = k >= 0 && k <= 10 ? kWorkSkillNames[k] : "";
  if (id < kBasicWorkSkills) {
    if (id == 1905) name = "恒山医术";
    if (id == 1906) name = "慈悲疗法";
    if (id == 100081) name = "基本毒术";
    if (id == 100091) name = "基本医术";
  } else if (id < 200000) {
    name = work;
  } else if (id >= 250000) {
    name = "三阶" + work;
  } else {
    name = "进阶" + work;
    const int32_t branch = id / 10000 - 20;
    if (branch >= 1 && branch <= 3)
      separator = branch == 1 ? "(日)" : branch == 2 ? "(月)" : "(星)";
  }
  char number[16];
  std::snprintf(number, sizeof number, "%u", level);
  return name + separator + number;
}

}  // namespace

TRusk_ComPos& EnsureRecipeTable() {
  if (!RecipeTable) RecipeTable.Create(DataRoot);
  return *RecipeTable;
}

void FreeRecipeTable() {
  RecipeTable.Free();
}

TRusk_ComChooseForm2::TRusk_ComChooseForm2() {
  EnsureRecipeTable();
  SetBounds(290, 64, 0, 0);
  Picture = FindKitPicture("Get003");
  ProductList = new TRusk_ListBox3(this, *this);
  ProductList->SetBounds(40, 44, 180, 260);
  ProductList->SetLineHeight(18);
  ProductList->SetAutoSize(false);
  RecipeLines = new TRusk_ListBox4(this);
  RecipeLines->SetBounds(180, 154, 200, 150);
  RecipeLines->SetLineHeight(18);
  RecipeLines->SetAutoSize(false);
  ComposeButton = MakePictureButton(this, LocalPicture("ivt003"), 96, 327, 48, 20,
                                    [this] { ComposeClicked(); });
  AutoButton =
      MakePictureButton(this, LocalPicture("ato001"), 178, 327, 48, 20, [this] { AutoClicked(); });
  CancelButton = MakePictureButton(this, LocalPicture("ivt004"), 260, 327, 48, 20,
                                   [this] { CancelClicked(); });
  PageUpButton =
      MakePictureButton(this, FindKitPicture("Scr001"), 357, 43, 17, 20, [this] { PageUp(); });
  PageDownButton =
      MakePictureButton(this, FindKitPicture("Scr002"), 357, 305, 17, 20, [this] { PageDown(); });
}

uint16_t TRusk_ComChooseForm2::LineItem(int32_t line) const {
  return line >= 0 && line < kMaxLines ? ProductIds[size_t(line)] : 0;
}

uint8_t TRusk_ComChooseForm2::LineCountByte(int32_t line) const {
  return line >= 0 && line < kMaxLines ? ProductBytes[size_t(line)] : 0;
}

void TRusk_ComChooseForm2::ChooseLine(int32_t line) {
  if (line < 0 || line >= kMaxLines || line == SelectedIndex) return;
  SelectedIndex = line;
  ShowRecipe(ProductIds[size_t(line)]);
}

void TRusk_ComChooseForm2::AddProductLine(uint16_t productId) {
  AddProductText(ItemName(productId), productId);
}

void TRusk_ComChooseForm2::AddProductText(const std::string& text, uint16_t productId) {
  const int32_t count = LineCount();
  if (count >= kMaxLines) return;
  ProductList->Lines.push_back(text);
  ProductIds[size_t(count)] = productId;
}

void TRusk_ComChooseForm2::FillProductBytes() {
  for (size_t i = 0; i < ProductIds.size() && ProductIds[i] != 0; ++i) {
    uint16_t index = 0;
    const ItemDef& def = GetItemDef(ProductIds[i], index);
    if (index != 0) ProductBytes[i] = def.MaxCount();
  }
}

void TRusk_ComChooseForm2::ShowRecipe(uint16_t productId) {
  ProductId = productId;
  const TRusk_ComPos& table = EnsureRecipeTable();
  RecipeLines->Clear();
  Recipe = table.RecipeOf(productId);
  // A product without recipe (the fixed lists may name one) shows its name only.
  if (table.RecordOf(productId) == 0) {
    RecipeLines->Lines.push_back(ItemName(productId));
    return;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%u 级", Recipe.productLevel);
  RecipeLines->Lines.push_back(text);
  const bool resources = productId >= 49001 && productId <= 49499;
  for (size_t i = 0; i < 5 && Recipe.materialCounts[i] != 0; ++i) {
    const uint16_t material = Recipe.materialIds[i];
    std::snprintf(text, sizeof text, "x%d", Recipe.materialCounts[i]);
    const std::string name = resources ? ResourceName(material) : ItemName(material).substr(0, 64);
    RecipeLines->Lines.push_back((i == 0 ? "需要原料: " : kMaterialIndent) + name + text);
  }
  for (size_t i = 0; i < 2 && Recipe.skillLevels[i] != 0; ++i) {
    RecipeLines->Lines.push_back((i == 0 ? "需要技能: " : kMaterialIndent) +
                                 SkillText(Recipe.skillIds[i], Recipe.skillLevels[i]));
  }
  if (Recipe.groupCode != 0 && Recipe.orgRank != 0) {
    std::snprintf(text, sizeof text, "组织位阶: %u", Recipe.orgRank);
    RecipeLines->Lines.push_back(text);
  }
}

void TRusk_ComChooseForm2::PageDown() {
  const int32_t n = LineCount();
  if (TopPage < n / kLinesPerPage - (n % kLinesPerPage == 0 ? 1 : 0)) {
    ++TopPage;
    ProductList->Selected = -1;
  }
}

void TRusk_ComChooseForm2::PageUp() {
  if (TopPage > 0) {
    ProductList->Selected = -1;
    --TopPage;
  }
}

namespace {

void RefillToolSlot() {
  if (!wb_Role1 || !Cursor) return;
  const uint8_t slot = Cursor->QuickSlot;
  if (slot < 8) wb_Role1->FillQuickSlot(slot);
}

}  // namespace

void TRusk_ComChooseForm2::CancelClicked() {
  FreeRecipeTable();
  RefillToolSlot();
  if (wb_Role1) wb_Role1->workKind = 0;
  Reach<SkillsPort>().ClearWorkActive();
  if (ComposeChooser.get() == this) DropForm(ComposeChooser);
}

void TRusk_ComChooseForm2::CloseAfterRequest() {
  FreeRecipeTable();
  if (Cursor) Cursor->LastComposeTime = wb_NowTime;
  RefillToolSlot();
  if (ComposeChooser.get() == this) DropForm(ComposeChooser);
}

void TRusk_ComChooseForm2::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
}

void TRusk_ComChooseForm2::Draw(Twb_MenuHandler& handler) {
  if (!Visible || RestStates().toolUseBlocked != 0) return;
  Paint();
  if (KitHitTest(Picture, handler.MouseX - Left, handler.MouseY - Top))
    handler.ClaimMouseOver(this);
  for (Twb_GrBasic* child :
       {static_cast<Twb_GrBasic*>(ComposeButton), static_cast<Twb_GrBasic*>(AutoButton),
        static_cast<Twb_GrBasic*>(CancelButton), static_cast<Twb_GrBasic*>(ProductList),
        static_cast<Twb_GrBasic*>(PageUpButton), static_cast<Twb_GrBasic*>(PageDownButton)}) {
    child->Draw(handler);
  }
  const int32_t s = ProductList->Selected;
  if (s >= 0 && LineCount() > s + kLinesPerPage * TopPage) RecipeLines->Draw(handler);
}

TRusk_ComChooseForm2& OpenComposeChooser(uint16_t value) {
  if (!ComposeChooser) {
    ComposeChooser.Create();
    if (MenuHandler) MenuHandler->AddForm(ComposeChooser.get());
  }
  TRusk_ComChooseForm2& chooser = *ComposeChooser;
  chooser.SetToolItem(value);
  if (MenuHandler) MenuHandler->ShowLater(&chooser);
  return chooser;
}
