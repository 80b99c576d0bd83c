// Which of the client's message handlers the inputs reached: each message the stage controller
// is about to dispatch is noted with the handler its code picks and the case its sub-code picks
// in the family tables. A handler counts once it has been handed a message; what it did with it
// does not matter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A message queued for dispatch.
void NoteDispatched(uint8_t code, const std::string& payload);

struct HandlerReach {
  size_t entered = 0;  // distinct handler functions handed a message
  size_t known = 0;    // distinct handler functions the tables name
};
HandlerReach Reached();
