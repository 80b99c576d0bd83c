/*
 * Answers the effect code's questions about the own man, the own role and the effect's source by
 * looking them up afresh on each call, and falls back to false, 0 or an empty string while the
 * man, role or NPC is absent.
 */
#include "world/scene/effects/effect_context.h"

#include "ui/ports/chat_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/role/own_role.h"

bool IsStaffRole() {
  const Twb_Man* own = GetOwnMan();
  return own && own->Id() >= 71 && own->Id() <= 400;
}

bool IsMerchant() {
  const Twb_Man* own = GetOwnMan();
  // Without an own man the answer is false, so a caller that must have one has to test for it
  // separately.
  if (!own) return false;
  const uint8_t look = own->GetLook();
  return (look >= 11 && look <= 18) || (look >= 138 && look <= 145);
}

bool InParty() {
  const Twb_Man* own = GetOwnMan();
  return own && own->group;
}

bool LeadsParty() {
  const Twb_Man* own = GetOwnMan();
  return own && own->group && own->groupLeader;
}

uint16_t OwnSchool() {
  return wb_Role1 ? wb_Role1->GetSchool() : 0;
}

// Without an own role the answer is false in every mode, so a false from mode 1 (fewer than n)
// does not prove that n are held.
bool RoleHolds(uint16_t item, int32_t mode, int32_t n) {
  return wb_Role1 && wb_Role1->HasItem(item, mode, n);
}

uint32_t OwnMoney() {
  return wb_Role1 ? wb_Role1->money : 0;
}

void EffectNotice(const std::string& text, int32_t colour) {
  Reach<ChatPort>().AddNotice(text, colour);
}

bool RefuseWith(const char* text) {
  EffectNotice(text);
  return true;
}

bool NumberIn(int32_t n, std::initializer_list<int32_t> list) {
  for (int32_t v : list) {
    if (v == n) return true;
  }
  return false;
}

Twb_NPC* SourceNpc(EffectSource source) {
  return FindSourceNpc(source);
}

uint16_t SourceNpcId(EffectSource source) {
  const Twb_NPC* npc = SourceNpc(source);
  return npc ? npc->NpcNo : 0;
}

std::string SourceName(EffectSource source) {
  const Twb_NPC* npc = SourceNpc(source);
  return npc ? npc->Name : std::string();
}
