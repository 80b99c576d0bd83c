// What the travel windows' tests look at: the notice lines they show and the requests they
// queue.
#pragma once

#include <string>
#include <vector>

#include "net/commute.h"
#include "tests/support/kit_relay.h"
#include "ui/ports/shell_port.h"

struct TravelNotices final : public ShellPort {
  void AddNotice(const std::string& text, int32_t) { notices.push_back(text); }
  std::vector<std::string> notices;
};

// The requests queued so far, without the connection's framing; the queues are emptied.
inline std::vector<std::string> TakeTravelRequests() {
  std::vector<std::string> all(Commute->priorityQueue.begin(), Commute->priorityQueue.end());
  all.insert(all.end(), Commute->normalQueue.begin(), Commute->normalQueue.end());
  Commute->priorityQueue.clear();
  Commute->normalQueue.clear();
  return all;
}
