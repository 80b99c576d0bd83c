// The stove's ordering: the grade list, the materials of the grade under the pointer, the checks
// of a chosen grade, the quantity typed and the start of a composition.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "base/compose_recipes.h"
#include "net/requests_advanced_work.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/skills/gold_stove_form.h"
#include "windows/skills/gold_stove_grades.h"
#include "windows/skills/high_level_skill_state.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

// The limit itself still counts as low: level 20 composes uncounted in server mode, level 21 does
// not.
constexpr uint8_t kStoveLowAlchemyLevel = 20;
constexpr int32_t kStoveMaterials = 5;
constexpr int32_t kStoveMarkerTops[kStoveGrades] = {38, 69, 100, 130, 161, 192};

void StoveNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

bool StoveServerMode() {
  return Reach<ShellPort>().ServerModeFlag();
}

// A low alchemy level in server mode composes without counting the materials.
bool StoveUncountedLowLevel() {
  return StoveServerMode() && wb_Role1 && wb_Role1->alchemyLevel <= kStoveLowAlchemyLevel;
}

// One of the two grounds is enough: the merchant item flag, or the free-materials item in a worn
// slot. The worn slots are numbered from 1, so the loop runs up to and including kEquipSlots.
bool StoveMaterialsFree() {
  if (!wb_Role1) return false;
  if (wb_Role1->itemUse.merchantItemFlag != 0) return true;
  for (int32_t slot = 1; slot <= Twb_Role::kEquipSlots; ++slot) {
    if (wb_Role1->equip[size_t(slot)].id == Tmev_GoldStoveForm::kFreeMaterialsItem) return true;
  }
  return false;
}

// An empty text passes, because all_of holds for an empty range; QuantityEntered then reads it as
// 0. A sign, a space or a decimal point fails.
bool StoveIsDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The typed digits as a count, held to what a 32-bit count keeps.
int32_t StoveCountOf(const std::string& digits) {
  // Ten digits are enough for the largest 32-bit count, 2147483647, and a long long holds any
  // ten-digit number, so 9999999999 is read whole and then cut to INT32_MAX. An empty text gives
  // 0.
  const long long n = std::strtoll(digits.substr(0, 10).c_str(), nullptr, 10);
  return int32_t(std::min<long long>(n, INT32_MAX));
}

}  // namespace

void Tmev_GoldStoveForm::ChooseProduct() {
  if (!SelectionList) return;
  TVorn_Form& list = *SelectionList;
  list.SetBounds(kLeft, kTop, 238, 210);
  list.BackPictureName = "add005";
  list.Title = "炼金术" + KindTitle;
  list.TitleColor = 2113;
  list.TitleTop = 14;
  list.LineColor = 31;
  // The callbacks look the window up in the global when they run instead of capturing this, so a
  // stove window that is gone by then is simply not called. The hover passes a line from 0, the
  // choice a grade from 1.
  list.OnHover = [](int32_t line) {
    if (GoldStoveWindow) GoldStoveWindow->DrawRecipe(line);
  };
  list.OnChoose = [](int32_t grade) {
    if (GoldStoveWindow) GoldStoveWindow->ProductChosen(grade);
  };
  for (int32_t grade = 1; grade <= kStoveGrades; ++grade) list.AddLine(StoveGradeLine(grade));
  list.ShowForm(1);
  list.SetLineHeight(28);
  list.SetTextTop(40);
}

void Tmev_GoldStoveForm::DrawRecipe(int32_t line) {
  if (line < 0 || line >= kStoveGrades) return;
  const int32_t x = Left + 175, y = Top + kStoveMarkerTops[line];
  DrawKitPicture(FindKitPicture("add004"), x, y, true);
  const uint16_t product = StoveProduct(wb_Role1 ? wb_Role1->alchemyKind : 0, line + 1);
  if (product == 0) return;
  const ComposeRecipe& recipe = EnsureRecipeTable().RecipeOf(product);
  // A recipe fills its places from the front, and the first count of 0 ends the list; fewer than
  // five materials is normal.
  for (int32_t a = 1; a <= kStoveMaterials && recipe.materialCounts[size_t(a - 1)] != 0; ++a) {
    const std::string text = ItemName(recipe.materialIds[size_t(a - 1)]) + "x" +
                             std::to_string(recipe.materialCounts[size_t(a - 1)]);
    DrawKitText(0, x + 10, y + 20 * a + 10, 1, text, 16, 10 * int32_t(text.size()), 31, 0, 0);
  }
}

void Tmev_GoldStoveForm::ProductChosen(int32_t grade) {
  if (!wb_Role1) return;
  const Twb_Role& role = *wb_Role1;
  HighLevelSkillState& skill = HighLevelSkillValues();
  skill.servantMode = uint8_t(grade);
  if (!StoveLevelSuffices(role.alchemyLevel, grade)) return StoveNotice("等级不足");
  if (skill.servantFlag) {
    // This must come before the money check: wages exist for grades 1 to 4, and ServantWage gives
    // 0 for grade 5, which any purse would cover.
    if (grade > kServantGrades) return StoveNotice("请先取消雇用仆人才能练制5级以上虚拟宝物");
    if (int64_t(role.money) < ServantWage(grade, role.alchemyKind)) {
      return StoveNotice("雇用仆人状态下 金钱不足");
    }
  }
  const uint16_t product = StoveProduct(role.alchemyKind, grade);
  if (product == 0) return;
  ProductId = product;
  StoveCounts().stoveProduct = product;
  const ComposeRecipe& recipe = EnsureRecipeTable().RecipeOf(product);

  // Pieces each material allows by itself. Places the recipe does not use stay 0, which the
  // minimum below relies on.
  std::array<int32_t, kStoveMaterials> possible{};
  for (size_t i = 0; i < possible.size() && recipe.materialCounts[i] != 0; ++i) {
    // Whole pieces: 25 held with 10 needed gives 2, and the remaining 5 do not count.
    possible[i] = role.CountItemById(recipe.materialIds[i]) / recipe.materialCounts[i];
    // With a servant or at a low level in server mode a shortage refuses nothing, so the loop ends
    // after the first material and the others stay 0.
    if (StoveUncountedLowLevel() || skill.servantFlag) break;
    if (StoveMaterialsFree()) {
      MostPieces = kFreePieces;
      // Free materials skip the question: the fixed 144 is handed on as if it had been typed, and
      // MostPieces is set to the same number first so that the limit check there lets it through.
      return QuantityEntered(true, std::to_string(kFreePieces));
    }
    if (possible[i] == 0) return StoveNotice("原料不够");
  }
  MostPieces = possible[0];
  // The scarcest material decides: 7, 3 and 5 pieces give 3. A 0 ends the scan because it marks an
  // unused or uncounted place; a counted material that allows no piece has already returned above.
  for (size_t i = 1; i < possible.size() && possible[i] != 0; ++i) {
    MostPieces = std::min(MostPieces, possible[i]);
  }
  // Where the materials are not what limits the order, the question leaves out the number of
  // pieces.
  const std::string question = (StoveServerMode() && MostPieces == 0) || skill.servantFlag
                                   ? std::string("你要系统自动帮你合成吗？")
                                   : "目前身上有" + std::to_string(MostPieces) +
                                         "份原料可以合成「" + ItemName(product) +
                                         "」，你要系统自动帮你合成吗？";
  if (!TextInputForm) return;
  TextInputForm->AskText(question, [](bool ok, const std::string& text) {
    if (GoldStoveWindow) GoldStoveWindow->QuantityEntered(ok, text);
  });
}

void Tmev_GoldStoveForm::QuantityEntered(bool ok, const std::string& text) {
  if (!StoveIsDigits(text)) return StoveNotice("请输入正确数字");
  if (!ok) return;
  HighLevelSkillState& skill = HighLevelSkillValues();
  // Nothing typed, or nothing to make, is taken as a cancel: a quantity of 0 would start a
  // composition whose finish is never asked for.
  if (!skill.servantFlag && StoveCountOf(text) == 0) return;
  int32_t& remaining = StoveCounts().stoveRemaining;
  // With a servant the typed number is ignored and the quantity is 144. The reference writes
  // straight into the shared stove counts, not into this window.
  remaining = skill.servantFlag ? kFreePieces : StoveCountOf(text);
  // These orders skip the limit below, since MostPieces then reflects at most the first material.
  if (StoveUncountedLowLevel() || skill.servantFlag) return StartCompose();
  if (remaining > MostPieces) return StoveNotice("超过可合成数量数量");
  StartCompose();
}

void Tmev_GoldStoveForm::StartCompose() {
  // The weight must be strictly below the capacity: a bag filled exactly to it is refused. Each
  // call sends one request and leaves the remaining quantity as it is, and the test is repeated
  // for each further piece started through here.
  if (wb_Role1 && wb_Role1->GetItemsWeight() < CarryCapacityOf(*wb_Role1)) {
    if (AdvancedWorkRequests* sender = AdvancedWorkSender()) {
      sender->SendGoldStove(EnsureRecipeTable().RecordOf(ProductId));
    }
    if (Cursor) Cursor->LoadCursorFile(1, kStoveCursor, "cursor\\Cur64_02.ani");
    return;
  }
  StoveNotice("负重超载,无法合成");
  // A refusal gives up the pieces still to come as well, not just this one.
  StoveCounts().stoveRemaining = 0;
  Stop();
}
