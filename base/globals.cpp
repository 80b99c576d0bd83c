#include "base/globals.h"

#include <vector>

namespace {
// Constructed on first use, so globals of any translation unit can register during start-up.
std::vector<GlobalBase*>& Registry() {
  static std::vector<GlobalBase*> registry;
  return registry;
}
}  // namespace

GlobalBase::GlobalBase() { Registry().push_back(this); }

void FreeAllGlobals() {
  auto& registry = Registry();
  for (auto it = registry.rbegin(); it != registry.rend(); ++it) (*it)->Free();
}
