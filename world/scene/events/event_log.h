// The running events' log lines: time-stamped into "log\Log", each ending with the logged-in
// account, which the format's last %s takes.
#pragma once

#include <cstdio>
#include <string>

#include "base/file_log.h"

std::string EventLogAccount();

template <class... Values>
void LogEventLine(const char* format, Values... values) {
  char line[256];
  std::snprintf(line, sizeof line, format, values..., EventLogAccount().c_str());
  WriteClientLog(line);
}
