/*
 * Answers role and player questions from the live own role and the player lookup, and picks who is
 * asked: the installed sources when there are some, otherwise one shared default object.
 */
#include "windows/items/item_info_link.h"

#include "ui/kit_link.h"
#include "world/role/own_role.h"
#include "world/scene/client_switches.h"

bool ItemInfoSources::OwnRoleGameMaster() const {
  return wb_Role1 && GmSwitch != 0;
}

bool ItemInfoSources::SkillLevel(uint16_t skill, uint16_t& level) const {
  if (!wb_Role1) return false;
  const Twb_Role& role = *wb_Role1;
  // The second bound keeps a skillCount larger than the array from reading past its end.
  for (size_t i = 0; i < role.skillCount && i < role.skills.size(); ++i) {
    if (role.skills[i].id == skill) {
      level = role.skills[i].level;
      return true;
    }
  }
  return false;
}

bool ItemInfoSources::PlayerName(int32_t id, std::string& name) const {
  KitPlayer player;
  if (!Kit().FindPlayerById(id, player)) return false;
  name = player.name;
  return true;
}

ItemInfoSources& InfoSources() {
  static ItemInfoSources defaults;
  return ItemInfoSourcesLink ? *ItemInfoSourcesLink : defaults;
}
