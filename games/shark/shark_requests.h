// The pet shark's requests: code 159, the sub-code, then its fields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr uint8_t kSharkTrainRequest = 9, kSharkFeedRequest = 12, kSharkPlayRequest = 13,
                         kSharkRenameRequest = 16, kSharkDiscardRequest = 17,
                         kSharkSetPointsRequest = 18, kSharkUseItemRequest = 28,
                         kSharkUsePillRequest = 29;

void SendSharkRequest(uint8_t sub, std::string_view fields = {});
// The five bytes that name an item in the item and pill requests: id, value, kind.
std::string SharkItemText(uint16_t id, uint16_t value, uint8_t kind);
