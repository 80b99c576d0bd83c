// The own role's values that item use alone reads and sets: the quiz and event flags, the hammer
// counters, the merchant-item flag, the pill timers and the like. Part of Twb_Role (its
// `itemUse` member); the server's messages set them as their handlers are built.
#pragma once

#include <array>
#include <cstdint>

// One of the three pill timers: on from its start for its duration.
struct PillTimer {
  bool running = false;
  int64_t startMs = 0;  // local time, LocalTimeMs
  int32_t seconds = 0;
};

struct RoleItemUseState {
  uint8_t quizFlag = 0;                 // 1 while the quiz event holds the role
  std::array<uint8_t, 2> eventFlags{};  // items 31701-31705 need the first, 31706-31708 the second
  uint8_t flag31142 = 0;                // set by item 31142, with the two values below
  std::array<int32_t, 2> values31142{};
  int32_t value28343 = 0;                  // item 28343 needs it not 0
  int32_t fateHammer = 0, goldHammer = 0;  // 天命锤 and 黄金锤 counters
  uint8_t merchantItemFlag = 0;
  int32_t shipCaptainManId = 0;
  // 煞气不减丹, 练功丹, 内力练功丹.
  std::array<PillTimer, 3> pillTimers{};
  uint8_t trainingPillFlag = 0, innerPowerPillFlag = 0;
  // The hunting token used last (id, value, count byte), which the hunt request names.
  uint16_t huntItemId = 0, huntItemValue = 0;
  uint8_t huntItemCount = 0;
  // Cleared before a secret manual is asked about.
  uint8_t manualFlag = 0;
  uint8_t costumeFlag = 0;
  uint8_t moneyLock = 0;
};
