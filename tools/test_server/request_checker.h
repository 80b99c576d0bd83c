// The scripted server's check of what it receives, as a game server checks it: a known request
// must have the length and fields of one of its layouts (request_layouts.h), and its check
// byte, byte sum and proof byte must be those the server computes from the connection's key and
// the identity it sent in the role record, and its sequence value must be new.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "net/protocol_values.h"

class RequestChecker {
 public:
  // A new connection: its sequence values start afresh.
  void NewConnection() { lastSequence_.reset(); }
  // A battle begins with this random base: its messages' stamps are read with it.
  void EnterBattle(int32_t randomBase) { randomBase_ = randomBase; }

  // Why the server refuses the request (its code first, as the client built it); none when the
  // server accepts it or does not know its code. A sequence value must be above the last one
  // the connection brought, so that no request is taken twice.
  std::optional<std::string> Fault(const std::string& message, const protocol::SessionKeyState& key,
                                   const std::array<uint8_t, 8>& identity);

 private:
  // Why a sequence value that is not above the last one is refused; none when it is new.
  std::optional<std::string> TakeSequence(const char* name, uint32_t sequence);

  std::optional<uint32_t> lastSequence_;
  int32_t randomBase_ = 0;
};
