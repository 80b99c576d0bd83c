/*
 * Creates the inner pill values on first access and returns that same instance afterwards.
 */
#include "world/role/inner_pill.h"

InnerPillValues& InnerPill() {
  if (!InnerPillHolder) InnerPillHolder.Create();
  return *InnerPillHolder;
}
