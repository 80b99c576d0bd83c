// Message 172: sub-code 1 carries a player's whole stored record, which the game master's
// attribute window lists and, while the monitor command is in force, the monitor file in the
// program folder records; every other first byte belongs to the horses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr size_t kPlayerRecordBytes = 5678;

// Twb_StageCtrl.HandleAttributeView. A record shorter than 5678 bytes is dropped with a log line.
void HandleAttributeView(const std::string& payload);
// Twb_StageCtrl.FormatHighSkillLine: one 8-byte advanced life-skill entry
// [tier:1][life skill:1][level:2][experience:4] as a window line; empty when neither the tier
// nor the skill has a word.
std::string FormatHighSkillLine(std::string_view entry);
