// The fixed texts item use shows for the advanced-skill pills, bonuses and tonics, and the
// attribute pills' table.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The names of the 17 pills of the advanced-skill object.
inline constexpr std::array<const char*, 17> kPillNames = {
    "培元丹", "固本丹", "养气丹", "凝神丹", "续命丹", "通脉丹", "聚灵丹", "玄元丹", "紫霄丹",
    "太清丹", "归元丹", "洗髓丹", "易筋丹", "金刚丹", "护心丹", "悟道丹", "破境丹"};
// The four bonuses of items 28216-28218 and 28282, and the two bonus bytes of 31128, 31129.
inline constexpr std::array<const char*, 4> kBonusNames = {"战斗经验加成", "潜能加成", "修练加成",
                                                           "历练加成"};
inline constexpr std::array<const char*, 2> kBonusByteNotices = {"你现在是战斗经验加成状态!",
                                                                 "你现在是潜能加成状态!"};

// Pill n refused while it runs; its notice when it starts.
inline std::string PillRefusal(int32_t n) {
  return std::string("「") + kPillNames[size_t(n)] + "」药效尚未消除";
}
inline std::string PillNotice(int32_t n) {
  return std::string("「") + kPillNames[size_t(n)] + "」药效开始";
}
inline std::string BonusRefusal(int32_t k) {
  return std::string("「") + kBonusNames[size_t(k)] + "」效果仍在";
}

// The attribute pills 28324-28330: the attribute code each raises and its name.
struct AttributePill {
  int32_t code;
  const char* name;
};
inline constexpr std::array<AttributePill, 7> kAttributePills = {{{30, "臂力"},
                                                                  {31, "胆识"},
                                                                  {32, "悟性"},
                                                                  {33, "福缘"},
                                                                  {34, "定力"},
                                                                  {35, "机敏"},
                                                                  {36, "根骨"}}};
