#include "tests/support/queued_requests.h"

#include "net/commute.h"
#include "tests/support/bytes.h"

std::vector<std::string> TakeQueuedRequests() {
  std::vector<std::string> hex;
  if (!Commute) return hex;
  for (const std::string& m : Commute->priorityQueue) hex.push_back(Hex(m));
  for (const std::string& m : Commute->normalQueue) hex.push_back(Hex(m));
  Commute->priorityQueue.clear();
  Commute->normalQueue.clear();
  return hex;
}
