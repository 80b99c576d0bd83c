// The built-in love phrases the flower window offers, in their fixed order.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

inline constexpr size_t kLovePhraseCount = 53;

const std::array<std::string_view, kLovePhraseCount>& LovePhrases();
