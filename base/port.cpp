#include "base/port.h"

#include <set>
#include <string>

#include "base/file_log.h"
#include "base/globals.h"

namespace {
// The operations already logged; a global so that a reset starts the count afresh.
Global<std::set<std::string>> LoggedWaits;
}  // namespace

void NotBuilt(const char* name) {
  if (!LoggedWaits) LoggedWaits.Create();
  if (LoggedWaits->insert(name).second) WriteClientLog(std::string("not built: ") + name);
}
