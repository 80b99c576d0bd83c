// One battle message as the receiver's cases read it: the payload by 0-based positions. A byte
// at or past the end, or a slot or cell out of its array, is a failure that ends the message
// (BattleMessageFailure, which the receiver catches and logs once); cut 2- and 4-byte fields
// read as 0.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "battle/protocol/battle_fields.h"

struct BattleMessageFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class BattleMessage {
 public:
  BattleMessage(uint8_t code, std::string_view payload) : code_(code), payload_(payload) {}

  uint8_t Code() const { return code_; }
  size_t Size() const { return payload_.size(); }
  std::string_view Payload() const { return payload_; }
  // The bytes from the position on (empty past the end).
  std::string_view From(size_t at) const {
    return at < payload_.size() ? payload_.substr(at) : std::string_view{};
  }

  uint8_t Byte(size_t at) const { return uint8_t(payload_[Within(at)]); }
  uint16_t Word(size_t at) const { return ReadWord(From(at)); }
  int32_t Long(size_t at) const { return ReadLong(From(at)); }
  bool Flag(size_t at) const { return ReadBool(payload_.substr(Within(at), 1)); }
  // A cell coordinate byte: 0..250.
  uint8_t CellByte(size_t at) const;

  [[noreturn]] void Fail(const std::string& why) const;

 private:
  // The position, when the payload holds its byte.
  size_t Within(size_t at) const {
    if (at >= payload_.size()) Fail("byte " + std::to_string(at) + " past the end");
    return at;
  }

  uint8_t code_;
  std::string_view payload_;
};
