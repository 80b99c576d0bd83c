/*
 * Looks up an icon's picture, hint and numbers in constant tables, keyed by a page counted from 1
 * and a row counted from 0. A row's position is its identity: a drag normally stores the page base
 * plus that position, and MapCommandNumber splits a number by 1000 to get page and row back. Pages
 * 2 and 6 have a second table, parallel to the icons, that turns the row into the command to run,
 * so their display order and command numbers may differ. On the other pages an accepted number
 * passes through unchanged. Nothing here changes at run time, so the functions need no order of
 * calls.
 */
#include "windows/chat/commands/command_tables.h"

#include <array>
#include <cstdio>
#include <span>

namespace {

// An icon: its picture (a number written "btn%03d", or a name of its own) and its hint.
struct IconRow {
  // Any value from 0 up is formatted as a number. It is no key: 155 and 156 each stand twice on
  // the inner-power page under different hints.
  int32_t picture;
  const char* name;  // used when picture is -1
  const char* hint;
};

// The GM icon must stay the last row, because CommandIconCount hides it by taking one off the
// count: 12 icons without the switch, 13 with it.
constexpr IconRow kTalkIcons[] = {
    {3, nullptr, "千里传音"},       {4, nullptr, "传音入密"},   {5, nullptr, "轻声细语"},
    {6, nullptr, "门派交谈"},       {7, nullptr, "组织交谈"},   {8, nullptr, "队伍交谈"},
    {151, nullptr, "好友交谈"},     {121, nullptr, "拒听名单"}, {127, nullptr, "设定好友名单"},
    {128, nullptr, "查看线上好友"}, {147, nullptr, "切换频道"}, {148, nullptr, "设定切换频道"},
    {10, nullptr, "天外飞仙"}};

// Each row pairs with the entry of kActionCommands at the same position, so a row added, removed
// or moved here needs the same change there.
constexpr IconRow kActionIcons[] = {{15, nullptr, "PK战斗"},
                                    {16, nullptr, "评估"},
                                    {17, nullptr, "求救"},
                                    {19, nullptr, "叫战"},
                                    {26, nullptr, "切磋"},
                                    {139, nullptr, "多方参战"},
                                    {28, nullptr, "参战"},
                                    {131, nullptr, "观战"},
                                    {21, nullptr, "组织队伍"},
                                    {22, nullptr, "招募队员"},
                                    {23, nullptr, "逐出队伍"},
                                    {24, nullptr, "脱离队伍"},
                                    {25, nullptr, "解散队伍"},
                                    {27, nullptr, "威吓"},
                                    {138, nullptr, "捉拿公敌"},
                                    {142, nullptr, "乞讨"},
                                    {137, nullptr, "小队康乐活动之一"},
                                    {158, nullptr, "Q宝状态"},
                                    {157, nullptr, "Q宝交易"},
                                    {146, nullptr, "佣兵属性"},
                                    {159, nullptr, "化缘"},
                                    {169, nullptr, "娱乐场"},
                                    {121, nullptr, "拒收名单"},
                                    {179, nullptr, "恩爱"},
                                    {185, nullptr, "雇用脚夫(仆人)"},
                                    {186, nullptr, "取消雇用脚夫(仆人)"},
                                    {191, nullptr, "雇用书僮"},
                                    {192, nullptr, "取消雇用书僮"},
                                    {187, nullptr, "镶嵌"},
                                    {161, nullptr, "家的状态"},
                                    {162, nullptr, "缴房屋税"}};

// This page has no command table, so the row's position fixes its command: rows 0 to 11 stand for
// 3000 to 3011.
constexpr IconRow kInnerIcons[] = {{30, nullptr, "修炼内力1"},
                                   {31, nullptr, "练习武功"},
                                   {32, nullptr, "设定内力成数"},
                                   {33, nullptr, "施展内功"},
                                   {133, nullptr, "建立默契"},
                                   {134, nullptr, "取消默契"},
                                   {135, nullptr, "培养感情"},
                                   {155, nullptr, "制作生死符或寒冰生死符"},
                                   {156, nullptr, "解生死符或寒冰生死符"},
                                   {155, nullptr, "制作玄冰生死符"},
                                   {156, nullptr, "解玄冰生死符"},
                                   {166, nullptr, "自宫"}};

// The 26 rows give 4000 to 4025. MapCommandNumber does not check this page's length, so 4030 also
// comes back unchanged.
constexpr IconRow kEmoteIcons[] = {
    {40, nullptr, "生气"},     {41, nullptr, "脸红"},     {42, nullptr, "大家再见"},
    {43, nullptr, "掌声鼓励"}, {44, nullptr, "哭天喊地"}, {45, nullptr, "昏倒"},
    {46, nullptr, "安安"},     {47, nullptr, "欢天喜地"}, {48, nullptr, "照过来"},
    {49, nullptr, "不怀好意"}, {50, nullptr, "踹一脚"},   {51, nullptr, "征求男友"},
    {52, nullptr, "征求女友"}, {53, nullptr, "猪头"},     {54, nullptr, "嘟嘴"},
    {55, nullptr, "想吐"},     {56, nullptr, "非常痛苦"}, {57, nullptr, "害羞"},
    {58, nullptr, "叹气"},     {59, nullptr, "偷笑"},     {60, nullptr, "伤心啜泣"},
    {61, nullptr, "含情脉脉"}, {62, nullptr, "哈哈大笑"}, {63, nullptr, "耍狠"},
    {64, nullptr, "想睡觉"},   {164, nullptr, "恭喜"}};

// Row 20 has no picture number, so its picture is "btnN153" and its number 5020. Inserting a row
// in the middle shifts the numbers of the rows after it, and shortcuts already stored would then
// run a different command.
constexpr IconRow kOrgIcons[] = {{68, nullptr, "推举帮主"},
                                 {69, nullptr, "创立组织"},
                                 {70, nullptr, "订立组织规定"},
                                 {71, nullptr, "让位给其他人"},
                                 {72, nullptr, "宣战"},
                                 {141, nullptr, "求援"},
                                 {73, nullptr, "谈和"},
                                 {74, nullptr, "缔结同盟"},
                                 {75, nullptr, "解除同盟"},
                                 {76, nullptr, "指定位阶"},
                                 {77, nullptr, "提钱"},
                                 {126, nullptr, "寄信给全组织人员"},
                                 {81, nullptr, "赠与封号"},
                                 {82, nullptr, "招收帮众"},
                                 {83, nullptr, "开除帮众"},
                                 {84, nullptr, "捐钱"},
                                 {85, nullptr, "脱离组织"},
                                 {86, nullptr, "罢免现任帮主"},
                                 {87, nullptr, "取消罢免帮主"},
                                 {88, nullptr, "查看组织上线人员"},
                                 {-1, "btnN153", "查询组织所有名单"},
                                 {89, nullptr, "查看组织干部"},
                                 {143, nullptr, "组织情报"},
                                 {145, nullptr, "捐献物资"},
                                 {144, nullptr, "总坛布置"},
                                 {149, nullptr, "查询总坛物品"},
                                 {-1, "btnN154", "组织合并"},
                                 {-1, "btnN152", "组织解散"},
                                 {-1, "ptbm", "设定收购金额"}};

// Paired by position with kSystemCommands, as the action page is with its own table.
constexpr IconRow kSystemIcons[] = {{67, nullptr, "背叛师门"},
                                    {90, nullptr, "更改外号"},
                                    {91, nullptr, "拍卖"},
                                    {92, nullptr, "删除角色"},
                                    {114, nullptr, "安全交易"},
                                    {110, nullptr, "授权捡取遗物物品"},
                                    {112, nullptr, "新手说明"},
                                    {117, nullptr, "充值"},
                                    {122, nullptr, "查询剩余点数"},
                                    {140, nullptr, "寄喜帖"},
                                    {168, nullptr, "查询死亡公告"},
                                    {79, nullptr, "查询拍卖物品"},
                                    {178, nullptr, "寄信给客服中心"},
                                    {184, nullptr, "音乐选单"},
                                    {-1, "kbtn001", "商城交易"},
                                    {-1, "ExBonus", "娱乐币兑换"},
                                    {145, nullptr, "每日登入好礼"},
                                    {-1, "outfort", "兑换选单"},
                                    {190, nullptr, "贴心提醒"},
                                    {193, nullptr, "积分兑奖"},
                                    {-1, "move457", "简/繁转换"},
                                    {167, nullptr, "光影信息"},
                                    {145, nullptr, "系统背包"},
                                    {122, nullptr, "内挂"},
                                    {167, nullptr, "丹药时效显示"}};

// The entry for a page sits at page - 1, here and in the two arrays below. A new page needs an
// entry in all three, since a missing one compiles and is left empty, 0 or null.
constexpr std::array<std::span<const IconRow>, kCommandPages> kPages = {
    kTalkIcons, kActionIcons, kInnerIcons, kEmoteIcons, kOrgIcons, kSystemIcons};
// Page 6 breaks the pattern of page times 1000. CommandPageOfDigit holds the reverse mapping and
// has to agree with these values.
constexpr std::array<int32_t, kCommandPages> kBases = {1000, 2000, 3000, 4000, 5000, 8000};
constexpr std::array<const char*, kCommandPages> kTabs = {"tab006", "tab005", "tab007",
                                                          "tab008", "tab021", "tab009"};

// The commands of the action page's and the system page's display indices.
constexpr int16_t kActionCommands[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                       11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 24,
                                       25, 27, 33, 34, 36, 37, 35, 22, 23};
// Not in ascending order: row 7 runs 8008, while rows 14 and 15 run 8023 and 8022.
constexpr int16_t kSystemCommands[] = {0,  1,  2,  3,  4,  5,  6,  8,  11, 14, 16, 17, 19,
                                       20, 23, 22, 30, 29, 32, 21, 33, 34, 35, 36, 37};
// Equal lengths let the one range check in Row cover the command table as well. A swapped order is
// not caught here.
static_assert(std::size(kActionCommands) == std::size(kActionIcons));
static_assert(std::size(kSystemCommands) == std::size(kSystemIcons));

// The shared range check: null for a page outside 1 to 6 or a row outside the table. It ignores
// the GM switch, so page 1's row 12 is found even while its icon is hidden. The pointer leads into
// a constant table and stays valid.
const IconRow* Row(int32_t page, int32_t index) {
  if (page < 1 || page > kCommandPages || index < 0) return nullptr;
  const std::span<const IconRow> rows = kPages[size_t(page - 1)];
  return size_t(index) < rows.size() ? &rows[size_t(index)] : nullptr;
}

}  // namespace

int32_t CommandPageBase(int32_t page) {
  return page >= 1 && page <= kCommandPages ? kBases[size_t(page - 1)] : 0;
}

// Digits 6 and 7 belong to no page, so a number such as 6001 is treated as having no table.
int32_t CommandPageOfDigit(int32_t digit) {
  if (digit >= 1 && digit <= 5) return digit;
  return digit == 8 ? 6 : 0;
}

int32_t CommandIconCount(int32_t page, bool gm) {
  if (page < 1 || page > kCommandPages) return 0;
  const int32_t count = int32_t(kPages[size_t(page - 1)].size());
  // Only the count depends on the switch; the row itself stays in the table.
  return page == 1 && !gm ? count - 1 : count;
}

std::string CommandPictureName(int32_t page, int32_t index) {
  const IconRow* row = Row(page, index);
  if (!row) return {};
  // A row with a negative picture must have a name, as a string cannot be built from null.
  if (row->picture < 0) return row->name;
  // Large enough for "btn", the ten digits of the largest int32_t and the end mark. Picture 3
  // becomes "btn003", 151 becomes "btn151".
  char name[16];
  std::snprintf(name, sizeof name, "btn%03d", int(row->picture));
  return name;
}

std::string CommandHint(int32_t page, int32_t index) {
  const IconRow* row = Row(page, index);
  return row ? row->hint : std::string();
}

// Page 1 gives "tab006", or "tab006s" for the simplified text.
std::string CommandTabPicture(int32_t page, bool simplified) {
  if (page < 1 || page > kCommandPages) return {};
  return std::string(kTabs[size_t(page - 1)]) + (simplified ? "s" : "");
}

int32_t CommandDragNumber(int32_t page, int32_t index, bool gm) {
  // An unknown page has a count of 0, so this test refuses it too. The hidden GM icon is refused
  // the same way, as row 12 is not below 12.
  if (index < 0 || index >= CommandIconCount(page, gm)) return -1;
  // The stored 3020 and 3021 lie past the page's 12 rows, so MapCommandNumber answers -1 for them.
  if (page == 3 && (index == 10 || index == 11)) return 3010 + index;
  return CommandPageBase(page) + index;
}

// Traced for 2029: digit 2 is page 2, the row is 29, and kActionCommands[29] is 22, so command
// 2022 runs.
int32_t MapCommandNumber(int32_t number) {
  // Needed before the division: -5 / 1000 is 0, which is no page, and the number would otherwise
  // come back as it is.
  if (number < 0) return -1;
  // The school entries have no icon on the inner-power page but run all the same.
  if (number == 3012 || number == 3014 || number == 3017) return number;
  // Only the pages with a table (actions, inner power, system) ignore an index past it; any
  // other number meets the common refusals and then finds no action.
  const int32_t page = CommandPageOfDigit(number / 1000);
  const int32_t index = number % 1000;
  // Must come before the two table reads below, which use the index unchecked. With 25 system
  // rows, 8024 passes and 8025 gives -1.
  if ((page == 2 || page == 3 || page == 6) && !Row(page, index)) return -1;
  if (page == 2) return 2000 + kActionCommands[index];
  if (page == 6) return 8000 + kSystemCommands[index];
  return number;
}
