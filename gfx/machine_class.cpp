/*
 * Tests thresholds from the highest down; exactly 80000 gives 1.
 */
#include "gfx/machine_class.h"

int32_t MemoryClassOf(uint64_t physicalKiB) {
  if (physicalKiB > 150000) return 3;
  if (physicalKiB > 80000) return 2;
  if (physicalKiB > 50000) return 1;
  return 0;
}
