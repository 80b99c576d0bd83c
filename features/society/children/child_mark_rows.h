// What the list pages of the child window (kept resources, pick-up list) share: their texts that
// react to the mouse, their frame, and the ten ids a page sends.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The list pages' texts: yellow, red under the mouse or for the current tab.
inline constexpr uint16_t kListText = 0xFFE0, kListHot = 0xF800;

// A text of a list page: where it stands and the size of its hit area, from the window's corner.
struct HotText {
  const char* text;
  int32_t x, y, width, height;
};

// Kind 7: the tabs "伐木" to "捕鱼" (0..3), "全留" (4) and the kept resources' place (5); kind 8:
// "全部捡取" (0) and "输入物品名称" (1); kind 9: the four tabs.
std::span<const HotText> PageHotTexts(uint8_t kind);
// The text under a point of the window at (left, top); -1 none.
int32_t HotTextAt(std::span<const HotText> texts, int32_t left, int32_t top, int32_t x, int32_t y);
void DrawPageText(int32_t x, int32_t y, const std::string& text, uint16_t colour);
// The corner pictures and the title strip of the list pages.
void PaintListFrame(int32_t left, int32_t top);

// The marked ids of a list in its order, appended while fewer than ten are collected.
void AppendTenIds(std::vector<uint16_t>& ids, const std::vector<uint16_t>& list,
                  const std::vector<uint8_t>& marks);
// Ten 16-bit slots, little-endian, empty ones 0; the slots also go into `stored` at 1..10.
std::string TenIdsBody(const std::vector<uint16_t>& ids, std::array<uint16_t, 11>& stored);
