// Item use by the definition: the timed-effect items of use class 6, the fallback by item kind
// (hidden weapons, medicines and pills, books, items with use conditions, tools, summons and
// collection cards) and the use class 1 handling after it (slot machine, exchange list).
#include <cstdint>
#include <optional>
#include <string>

#include "base/globals.h"
#include "base/now_time.h"
#include "base/stopwatch.h"
#include "net/requests_pets.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/item_rules.h"
#include "windows/items/use/item_use_steps.h"
#include "windows/items/use/item_use_texts.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/battle_running.h"
#include "world/role/rules/item_rules.h"
#include "world/role/rules/item_use_checks.h"
#include "world/scene/effects/effect_manager.h"

namespace {

constexpr int32_t kDrillDefinition = 12;
// A running effect with this id is replaced without asking the player.
constexpr int32_t kOverwritingEffect = 90;
constexpr uint32_t kBookRepeatMs = 5000;
// Stored in the low seven bits of a tool's state. As it is neither 0 nor 4, UseInventoryPiece
// passes over the marked piece.
constexpr uint8_t kBusyTool = 0x11;

// ---- Use class 6 ----

void AskToUse(const UsePiece& piece, const std::string& question) {
  if (!OKCancelForm) return;
  // The answer comes after this call has returned, when the piece reference may be gone, so the
  // callback keeps its own copy of the slot.
  OKCancelForm->Ask(piece.slot, question,
                    [slot = piece.slot](bool ok, int32_t) { ConfirmUse(ok, slot); });
}

// ---- Use class 1 ----

void ShowExchangeList(uint16_t id) {
  // The selection list is shared with other uses, so picture, bounds, title and colours are set
  // afresh before it is filled.
  if (!SelectionList) return;
  TVorn_Form& list = *SelectionList;
  list.BackPictureName = "lote02";
  list.SetBounds(250, 80, 263, 312);
  list.Title = "请选择兑换物品";
  list.LargeTitle = true;
  list.LineColor = 2113;
  ShowItemContents(list, 2, id);
  list.SetLineHeight(21);
}

// Runs after the kind handling and concerns use class 1 alone. Parameter 3 opens the slot machine,
// 4 the exchange list, and any other value uses the piece directly.
void UseClassOne(const UseContext& use) {
  if (use.def->UseClass() != 1) return;
  switch (use.def->UseParam()) {
    case 3:
      return Reach<TradePort>().OpenItemSlotMachine(use.piece.id);
    case 4:
      return ShowExchangeList(use.piece.id);
    default:
      return UsePieceNow(use.piece);
  }
}

// ---- Medicines ----

bool BattleKindOneOf(uint8_t kind, std::initializer_list<uint8_t> kinds) {
  for (uint8_t k : kinds) {
    if (k == kind) return true;
  }
  return false;
}

// The three pill timers of 28202, 28203 and 28204.
struct PillTimerItem {
  uint16_t id;
  int32_t seconds;
  const char* refusal;
  const char* started;
};
// Indexed by id minus 28202, so the rows must follow the ids without a gap. The times are 20
// minutes for the first and two hours for the other two.
constexpr PillTimerItem kPillTimers[] = {
    {28202, 1200, "「煞气不减丹」药效时间未过，不能使用此物品", "「煞气不减丹」药效开始"},
    {28203, 7200, "「练功丹」药效时间未过，不能使用此物品", "「练功丹」药效开始"},
    {28204, 7200, "「内力练功丹」药效时间未过，不能使用此物品", "「内力练功丹」药效开始"}};

const PillTimerItem* PillTimerOf(uint16_t id) {
  return InRange(id, 28202, 28204) ? &kPillTimers[id - 28202] : nullptr;
}
PillTimer& TimerOf(uint16_t id) {
  // Valid for 28202 to 28204 alone; callers reach it after PillTimerOf has returned a row.
  return wb_Role1->itemUse.pillTimers[size_t(id - 28202)];
}
bool TimerRuns(const PillTimer& timer) {
  // The running flag is not enough by itself: the time must not be up either. The 1200 seconds of
  // 28202 count while fewer than 1,200,000 ms have passed. The product is taken in 64 bits.
  return timer.running && LocalTimeMs() - timer.startMs < int64_t(timer.seconds) * 1000;
}

bool IsQuickSpendingItem(uint16_t id) {
  return id == 28165 || id == 28201 || id == 63555;
}
// The proficiency-doubling grade of an item; 0 for other items.
uint8_t DoublingGrade(uint16_t id) {
  // The grade is the value PeacefulMedicine stores as the doubling byte, so 0 has to keep meaning
  // no doubling.
  if (id == 28176) return 1;
  if (id == 48025) return 2;
  if (InRange(id, 28185, 28195)) return 3;
  if (id == 28196 || id == 28275) return 4;
  return 0;
}

// Kinds 18-20 and 32 during a battle: every case stops here.
void BattleMedicine(const UseContext& use) {
  const UsePiece& piece = use.piece;
  const uint16_t id = piece.id;
  const uint8_t kind = use.def->Kind();
  const int32_t number = Reach<BattleStagePort>().BattleNumber();
  // In battles 9601 to 9603 of battle kind 12, kinds 18 to 20 are barred; kind 32 gets past this
  // test.
  if (kind >= 18 && kind <= 20 && use.battleKind == 12 && number >= 9601 && number <= 9603) {
    Refuse("团体切磋模式不可使用");
    return;
  }
  // These work outside a battle alone. The inventory is hidden along with the refusal.
  if (IsQuickSpendingItem(id) || DoublingGrade(id) != 0 || InRange(id, 28351, 28353)) {
    Refuse("战斗中不能使用此物品");
    return HideInventory();
  }
  Twb_Role& role = *wb_Role1;
  // A pill whose time still runs is refused before its flag is touched; 28202 has no flag to
  // clear.
  if (const PillTimerItem* timer = PillTimerOf(id)) {
    if (TimerRuns(TimerOf(id))) return void(Refuse(timer->refusal));
    if (id == 28203) role.itemUse.trainingPillFlag = 0;
    if (id == 28204) role.itemUse.innerPowerPillFlag = 0;
  }
  // Tested before the battle kind, so a role with too little qi sees this notice even where the
  // pill is barred anyway.
  if (id == 28252 && role.qi < 10000) return void(Refuse("你的血量太低了, 先治疗一下吧!"));
  if (id == 28252 || id == 28253) {
    if (use.battleKind == 6 || use.battleKind == 18) return void(Refuse("武林大会,无法食用此丹药"));
    if (use.battleKind == 10) return void(Refuse("门派比武,无法食用此丹药"));
    if (use.battleKind == 32) return void(Refuse("模拟比武,无法食用此丹药"));
    if (BattleKindOneOf(use.battleKind, {11, 13, 14, 15, 19})) {
      return void(Refuse("名门之战,无法食用此丹药"));
    }
  }
  // Integer halving: with a maximum of 1001, an inner force of 500 is enough and 499 is refused.
  if (id == 28253 && role.innerForce < role.innerForceMax / 2) {
    return void(Refuse("你的内力太少了, 先补充一下吧!"));
  }
  Reach<BattleStagePort>().UseItemInBattle(id, piece.value, piece.count);
  Reach<RolePort>().ReleaseBagSlot(piece.bag, piece.slot);
  HideInventory();
}

// The rules outside a battle (and for kinds 21-24, 27 and 33 in one); false when refused.
bool PeacefulMedicine(const UseContext& use) {
  // An id matches at most one of the blocks below, so a refusal cannot follow a state change made
  // by another block. Keep the groups apart when adding ids. The piece itself is used last, once
  // nothing has refused it.
  const UsePiece& piece = use.piece;
  const uint16_t id = piece.id;
  Twb_Role& role = *wb_Role1;
  if (id == 31142) {
    role.itemUse.flag31142 = 1;
    role.itemUse.values31142 = {100, 100};
  }
  if (id == 28252 || id == 28253 || id == 28331) return Refuse("此物品只能在战斗中使用..."), false;
  if (IsQuickSpendingItem(id)) {
    // Tested before the study points, so a role already in this state is told so whatever points
    // it has left.
    if (Panel().quickPointSpending) return Refuse("药效尚未消除 无法使用此物品"), false;
    if (role.studyPoints < 1000) return Refuse("学点不够 至少要1000点"), false;
    Panel().quickPointSpending = true;
    // 63555 starts with 2500, the other two items with 250.
    Reach<SkillsPort>().StartQuickSpending(id, id == 63555 ? 2500 : 250);
    Reach<ChatPort>().AddNotice("你现在是快速消点状态 快去消点吧!", 0);
  }
  if (const uint8_t grade = DoublingGrade(id)) {
    // One doubling at a time: any byte but 0 refuses the new item, even one of a higher grade.
    if (Reach<SkillsPort>().DoublingByte() != 0)
      return Refuse("药效尚未消除 无法使用此物品"), false;
    Reach<SkillsPort>().StartDoublingStopwatch();
    Reach<SkillsPort>().SetDoublingByte(grade);
    Reach<ChatPort>().AddNotice("你现在是熟练度加倍加成状态!", 0);
  }
  if (id == 31128 || id == 31129) {
    Reach<ChatPort>().AddNotice(kBonusByteNotices[size_t(id - 31128)], 0);
    // The same offset, 0 for 31128 and 1 for 31129, selects the notice and the byte.
    Reach<SkillsPort>().SetBonusByte(id - 31128, 1);
  }
  if (id == 58258) Reach<ScenePort>().MarkMapEffect();
  if (const PillTimerItem* timer = PillTimerOf(id)) {
    // A reference into the role's own timers, so the assignment below starts the real one.
    PillTimer& running = TimerOf(id);
    if (TimerRuns(running)) return Refuse(timer->refusal), false;
    running = {true, LocalTimeMs(), timer->seconds};
    Reach<ChatPort>().AddNotice(timer->started, 0);
  }
  if (id == 28322 || id == 28323) {
    // 28322 uses pill number 15 and 28323 number 16, each with its own running state, so one does
    // not block the other.
    const int32_t n = id == 28322 ? 15 : 16;
    if (Reach<SkillsPort>().PillRunning(n)) return Refuse(PillRefusal(n).c_str()), false;
    Reach<SkillsPort>().StorePill(n, piece.id, piece.value, piece.count);
    Reach<SkillsPort>().SetPillRunning(n, wb_NowTime);
    Reach<ChatPort>().AddNotice(PillNotice(n), 0);
  }
  if (InRange(id, 28324, 28330)) {
    // The seven ids index the attribute table directly: 28324 is row 0, 28330 row 6.
    const AttributePill& pill = kAttributePills[size_t(id - 28324)];
    if (role.CompareAttribute(pill.code, 0, 100)) {
      return Refuse((std::string(pill.name) + "已达上限").c_str()), false;
    }
  }
  if (id == 28343 && role.itemUse.value28343 == 0) return Refuse("使用条件不符"), false;
  UsePieceNow(piece);
  return true;
}

}  // namespace

// The result tells UseByKind whether the use class 1 handling may follow. The battle path answers
// false even when the medicine was used, the peaceful one just when it refused.
bool UseMedicine(const UseContext& use) {
  const uint8_t kind = use.def->Kind();
  if (use.battle && ((kind >= 18 && kind <= 20) || kind == 32)) {
    BattleMedicine(use);
    return false;
  }
  if (kind == 38) {
    // Kind 38 does nothing here outside a battle or in these four battle kinds, but true still
    // lets a use class 1 definition act.
    if (!use.battle || BattleKindOneOf(use.battleKind, {6, 9, 18, 32})) return true;
    UsePieceNow(use.piece);
    Reach<BattleStagePort>().CancelCommand();
    HideInventory();
    Reach<BattlePort>().NoteSummonItem(use.piece.id);
    return true;
  }
  return PeacefulMedicine(use);
}

namespace {

// ---- The other kinds ----

bool UseHiddenWeapon(const UseContext& use) {
  if (!use.battle) return true;
  const int32_t number = Reach<BattleStagePort>().BattleNumber();
  // Safe zones count in battle kind 5 and in battles 9601 to 9603 of kind 12; elsewhere the zone
  // value is not asked for.
  const bool guarded =
      use.battleKind == 5 || (use.battleKind == 12 && number >= 9601 && number <= 9603);
  if (guarded && Reach<BattlePort>().OwnSafeZoneValue() >= 90)
    return Refuse("安全区内无法使用暗器"), false;
  const uint16_t id = use.piece.id;
  // These six ids are not sent as a battle command here and leave the inventory open, yet the
  // result is still true.
  if (id != 16013 && id != 16016 && id != 16017 && id != 16020 && id != 16050 && id != 16051) {
    Reach<BattleStagePort>().UseItemInBattle(id, use.piece.value, use.piece.count);
    HideInventory();
  }
  return true;
}

}  // namespace

void UseBook(const UseContext& use) {
  // A press up to and including 5000 ms after TimedStart is dropped silently. Without a cursor
  // there is no wait.
  if (Cursor && wb_NowTime - Cursor->TimedStart <= kBookRepeatMs) return;
  wb_Role1->StudyBook(use.piece.id, use.piece.value, use.piece.count);
}

void UseConditionItem(const UseContext& use) {
  const UsePiece& piece = use.piece;
  const uint16_t id = piece.id;
  if (CheckItemUsable(id, piece.value, piece.count)) UsePieceNow(piece);
  if (use.battle && (InRange(id, 58027, 58031) || id == 58179)) {
    // A battle command needs the own fighter ready and no other command pending; otherwise the
    // press ends without a notice.
    if (!Reach<BattlePort>().OwnFighterReady() || Reach<BattleStagePort>().CommandPending()) return;
    if (id == 58179 && !Reach<MenPort>().HasFreezeQualification()) {
      return void(Refuse("资格不符,无法使用"));
    }
    // The safe area matters in battle kind 5 alone, and the notice depends on which item was
    // pressed.
    if (use.battleKind == 5 && IsInBattleSafeArea()) {
      return void(Refuse(id == 58179 ? "安全区内无法使用寒冰生死符" : "安全区内无法使用蛊雷"));
    }
    Reach<BattleStagePort>().UseItemInBattle(id, piece.value, piece.count);
    HideInventory();
  }
  if (id == 58424) {
    FireAtMouse();
    Reach<ScenePort>().MarkMapEffect();
    HideInventory();
  }
}

namespace {

void UseSummons(const UseContext& use) {
  // Just 45030 summons, and not in the battle kinds that kind 38 is kept out of too. Other pieces
  // leave silently.
  if (use.piece.id != 45030 || !use.battle || BattleKindOneOf(use.battleKind, {6, 9, 18, 32})) {
    return;
  }
  Reach<BattleStagePort>().CancelCommand();
  HideInventory();
  Reach<ChatPort>().AddNotice("小鬼己经被召唤", 0);
  // The notice appears even when there is no sender to take the command.
  if (auto* sender = PetSender()) sender->SendEquipCommand(44);
}

bool UseCard(const UseContext& use) {
  if (InRange(use.piece.id, 54001, 54106)) return Refuse("Q宝专用物品，请在Q宝页面使用"), false;
  Reach<EventsPort>().ShowCardWindow(use.piece.id);
  return true;
}

}  // namespace

bool UseSkillTool(const UseContext& use) {
  const UsePiece& piece = use.piece;
  // Other ids of this kind are left to the use class 1 handling.
  if (!InRange(piece.id, 16121, 16125)) return true;
  Twb_Role& role = *wb_Role1;
  if (role.lifeSkills[8].level == 0) return Refuse("技能等级不足.."), false;
  // Work mode 3 holds while the tool is taken up and the inventory hidden; mode 1 is set at the
  // end. Keep both calls on the same path.
  Reach<SkillsPort>().SetWorkMode(3);
  if (piece.bag == 4) {
    uint8_t& state = role.bags[4][size_t(piece.slot)].state;
    // Keeps the top bit and replaces the rest: 0x80 becomes 0x91, 0x04 becomes 0x11. A tool in bag
    // 3 is not marked.
    state = uint8_t((state & 0x80) | kBusyTool);
  }
  TakeUpTool(piece);
  HideInventory();
  Reach<SkillsPort>().SetWorkMode(1);
  return true;
}

void UseTimedEffectItem(const UseContext& use) {
  const UsePiece& piece = use.piece;
  if (piece.id == 63024 && IsMerchantKind(OwnManLook())) return void(Refuse("此角色无法使用..."));
  const int32_t effectId = use.def->UseParam();
  // Parameter 0, a missing effect table and an unknown id all give null and end in the same
  // notice.
  const TEffectTB* record =
      effectId != 0 && EffectTable ? EffectTable->FindById(effectId) : nullptr;
  if (!record || !EffectManager) return void(Refuse("效果添加失败"));
  EffectManager->scratch.Set(effectId, record);
  // A failed condition ends the use here with no notice from this function.
  if (!EffectManager->CheckConditions(record)) return;
  const int32_t definition = record->Group();
  if (definition == kDrillDefinition) {
    Reach<SkillsPort>().OpenDrillWindow(piece.id);
    return HideInventory();
  }
  // Groups 13 to 15 alone are checked for an effect already running; the others, apart from the
  // drill group, are used at once.
  if (definition < 13 || definition > 15) {
    UsePieceNow(piece);
    return HideInventory();
  }
  const TEffectOperator* running = EffectManager->FindByDefinitionId(definition);
  if (!running) return UsePieceNow(piece);
  const TEffectOperator::Values values = running->Snapshot();
  const std::string name = values.definition ? values.definition->Name() : std::string();
  const std::string shown = name.empty() ? std::string("效果") : name;
  // Tested before the questions, so a running effect 90 is replaced without asking even when the
  // new piece is 28425.
  if (values.effectId == kOverwritingEffect || piece.id == 28419) {
    UsePieceNow(piece);
    return HideInventory();
  }
  // 28425 gets its own question, telling the player that the remaining time will be overwritten.
  if (piece.id == 28425) return AskToUse(piece, shown + "现在使用覆盖原有时间");
  AskToUse(piece, shown + " 使用中" + "确定要使用吗?");
}

// The last stop of item use. Pieces from a quick slot go to UseByKindFromBar; for the rest the
// kind's handler runs first, and classOne says whether the use class 1 handling follows. Handlers
// that return nothing leave it true, so books, condition items and summons go on to UseClassOne
// even after stopping early.
void UseByKind(const UseContext& use) {
  if (!use.defined || !wb_Role1) return;
  if (use.piece.quickSlot >= 0) return UseByKindFromBar(use);
  bool classOne = true;
  switch (use.def->Kind()) {
    case 6:
      classOne = UseHiddenWeapon(use);
      break;
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    case 27:
    case 32:
    case 33:
    case 38:
      classOne = UseMedicine(use);
      break;
    case 25:
      UseBook(use);
      break;
    case 30:
      UseConditionItem(use);
      break;
    case 34:
      classOne = UseSkillTool(use);
      break;
    case 35:
      UseSummons(use);
      break;
    case 44:
      classOne = UseCard(use);
      break;
    // A kind without a case can still be a slot machine or exchange item through its use class.
    default:
      break;
  }
  if (classOne) UseClassOne(use);
}
