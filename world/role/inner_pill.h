// The own role's five-element inner pill as message 189 reports it; the inner-pill window shows
// these values and checks its requests against them.
#pragma once

#include <cstdint>
#include <string>

#include "base/globals.h"

struct InnerPillValues {
  static constexpr size_t kRecordSize = 29;
  // In the record: the element at byte 0 and the gathered flag at byte 1 (agreed with the
  // server); the rest is not read.
  static constexpr size_t kElementAt = 0, kGatheredAt = 1;
  static constexpr uint8_t kLastElement = 5;
  static constexpr uint16_t kTopLevelValue = 1000;  // level 10
  static constexpr int32_t kMostPillValue = 5000000;
  static constexpr uint8_t kTopStrengthLevel = 12;

  std::string record;       // kRecordSize bytes once received
  uint8_t element = 0;      // 0 none, 1..5 metal, wood, earth, water, fire
  uint16_t levelValue = 0;  // level x 100 + percent towards the next
  uint8_t attackBonus = 0;  // percent
  int32_t pillValue = 0;
  uint8_t gathered = 0;
  uint8_t strengthLevel = 0;
};

inline Global<InnerPillValues> InnerPillHolder;
// Created on first use; lives for the run.
InnerPillValues& InnerPill();
