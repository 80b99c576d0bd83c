// The records of a receive-road input (see receive_target.cpp); the corpus writer builds them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int64_t kTickMs = 20, kLongTickMs = 100, kEndTickMs = 600;
// A pause lasts 20 ms to a second (a firework's show takes about 600 ms).
inline constexpr int kPauseSteps = 50;

struct ReceiveRecord {
  enum class Kind : uint8_t { kMessage, kWire, kPause };
  Kind kind = Kind::kMessage;
  uint8_t code = 0;     // kMessage
  std::string bytes;    // kMessage: the body; kWire: the raw bytes
  int64_t pauseMs = 0;  // kPause
};

// Cuts an input into records; a record cut short takes the bytes that are there, and a message
// record without its code is skipped.
std::vector<ReceiveRecord> SplitReceiveInput(std::string_view input);

// The record's bytes in the input form.
std::string MessageRecord(uint8_t code, std::string_view body);
std::string WireRecord(std::string_view bytes);
std::string PauseRecord(uint8_t ticks);
