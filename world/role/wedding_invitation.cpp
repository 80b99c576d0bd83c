/*
 * Asks the own role for the card; without a role, false.
 */
#include "world/role/wedding_invitation.h"

#include "world/role/own_role.h"

bool HasWeddingInvitation() {
  return wb_Role1 && wb_Role1->HasItem(kWeddingInvitationCard, 0, 1);
}
