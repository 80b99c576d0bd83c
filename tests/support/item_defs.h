// Item definitions for fixtures: the fields the rules read, written at their places in the
// 566-byte record and added to the item table (created when absent).
#pragma once

#include <cstdint>

struct TestItem {
  uint16_t id = 0;
  uint8_t kind = 0;
  uint8_t equipSlot = 0;
  uint8_t defaultVariant = 0;
  uint8_t weight = 0;
  uint8_t sex = 0;
  uint16_t skill = 0, skillLevel = 0;
  int32_t requirement = 0;
  uint16_t amount = 0;
  uint8_t group = 0;
  int32_t school = 0;
  uint16_t picture = 0;  // the icon "bm" + five digits
  uint8_t itemClass = 0;
};

void DefineTestItem(const TestItem& item);
