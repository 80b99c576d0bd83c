// The own role entering a map (message 8) and the server placing a man on a map (113).
#pragma once

#include <string>

void HandleEnterScene(const std::string& payload);  // 8
void HandleManPlace(const std::string& payload);    // 113
