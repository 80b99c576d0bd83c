// The server's word on the own role's items, equipment and values: use results, items received,
// equipment worn and taken off (as looks for other men), rewards, attribute codes, skills, wear,
// two timed effects and the attribute pills (messages 11, 23, 24, 36, 71, 72, 75, 76, 99, 114,
// 118, 123, 128, 147, 153, 159 and 176).
#pragma once

#include <string>

void HandleItemUsed(const std::string& payload);
void HandleEquipWorn(const std::string& payload);
void HandleEquipRemoved(const std::string& payload);
void HandleItemsReceived(const std::string& payload);
void HandleWorkItemGained(const std::string& payload);
void HandleRewards(const std::string& payload);
void HandleItemsCollected(const std::string& payload);
void HandleWorkItemGained2(const std::string& payload);
void HandleRoleNumbers(const std::string& payload);
void HandleRoleValues114(const std::string& payload);
void HandleRoleValues118(const std::string& payload);
void HandleRoleValues123(const std::string& payload);
void HandleRoleValue128(const std::string& payload);
void HandleEquipWear(const std::string& payload);
void HandleItemEffect(const std::string& payload);
void HandleRoleBlock159(const std::string& payload);
void HandleRebirthPill(const std::string& payload);
