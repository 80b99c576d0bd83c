/*
 * Gives callers the installed chat link, or one shared default object while none is set.
 */
#include "windows/chat_link.h"

ChatGameLink& Chat() {
  static ChatGameLink defaults;
  return ChatLink ? *ChatLink : defaults;
}

// Slots outside the default table, negative ones included, give colour 0.
uint16_t ChatGameLink::ChannelColour(int32_t slot) const {
  return slot >= 0 && slot < int32_t(kDefaultChannelColours.size())
             ? kDefaultChannelColours[size_t(slot)]
             : 0;
}
