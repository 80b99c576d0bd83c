/*
 * Forwards desk requests to the recreation sender, when there is one.
 */
#include "features/sea/yard/desk_requests.h"

#include "net/requests_recreation.h"

void SendDeskRequest(uint8_t sub, std::string_view data) {
  if (RecreationRequests* sender = RecreationSender()) sender->SendShipCommand(sub, data);
}
