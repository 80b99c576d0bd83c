// Small helpers of the item-mall and table-game windows.
#pragma once

#include <cstdint>
#include <string>

// "1天1小时1分1秒": the non-zero parts, largest first; "无" for 0.
std::string FormatDuration(uint32_t seconds);

// The slot of the own role's third bag whose item id is key, -1 when none.
int32_t FindOwnItemSlot(uint16_t key);
