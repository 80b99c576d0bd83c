// The game server's side of the wire, for tests: frames server messages the way the client
// reads them and decodes the client's frames byte for byte, both through the same protocol
// module the client uses. It follows the session key as the server does: every seed it hands
// out renews its key, and a client frame may still carry the head of the key before.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "net/protocol_values.h"

class NetPeer {
 public:
  // A server inner message: head, length, code, body.
  static std::string ShortMessage(uint8_t code, std::string_view body);
  static std::string LongMessage(uint8_t code, std::string_view body);
  // The long form of a first message, its code hidden in the 2-byte carrier.
  static std::string FirstLongMessage(uint8_t code, std::string_view body);
  // A carrier whose derived code is `code`.
  static uint16_t CarrierFor(uint8_t code);
  // The outer frame of an inner message: its length, then the transformed bytes.
  static std::string Frame(std::string_view inner);
  // The frame of a short (long when the body needs it) server message.
  static std::string ServerFrame(uint8_t code, std::string_view body);

  // The re-keying message 153 sub-code 4 with this seed, framed; the peer takes the new key.
  std::string RekeyFrame(uint32_t seed);
  // The peer's own record of a seed the client got some other way (the login answer).
  void TakeSeed(uint32_t seed);
  // Starts from a key the client already holds.
  void UseKey(const protocol::SessionKeyState& key) { key_ = previousKey_ = key; }

  // Cuts client bytes into frames and decodes each into the message the client built (its
  // original code first). A frame that does not decode is counted in `undecodable`.
  void Feed(std::string_view bytes);
  std::deque<std::string> messages;
  int undecodable = 0;
  int decodedWithPreviousKey = 0;
  const protocol::SessionKeyState& Key() const { return key_; }

 private:
  bool Decode(const std::string& inner, const protocol::SessionKeyState& key);

  protocol::SessionKeyState key_, previousKey_;
  std::string buffer_;
};
