// The ground items and bodies of the map: the server's lists and changes, and the settling of
// the own role's drops and pick-ups, which the client made at once and marked as waiting.
#pragma once

#include <string>

void HandleGroundItemList(const std::string& payload);     // 61
void HandleBodyList(const std::string& payload);           // 66
void HandleBodyAdd(const std::string& payload);            // 131
void HandleGroundDrop(const std::string& payload);         // 13
void HandleGroundItemUpdate(const std::string& payload);   // 53
void HandleGroundItemAdd(const std::string& payload);      // 16
void HandleGroundItemChange(const std::string& payload);   // 168
void HandleGroundItemRemove(const std::string& payload);   // 17
void HandleBodyPickUpRefused(const std::string& payload);  // 132
void HandleLootPermission(const std::string& payload);     // 41
