/*
 * Carries out the server's answers about map work and the overnight rest. Work messages update
 * spots and plots through the housing port, then decide whether the role's automatic work goes on,
 * stops or changes tool; that decision rests on shared state in wb_Role1, Cursor and the housing
 * port. A rest passes through a price question, its confirmation, a start result and an end
 * result, with RestStates and Rusk_Event holding the progress between messages. Failed answers
 * have to release the scene effect as well, or the event would keep waiting.
 */
#include "handlers/core/goods/work_rest_handlers.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/family_frame.h"
#include "net/requests_home.h"
#include "ui/item_links.h"
#include "ui/ports/assistant_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "world/role/own_role.h"
#include "world/role/rest_state.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint8_t kNoQuickSlot = 255;
// The two values are equal but belong to different scales: kSeedGathering is compared with the
// cursor's SkillWorkKind, kFarming with the housing port's work kind.
constexpr uint8_t kSeedGathering = 4, kFarming = 4;
constexpr uint16_t kHoeSeed = 44201, kBreakingTool = 48036, kFreeToolFamily = 45005;
constexpr uint8_t kToolClass = '#';
constexpr int32_t kRestCursor = 15, kSkillWorkCursor = 63;
constexpr int32_t kPlots = 20;
constexpr uint8_t kFailed = 2;
constexpr int32_t kRestGunItem = 58204;

// Items whose work message is only a server echo of a tool step: nothing happens for them.
bool IgnoredWorkItem(uint16_t item) {
  // Each pair is a first and last id, both included, so 11180 and 11184 match and 11185 does not.
  constexpr uint16_t kRanges[][2] = {{11180, 11184}, {12181, 12185}, {13105, 13109},
                                     {14095, 14099}, {15119, 15123}, {18120, 18124}};
  return std::any_of(std::begin(kRanges), std::end(kRanges),
                     [item](const uint16_t* r) { return item >= r[0] && item <= r[1]; });
}

bool AdvancedSkillTool(uint16_t family) {
  constexpr uint16_t kFamilies[] = {45204, 45211, 45251, 45259, 45266, 45302, 45311, 45318, 45354};
  return std::find(std::begin(kFamilies), std::end(kFamilies), family) != std::end(kFamilies);
}

void SetCursorShape(int32_t kind) {
  if (Cursor) Cursor->SetCursorKind(kind);
}

void SetToolUseMark(bool on) {
  if (GroundDrawer) GroundDrawer->workPickMode = on;
}

void RefillToolSlot() {
  if (wb_Role1 && Cursor) wb_Role1->FillQuickSlot(Cursor->QuickSlot);
}

// The cursor plain, the mark off and no work kind: the work at the spot is over.
void StopWorkAtSpot() {
  SetCursorShape(0);
  if (wb_Role1) wb_Role1->workKind = 0;
  SetToolUseMark(false);
}

void ClearWorkAndCursor() {
  Reach<HousingPort>().ResetWorkTimer();
  StopWorkAtSpot();
}

void SetCommandMode(bool on) {
  if (Cursor) Cursor->SetCommandMode(on);
}

// Picks the failure text by the kind of work under way. Kinds 1 to 3 end with their notice,
// farming also decides about automatic work, and any other kind counts as a failed composition for
// the assistant.
void FailedWorkStep(uint16_t item) {
  const uint8_t kind = Reach<HousingPort>().CurrentWorkKind();
  switch (kind) {
    case 1:
      return Notice("好硬的木头,手都长水泡了...");
    case 2:
      return Notice("鱼都不吃饵,等到快睡着...");
    case 3:
      return Notice("好难挖,手都长水泡了...");
    default:
      break;
  }
  if (kind == kFarming) {
    // The cursor's advanced-skill work kind tells seed gathering from farming.
    if (Cursor && Cursor->SkillWorkKind == kSeedGathering) return Notice("采集种子失败");
    Notice("耕种失败");
    if (!wb_Role1) return;
    // A failure with the hoe seed ends automatic work; with any other item the role tries again.
    if (item == kHoeSeed)
      wb_Role1->StopAutoWork(true);
    else
      wb_Role1->StartAutoWork(1);
    return;
  }
  Notice("工作失败");
  Reach<AssistantPort>().CountComposeFailure();
}

// A tool that wore out leaves the hand, or a spare of the same family takes its place.
void ReplaceWornTool(const ItemDef& def) {
  const uint16_t family = def.Id();
  // Empties the hand for an ordinary worn tool. The free family 45005 and a running skill-work
  // mode are left out, so in those cases the carried item and quick slot stay as they are.
  if (def.Kind() == kToolClass && family != kFreeToolFamily && Cursor &&
      Cursor->SkillWorkMode == 0) {
    Cursor->CancelCarry();
    Cursor->QuickSlot = kNoQuickSlot;
  }
  // Advanced tools are settled first and return in both branches, so the general skill-work and
  // automatic-work paths below never see them.
  if (AdvancedSkillTool(family)) {
    const std::optional<SpareTool> spare = Reach<SkillsPort>().FindSpareTool(family);
    if (spare) {
      SetCursorShape(kSkillWorkCursor);
      if (SceneCtrl) {
        SceneCtrl->actionStart = wb_NowTime;
        SceneCtrl->actionRunning = true;
      }
      const int32_t held = wb_Role1 ? wb_Role1->heldItemId : 0;
      // The held item travels as a 16-bit field. The check stops a negative or larger id from
      // being cut down to a different item by the cast below; without a role, 0 is sent.
      if (held < 0 || held > 0xFFFF) throw RangeError("message 105: held item beyond 16 bits");
      // Resumes the same work, with kind byte and word taken from the skills port and the tool's
      // value and variant from the spare.
      Reach<SkillsPort>().StartAdvancedWork(Reach<SkillsPort>().WorkKindByte(),
                                            Reach<SkillsPort>().WorkKindWord(), spare->variant,
                                            spare->value, uint16_t(held));
      return;
    }
    // With no spare left the advanced work ends: timer, cursor, mark and work kind are reset
    // before the skills window gets its mode and flag back.
    ClearWorkAndCursor();
    Reach<SkillsPort>().SetWorkMode(1);
    Reach<SkillsPort>().SetWorkFlag(0);
    return;
  }
  if (Cursor && Cursor->SkillWorkMode != 0) {
    // When the skill work cannot start again, its mode is dropped so that later checks treat the
    // cursor as idle.
    if (!Cursor->StartSkillWork(1)) Cursor->SkillWorkMode = 0;
    return;
  }
  // Work is cleared when there is no role or when automatic work declines to start; a successful
  // start keeps the cursor.
  if (!wb_Role1 || !wb_Role1->StartAutoWork(2)) ClearWorkAndCursor();
}

}  // namespace

void HandleWorkResult(const std::string& payload) {
  FamilyBody body(payload);
  const uint16_t item = body.Word();
  // Leaves before the remaining fields are read, since nothing in them is needed for these items.
  if (IgnoredWorkItem(item)) return;
  const uint8_t count = body.Byte();
  const uint8_t lifeSkill = body.Byte();
  const uint8_t level = body.Byte();
  const int32_t experience = body.Int();
  if (count == 0) {
    FailedWorkStep(item);
    // A failed step yields no item, hence the zeros, but the life skill's level and experience are
    // still brought up to date.
    Reach<HousingPort>().ApplyWorkResult(0, 0, lifeSkill, level, experience);
    return;
  }
  Notice(("得到 " + ItemName(item)).substr(0, 69));
  Reach<HousingPort>().ApplyWorkResult(item, count, lifeSkill, level, experience);
  if (Cursor && Cursor->Kind == 0) RefillToolSlot();
  // Automatic work goes on only if it is switched on and no work kind is still set; otherwise a
  // second job would start over the first.
  if (wb_Role1 && wb_Role1->workState == 1 && wb_Role1->workKind == 0) wb_Role1->StartAutoWork(1);
}

void HandleWorkStart(const std::string& payload) {
  FamilyBody body(payload);
  while (!body.AtEnd()) {
    const uint8_t kind = body.Byte();
    const uint8_t spot = body.Byte();
    const int32_t amount = body.Int();
    // The amount arrives in 32 bits but has to fit in 16: 65535 passes, 65536 and -1 throw.
    if (amount < 0 || amount > 0xFFFF) throw RangeError("message 101: amount beyond 16 bits");
    Reach<HousingPort>().SetSpotAvailable(kind, spot, amount != 0);
    // A spot with something left is merely marked available. Amount 0 goes on to end the current
    // work and refill the tool slot, after which the loop takes the next record.
    if (amount != 0) continue;
    StopWorkAtSpot();
    Reach<HousingPort>().StopWork();
    if (wb_Role1 && wb_Role1->workState != 0) wb_Role1->StopAutoWork(true);
    RefillToolSlot();
  }
}

void HandleWorkState109(const std::string& payload) {
  FamilyBody body(payload);
  while (!body.AtEnd()) {
    const uint8_t kind = body.Byte();
    const uint8_t n = body.Byte();
    // Each record holds a kind, a number n and then n pairs of spot and amount; n = 0 is valid and
    // marks nothing. Unlike message 101, an empty spot here does not stop the role's work.
    for (uint8_t i = 0; i < n; ++i) {
      const uint8_t spot = body.Byte();
      const uint8_t amount = body.Byte();
      Reach<HousingPort>().SetSpotAvailable(kind, spot, amount != 0);
    }
  }
}

void HandleWorkState103(const std::string& payload) {
  FamilyBody body(payload);
  while (!body.AtEnd()) {
    // The spot is read in its own statement because C++ does not fix the order in which arguments
    // are evaluated; two reads inside one call could swap the fields.
    const uint8_t spot = body.Byte();
    Reach<HousingPort>().SetSpotBusy(spot, body.Byte());
  }
}

void HandleWorkState108(const std::string& payload) {
  FamilyBody body(payload);
  // Plot numbers are not sent but follow from the record's position, starting at 1. Twenty records
  // are accepted and a twenty-first throws before it is read.
  for (int32_t plot = 1; !body.AtEnd(); ++plot) {
    if (plot > kPlots) throw RangeError("message 108: more than 20 plots");
    const uint8_t state = body.Byte();
    const uint16_t seed = body.Word();
    const uint8_t seconds = body.Byte();
    Reach<HousingPort>().SetSpotState(uint8_t(plot), state, seconds, seed);
  }
}

void HandleSowResult(const std::string& payload) {
  FamilyBody body(payload);
  const int32_t worker = body.Int();
  const uint8_t plot = body.Byte();
  const uint16_t seed = body.Word();
  const uint8_t result = body.Byte();
  if (result == 1) {
    // The plot shows its worker whoever sowed it; the notice and the next automatic step are for
    // the own role alone.
    Reach<HousingPort>().SetSpotWorker(worker, plot, seed);
    if (wb_Role1 && worker == wb_Role1->roleId) {
      wb_Role1->StartAutoWork(2);
      Notice(("种下" + ItemName(seed)).substr(0, 68));
    }
  } else if (result == 3) {
    Reach<HousingPort>().MarkSpotFinished(plot);
  } else {
    Notice("播种失败!");
  }
}

void HandleHighSkillWork(const std::string& payload) {
  FamilyBody body(payload);
  const uint16_t item = body.Word();
  const uint16_t value = body.Word();
  const uint8_t variant = body.Byte();
  const uint8_t newVariant = body.Byte();
  if (!wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  // A new variant means the tool survives in a changed state, so the copy in the hand and the one
  // in the quick slot are both updated. Zero means the tool is gone.
  if (newVariant != 0) {
    role.ChangeHeldVariant(item, value, variant, newVariant);
    role.ChangeCarriedQuickSlotVariant(item, value, variant, newVariant);
    return;
  }
  if (item == kBreakingTool) {
    // Has to be worked out before QuickSlot is reset below, because it selects where the tool is
    // removed from.
    const bool fromSlot = Cursor && Cursor->QuickSlot != kNoQuickSlot;
    role.RemoveItem(item, value, variant, fromSlot ? 20 : 0);
    if (Cursor) {
      Cursor->CancelCarry();
      Cursor->QuickSlot = kNoQuickSlot;
    }
    return;
  }
  Notice((ItemName(item) + " 坏掉了!").substr(0, 72));
  // Tries the places 4, 0 and 20 in that order and stops at the first success, so a single tool is
  // removed even if several match.
  if (!role.RemoveItem(item, value, variant, 4) && !role.RemoveItem(item, value, variant, 0)) {
    role.RemoveItem(item, value, variant, 20);
  }
  // Cleared before ReplaceWornTool, which may start the next work.
  role.workKind = 0;
  uint16_t index = 0;
  ReplaceWornTool(GetItemDef(item, index));
}

void HandleToolFailed(const std::string& payload) {
  FamilyBody body(payload);
  body.Skip(5);
  const uint8_t result = body.Byte();
  RestState& rest = RestStates();
  // Lifted for every answer first, then set again only for result 2, so a success ends an earlier
  // block.
  rest.toolUseBlocked = 0;
  if (result != kFailed) return;
  Notice("使用工具失败");
  rest.toolUseBlocked = 1;
}

void HandleRestCostQuestion(const std::string& payload) {
  FamilyBody body(payload);
  const uint32_t cost = uint32_t(body.Int());
  char text[64];
  std::snprintf(text, sizeof text, "休息要花银两 %u ,要休息吗?", cost);
  if (OKCancelForm)
    OKCancelForm->Ask(0, text, [](bool confirmed, int32_t) { RestCostConfirmed(confirmed); });
  // Holds the event until RestCostConfirmed clears the flag, whichever button is pressed.
  if (Rusk_Event) Rusk_Event->WaitResult = true;
}

void RestCostConfirmed(bool confirmed) {
  if (confirmed) {
    // A waiting gun command is sent only for item 58204, ahead of the rest request, and is then
    // cleared so that it cannot go out twice.
    if (Reach<ChatPort>().PendingCommand() == kRestGunItem) {
      Reach<ChatPort>().SendPendingGunCommand();
      Reach<ChatPort>().ClearPendingCommand();
    }
    if (auto* sender = HomeSender()) sender->SendRestConfirm();
  }
  if (Rusk_Event) {
    Rusk_Event->Talking = false;
    Rusk_Event->WaitResult = false;
  }
  FinishSceneEffect();
}

void StartOvernightRest() {
  if (SceneCtrl) SceneCtrl->restStart = wb_NowTime;
  RestState& rest = RestStates();
  rest.restActive = 1;
  rest.restRegen = 1;
  LoadRestCursor();
  Reach<ChatPort>().FocusChatInput();
}

void LoadRestCursor() {
  if (Cursor) Cursor->LoadCursorFile(0, kRestCursor, "cursor\\cur40_02.ani");
}

void HandleRestResult(const std::string& payload) {
  FamilyBody body(payload);
  const uint8_t kind = body.Byte();
  const uint8_t result = body.Byte();
  RestState& rest = RestStates();
  if (kind == 1) {
    if (result == kFailed) {
      Notice("休息失败");
      return FinishSceneEffect();
    }
    Notice("过夜休息...");
    // A rest that has begun leaves the scene effect running; the kind 2 result finishes it.
    return StartOvernightRest();
  }
  if (kind != 2) return;
  // The money field may be left out: the rest then ends with no money.
  const uint32_t money = body.AtEnd() ? 0 : uint32_t(body.Int());
  // The money is stored before the result is examined, so it also applies to a failed rest.
  if (wb_Role1) wb_Role1->money = money;
  if (result == kFailed) {
    Notice("休息失败");
    SetCommandMode(false);
    return FinishSceneEffect();
  }
  if (wb_Role1) {
    Twb_Role& role = *wb_Role1;
    role.satiety = 100;
    role.hydration = 100;
    role.jing = role.jingMax;
    role.qi = role.qiMax;
    role.shen = role.shenMax;
    role.innerForce = role.innerForceMax;
  }
  SetCommandMode(false);
  Notice("结束休息,你感到精神饱满.");
  // Flips the 1 set by StartOvernightRest back to 0, so it relies on a rest having begun.
  rest.restActive ^= 1;
  FinishSceneEffect();
}
