#include "windows/items/shortcut_use.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "base/globals.h"
#include "base/id_ranges.h"
#include "base/item_table.h"
#include "net/commute.h"
#include "net/requests_work.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "windows/items/item_form.h"
#include "windows/items/item_rules.h"
#include "windows/items/scene_numbers.h"
#include "windows/items/use/item_use.h"
#include "windows/items/use/item_use_families.h"
#include "windows/items/use/item_use_steps.h"
#include "world/men/man_manager.h"
#include "world/men/training_pills.h"
#include "world/ports/board_games_port.h"
#include "world/role/item_families.h"
#include "world/role/own_role.h"
#include "world/role/rules/battle_running.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr uint16_t kBarJailMap = 1802;
constexpr int16_t kBarComaLimit = 30;
constexpr uint8_t kToolHeldState = 4;
constexpr int32_t kRodSkill = 9;
constexpr uint8_t kBarRodLevel = 31;
constexpr uint16_t kTrainingPill = 28203, kInnerPowerPill = 28204;
constexpr uint16_t kHengshanBowl = 58098;

constexpr IdRange kBarQuizScenes[] = {{1300, 1300}, {2800, 2800}, {3300, 3300}, {8100, 8100}};
constexpr IdRange kBarBarredScenes[] = {{1741, 1743}, {6457, 6457}};
constexpr IdRange kPillTrainingMaps[] = {{13000, 13185}};
constexpr IdRange kArenaMaps[] = {{1741, 1743}, {1750, 1751}};
constexpr uint16_t kFirstNamedEffectItem = 58372, kLastNamedEffectItem = 58383;

constexpr IdRange kBarMerchantBarred[] = {{28285, 28310}, {35001, 35054}, {40787, 40787},
                                          {44001, 44400}, {45001, 45360}, {56001, 57999},
                                          {58494, 58495}, {63554, 63554}, {63576, 63576}};
// Books used from the inventory only, and what the bar ignores.
constexpr IdRange kInventoryOnlyBooks[] = {
    {33553, 33557}, {33624, 33635}, {56001, 56999}, {57001, 57499}, {57701, 57860}};
constexpr IdRange kBarIgnored[] = {
    {23045, 23046}, {28206, 28215}, {31132, 31132}, {31134, 31134}, {40331, 40331}, {40333, 40333},
    {40515, 40515}, {40840, 40840}, {48024, 48024}, {48028, 48028}, {48030, 48032}, {48034, 48034},
    {48037, 48037}, {48041, 48041}, {56001, 57999}, {58414, 58414}, {58518, 58520}, {58522, 58522},
    {58536, 58538}, {58636, 58636}, {63064, 63064}, {63553, 63553}, {63575, 63575}};
// Ids the inventory handles by id but the bar's switches do not claim: they go straight to
// the bar's kind fallback.
constexpr IdRange kBarKindOnly[] = {
    {28054, 28054}, {28164, 28164}, {28199, 28200}, {28263, 28263}, {28274, 28274}, {28278, 28281},
    {28283, 28310}, {28319, 28319}, {28344, 28344}, {28348, 28348}, {28356, 28356}, {28389, 28390},
    {28408, 28410}, {28419, 28419}, {28421, 28421}, {28425, 28425}, {29017, 29018}, {30004, 30004},
    {31195, 31218}, {31907, 31907}, {33550, 33552}, {33612, 33615}, {33620, 33622}, {33704, 33709},
    {33719, 33719}, {33727, 33728}, {33742, 33742}, {33780, 33780}, {33785, 33813}, {33818, 33819},
    {33852, 33853}, {33856, 33860}, {37122, 37124}, {37126, 37129}, {37136, 37139}, {37142, 37145},
    {37148, 37155}, {37157, 37163}, {37167, 37176}, {37182, 37184}, {37186, 37191}, {37193, 37196},
    {37198, 37199}, {37201, 37202}, {37214, 37214}, {37254, 37254}, {37257, 37257}, {37284, 37284},
    {37300, 37300}, {37333, 37333}, {37338, 37338}, {37368, 37368}, {37395, 37402}, {37407, 37417},
    {37419, 37419}, {37509, 37509}, {37512, 37515}, {37849, 37849}, {37880, 37880}, {40788, 40797},
    {41004, 41004}, {44069, 44069}, {45032, 45032}, {48012, 48012}, {48015, 48015}, {48018, 48019},
    {48021, 48021}, {48023, 48023}, {48029, 48029}, {48033, 48033}, {58100, 58100}, {58116, 58116},
    {58136, 58136}, {58204, 58204}, {58212, 58212}, {58233, 58233}, {58276, 58276}, {58384, 58384},
    {58451, 58452}, {58464, 58464}, {58513, 58513}, {58521, 58521}, {58523, 58523}, {58526, 58526},
    {58535, 58535}, {58652, 58922}, {58998, 58998}, {63025, 63027}, {63031, 63036}, {63040, 63044},
    {63056, 63056}, {63062, 63063}, {63065, 63067}, {63182, 63511}, {63531, 63532}, {63534, 63537},
    {63551, 63552}, {63578, 63578}, {63586, 63586}, {63589, 63589}, {63592, 63594}, {63598, 63598}};
// Plain-use ids the bar keeps: a piece gone erases the slot (not every field).
constexpr IdRange kBarPlainUse[] = {
    {28062, 28062}, {28269, 28269}, {28273, 28273}, {28276, 28277}, {28388, 28388}, {31082, 31082},
    {33035, 33035}, {35053, 35053}, {37113, 37113}, {37117, 37121}, {37132, 37135}, {40295, 40295},
    {40332, 40332}, {40781, 40781}, {44087, 44087}, {48008, 48008}, {48040, 48040}, {48042, 48043},
    {58241, 58242}, {58589, 58589}, {58596, 58602}, {58637, 58637}, {63010, 63010}, {63538, 63538},
    {63561, 63562}, {63585, 63585}};
// Families whose map click or continuation must know the quick slot that started them.
constexpr IdRange kBarSourceAfter[] = {{37380, 37380}, {48022, 48022}, {48036, 48036},
                                       {58012, 58016}, {58108, 58108}, {58117, 58118},
                                       {58590, 58590}};
// The fireworks: the placing ones and the writing one, whose prompt's cancel refills the slot.
constexpr uint16_t kFirstBarFirework = 37007, kLastBarFirework = 37015;
// Families whose window, cursor or tool the bar starts and whose slot it then erases: the
// fireworks, the placing and gift windows, the advanced skills' work tools and the seeds.
constexpr IdRange kBarEraseAfter[] = {
    {kFirstBarFirework, kLastBarFirework},
    {40304, 40306}, {40497, 40499}, {40759, 40759}, {58509, 58512},
    {44201, 44205}, {44211, 44211}, {44218, 44222}, {44226, 44229}, {44231, 44231}, {55001, 55003},
    {55028, 55048}, {59601, 59630}, {59634, 59663}, {59667, 59696}};
// The hidden weapons that are never thrown from the bar.
constexpr uint16_t kUnthrownWeapons[] = {16013, 16016, 16017, 16020, 16050, 16051};

bool InventoryHideQueued() {
  if (!ItemForm || !MenuHandler) return false;
  const auto& queue = MenuHandler->HideQueue;
  return std::find(queue.begin(), queue.end(), ItemForm.get()) != queue.end();
}

bool BarCompetitionMode() {
  return Commute && Commute->specialMode;
}

UseNext BarRefuse(const char* text) {
  return Refuse(text);
}

// The frame before the piece is looked up; false when it stopped.
bool PassesBarFrame(uint16_t id) {
  if (SceneKind() == 3) return false;
  if (BattleRunning()) {
    if (Reach<BattlePort>().BattleBusy()) return false;
    if (Reach<BattlePort>().ClayFigureCounter() != 0) {
      return BarRefuse("绝学泥偶效用仍在,不得使用此指令"), false;
    }
  }
  if (Reach<BoardGamesPort>().SharkRaceShown()) return false;
  const uint16_t map = SceneNumber();
  if (InRanges(kBarQuizScenes, map) && wb_Role1->itemUse.quizFlag == 1) {
    return BarRefuse("「智力大挑战活动尚未结束」"), false;
  }
  if (InRanges(kBarBarredScenes, map)) return BarRefuse("特殊场景不能使用此指令"), false;
  if (id == 0) return false;
  if (!CanRoleUseItem(id)) return BarRefuse("使用条件不符"), false;
  if (OwnManMap() == kBarJailMap) return BarRefuse("狱中不能使用任何物品"), false;
  if (IsMerchantKind(OwnManRoleKind()) && InRanges(kBarMerchantBarred, id)) {
    return BarRefuse("商人,不能使用此指令"), false;
  }
  if (InRanges(kInventoryOnlyBooks, id)) return false;
  if (wb_Role1->conditions[9] > kBarComaLimit) return BarRefuse("昏迷状态下无法使用"), false;
  if (BarCompetitionMode() && (InRange(id, 37122, 37124) || id == 37162 || id == 37163)) {
    return false;
  }
  static constexpr uint16_t kStatusTen[] = {28046, 28094, 28095, 28143, 28172, 58084, 58085};
  if (BattleRunning() && wb_Role1->conditions[10] != 0 &&
      std::find(std::begin(kStatusTen), std::end(kStatusTen), id) != std::end(kStatusTen)) {
    return false;
  }
  if (Cursor) Cursor->QuickSlot = 255;
  if ((InRange(id, 31701, 31705) && wb_Role1->itemUse.eventFlags[0] == 0) ||
      (InRange(id, 31706, 31708) && wb_Role1->itemUse.eventFlags[1] == 0)) {
    return BarRefuse("使用条件不符"), false;
  }
  if ((id == 48013 || id == 48014) && OwnManInParty() && !OwnManLeadsParty()) {
    return BarRefuse("队员无法使用此物品"), false;
  }
  return !InRanges(kBarIgnored, id);
}

void EraseQuickSlot(int32_t k, bool everything) {
  if (everything) return wb_Role1->WipeQuickSlot(k);
  wb_Role1->EmptyQuickSlot(k);
}

// A family of the inventory's id switches claims the id.
bool ClaimedByFamily(uint16_t id) {
  for (const int32_t idSwitch : {1, 2, 3, 4, 5, 22}) {
    if (FamilyOf(id, idSwitch) != ItemFamily::kNone) return true;
  }
  return false;
}

// The composition tools: the bar lets go of their quick slot first and the chooser learns the
// slot, which its cancel fills again from the slot's bag piece.
bool IsBarChooser(ItemFamily family) {
  return family == ItemFamily::kComposeCategories || family == ItemFamily::kComposeChooser ||
         family == ItemFamily::kComposeChooserPlain || family == ItemFamily::kPoisonBowl ||
         family == ItemFamily::kHengshanChooser;
}

// The work tools, rods and item-action tools, which the bar takes up itself.
bool IsBarTool(ItemFamily family) {
  return family == ItemFamily::kFishingRod || family == ItemFamily::kSeaFishingRod ||
         family == ItemFamily::kItemActionTool || family == ItemFamily::kMapWorkTool;
}

// The work tools and rods: the tool taken in the hand for work, the slot erased, its source k.
bool UseBarTool(const UsePiece& piece, ItemFamily family) {
  const bool rod = family == ItemFamily::kFishingRod || family == ItemFamily::kSeaFishingRod;
  const bool target = family == ItemFamily::kItemActionTool;
  if (!IsBarTool(family)) return false;
  Twb_Role& role = *wb_Role1;
  if (rod && role.lifeSkills[kRodSkill].level < kBarRodLevel) {
    Refuse("捕鱼技能等级不足");
    return true;
  }
  int32_t bag = 0, slot = -1;
  if (role.FindItemSlot(piece.id, piece.value, piece.count, bag, slot)) {
    const QuickSlot& quick = role.quickSlots[size_t(piece.quickSlot)];
    const int32_t linked = bag == 3 && quick.bound ? quick.bagSlot : slot;
    if (linked >= 0 && linked < Twb_Role::kBagSlots) {
      uint8_t& state = role.bags[size_t(bag)][size_t(linked)].state;
      state = uint8_t((state & 0x80) | kToolHeldState);
    }
    if (target) {
      if (auto* sender = WorkSender()) sender->SendItemAction(piece.id, piece.value, piece.count);
      role.BeginItemTarget(piece.id, piece.value, piece.count);
    } else {
      TakeUpTool(piece);
    }
  }
  EraseQuickSlot(piece.quickSlot, false);
  if (Cursor) Cursor->QuickSlot = uint8_t(piece.quickSlot);
  return true;
}

bool PillNeedsTrainingMap(uint16_t id) {
  if (id != kTrainingPill && id != kInnerPowerPill) return false;
  if (InRanges(kPillTrainingMaps, OwnManMap())) return false;
  Refuse(id == kTrainingPill ? "此场景不能使用「练功丹」" : "此场景不能使用「内力练功丹」");
  return true;
}

bool PillRunning(uint16_t id) {
  const PillTimer& timer = wb_Role1->itemUse.pillTimers[size_t(id - 28202)];
  return timer.running;
}

// Kinds 18-20 and 32 in a battle: a ready fighter only; on the arena maps the command alone,
// elsewhere on the item turn, the slot let go.
bool BarBattleMedicine(const UseContext& use) {
  const uint8_t kind = use.def->Kind();
  if (!use.battle || !((kind >= 18 && kind <= 20) || kind == 32)) return false;
  if (use.battleKind == 6 || !Reach<BattlePort>().OwnFighterReady()) return true;
  const UsePiece& piece = use.piece;
  if (InRanges(kArenaMaps, SceneNumber())) {
    Reach<BattleStagePort>().UseItemInBattle(piece.id, piece.value, piece.count);
    RemoveFromShortcutPages(piece.id);
    return true;
  }
  if (!Reach<BattlePort>().ItemTurnOpen()) return true;
  wb_Role1->ClearQuickSlot(piece.quickSlot);
  UseMedicine(use);
  return true;
}

void UseBarMedicine(const UseContext& use) {
  const uint16_t id = use.piece.id;
  if (PillNeedsTrainingMap(id) || BarBattleMedicine(use)) return;
  const bool autoPill = id == kTrainingPill || id == kInnerPowerPill;
  const bool wasRunning = autoPill && PillRunning(id);
  const bool classOne = UseMedicine(use);
  if (autoPill && !use.battle && !wasRunning && PillRunning(id)) {
    Twb_Role& role = *wb_Role1;
    if (id == kTrainingPill) {
      role.itemUse.trainingPillFlag = 1;
      Reach<ChatPort>().AddNotice("开始,自动使用「练功丹」", 0);
    } else {
      role.itemUse.innerPowerPillFlag = 1;
      Reach<ChatPort>().AddNotice("开始,自动使用「内力练功丹」", 0);
    }
  }
  if (classOne && use.def->UseClass() == 1) UsePieceNow(use.piece);
}

void UseBarHiddenWeapon(const UseContext& use) {
  if (!use.battle) return;
  const int32_t number = Reach<BattleStagePort>().BattleNumber();
  const bool guarded = use.battleKind == 5 || use.battleKind == 11 || use.battleKind == 13 ||
                       use.battleKind == 15 ||
                       (use.battleKind == 12 && number >= 9601 && number <= 9603);
  if (guarded && Reach<BattlePort>().OwnSafeZoneValue() >= 90)
    return void(Refuse("安全区内无法使用暗器"));
  const uint16_t id = use.piece.id;
  if (!Reach<BattlePort>().OwnFighterReady() || !Reach<BattlePort>().ItemTurnOpen() ||
      std::find(std::begin(kUnthrownWeapons), std::end(kUnthrownWeapons), id) !=
          std::end(kUnthrownWeapons)) {
    return;
  }
  wb_Role1->ClearQuickSlot(use.piece.quickSlot);
  Reach<BattleStagePort>().UseItemInBattle(id, use.piece.value, use.piece.count);
}

// Items 58372-58383: the slot lets go of the piece; while the skill object's effect of the
// same name runs, the player is asked first.
void AskNamedEffect(const UsePiece& piece) {
  wb_Role1->ClearQuickSlot(piece.quickSlot);
  const std::string name = Reach<SkillsPort>().RunningNamedEffect(piece.id);
  if (name.empty() || !OKCancelForm) {
    wb_Role1->UseBagItem(piece.bag == 4 ? 4 : 3, piece.slot, 0);
    return;
  }
  OKCancelForm->Ask(piece.slot, name + " 使用中" + "确定要使用吗?", ConfirmUse);
}

}  // namespace

void UseByKindFromBar(const UseContext& use) {
  const uint8_t kind = use.def->Kind();
  if ((kind >= 18 && kind <= 24) || kind == 27 || kind == 32 || kind == 33) {
    return UseBarMedicine(use);
  }
  switch (kind) {
    case 6:
      return UseBarHiddenWeapon(use);
    case 38:
      if (!use.battle || use.battleKind == 6 || use.battleKind == 9 || use.battleKind == 18 ||
          use.battleKind == 32 || !Reach<BattlePort>().OwnFighterReady() ||
          !Reach<BattlePort>().ItemTurnOpen()) {
        break;
      }
      UsePieceNow(use.piece);
      Reach<BattlePort>().NoteSummonItem(use.piece.id);
      return;
    case 25:
      UseBook(use);
      break;
    case 34:
      if (!UseSkillTool(use)) return;
      if (InRange(use.piece.id, 16121, 16125)) EraseQuickSlot(use.piece.quickSlot, false);
      break;
    case 30:
      if (InRange(use.piece.id, kFirstNamedEffectItem, kLastNamedEffectItem)) {
        return AskNamedEffect(use.piece);
      }
      UseConditionItem(use);
      if (use.battle && Cursor) Cursor->QuickSlot = uint8_t(use.piece.quickSlot);
      return;
    default:
      break;
  }
  if (use.def->UseClass() == 1) UsePieceNow(use.piece);
}

void UseQuickSlot(int32_t k) {
  if (!wb_Role1 || k < 0 || k >= kQuickSlotCount) return;
  Twb_Role& role = *wb_Role1;
  const QuickSlot quick = role.quickSlots[size_t(k)];
  if (!PassesBarFrame(quick.id)) return;
  const uint16_t id = quick.id;
  UsePiece piece{0, -1, id, quick.value, quick.variant, 0, k};
  const ItemFamily family = FamilyOf(id, 5);
  if (IsBarTool(family) && GroupChecksRefuse(MakeUseContext(piece))) return;
  if (UseBarTool(piece, family)) return;
  const bool chooser = IsBarChooser(family);
  if (chooser) EraseQuickSlot(k, false);
  int32_t bag = 0, slot = -1;
  if (!role.FindItemSlot(id, quick.value, quick.variant, bag, slot)) {
    // A piece no longer held: the families and plain uses erase the slot, the kind fallback
    // erases every field.
    EraseQuickSlot(k, !ClaimedByFamily(id) && !InRanges(kBarPlainUse, id));
    return;
  }
  piece.bag = bag;
  piece.slot = slot;
  if (id == kHengshanBowl && bag == 3) {
    role.quickSlots[size_t(k)].bagSlot = uint16_t(slot);
    role.quickSlots[size_t(k)].bound = 1;
  }
  const UseContext use = MakeUseContext(piece);
  // The bar has no equip path: gear found in bags 1 and 2 goes by its kind alone.
  if (InRanges(kBarKindOnly, id) || !use.defined || bag <= 2) {
    if (use.defined) UseByKindFromBar(use);
    return;
  }
  if (id == 63585 && use.battle) return void(Refuse("战斗中不能使用此物品"));
  // The fireworks do nothing in a battle; the slot keeps its piece.
  if (use.battle && InRange(id, kFirstBarFirework, kLastBarFirework)) return;
  if (InRanges(kBarPlainUse, id)) return UsePieceNow(piece);
  // The bar's dispatch never hides the inventory: a hide the families queue is taken back.
  const bool hiding = InventoryHideQueued();
  UseInventoryPiece(piece);
  if (!hiding && ItemForm && MenuHandler) MenuHandler->CancelHide(ItemForm.get());
  if (InRanges(kBarEraseAfter, id)) EraseQuickSlot(k, false);
  if ((chooser || InRanges(kBarSourceAfter, id) || InRange(id, kFirstBarFirework, kLastBarFirework)) &&
      Cursor) {
    Cursor->QuickSlot = uint8_t(k);
  }
}
