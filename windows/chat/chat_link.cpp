/*
 * Hands out the installed link, or one shared default object built on first use, and gives the
 * base link's answers for colours and flags; a colour slot outside 0..7 yields 0.
 */
#include "windows/chat/chat_link.h"

ChatGameLink& Chat() {
  static ChatGameLink defaults;
  return ChatLink ? *ChatLink : defaults;
}

uint16_t ChatGameLink::ChannelColour(int32_t slot) const {
  return slot >= 0 && slot < int32_t(kDefaultChannelColours.size())
             ? kDefaultChannelColours[size_t(slot)]
             : 0;
}

std::array<uint8_t, 13> ChatGameLink::ChannelFlags() const {
  std::array<uint8_t, 13> flags;
  flags.fill(1);
  flags[7] = flags[9] = 0;  // the auction and word-lottery channels start off
  return flags;
}

std::array<uint8_t, 8> ChatGameLink::HotKeyFlags() const {
  std::array<uint8_t, 8> flags;
  flags.fill(1);
  return flags;
}
