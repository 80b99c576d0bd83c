#include "base/port.h"

#include <set>
#include <string>

#include "base/file_log.h"

void NotBuilt(const char* name) {
  static std::set<std::string> logged;
  if (logged.insert(name).second) WriteClientLog(std::string("not built: ") + name);
}
