/*
 * Gives callers a usable link whether or not one is installed.
 */
#include "world/role/role_link.h"

RoleGameLink& RoleHooks() {
  static RoleGameLink defaults;
  return RoleLink ? *RoleLink : defaults;
}
