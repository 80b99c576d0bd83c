// The frame of item use: the entry's refusals in their order, the equip path of bags 1 and 2,
// and the routing of bags 3 and 4 through the id switches to the families, the timed-effect
// items and the kind fallback; with the endings every family shares.
#include "windows/items/use/item_use.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

#include "base/globals.h"
#include "base/id_ranges.h"
#include "net/commute.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_menu.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/item_form.h"
#include "windows/items/item_images.h"
#include "windows/items/item_rules.h"
#include "windows/items/scene_numbers.h"
#include "windows/items/use/item_use_steps.h"
#include "world/men/man_manager.h"
#include "world/role/item_families.h"
#include "world/role/own_role.h"
#include "world/role/rest_state.h"
#include "world/role/rules/battle_running.h"
#include "world/role/rules/item_rules.h"
#include "world/role/rules/item_use_checks.h"
#include "world/scene/map/map_ctrl.h"

namespace {

// UseInventoryPiece drops this id without a notice, before any other check.
constexpr uint16_t kOilOnlyItem = 28408;
constexpr uint16_t kSparChallengeItem = 33780;
constexpr uint16_t kSparChallengeMap = 2807;
constexpr uint16_t kJailMap = 1802;
constexpr uint8_t kTimedEffectClass = 6;
// The highest value of conditions[9] that still allows use: 30 passes, 31 is refused.
constexpr int16_t kUseComaLimit = 30;
constexpr uint8_t kAnyBattleStepKind = 25;

// Maps where no item may be used at all, and the quiz maps.
constexpr IdRange kNoItemUseScenes[] = {{1741, 1743}, {6457, 6457}, {15904, 15933}, {15935, 15949}};
// These maps refuse use just while the role's quizFlag is 1. A single map is written with equal
// ends, so both ends of a range belong to it.
constexpr IdRange kItemUseQuizScenes[] = {{1300, 1300}, {2800, 2800}, {3300, 3300}, {8100, 8100}};

constexpr IdRange kMerchantBarred[] = {{28285, 28310}, {33788, 33813}, {35001, 35054},
                                       {37162, 37163}, {37185, 37191}, {40787, 40787},
                                       {44001, 44400}, {45001, 45360}, {56001, 57999}};

// The equip path's tables.
constexpr IdRange kCompetitionGear[] = {
    {11176, 11176}, {11180, 11184}, {12177, 12177}, {12181, 12185}, {13101, 13101}, {13105, 13109},
    {14091, 14091}, {14095, 14099}, {15115, 15115}, {15119, 15123}, {15901, 15906}, {18116, 18116},
    {18120, 18124}, {20085, 20085}, {22093, 22093}, {25082, 25082}, {27173, 27173}, {58591, 58592}};
// The pieces that may be put on in the two uniform scenes; anything else is refused there.
constexpr uint16_t kSceneUniforms[] = {11128, 12122, 13062, 14050, 15073, 18057, 20047,
                                       22055, 23032, 24026, 25045, 26062, 27123};

bool IsUniformScene(uint16_t map) {
  return map == 1744 || map == 1755;
}

// Without a Commute object both mode tests answer false, and the ordinary rules apply.
bool CompetitionMode() {
  return Commute && Commute->specialMode;
}
bool SecondServerMode() {
  return Commute && Commute->useSecondary;
}

// ---- Bags 1 and 2 ----

void EquipPiece(const UsePiece& piece) {
  const uint16_t id = piece.id;
  // Dropped without a notice, unlike the scene refusals below.
  if (CompetitionMode() && InRanges(kCompetitionGear, id)) return;
  const uint16_t map = SceneNumber();
  if (IsUniformScene(map) && std::find(std::begin(kSceneUniforms), std::end(kSceneUniforms), id) ==
                                 std::end(kSceneUniforms)) {
    Refuse("特殊场景,请装备统一装备");
    return;
  }
  if (map >= 1706 && map <= 1721 && IsSceneBarredGear(id)) {
    Refuse("特殊场景,不得装备此装备");
    return;
  }
  Twb_Role& role = *wb_Role1;
  // Putting on a uniform piece first takes off every worn piece that is not uniform gear, so the
  // two are not mixed. Equip slots count from 1, and id 0 is an empty slot.
  if (SecondServerMode() && !CompetitionMode() && IsUniformGear(id)) {
    for (int32_t slot = 1; slot <= Twb_Role::kEquipSlots; ++slot) {
      const uint16_t worn = role.equip[size_t(slot)].id;
      if (worn != 0 && !IsUniformGear(worn)) role.UnequipSlot(slot);
    }
  }
  uint16_t index = 0;
  const uint8_t position = GetItemDef(id, index).WearPosition();
  // A definition whose wear position is 0 or beyond the last slot equips nothing, and no notice is
  // given.
  if (position >= 1 && position <= Twb_Role::kEquipSlots) {
    role.EquipFromBag(position, piece.bag, piece.slot);
  }
}

// ---- Bags 3 and 4: the checks of the first id switch ----

UseNext FirstSwitch(const UseContext& use) {
  // The first switch carries refusals that the other four lack. An id matched here skips
  // UseDirectly and, if not refused, goes on to the family lookup in IdSwitch.
  const uint16_t id = use.piece.id;
  switch (id) {
    case 28046:
    case 28094:
    case 28095:
    case 28143:
    case 28172:
    case 58084:
    case 58085:
      // Ends the use silently when conditions[10] is set during a battle; outside a battle the
      // condition does not matter.
      return use.battle && wb_Role1->conditions[10] != 0 ? UseNext::kDone : UseNext::kGoOn;
    case 48013:
    case 48014:
      // A party's leader and a man without a party may go on; other members are refused.
      return OwnManInParty() && !OwnManLeadsParty() ? Refuse("队员无法使用此物品") : UseNext::kGoOn;
    case 58521:
    case 58523:
      return OwnManInParty() ? Refuse("组队状态下不可使用此物品") : UseNext::kGoOn;
    default:
      break;
  }
  // Outside a battle these ids just pass through. UseFromStep later hands 40788 to 40797 to pet
  // feeding, and 63026 and 63027 to reinforcement.
  if (InRange(id, 28285, 28310) || InRange(id, 40788, 40797) || id == 63026 || id == 63027) {
    return use.battle ? Refuse("战斗中不能使用此物品") : UseNext::kGoOn;
  }
  return UseDirectly(use, 1);
}

// A family of the id switch takes the press, or the switch's directly used ids do.
UseNext IdSwitch(const UseContext& use, int32_t idSwitch) {
  const UseNext direct = idSwitch == 1 ? FirstSwitch(use) : UseDirectly(use, idSwitch);
  // Any result but kGoOn, a refusal included, settles the press before a family is looked up.
  if (direct != UseNext::kGoOn) return direct;
  const ItemFamily family = FamilyOf(use.piece.id, idSwitch);
  if (family == ItemFamily::kNone) return UseNext::kGoOn;
  // True from UseFamily means the family took the press. When it declines, switch 2 names step 20
  // as the place to resume and the other switches just go on.
  if (Reach<ItemsPort>().UseFamily(family, use.piece)) return UseNext::kDone;
  return idSwitch == 2 ? UseNext::kFromStep20 : UseNext::kGoOn;
}

// Steps 20 to 25 and the kind fallback.
void UseFromStep(const UseContext& use, int32_t step) {
  const uint16_t id = use.piece.id;
  // Runs the late steps as a small state machine. Step 20 starts with switch 3, step 21 leaves it
  // out. A result naming a step goes round again from there, kKindFallback leaves through
  // UseByKind, and kDone returns by the default case.
  for (;;) {
    UseNext next = UseNext::kGoOn;
    if (step <= 20) next = IdSwitch(use, 3);
    if (next == UseNext::kGoOn && step <= 21) {
      const Twb_Role& role = *wb_Role1;
      // Two id groups, each tied to its own event flag: 31703 needs eventFlags[0], 31707 needs
      // eventFlags[1].
      if ((InRange(id, 31701, 31705) && role.itemUse.eventFlags[0] == 0) ||
          (InRange(id, 31706, 31708) && role.itemUse.eventFlags[1] == 0)) {
        Refuse("使用条件不符");
        return;
      }
      if (id == 29017 && Reach<ChatPort>().PetId() < 1) return;
      // Ends here whether or not the family takes the piece, so these ids do not reach switch 4 or
      // the kind handling.
      if (InRange(id, 40788, 40797)) {
        Reach<ItemsPort>().UseFamily(ItemFamily::kPetFeeding, use.piece);
        return;
      }
      if (id == 63026 || id == 63027)
        Reach<ItemsPort>().UseFamily(ItemFamily::kReinforcement, use.piece);
      next = IdSwitch(use, 4);
      // Placed between switches 4 and 5: ids that switch 4 settles are not subject to the group
      // checks, and those left for switch 5 or the kind fallback are.
      if (next == UseNext::kGoOn && GroupChecksRefuse(use)) return;
      if (next == UseNext::kGoOn) next = IdSwitch(use, 5);
      // Nothing has claimed the piece, so the definition's kind decides.
      if (next == UseNext::kGoOn) next = UseNext::kKindFallback;
    }
    switch (next) {
      case UseNext::kKindFallback:
        return UseByKind(use);
      case UseNext::kFromStep20:
        step = 20;
        break;
      case UseNext::kFromStep21:
        step = 21;
        break;
      default:
        return;
    }
  }
}

}  // namespace

// ---- Shared endings and readings ----

UseContext MakeUseContext(const UsePiece& piece) {
  UseContext use;
  use.piece = piece;
  uint16_t index = 0;
  // GetItemDef returns a reference, so def is set even for an unknown id; an index still 0 is what
  // marks the piece as undefined. Test defined before relying on the definition, as UseByKind
  // does.
  use.def = &GetItemDef(piece.id, index);
  use.defined = index != 0;
  use.battle = BattleRunning();
  use.battleKind = use.battle ? Reach<BattlePort>().BattleKind() : 0;
  return use;
}

// Returning kDone lets a check show its notice and end the chain in one return statement.
UseNext Refuse(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
  return UseNext::kDone;
}

void UsePieceNow(const UsePiece& piece) {
  if (!wb_Role1) return;
  // From the shortcut bar the quick slot lets go of the piece it found before it is used.
  if (piece.quickSlot >= 0) wb_Role1->ClearQuickSlot(piece.quickSlot);
  // Bag 4 is passed as it is; any other value goes as bag 3.
  wb_Role1->UseBagItem(piece.bag == 4 ? 4 : 3, piece.slot, 0);
}

void HideInventory() {
  if (ItemForm && MenuHandler) MenuHandler->HideLater(ItemForm.get());
}

void FireAtMouse() {
  if (MapCtrl && MenuHandler)
    MapCtrl->AddFireEffect(MenuHandler->MouseX, MenuHandler->MouseY, 2, 2);
}

void TakeUpTool(const UsePiece& piece) {
  if (!wb_Role1) return;
  wb_Role1->BeginToolUse(piece.id, piece.value, piece.count);
  // Taking up a tool from the shortcut bar also sets toolUseBlocked; from the bag the flag is left
  // as it was.
  if (piece.quickSlot >= 0) RestStates().toolUseBlocked = 1;
}

void RememberPiece(const UsePiece& piece) {
  Reach<ChatPort>().RememberPiece(piece.id, piece.value, piece.count);
}

// The readings of the own man answer false or 0 when there is none, so callers need no null check.
bool OwnManInParty() {
  const Twb_Man* own = GetOwnMan();
  return own && own->group;
}
bool OwnManLeadsParty() {
  const Twb_Man* own = GetOwnMan();
  return own && own->groupLeader != 0;
}
uint8_t OwnManRoleKind() {
  const Twb_Man* own = GetOwnMan();
  return own ? own->GetRoleKind() : 0;
}
uint8_t OwnManLook() {
  const Twb_Man* own = GetOwnMan();
  return own ? own->GetLook() : 0;
}
bool OwnManRides() {
  return Reach<RolePort>().States().onHorse;
}
// Takes a role kind or a look: UseInventoryPiece passes the kind, UseTimedEffectItem the look.
bool IsMerchantKind(uint8_t kind) {
  return (kind >= 11 && kind <= 18) || (kind >= 138 && kind <= 145);
}

// True means that a notice was shown and the use must stop. The comma in the returns runs Refuse
// for its notice and then yields true.
bool GroupChecksRefuse(const UseContext& use) {
  const uint16_t id = use.piece.id;
  static constexpr uint16_t kSceneGroup[] = {28055, 28056, 28168, 28173, 28205,
                                             28267, 28268, 28331, 48016};
  static constexpr uint16_t kShipGroup[] = {45001, 45002, 45018, 45033, 45037, 45211, 45405, 45425};
  if (std::find(std::begin(kSceneGroup), std::end(kSceneGroup), id) != std::end(kSceneGroup)) {
    if (IsUniformScene(OwnManMap())) return Refuse("特殊场景,不能使用此物品"), true;
    if (use.battle && IsItemBarredInBattle()) return Refuse("特殊战役不能使用此物品"), true;
  }
  // The ship rule covers uses from the bag; a piece from a quick slot passes even while the ship
  // moves.
  if (use.piece.quickSlot < 0 &&
      std::find(std::begin(kShipGroup), std::end(kShipGroup), id) != std::end(kShipGroup) &&
      Reach<SeaPort>().OwnShipMoving()) {
    return Refuse("船必须停泊"), true;
  }
  // 45307 lies inside the range but is no work tool here, so it needs neither the skill nor the
  // absence of a party.
  const bool tool1 = (id >= 45201 && id <= 45358 && id != 45307);
  const bool tool2 = InRange(id, 45401, 45440);
  if (tool1 || tool2) {
    if (OwnManInParty()) return Refuse("组队中 不能工作"), true;
    const bool skilled =
        tool1 ? Reach<SkillsPort>().CanUseWorkTool(id) : Reach<SkillsPort>().CanUseWorkTool2(id);
    if (!skilled) return Refuse("无此进阶技能 无法使用此工具"), true;
  }
  return false;
}

// ---- The press ----

void RightPressItemCell(Twb_ItemImage& cell) {
  if (SelectionList) SelectionList->Context3 = 0;
  const uint16_t map = SceneNumber();
  if (InRanges(kNoItemUseScenes, map)) {
    Refuse("特殊场景不能使用此指令");
    return;
  }
  if (InRanges(kItemUseQuizScenes, map) && wb_Role1 && wb_Role1->itemUse.quizFlag == 1) {
    Refuse("「智力大挑战活动尚未结束」");
    return;
  }
  cell.HintPending = false;
  const auto* form = dynamic_cast<const Twb_ItemForm*>(cell.Parent);
  // A cell whose parent is not the item window is ignored.
  if (!form) return;
  const ItemPiece read = form->ReadCellItem(cell.Id);
  if (Cursor) Cursor->QuickSlot = 255;
  // The mask drops the top bit of the state, so a raw 0x84 arrives as 4 and passes the state test
  // in UseInventoryPiece.
  UseInventoryPiece({form->Page, form->CellSlot(cell.Id), read.id, read.value, read.count,
                     uint8_t(read.state & 0x7F)});
}

// The order of the checks decides which notice the player sees and what can still be reached. Bags
// 1 and 2 leave through EquipPiece early, so the jail, merchant and coma refusals concern just
// bags 3 and 4. After the refusals come switch 1, the timed effects, switch 2 and the later steps.
void UseInventoryPiece(const UsePiece& piece) {
  // A bag or slot outside the role's bags, or an empty cell, is nothing to use.
  if (!wb_Role1 || piece.bag < 1 || piece.bag > 4 || piece.slot < 0 ||
      piece.slot >= Twb_Role::kBagSlots || piece.id == 0 || piece.id == kOilOnlyItem) {
    return;
  }
  const UseContext use = MakeUseContext(piece);
  const Twb_Role& role = *wb_Role1;
  if (piece.bag == 1 && use.battle && Reach<BattlePort>().AttributeWeaponEffectRunning()) {
    Refuse("属性武器效果尚未结束,无法卸下此装备");
    return;
  }
  if (piece.bag <= 2) return EquipPiece(piece);
  // Pieces in any state but 0 and 4 are passed over silently, among them a tool that UseSkillTool
  // has marked busy.
  if (piece.state != 0 && piece.state != 4) return;
  if (!CanRoleUseItem(piece.id)) return void(Refuse("使用条件不符"));
  if (OwnManMap() == kJailMap) return void(Refuse("狱中不能使用任何物品"));
  const uint16_t id = piece.id;
  if (CompetitionMode() && (InRange(id, 37122, 37124) || id == 37162 || id == 37163)) return;
  if (IsMerchantKind(OwnManRoleKind()) && InRanges(kMerchantBarred, id)) {
    return void(Refuse("商人,不能使用此指令"));
  }
  if (use.battle && Reach<BattlePort>().ClayFigureCounter() != 0) {
    return void(Refuse("绝学泥偶效用仍在,不得使用此指令"));
  }
  if (role.conditions[9] > kUseComaLimit) return void(Refuse("昏迷状态下无法使用"));
  if (use.battleKind == kAnyBattleStepKind && (id == 48016 || id == 63026 || id == 63027)) {
    return void(Refuse("战斗中不能使用此物品"));
  }
  // Switch 1 either lets the piece go on or ends the use; its step results are not followed here.
  if (IdSwitch(use, 1) != UseNext::kGoOn) return;
  // Outside map 2807 the press does nothing, and in no case does this id reach the later steps.
  if (id == kSparChallengeItem) {
    if (SceneNumber() == kSparChallengeMap) {
      HideInventory();
      Reach<ItemsPort>().UseFamily(ItemFamily::kSparChallenge, piece);
    }
    return;
  }
  // From a quick slot, an item of this class skips the effect handling and goes on to switch 2.
  if (use.def->UseClass() == kTimedEffectClass && piece.quickSlot < 0) {
    return UseTimedEffectItem(use);
  }
  switch (IdSwitch(use, 2)) {
    // Both results lead to step 20, so a family of switch 2 that declines is treated like an id
    // without a family.
    case UseNext::kGoOn:
    case UseNext::kFromStep20:
      return UseFromStep(use, 20);
    case UseNext::kFromStep21:
      return UseFromStep(use, 21);
    case UseNext::kKindFallback:
      return UseByKind(use);
    case UseNext::kDone:
      return;
  }
}
