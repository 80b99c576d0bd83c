/*
 * Supplies the constant data that the settings code looks up by position or number. Order carries
 * meaning in nearly all of it: an option's number gives its text, and an item's place within its
 * group gives its flag byte in a filter. Since Save writes the filters as raw bytes, moving an
 * item or a group changes what existing settings files mean.
 */
#include "app/game_set_tables.h"

#include <iterator>

// Not every pair is a plain on and off: option 23, at index 22, names full-screen and windowed
// mode, and option 31 picture and text.
const std::array<OptionText, 32> kOptionTexts = {{
    {"切磋叫战 开", "切磋叫战 关"}, {"接受参战 开", "接受参战 关"}, {"加入组织 开", "加入组织 关"},
    {"加入队伍 开", "加入队伍 关"}, {"显示人名 开", "显示人名 关"}, {"遗物漂浮 开", "遗物漂浮 关"},
    {"情感指令 开", "情感指令 关"}, {"安全交易 开", "安全交易 关"}, {"技能称号 开", "技能称号 关"},
    {"战斗快捷 开", "战斗快捷 关"}, {"建立默契 开", "建立默契 关"}, {"武功光影 开", "武功光影 关"},
    {"显示天灯 开", "显示天灯 关"}, {"组织合并 开", "组织合并 关"}, {"Q 宝交易 开", "Q 宝交易 关"},
    {"战斗门技 开", "战斗门技 关"}, {"Q 宝邮件 开", "Q 宝邮件 关"}, {"点人密频 开", "点人密频 关"},
    {"Q 宝观摩 开", "Q 宝观摩 关"}, {"师徒关系 开", "师徒关系 关"}, {"自动连线 开", "自动连线 关"},
    {"NPC 特技 开", "NPC 特技 关"}, {"全萤幕模式", "视窗模式"},     {"自动天书 开", "自动天书 关"},
    {"脚夫合成 开", "脚夫合成 关"}, {"原料筛选 开", "原料筛选 关"}, {"讯息开关 开", "讯息开关 关"},
    {"门派并派 开", "门派并派 关"}, {"损血显示 开", "损血显示 关"}, {"人物置中 开", "人物置中 关"},
    {"损益效果 图", "损益效果 字"}, {"总坛光影 开", "总坛光影 关"},
}};

// Option numbers and request codes are easily confused: option 9 goes out as code 8, while option
// 8 goes out as code 16 and comes last.
const std::array<ReportedOption, 12> kReportedOptions = {{{1, 7},
                                                          {2, 6},
                                                          {3, 3},
                                                          {4, 4},
                                                          {9, 8},
                                                          {16, 10},
                                                          {17, 11},
                                                          {19, 12},
                                                          {20, 13},
                                                          {22, 14},
                                                          {25, 15},
                                                          {8, 16}}};

// Channel 7 is a gap inside the table, and channels from 9 up lie beyond it; both give nullptr, so
// callers have to expect one.
const char* TalkChannelCaption(uint8_t channel) {
  static constexpr const char* kCaptions[] = {"千里传音", "传音入密", "轻声细语",
                                              "门派交谈", "组织交谈", "队伍交谈",
                                              "好友交谈", nullptr,    "天外飞仙"};
  return channel < std::size(kCaptions) ? kCaptions[channel] : nullptr;
}

namespace {

constexpr IdRange kGroup1[] = {{44151, 44156}, {44169, 44169}};
// Deliberately left unsorted here: 44001 to 44007 take bytes 50 to 56, then 44023, 44026, 44022
// and 44035 take 57 to 60. Sorting the ranges would reassign the flags.
constexpr IdRange kGroup2[] = {
    {44001, 44007}, {44023, 44023}, {44026, 44026}, {44022, 44022}, {44035, 44035}};
constexpr IdRange kGroup3[] = {
    {44206, 44210}, {44212, 44217}, {44223, 44225}, {44230, 44230}, {55701, 55717}};
constexpr IdRange kGroup4[] = {{44051, 44067}, {58249, 58249}, {28197, 28198}, {40937, 40939}};
constexpr IdRange kGroup5[] = {{61724, 61744}};
constexpr IdRange kGroup6[] = {{61745, 61765}};
constexpr IdRange kGroup7[] = {{59601, 59607}};
constexpr IdRange kGroup8[] = {{59634, 59640}};
constexpr IdRange kGroup9[] = {{59667, 59673}};
constexpr IdRange kGroup10[] = {{59501, 59507}};

constexpr IdRange kStrongBox[] = {{28019, 28019}, {28032, 28032}, {28041, 28041}, {28062, 28062},
                                  {35053, 35053}, {38101, 38105}, {40322, 40322}, {40781, 40781},
                                  {40840, 40840}, {40916, 40916}, {43086, 43086}, {45018, 45027},
                                  {48005, 48009}};

}  // namespace

// Groups in filter A start 50 bytes apart and have room to grow. The seven items of kGroup7 fill
// bytes 200 to 206 of filter B and kGroup8 starts at 207, so an eighth item would share a flag
// with the next group.
const std::array<MaterialGroup, 10> kMaterialGroups = {{
    {false, 0, kGroup1},
    {false, 50, kGroup2},
    {false, 100, kGroup3},
    {false, 150, kGroup4},
    {true, 0, kGroup5},
    {true, 100, kGroup6},
    {true, 200, kGroup7},
    {true, 207, kGroup8},
    {true, 214, kGroup9},
    {true, 300, kGroup10},
}};

const std::span<const IdRange> kStrongBoxItems = kStrongBox;
