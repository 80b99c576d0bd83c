// The sky lantern window's example themes and classic wishes, in their list order.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

inline constexpr size_t kLanternThemeCount = 26;
inline constexpr size_t kClassicWishCount = 102;

const std::array<std::string_view, kLanternThemeCount>& LanternThemes();
const std::array<std::string_view, kClassicWishCount>& ClassicWishes();
