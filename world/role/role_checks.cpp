// Small tests other parts ask of the own role before they allow an action, and the answers to
// the ring offer and summons questions.
#include <algorithm>
#include <string>

#include "base/id_ranges.h"
#include "net/msg_sender.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_cursor.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/battle_running.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The maps on which items may be used at all.
constexpr IdRange kItemUseMaps[] = {
    {1000, 1000}, {1300, 1306}, {2000, 2000}, {2800, 2803}, {3000, 3000},   {3300, 3305},
    {4000, 4000}, {5000, 5000}, {6000, 6000}, {6460, 6462}, {7000, 7000},   {8000, 8000},
    {8100, 8106}, {9000, 9000}, {9151, 9151}, {9350, 9352}, {10701, 10704}, {17108, 17108}};

// Row 0 answers for set 1 and row 1 for set 2. The two rows share no id, so pieces of one set
// never count towards the other.
constexpr uint16_t kGearSets[2][7] = {{20056, 22065, 23042, 24039, 25054, 26069, 27133},
                                      {20083, 22092, 23044, 24041, 25081, 26096, 27170}};

constexpr uint16_t kRingPair[] = {23045, 23046};
constexpr uint8_t kRingFamily = 155, kRingOfferAnswer = 52, kRingSummonsAnswer = 54;

// Returns false in every case, so a check can show its reason and fail in a single return
// statement.
bool Refuse(const char* reason) {
  Reach<ChatPort>().AddNotice(reason, 0);
  return false;
}

// [155][sub][asker:4][1 accepted, 2 refused]
std::string RingAnswer(uint8_t sub, int32_t askerId, bool accepted) {
  // The braces build the string from two characters; parentheses would take the same values as a
  // length and a fill character.
  std::string message{char(kRingFamily), char(sub)};
  message += Twb_MsgSender::IntBytes(askerId);
  message += char(accepted ? 1 : 2);
  return message;
}

void QueueRingAnswer(std::string message) {
  if (MsgSender) MsgSender->SendRaw(std::move(message));
}

}  // namespace

// The first test that fails shows its notice and ends the check. Without a scene the map is 0,
// which lies in no range, so the item is refused. A role with no own man or no group passes before
// leadership and battle are asked about; in a group only the leader passes, and only outside a
// battle.
bool Twb_Role::CanUseItemHere() const {
  const uint16_t map = SceneCtrl ? SceneCtrl->mapNumber : 0;
  if (!InRanges(kItemUseMaps, map)) return Refuse("此场景无法使用此物品");
  if (carriageWord != 0) return Refuse("坐马车时无法使用此物品");
  if (shipId > 0) return Refuse("坐船时无法使用此物品");
  const Twb_Man* own = GetOwnMan();
  if (!own || !own->group) return true;
  if (!own->groupLeader) return Refuse("队员无法使用此物品");
  if (BattleRunning()) return Refuse("战斗中无法使用此物品");
  return true;
}

bool Twb_Role::HasSkillAbove9999() const {
  return std::any_of(skills.begin(), skills.end(), [](const RoleSkill& s) { return s.id > 9999; });
}

// An entry with id 0 is free and free entries may stand between used ones, so the whole list is
// counted.
uint16_t Twb_Role::CountDisciples() const {
  return uint16_t(std::count_if(disciples.begin(), disciples.end(),
                                [](const Disciple& d) { return d.id != 0; }));
}

int32_t Twb_Role::GetLifeSkillTotal() const {
  int32_t total = 0;
  for (const LifeSkill& skill : lifeSkills) total += skill.level;
  return total;
}

// Counts the worn slots whose id is in the set's row, from slot 1 on, and needs all seven pieces.
// A set number other than 1 or 2 is answered with false before it can index the table.
bool Twb_Role::WearsFullGearSet(int32_t set) const {
  if (set != 1 && set != 2) return false;
  const auto& pieces = kGearSets[set - 1];
  int32_t worn = 0;
  for (int32_t slot = 1; slot <= kEquipSlots; ++slot) {
    const uint16_t id = equip[size_t(slot)].id;
    worn += std::find(std::begin(pieces), std::end(pieces), id) != std::end(pieces);
  }
  return worn > 6;
}

void Twb_Role::SetSkillProgress(uint16_t skill, uint16_t level, int32_t proficiency) {
  const auto record = std::find_if(skills.begin(), skills.end(),
                                   [skill](const RoleSkill& s) { return s.id == skill; });
  if (record == skills.end()) return;
  record->level = level;
  record->exp = proficiency;
}

// The ring is read from the cursor, so the answer must be given while the cursor still holds it.
// With any other item, or no cursor, nothing is sent, not even a refusal. The ring's number
// follows the common part as a word.
void Twb_Role::AnswerRingOffer(bool accepted, int32_t askerId) {
  const uint16_t ring = Cursor ? Cursor->ItemNumber : 0;
  if (std::find(std::begin(kRingPair), std::end(kRingPair), ring) == std::end(kRingPair)) return;
  QueueRingAnswer(RingAnswer(kRingOfferAnswer, askerId, accepted) + Twb_MsgSender::WordBytes(ring));
}

// Unlike the offer's answer this one names no ring, so it goes out whatever the cursor holds.
void Twb_Role::AnswerRingSummons(bool accepted, int32_t askerId) {
  QueueRingAnswer(RingAnswer(kRingSummonsAnswer, askerId, accepted));
}
