// The fixed texts and item ids the choice lists show and their procedures read back.
#pragma once

#include <array>
#include <cstdint>

namespace choice {

// The order is part of the message: ChooseTreasure looks up the name at the same index and its
// answer sends the line number. A line moved here must move in kTreasureNames too.
inline constexpr std::array<const char*, 6> kTreasureLines = {
    "1.任督丹              ", "2.生日祝福            ", "3.属性提升            ",
    "4.气血涌现            ", "5.浴火重生            ", "6.随机财富           不 限"};
inline constexpr std::array<const char*, 6> kTreasureNames = {"任督丹",   "生日祝福", "属性提升",
                                                              "气血涌现", "浴火重生", "随机财富"};
inline constexpr std::array<const char*, 3> kTransmigrationLines = {
    "1.人物三转            ", "2.属性提升            ", "3.随机财富           不 限"};
inline constexpr std::array<const char*, 3> kTransmigrationNames = {"人物三转", "属性提升",
                                                                    "随机财富"};
inline constexpr std::array<const char*, 6> kDummyLevels = {"一", "二", "三", "四", "五", "六"};
inline constexpr std::array<const char*, 6> kDummyTexts = {
    "适合实战10万玩家",  "适合实战500万玩家", "适合实战1千万玩家",
    "适合实战5千万玩家", "适合实战1亿玩家",   "适合实战1亿5千万玩家"};
inline constexpr std::array<uint16_t, 10> kPrizesOfTen = {11176, 14091, 12177, 13101, 18116,
                                                          15115, 27173, 25082, 20085, 22093};
inline constexpr std::array<uint16_t, 2> kPairedPrizes = {58591, 58592};
inline constexpr std::array<const char*, 6> kWeaponKinds = {"制作『爪』类武器", "制作『刀』类武器",
                                                            "制作『枪』类武器", "制作『剑』类武器",
                                                            "制作『鞭』类武器", "制作『棍』类武器"};
// WalkingShoesChosen tests these positions: the first sends a request at once, the other two open
// list kind 9.
inline constexpr std::array<const char*, 3> kWalkingShoesLines = {"加速行走", "记忆此地",
                                                                  "选择欲前往的记忆点"};
inline constexpr std::array<const char*, 6> kPetServices = {
    "１.购买Ｑ宝", "２.医疗Ｑ宝", "３.寄养Ｑ宝", "４.提领Ｑ宝", "５.购买Ｑ宝用品", "６.Ｑ宝休息"};
inline constexpr std::array<const char*, 2> kNameChangeLines = {"1.更改外号",
                                                                "2.更改名称(需扣除游戏点数100点)"};
// ChooseIsland sends the 1-based position, so reordering the names would send players to another
// island than the one shown.
inline constexpr std::array<const char*, 4> kIslands = {"神龙岛", "侠客岛", "冰火岛", "桃花岛"};
inline constexpr std::array<const char*, 2> kMaterialBoxLines = {"1.存入", "2.领取"};
// StorageBoxChosen acts on positions 1 and 2 only, so the leave line must stay outside them.
inline constexpr std::array<const char*, 3> kStorageBoxLines = {"1.领取", "2.存入", "3.离开"};
inline constexpr std::array<const char*, 3> kStorageBoxNames = {"小型置物箱", "大型置物箱",
                                                                "特大型置物箱"};
inline constexpr std::array<uint16_t, 10> kSlotToyPrizes = {37269, 37270, 37271, 37272, 37273,
                                                            37274, 37275, 37276, 37510, 37511};

// Weapon attributes: the name of a code (1..4, 11..17; others have none) and the eleven lines of
// kind 6, line N standing for code N up to 4 and N + 6 from 5 on.
const char* AttributeName(int32_t code);
// Must keep the order of the codes, because AttributeCodeOfLine computes the code from the
// position alone.
inline constexpr std::array<const char*, 11> kAttributeLines = {
    "视(战斗中才有效)", "隐(战斗中才有效)",       "召(战斗中才有效)", "唤(战斗中才有效)",
    "爆(需指定武功)",   "回(战斗与非战斗皆有效)", "吸(非战斗中无效)", "补(非战斗中无效)",
    "攻(战斗中才有效)", "防(战斗中才有效)",       "反(战斗中才有效)"};
inline constexpr int32_t AttributeCodeOfLine(int32_t line) {
  return line <= 4 ? line : line + 6;
}

inline constexpr std::array<const char*, 11> kLifeSkillNames = {
    "伐木", "工匠", "织布", "裁缝", "猎人", "采矿", "打铁", "铸剑", "农夫", "捕鱼", "厨师"};
inline constexpr std::array<const char*, 3> kLifeSkillGroups = {"日", "月", "星"};
// Deity kinds 1..6; null for any other kind.
const char* DeityName(int32_t kind);

}  // namespace choice
