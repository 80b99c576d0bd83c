// The war mode enters its battle screen itself, with the body message 209 would carry.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int32_t kDotaStartMap = 1700100;

// The 24-byte enter-battle body: battle kind 19 on the map, the own camp 1, joined as 1.
std::string DotaEnterBody(int32_t map);
// Hands that body to the enter-battle handler.
void EnterDotaBattle(int32_t map);
