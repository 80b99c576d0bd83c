// The compose button: the selected product's recipe checked against the own role, then the
// compose request, the talisman question, or the list of pieces an upgrade recipe takes.
#include <algorithm>
#include <cstdio>
#include <string>

#include "base/file_log.h"
#include "base/now_time.h"
#include "net/msg_sender.h"
#include "net/requests_facilities.h"
#include "net/requests_work.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/sea_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/compose/compose_checks.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/items/item_info_form.h"
#include "windows/items/use/item_use_steps.h"
#include "world/men/man_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/role_routines.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/stage_tables.h"

namespace {

// Takes a click through an ordered chain of refusals, then branches on the product id either to
// send a request at once or to wait for a further choice. The waiting branches end in
// ShowCandidateList or AskChooser, and their request leaves later from CandidateChosen or
// TalismanAnswered. Those later steps read ProductId, Candidates and RecipeTable again, so this
// state must still describe the clicked product when the player answers. The callbacks reach the
// chooser through the global ComposeChooser and do nothing once it is empty.
constexpr uint32_t kComposeGapMs = 1500;
constexpr uint16_t kTalisman = 58419;
constexpr int32_t kSpecialRecordLimit = 20;

// The thousands give the series and the last three digits the position, both ends included: 11350
// is series 11, position 350. Series 16 and 17 are left out.
bool InWeaponSeries(int32_t p, int32_t first, int32_t last) {
  const int32_t series = p / 1000;
  const bool weapon = (series >= 11 && series <= 15) || series == 18;
  const int32_t d = p % 1000;
  return weapon && d >= first && d <= last;
}

// The garment upgrades: the four products of each run.
constexpr int32_t kGarmentRuns[] = {20533, 20632, 20732, 22532, 22632, 22732, 25532, 25632,
                                    25732, 26532, 26632, 26732, 27532, 27633, 27733};

void ClearListSlot() {
  if (SelectionList) SelectionList->Context3 = 0;
}

}  // namespace

bool IsWeightedProduct(int32_t productId) {
  return productId >= 49501 && productId <= 49530;
}

bool IsPracticeProduct(int32_t productId) {
  return (productId >= 61262 && productId <= 61531) || (productId >= 61544 && productId <= 61723);
}

// Both id ranges are cut into runs of 30 that index kPairs: 61262..61531 gives runs 0..8 and
// 61544..61723 runs 9..14. So 61292 is run 1, {2, 8}, and 61544 is run 9, {1, 7}. Ids outside, the
// gap 61532..61543 included, get a default pair. Widening a range needs more pairs, or the index
// passes the end of the table.
PracticePair PracticePairOf(int32_t productId) {
  static constexpr PracticePair kPairs[] = {{1, 8}, {2, 8}, {3, 8}, {1, 4}, {2, 4},
                                            {3, 4}, {1, 2}, {2, 2}, {3, 2}, {1, 7},
                                            {2, 7}, {3, 7}, {1, 3}, {2, 3}, {3, 3}};
  int32_t run = -1;
  if (productId >= 61262 && productId <= 61531) run = (productId - 61262) / 30;
  if (productId >= 61544 && productId <= 61723) run = 9 + (productId - 61544) / 30;
  return run >= 0 ? kPairs[run] : PracticePair{};
}

bool IsWeaponUpgrade(int32_t productId) {
  return InWeaponSeries(productId, 201, 500);
}

bool IsAdvancedWeaponUpgrade(int32_t productId) {
  return InWeaponSeries(productId, 551, 600) || InWeaponSeries(productId, 651, 700) ||
         InWeaponSeries(productId, 751, 800);
}

bool IsGarmentUpgrade(int32_t productId) {
  return std::any_of(std::begin(kGarmentRuns), std::end(kGarmentRuns), [productId](int32_t first) {
    return productId >= first && productId <= first + 3;
  });
}

// Insight and fortune lower both limits by an eighth of their sum. With a sum of 80, s is 10:
// below 90 the automatic restore is asked for, and composing needs at least 20. The restore comes
// first, and shen is read again after it.
bool HasComposeSpirit() {
  if (!wb_Role1) return false;
  const int32_t s = (wb_Role1->insight + wb_Role1->fortune) / 8;
  if (wb_Role1->shen < 100 - s) Reach<RolePort>().AutoRestoreSpirit();
  return wb_Role1->shen >= 30 - s;
}

int32_t CountSpecialItemRecords() {
  if (!StageTables) return 0;
  int32_t used = 0;
  // Records count from 1, so the index runs 1..20 and entry 0 is skipped.
  for (int32_t n = 1; n <= kSpecialRecordLimit; ++n) {
    if (StageTables->upgradableWeapons[size_t(n)].itemId != 0) ++used;
  }
  return used;
}

bool HoldsTalisman() {
  return wb_Role1 && wb_Role1->HasItem(kTalisman, 0, 1);
}

// A lower number is a higher rank: a recipe with orgRank 3 refuses rank 4 and accepts 3. Rank -1,
// also used when there is no OrgManager, passes only recipes with orgRank 5 or more. An orgRank of
// 0 asks for nothing.
bool OrgRankRefused(const ComposeRecipe& recipe) {
  if (recipe.orgRank == 0 || !wb_Role1) return false;
  const int32_t rank = OrgManager ? OrgManager->GetOwnRank(OwnRoleId(), wb_Role1->GetOrgId()) : -1;
  return rank == -1 ? recipe.orgRank < 5 : rank > recipe.orgRank;
}

// The store must cover every listed material by itself; pieces carried by the role are not added
// to its count. It also needs the key item in hand and a record number within one of the two
// ranges.
bool StoreCovers(const ComposeRecipe& recipe, int32_t record) {
  if (!wb_Role1 || !wb_Role1->HasItem(kMaterialStoreKey, 0, 1)) return false;
  if (!((record >= 1064 && record <= 1179) || (record >= 1185 && record <= 1195))) return false;
  for (size_t i = 0; i < 5 && recipe.materialCounts[i] != 0; ++i) {
    if (Reach<RolePort>().MaterialStoreCount(recipe.materialIds[i]) < recipe.materialCounts[i])
      return false;
  }
  return true;
}

// Returns 0 when the skills suffice, 1 for a lacking skill with an id below 10000, and 2 for a
// lacking basic skill or attribute. The split matters to SkillsOrWeightRefuse, which stops
// AutoCompose for 1 only. Ids of 200000 and above are not tested here. The caller must have
// checked wb_Role1.
int32_t SkillShortfall(const ComposeRecipe& recipe) {
  for (size_t i = 0; i < 2 && recipe.skillLevels[i] != 0; ++i) {
    const int32_t id = recipe.skillIds[i];
    const uint16_t level = recipe.skillLevels[i];
    if (id < 10000) {
      if (!wb_Role1->CompareSkillLevel(uint16_t(id), 0, level)) return 1;
    } else if (id < kBasicWorkSkills) {
      // These ids name a basic skill by (id div 10) mod 100, as the item requirements do.
      const size_t skill = size_t(id / 10 % 100);
      if (skill >= wb_Role1->basicSkills.size() || wb_Role1->basicSkills[skill].level < level)
        return 2;
    } else if (id < 200000) {
      // The last digit of the id is dropped before the mapping: 190050 gives (19005 - 19000) * 2 +
      // 190 = 200.
      if (!wb_Role1->CompareAttribute((id / 10 - 19000) * 2 + 190, 0, level)) return 2;
    }
  }
  return 0;
}

bool SkillsOrWeightRefuse(TRusk_ComChooseForm2& chooser, const ComposeRecipe& recipe) {
  switch (SkillShortfall(recipe)) {
    case 1:
      chooser.AutoCompose = false;
      return Refuse("技能不足"), true;
    case 2:
      return Refuse("技能不足"), true;
    default:
      break;
  }
  // A load equal to the carrying limit is already refused.
  if (IsWeightedProduct(chooser.ProductId) &&
      wb_Role1->GetCarryWeight() <= wb_Role1->GetItemsWeight()) {
    return Refuse("负重超载,无法合成"), true;
  }
  return false;
}

void WriteComposeLog(int32_t productId) {
  char line[96];
  std::snprintf(line, sizeof line, "compose: product %d has no recipe", productId);
  WriteClientLog(line);
}

void AskChooser(const char* question, void (TRusk_ComChooseForm2::*answer)(bool ok)) {
  if (!OKCancelForm) return;
  // The callback captures the member pointer but not the chooser, since the window may have closed
  // by the time the question is answered.
  OKCancelForm->Ask(0, question, [answer](bool ok, int32_t) {
    if (ComposeChooser) (ComposeChooser.get()->*answer)(ok);
  });
}

void TRusk_ComChooseForm2::ComposeClicked() {
  Reach<HousingPort>().ResetMapWork();
  if (ProductId == 0 || !wb_Role1) return;
  // A LastComposeTime of 0 means no earlier compose, so the first click is not held back. A click
  // inside the gap is dropped without a message.
  if (Cursor && Cursor->LastComposeTime != 0 &&
      wb_NowTime - Cursor->LastComposeTime < kComposeGapMs) {
    return;
  }
  if (IsMerchantKind(OwnManLook())) return void(Refuse("商人,不能使用此指令"));
  if (CountSpecialItemRecords() >= kSpecialRecordLimit) return void(Refuse("「超过数量上限」"));
  if (IsPracticeProduct(ProductId)) {
    const PracticePair pair = PracticePairOf(ProductId);
    if (GetSkillValueByPair(*wb_Role1, pair.group, pair.skill) >= 100) {
      return void(Refuse("技能等级已是最高级，无需再练习"));
    }
  }
  // The six products map to j 0..5, each with four beast entries. For 49060, j is 2: it is refused
  // when entries 9..12 are all taken, or when the beast level is below 2.
  if (ProductId >= 49058 && ProductId <= 49063) {
    const int32_t j = ProductId - 49058;
    bool full = true;
    for (int32_t e = 4 * j + 1; e <= 4 * j + 4; ++e)
      full = full && Reach<ChatPort>().BeastEntry(e) != 0;
    if (full) return void(Refuse("「超过数量上限」"));
    if (Reach<SeaPort>().DragonBeastLevel() < j) return void(Refuse("蛟龙圣兽等级不足"));
  }
  if (!HasComposeSpirit()) return void(Refuse("(神不足)脑中一片混乱..."));
  const TRusk_ComPos& table = EnsureRecipeTable();
  const int32_t r = table.RecordOf(uint16_t(ProductId));
  // Record 0 means the product has no recipe; the player sees no message, only the log gets a
  // line.
  if (r == 0) {
    WriteComposeLog(ProductId);
    return;
  }
  const ComposeRecipe recipe = table.Record(r);
  if (OrgRankRefused(recipe)) return void(Refuse("组织位阶不够"));
  if (!NoMaterialCheck) {
    bool shortOf = false;
    for (size_t i = 0; i < 5 && recipe.materialCounts[i] != 0 && !shortOf; ++i) {
      const uint16_t id = recipe.materialIds[i];
      // The division is 0 when fewer pieces are held than needed, as with 7 / 10. Tool item 58098
      // skips this refusal, so the shortage goes on to the store check below.
      if (wb_Role1->CountItemById(id) / recipe.materialCounts[i] == 0 && ToolItem != 58098) {
        return void(Refuse("原料不够"));
      }
      // The loop may stop at the first short material because StoreCovers goes through the whole
      // list itself.
      shortOf = !wb_Role1->HasItem(id, 0, recipe.materialCounts[i]);
    }
    if (shortOf && !StoreCovers(recipe, r)) {
      AutoCompose = false;
      return void(Refuse("原料不够"));
    }
  }
  if (SkillsOrWeightRefuse(*this, recipe)) return;
  if (IsWeaponUpgrade(ProductId)) {
    if (MenuHandler) MenuHandler->HideLater(this);
    const int32_t d = ProductId % 1000;
    // The first ten positions of each hundred take a base piece 320 ids higher, 11205 needing
    // 11525. Later positions take the product ten ids lower, so 11215 needs 11205.
    const bool first = (d >= 201 && d <= 210) || (d >= 301 && d <= 310) || (d >= 401 && d <= 410);
    BuildWeaponCandidates(uint16_t(first ? ProductId + 320 : ProductId - 10));
    return ShowCandidateList();
  }
  if (IsGarmentUpgrade(ProductId)) {
    if (MenuHandler) MenuHandler->HideLater(this);
    BuildArmourCandidates(uint16_t(ProductId - 1));
    return ShowCandidateList();
  }
  if (ProductId >= 49000 && ProductId <= 49499) {
    if (MsgSender) WorkSender()->SendComposeRequest(3, uint16_t(r));
    CloseAfterRequest();
    return ClearListSlot();
  }
  Practising = IsPracticeProduct(ProductId);
  // The advanced weapon upgrades and the talisman question are reached only when the first skill
  // id lies in 210000..240000.
  if (recipe.skillIds[0] >= 210000 && recipe.skillIds[0] <= 240000) {
    if (IsAdvancedWeaponUpgrade(ProductId)) {
      if (MenuHandler) MenuHandler->HideLater(this);
      const int32_t d = ProductId % 1000;
      // As above, but the first ten positions step back 260 ids: 11555 needs 11295, while 11565
      // needs 11555.
      const bool first = (d >= 551 && d <= 560) || (d >= 651 && d <= 660) || (d >= 751 && d <= 760);
      BuildWeaponCandidates(uint16_t(first ? ProductId - 260 : ProductId - 10));
      return ShowCandidateList();
    }
    // Nothing is sent yet. TalismanAnswered sends the compose after either answer, so a send here
    // as well would compose twice.
    if (HoldsTalisman() && !Practising && recipe.noTalismanAsk == 0) {
      AskChooser("你身上有鬼首明符要使用它吗?", &TRusk_ComChooseForm2::TalismanAnswered);
      return ClearListSlot();
    }
    if (MsgSender) WorkSender()->SendCompose(uint16_t(r), 0, 0, 0);
    return ClearListSlot();
  }
  if (MsgSender) WorkSender()->SendCompose(uint16_t(r), 0, 0, 0);
  CloseAfterRequest();
  ClearListSlot();
}

// Agreeing sends the talisman message before the compose; declining still composes. The record is
// looked up again because the question carries only the yes or no.
void TRusk_ComChooseForm2::TalismanAnswered(bool ok) {
  if (ok && MsgSender) FacilitySender()->SendCompose57();
  const uint16_t r = RecipeTable ? RecipeTable->RecordOf(uint16_t(ProductId)) : 0;
  if (MsgSender && r != 0) WorkSender()->SendCompose(r, 0, 0, 0);
  CloseAfterRequest();
}

void TRusk_ComChooseForm2::BuildWeaponCandidates(uint16_t requiredId) {
  BuildCandidates(true, requiredId);
}

void TRusk_ComChooseForm2::BuildArmourCandidates(uint16_t requiredId) {
  BuildCandidates(false, requiredId);
}

void TRusk_ComChooseForm2::BuildCandidates(bool weapons, uint16_t requiredId) {
  Candidates.clear();
  for (const SpecialItemRecord& record : Reach<RolePort>().SpecialRecords(weapons)) {
    if (record.id == requiredId) {
      // The record's count is stored as itemKind, and that is the value later sent with the piece.
      // The order of Candidates must stay that of the list lines, since a line number is turned
      // back into an index.
      Candidates.push_back({record.id, record.value, record.count, ItemName(record.id)});
    }
  }
}

void TRusk_ComChooseForm2::ShowCandidateList() {
  if (!SelectionList) return;
  TVorn_Form& list = *SelectionList;
  list.SetBounds(280, 120, 210, 238);
  list.BackPictureName = "add005";
  list.Title = "选择装备";
  list.TitleColor = 2113;
  list.TitleTop = 25;
  list.LineColor = 31;
  // OnChoose passes a line counted from 1, whereas OnHover below passes an index counted from 0.
  list.OnChoose = [](int32_t line) {
    if (ComposeChooser) ComposeChooser->CandidateChosen(line);
  };
  list.OnHover = [](int32_t index) { ShowCandidateTip(index); };
  for (const SpecialArmorType& candidate : Candidates) list.AddLine(candidate.itemName);
  list.ShowForm(2);
}

void TRusk_ComChooseForm2::CandidateChosen(int32_t line) {
  if (line < 1 || size_t(line) > Candidates.size() || !MsgSender) return;
  const SpecialArmorType& c = Candidates[size_t(line - 1)];
  if (IsAdvancedWeaponUpgrade(ProductId)) {
    // The id and value go low byte first: id 11295 is sent as 31, 44. Appending char by char keeps
    // zero bytes in the message, which a C string would cut off.
    std::string message{char(150), char(201)};
    message += char(c.itemId & 0xFF);
    message += char(c.itemId >> 8);
    message += char(c.itemValue & 0xFF);
    message += char(c.itemValue >> 8);
    message += char(c.itemKind);
    MsgSender->SendRaw(message);
    return;
  }
  // Weapon and garment upgrades use the ordinary compose request, with the chosen piece in place
  // of the three zeros.
  const uint16_t r = RecipeTable ? RecipeTable->RecordOf(uint16_t(ProductId)) : 0;
  if (r != 0) WorkSender()->SendCompose(r, c.itemId, c.itemValue, c.itemKind);
}

void ShowCandidateTip(int32_t index) {
  if (!ComposeChooser || index < 0 || size_t(index) >= ComposeChooser->Candidates.size()) return;
  // The tip of the line under the pointer is already up.
  if (ItemInfoForm && ItemInfoForm->Visible && SelectionList && index == SelectionList->HoverLine) {
    return;
  }
  const SpecialArmorType& c = ComposeChooser->Candidates[size_t(index)];
  Reach<ItemsPort>().ShowItemInfo(c.itemId, c.itemValue, -1, 25, 25, c.itemKind);
}
