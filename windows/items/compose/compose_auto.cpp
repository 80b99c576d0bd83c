// Automatic one-by-one composing: the auto button counts how often the carried materials
// allow, asks, and then one compose request goes out each time the busy cursor's period ends,
// until a check fails or the chooser closes.
#include <algorithm>
#include <cstdio>
#include <string>

#include "net/requests_facilities.h"
#include "net/requests_work.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/role_port.h"
#include "ui/wb_cursor.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/compose/compose_checks.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/items/use/item_use_steps.h"
#include "world/role/own_role.h"
#include "world/role/role_routines.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr int32_t kBusyCursor = 48;
constexpr uint8_t kPracticeWorkKind = 100;

// The first skill alone decides, and both limits belong to the range.
bool IsAdvancedRecipe(const ComposeRecipe& recipe) {
  return recipe.skillIds[0] >= 210000 && recipe.skillIds[0] <= 240000;
}

// Records 1180 to 1184 between the two ranges are not served by the material store.
bool StoreServes(int32_t record) {
  return (record >= 1064 && record <= 1179) || (record >= 1185 && record <= 1195);
}

}  // namespace

// Checks and asks, but sends nothing. The first request goes out from ComposeStep once the player
// has agreed.
void TRusk_ComChooseForm2::AutoClicked() {
  if (IsWeaponUpgrade(ProductId) || IsAdvancedWeaponUpgrade(ProductId) ||
      IsGarmentUpgrade(ProductId)) {
    return void(Refuse("此装备无法自动合成"));
  }
  Reach<HousingPort>().ResetMapWork();
  if (ProductId == 0 || !wb_Role1) return;
  if (!HasComposeSpirit()) return void(Refuse("(神不足)脑中一片混乱..."));
  if (IsMerchantKind(OwnManLook())) return void(Refuse("商人,不能使用此指令"));
  const TRusk_ComPos& table = EnsureRecipeTable();
  const int32_t r = table.RecordOf(uint16_t(ProductId));
  if (r == 0) return WriteComposeLog(ProductId);
  const ComposeRecipe recipe = table.Record(r);
  const bool store = wb_Role1->HasItem(kMaterialStoreKey, 0, 1);
  // The scarcest material sets the count. With 10 held of one that needs 2 and 9 of one that needs
  // 3, n is 5 and then 3. The first material count of 0 ends the recipe's list.
  int32_t n = 0;
  if (!NoMaterialCheck) {
    for (size_t i = 0; i < 5 && recipe.materialCounts[i] != 0; ++i) {
      int32_t held = wb_Role1->CountItemById(recipe.materialIds[i]);
      if (store && StoreServes(r)) {
        // A negative answer counts as 0, so that it cannot reduce what the bags hold.
        held += std::max(Reach<RolePort>().MaterialStoreCount(recipe.materialIds[i]), 0);
      }
      const int32_t q = held / recipe.materialCounts[i];
      if (q == 0) return void(Refuse("原料不够"));
      n = i == 0 ? q : std::min(n, q);
    }
  }
  if (SkillsOrWeightRefuse(*this, recipe)) return;
  Practising = IsPracticeProduct(ProductId);
  // Selected is a row on the visible page, so the pages above are added. With no valid row the
  // item's own name is used.
  const int32_t line = TopPage * kLinesPerPage + ProductList->Selected;
  const std::string name = ProductList->Selected >= 0 && line < LineCount()
                               ? ProductList->Lines[size_t(line)]
                               : ItemName(uint16_t(ProductId));
  char count[16];
  std::snprintf(count, sizeof count, "%d", n);
  std::string question;
  // Without the material check n stays 0, so this question leaves the number out.
  if (NoMaterialCheck) {
    question = "你是否要系统自动帮你逐一合成？";
  } else if (Practising) {
    question = std::string("目前身上有") + count + "份原料可以练习「" + name +
               "」，你是否要自动逐一练习？";
  } else {
    question = std::string("目前身上有") + count + "份原料可以合成「" + name +
               "」，你是否要系统自动帮你逐一合成？";
  }
  AskChooser(question.c_str(), &TRusk_ComChooseForm2::AutoAnswered);
}

// Yes leads to the talisman question for an advanced recipe that is not practice, if a talisman is
// held. Otherwise composing starts here.
void TRusk_ComChooseForm2::AutoAnswered(bool ok) {
  if (!ok) return;
  if (IsAdvancedRecipe(Recipe) && HoldsTalisman() && !Practising) {
    return AskChooser("你身上有鬼首明符要使用它吗?", &TRusk_ComChooseForm2::AutoTalismanAnswered);
  }
  ComposeStep();
  AutoCompose = true;
  if (MenuHandler) MenuHandler->SetModal(1, this);
}

// A no declines just the talisman, and composing starts either way.
void TRusk_ComChooseForm2::AutoTalismanAnswered(bool ok) {
  if (ok) UseTalisman = true;
  ComposeStep();
  AutoCompose = true;
  if (MenuHandler) MenuHandler->SetModal(1, this);
}

// Makes one round and sends for at most one product. The checks are repeated each time because
// spirit, weight and materials can change between rounds.
void TRusk_ComChooseForm2::ComposeStep() {
  // Ends the automatic run, as ComposeBusy is false from then on. A null text ends it without a
  // notice.
  const auto stop = [this](const char* text) {
    if (text) Refuse(text);
    AutoCompose = false;
  };
  Reach<HousingPort>().ResetMapWork();
  if (ProductId == 0 || !wb_Role1) return;
  if (CountSpecialItemRecords() >= 20) return stop("「超过数量上限」");
  int32_t practiceSlot = -1;
  if (IsPracticeProduct(ProductId)) {
    const PracticePair pair = PracticePairOf(ProductId);
    const uint8_t slot = GetSkillSlotByPair(*wb_Role1, pair.group, pair.skill);
    // 255 means that no skill slot was found and is turned into -1, which keeps workKind from
    // being set at the end.
    practiceSlot = slot == 255 ? -1 : slot;
    // Cleared before the checks, so that a round refused further down does not leave the role
    // marked as practising.
    wb_Role1->workKind = 0;
    if (GetSkillValueByPair(*wb_Role1, pair.group, pair.skill) >= 100) {
      return stop("技能等级已是最高级，无需再练习");
    }
    Practising = true;
  } else {
    Practising = false;
  }
  if (!HasComposeSpirit()) return stop("(神不足)脑中一片混乱...");
  // A load equal to the limit is already refused.
  if (IsWeightedProduct(ProductId) && wb_Role1->GetCarryWeight() <= wb_Role1->GetItemsWeight()) {
    return stop("负重超载,无法合成");
  }
  const TRusk_ComPos& table = EnsureRecipeTable();
  const int32_t r = table.RecordOf(uint16_t(ProductId));
  if (r == 0) {
    WriteComposeLog(ProductId);
    return stop(nullptr);
  }
  Recipe = table.Record(r);
  if (OrgRankRefused(Recipe)) return stop("组织位阶不够");
  if (!NoMaterialCheck) {
    bool enough = true;
    for (size_t i = 0; i < 5 && Recipe.materialCounts[i] != 0; ++i) {
      enough = enough && wb_Role1->HasItem(Recipe.materialIds[i], 0, Recipe.materialCounts[i]);
    }
    // Bags that fall short do not end the run when the store covers the recipe.
    if (!enough && !StoreCovers(Recipe, r)) return stop("原料不够");
  }
  switch (SkillShortfall(Recipe)) {
    case 1:
      return stop(nullptr);
    case 2:
      return stop("技能不足");
    default:
      break;
  }
  if (WorkSender()) {
    if (ProductId >= 49000 && ProductId <= 49499) {
      WorkSender()->SendComposeRequest(3, uint16_t(r));
    } else {
      // The talisman's message must go out ahead of the compose request it belongs to. Holding one
      // is checked in each round, so the run goes on without it when none is left.
      if (UseTalisman && HoldsTalisman()) FacilitySender()->SendCompose57();
      WorkSender()->SendCompose(uint16_t(r), 0, 0, 0);
    }
  }
  if (Cursor) Cursor->LoadCursorFile(2, kBusyCursor, BusyCursorFile);
  // The work kind carries the skill slot, 103 for slot 3, and is set once every check has passed.
  if (Practising && practiceSlot >= 0)
    wb_Role1->workKind = uint8_t(kPracticeWorkKind + practiceSlot);
}

bool ComposeBusy() {
  return ComposeChooser && ComposeChooser->AutoCompose;
}

void NextComposeStep() {
  if (!ComposeBusy()) return;
  // Context3 names a bag slot to use before the next round. 0 means none, and a slot beyond the
  // bag is ignored.
  const uint32_t slot = SelectionList ? SelectionList->Context3 : 0;
  if (slot != 0 && wb_Role1 && slot < uint32_t(Twb_Role::kBagSlots))
    wb_Role1->UseBagItem(3, int32_t(slot), 0);
  ComposeChooser->ComposeStep();
}
