/*
 * Callers need no null check: a shared inert link stands in.
 */
#include "world/role/tool_work_link.h"

ToolWorkGameLink& ToolWork() {
  static ToolWorkGameLink defaults;
  return ToolWorkLink ? *ToolWorkLink : defaults;
}
