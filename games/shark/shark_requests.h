// The pet shark's requests: code 159, the sub-code, then its fields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr uint8_t kSharkTrainRequest = 9, kSharkFeedRequest = 12, kSharkPlayRequest = 13,
                         kSharkRenameRequest = 16, kSharkDiscardRequest = 17,
                         kSharkSetPointsRequest = 18, kSharkUseItemRequest = 28,
                         kSharkUsePillRequest = 29;
// The race hall and table requests.
inline constexpr uint8_t kSharkLeaveHallRequest = 20, kSharkOpenTableRequest = 21,
                         kSharkCloseTableRequest = 22, kSharkReadyRequest = 23,
                         kSharkStartRaceRequest = 24, kSharkJoinTableRequest = 25,
                         kSharkLeaveTableRequest = 26, kSharkKickRequest = 27;

void SendSharkRequest(uint8_t sub, std::string_view fields = {});
// A line in the chat's notice area.
void SharkNotice(const std::string& text);
// The five bytes that name an item in the item and pill requests: id, value, kind.
std::string SharkItemText(uint16_t id, uint16_t value, uint8_t kind);
