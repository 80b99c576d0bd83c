/*
 * Holds the fixed data behind the mercenary window and the lookups over it. Mercenary kinds are
 * found by their distance from the first kind id, and the same index serves the kind, figure and
 * description arrays. Plot numbers lead to a range of house kinds, and a house kind to its picture
 * cell and description. Unknown values mostly give 0 or an empty text, which the drawing takes as
 * nothing to show. The text splitter breaks descriptions into lines by bytes.
 */
#include "features/housing/mercenary_tables.h"

#include <algorithm>

namespace {

// Ids must stay consecutive and in this order, as the index is the id minus the first one: 43004
// gives 3. A new kind also needs a figure and a description at the same index.
constexpr std::array<MercenaryKind, kMercenaryKinds> kMercenaryKindRows = {{
    {"秦玉", 43001, 3000, 2, 48, 200},
    {"本向", 43002, 5000, 4, 320, 300},
    {"柳茜", 43003, 6000, 5, 600, 350},
    {"小碧", 43004, 7000, 7, 1568, 450},
    {"清玄道人", 43005, 8000, 10, 4400, 600},
    {"无我", 43006, 10000, 12, 7488, 700},
    {"黄娟", 43007, 13000, 16, 17408, 900},
    {"阿竹", 43008, 14000, 18, 24624, 1000},
    {"鹭儿", 43009, 20000, 25, 65000, 1350},
    {"余清离", 43010, 21000, 27, 81648, 1450},
}};

constexpr int32_t kMercenaryFigures[kMercenaryKinds] = {10136, 10020, 10215, 10317, 10320,
                                                       10238, 10291, 10078, 10386, 10058};

constexpr const char* kMercenaryDescriptions[kMercenaryKinds] = {
    "华山派弟子,剑法轻灵飘逸",     "少林弟子,精于佛法与普陀杖法", "峨嵋派弟子,擅长峨嵋刺法",
    "古墓派弟子,精通玉女剑法",     "武当派道长,精通太极剑法",     "少林武僧,精于金刚拳法",
    "丐帮弟子,擅使打狗棒法",       "唐门弟子,精于暗器手法",       "逍遥派弟子,身法轻盈如燕",
    "昆仑派高手,剑气纵横无双"};

struct ActionModeText {
  const char* name;
  const char* explanation;
};
// The index is the mode number that the action list sends.
constexpr ActionModeText kActionModes[kMercenaryActionModes] = {
    {"主动攻击型", "不顾后果的攻击,先攻击最靠近的敌人,完全不管防御"},
    {"弱点攻击型", "先攻击最弱的敌人,不考虑防御"},
    {"台柱攻击型", "先攻击最强的敌人,不考虑防御"},
    {"回避攻击型", "挑落单的敌人攻击,不敌时会退后防御"},
    {"完全防御型", "战斗从始至终都在防御..."},
    {"保护雇主型", "会挡在雇主面前战斗,同时承受雇主所受的攻击"},
    {"退后防御型", "退到战线最后方战斗,通常是为了逃跑时先采取的战略"},
    {"走为上策型", "逃跑,逃跑,逃跑,三十六计走为上策"},
};

// Plot index ranges of the groups A (kinds 1-6) and B (7-11); C (12-16) and D (17-20) alternate
// in blocks of twelve and ten.
struct PlotRange {
  // Both ends are inclusive.
  int16_t from, to;
  uint8_t first, last;
};
// The ranges join without gap or overlap from 1 to 384, so a plot matches at most one of them and
// their order does not affect the result.
constexpr PlotRange kPlotRanges[] = {
    {1, 18, 1, 6},      {19, 23, 7, 11},    {24, 41, 1, 6},     {42, 46, 7, 11},
    {47, 64, 1, 6},     {65, 69, 7, 11},    {70, 87, 1, 6},     {88, 92, 7, 11},
    {93, 110, 1, 6},    {111, 115, 7, 11},  {116, 133, 1, 6},   {134, 138, 7, 11},
    {139, 156, 1, 6},   {157, 161, 7, 11},  {162, 179, 1, 6},   {180, 184, 7, 11},
    {185, 196, 12, 16}, {197, 206, 17, 20}, {207, 218, 12, 16}, {219, 228, 17, 20},
    {229, 240, 12, 16}, {241, 250, 17, 20}, {251, 262, 12, 16}, {263, 272, 17, 20},
    {273, 290, 1, 6},   {291, 295, 7, 11},  {296, 313, 1, 6},   {314, 318, 7, 11},
    {319, 330, 12, 16}, {331, 340, 17, 20}, {341, 352, 12, 16}, {353, 362, 17, 20},
    {363, 374, 12, 16}, {375, 384, 17, 20},
};

constexpr int32_t kHouseCellWidth = 170, kHouseCellHeight = 113, kHouseCellsPerRow = 7;

}  // namespace

const std::array<MercenaryKind, kMercenaryKinds>& MercenaryKindTable() {
  return kMercenaryKindRows;
}

// An id below the first gives a negative index, so both ends are tested; 0 tells the drawing to
// leave the figure out.
int32_t FigureOfKind(int32_t kindId) {
  const int32_t index = kindId - kMercenaryKindRows[0].kindId;
  return index >= 0 && index < int32_t(kMercenaryKinds) ? kMercenaryFigures[index] : 0;
}

int32_t FigureTop(int32_t figure) {
  if (figure == 10020 || figure == 10238 || figure == 10317 || figure == 10320) return 315;
  return figure == 10386 ? 290 : 300;
}

// Ids of zero or less count as the first kind. Others are not checked: 43011 gives 10, past the
// table, which KindDescription turns into an empty text.
int32_t KindIndexOf(int32_t kindId) {
  return kindId <= 0 ? 0 : kindId - kMercenaryKindRows[0].kindId;
}

const char* KindDescription(int32_t index) {
  return index >= 0 && index < int32_t(kMercenaryKinds) ? kMercenaryDescriptions[index] : "";
}

const char* ActionModeName(uint8_t mode) {
  return mode < kMercenaryActionModes ? kActionModes[mode].name : "";
}

const char* ActionModeExplanation(uint8_t mode) {
  return mode < kMercenaryActionModes ? kActionModes[mode].explanation : "";
}

// Plot 200 lies in 197 to 206 and takes kinds 17 to 20. Plot 0, or one above 384, falls through to
// the default.
PlotGroupKinds PlotGroupOf(int32_t plotIndex) {
  for (const PlotRange& r : kPlotRanges) {
    if (plotIndex >= r.from && plotIndex <= r.to) return {r.first, r.last};
  }
  return {};
}

// Kinds outside 1 to 20 use the nearest cell. Kind 9 becomes 8, that is column 1 of row 1: left
// 170, top 113, right 340, bottom 226.
Rect HousePictureCell(int32_t kind) {
  const int32_t k = std::clamp(kind, 1, 20) - 1;
  const int32_t left = k % kHouseCellsPerRow * kHouseCellWidth;
  const int32_t top = k / kHouseCellsPerRow * kHouseCellHeight;
  return Rect{left, top, left + kHouseCellWidth, top + kHouseCellHeight};
}

const char* HouseDescription(int32_t kind) {
  switch (kind) {
    case 1:
    case 2:
    case 7:
    case 8:
      return "简单的村庄民房，共有两间厢房，空间大！";
    case 3:
    case 4:
    case 5:
    case 6:
    case 9:
    case 10:
    case 11:
      return "简陋的村庄小屋，无隔间，空间不大！";
    case 12:
    case 13:
      return "豪华的楼房，分为两层楼，使用空间大！";
    case 14:
    case 15:
    case 16:
    case 19:
    case 20:
      return "舒适的城镇平房，无隔间，空间不大！";
    case 17:
    case 18:
      return "豪华楼房，分为上、下两层楼，使用空间大！";
    default:
      return "";
  }
}

// A line ends after the character that crosses the limit, never inside a two-byte one. With a
// limit of 20, two-byte text is cut at 22 bytes and one-byte text at 21. Each pass removes at
// least one byte, so even a limit of 0 comes to an end; empty text gives no lines.
std::vector<std::string> SplitMercenaryText(std::string_view text, size_t limit) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    size_t cut = text.size();
    if (text.size() >= limit) {
      // Characters are one byte, or two from a lead byte above 0x7F; a lead byte at the very end
      // counts as one.
      for (size_t at = 0; at < text.size();) {
        at = std::min(text.size(), at + (uint8_t(text[at]) > 0x7F ? 2 : 1));
        if (at > limit) {
          cut = at;
          break;
        }
      }
    }
    lines.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
  }
  return lines;
}
