/*
 * Copies the connection's two queues into one list before clearing them, so a second call returns
 * only what was queued since; with no connection the list is empty.
 */
#include "tests/support/queued_requests.h"

#include "net/commute.h"
#include "tests/support/bytes.h"

std::vector<std::string> TakeRawQueuedRequests() {
  std::vector<std::string> all;
  if (!Commute) return all;
  all.assign(Commute->priorityQueue.begin(), Commute->priorityQueue.end());
  all.insert(all.end(), Commute->normalQueue.begin(), Commute->normalQueue.end());
  Commute->priorityQueue.clear();
  Commute->normalQueue.clear();
  return all;
}

std::vector<std::string> TakeQueuedRequests() {
  std::vector<std::string> hex;
  for (const std::string& m : TakeRawQueuedRequests()) hex.push_back(Hex(m));
  return hex;
}
