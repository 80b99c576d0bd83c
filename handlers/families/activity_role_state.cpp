/*
 * Stores single pieces of state that the server sends for the own role, other players, the stage
 * tables and several windows. Handlers read their fields first and then write to the target if it
 * exists, so a message for an absent role or window changes nothing there. Two of them, ItemInUse
 * and BattleStageFlag, can also answer through Commute when the value asks for it. The kill board
 * has the most logic: StoreKills merges each record into a fixed set of slots.
 */
#include "handlers/families/activity_role_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "base/display_text.h"
#include "base/globals.h"
#include "battle/stage/battle_screen.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/activity_answers.h"
#include "net/commute.h"
#include "net/msg_fields.h"
#include "ui/wb_menu.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/notice_lists.h"
#include "windows/chat/lists/vorn_form.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/kill_board.h"
#include "world/role/own_role.h"
#include "world/scene/stage_tables.h"

namespace {

// More than 25 hours online, in the counter's 75-second steps.
constexpr int32_t kItemUseOnlineTime = 1200;
constexpr uint8_t kItemUseOn = 1, kItemUseReply = 2;
constexpr uint8_t kReplyCode = 31;
constexpr uint8_t kStageFlagOff = 0, kStageFlagOn = 1, kStageFlagAsk = 3;
constexpr size_t kControlBlock = 80;
constexpr uint8_t kOneMark = 110;

void Send(const std::string& bytes) {
  if (Commute) Commute->Send(bytes);
}

// The name of the man when he is in the scene.
const std::string* SceneName(int32_t id) {
  const Twb_Man* man = ManOnMap(id);
  return man && man->player ? &GetPlayerName(*man->player) : nullptr;
}

// Slots count from 1, so 0 in `free` means none found. The search goes on past an empty slot
// because the man may sit further back: with slots holding 7, 0, 9, id 9 updates slot 3, while id
// 12 takes slot 2. The caller must filter out id 0, which would match an empty slot.
void StoreKills(Twb_Role& role, int32_t id, uint16_t kills) {
  size_t free = 0;
  for (size_t slot = 1; slot <= kKillSlots; ++slot) {
    KillSlot entry = ReadKillSlot(role, slot);
    if (entry.manId == id) {
      entry.kills = kills;
      // A man out of the scene keeps the name stored earlier; only his kills change.
      if (const std::string* name = SceneName(id)) entry.name = *name;
      return WriteKillSlot(role, slot, entry);
    }
    if (entry.manId == 0 && free == 0) free = slot;
  }
  if (free == 0) return;  // eight other men hold the board
  const std::string* name = SceneName(id);
  WriteKillSlot(role, free, {.manId = id, .kills = kills, .name = name ? *name : std::string()});
}

void MarkPlayer(FamilyBody& body) {
  const int32_t id = body.Id();
  const uint8_t mark = body.Byte();
  // Id and mark are read before the lookup, so the loop in PlayerMarks moves on to the next record
  // even when this player is not held.
  if (Twb_Player* player = HeldPlayer(id)) {
    player->activityMark = mark;
  }
}

}  // namespace

void MartialArtRecords(uint8_t, FamilyBody& body) {
  std::array<RoleSkill, Twb_Role::kSkillCapacity> skills{};
  for (RoleSkill& skill : skills) {  // [slot:1][level:2][experience:4][art:2], all or nothing
    skill.slotByte = body.Byte();
    skill.level = body.Word();
    skill.exp = body.Int();
    skill.id = body.Word();
  }
  // The whole table is replaced, so skills the role had before do not survive unless the message
  // repeats them.
  if (wb_Role1) wb_Role1->skills = skills;
}

void BattleStartValue(uint8_t, FamilyBody& body) {
  const uint16_t value = body.Word();
  if (wb_Role1) wb_Role1->activity.battleStartValue = value;
}

void KillBoard(uint8_t, FamilyBody& body) {
  while (!body.AtEnd()) {
    const int32_t id = body.Id();
    const uint16_t kills = body.Word();
    if (wb_Role1 && id != 0) StoreKills(*wb_Role1, id, kills);
  }
}

void WarSpoils(uint8_t, FamilyBody& body) {
  const uint16_t value = body.Word();
  if (wb_Role1) wb_Role1->warLoot = value;
}

void BattleSkillFlag(uint8_t, FamilyBody&) {
  if (wb_Role1) wb_Role1->activity.battleSkillFlag = 1;
}

void ArtLimit(uint8_t, FamilyBody& body) {
  const uint16_t value = body.Word();
  if (StageTables) StageTables->skillCapacity = value;
}

void ItemInUse(uint8_t, FamilyBody& body) {
  const uint8_t value = body.Byte();
  if (value == kItemUseOn) {
    // 1200 steps of 75 seconds are 90000 seconds, or 25 hours. At 1199 the flag keeps its old
    // value rather than being cleared.
    if (wb_Role1 && OnlineTime() >= kItemUseOnlineTime) wb_Role1->itemUse.merchantItemFlag = 1;
    return;
  }
  if (value == kItemUseReply) return Send(char(kReplyCode) + MsgPackInt(kActivityReplyValue));
  // Any value other than 1 and 2 lands here, not just 0.
  if (wb_Role1) wb_Role1->itemUse.merchantItemFlag = 0;
  // A right press at the corner: an open question is cancelled, the cursor's work is ended.
  if (MenuHandler) MenuHandler->CommandClick(1, kRightButton, 0, 0);
}

void BattleStageFlag(uint8_t, FamilyBody& body) {
  const uint8_t value = body.Byte();
  // The literal has no zero byte, so it converts to a string of all three bytes. Values other than
  // 0, 1 and 3 are ignored.
  if (value == kStageFlagAsk) return Send("\x31\x09\x05");
  if ((value == kStageFlagOff || value == kStageFlagOn) && BattleScreen) {
    BattleScreen->SpecialFlag = value;
  }
}

void ControlBarBlock(uint8_t, FamilyBody& body) {
  // Capped at 80 bytes, which also bounds the copy below; the view is taken before Skip moves the
  // body past the block.
  const std::string_view block = body.Rest().substr(0, kControlBlock);
  body.Skip(kControlBlock);
  if (ControlForm) std::copy(block.begin(), block.end(), ControlForm->DataBlock.begin());
}

void PlayerMarks(uint8_t sub, FamilyBody& body) {
  // Sub-code 110 carries a single id and mark; otherwise the pairs run to the end of the body.
  if (sub == kOneMark) return MarkPlayer(body);
  while (!body.AtEnd()) MarkPlayer(body);
}

void RoleDeletionDate(uint8_t, FamilyBody& body) {
  const double date = body.Real();
  // The date part alone, "yyyy-m-d"; a value outside the calendar drops the message.
  const std::string shown = date != 0 ? DateTimeToText(std::trunc(date)) : std::string();
  // A date of 0 is stored too, replacing an earlier one, but opens no list.
  if (CommandForm) CommandForm->DeletionDate = date;
  if (date != 0 && SelectionList) ShowRoleDeletionList(*SelectionList, shown);
}
