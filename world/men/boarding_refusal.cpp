/*
 * Asks the men port and the own role in turn and answers with the first refusal; without a role
 * the goods test is skipped.
 */
#include "world/men/boarding_refusal.h"

#include "base/port.h"
#include "ui/ports/men_port.h"
#include "world/role/own_role.h"

const char* BoardingRefusal() {
  if (Reach<MenPort>().PetWithYou()) return "宠物不能带上船";
  if (Reach<MenPort>().MercenaryWithYou()) return "佣兵不能带上船";
  if (wb_Role1 && wb_Role1->HasRestrictedGoods()) return "运镖不能上船";
  if (Reach<MenPort>().HasHorse()) return "带马不能上船";
  return nullptr;
}
