#include "base/port.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "base/file_log.h"
#include "base/globals.h"

namespace {
// The operations already logged; a global so that a reset starts the count afresh. Looked up by
// view: a wait called every frame makes no text.
Global<std::set<std::string, std::less<>>> LoggedWaits;
}  // namespace

void NotBuilt(const char* name) {
  if (!LoggedWaits) LoggedWaits.Create();
  if (LoggedWaits->contains(std::string_view(name))) return;
  LoggedWaits->emplace(name);
  WriteClientLog(std::string("not built: ") + name);
}
