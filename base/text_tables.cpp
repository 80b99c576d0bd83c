/*
 * Holds the text tables and the error path of their index operator. The tables are constinit, so
 * they are ready before any dynamic initialisation runs, and they hold views of literals, so a
 * lookup copies no text.
 */
#include "base/text_tables.h"

#include <string>

#include "base/errors.h"

// The tables of all sizes share this function. It is not constexpr, so a constant expression with
// a bad index fails to compile, while at run time the index ends in RangeError.
void ThrowTextIndexError(int32_t index, int32_t first, int32_t last) {
  throw RangeError("text table index " + std::to_string(index) + " outside " +
                   std::to_string(first) + ".." + std::to_string(last));
}

// ---- Shared by many windows ----

constinit const TextArray<0, 12> HourNames{
    "子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥",
};

// The number of texts is checked at compile time, but their order is not: swapping two entries
// silently changes what a number means.
constinit const TextArray<1, 10> NumeralNames{
    "一", "二", "三", "四", "五", "六", "七", "八", "九", "十",
};

// Eleven marks stand in a row and counting starts at 1, so the second row begins at 12 and 《 is
// 13.
constinit const TextArray<1, 22> PunctuationMarks{
    "，", "。", "！", "：", "；", "X",  "？", "＃", "％", "＆", "＊",
    "※",  "《", "》", "『", "』", "【", "】", "＜", "＞", "←",  "≥",
};

constinit const TextArray<1, 11> LifeSkillNames{
    "伐木", "工匠", "织布", "裁缝", "猎人", "采矿", "炼铁", "铸剑", "农夫", "捕鱼", "厨师",
};

// ---- Scene and characters ----

constinit const TextArray<10, 32> SchoolNamesByCode{
    "少林派", "武当派",   "峨嵋派", "逍遥派",   "昆仑派",   "华山派", "衡山派", "嵩山派",
    "泰山派", "恒山派",   "崆峒派", "桃花岛",   "明教",     "全真教", "青城派", "古墓派",
    "丐帮",   "大理段氏", "白驼山", "姑苏慕容", "日月神教", "红花会", "血刀门", "星宿派",
    "大轮寺", "雪山派",   "灵鹫宫", "神龙教",   "天地会",   "朝廷",   "五毒教", "江湖武学",
};

// ---- Control bar, chat and command panel ----

constinit const TextArray<0, 8> ChatChannelNames{
    "千里传音", "传音入密", "轻声细语", "门派交谈", "组织交谈", "队伍交谈", "好友交谈", "客服中心",
};

// Seven names stand in a row, so the fourth row starts at state 22.
constinit const TextArray<1, 27> StateNames{
    "醉",     "内伤",       "麻痹",       "走火入魔", "中毒",   "封穴", "气血失调",
    "流血",   "昏迷",       "混乱",       "玉蜂毒",   "生死符", "毒量", "毒等级",
    "无力",   "赤炼毒",     "豹胎易筋丸", "七心海棠毒", "寒冰毒", "情花毒", "冻伤",
    "烧伤",   "重创",       "呕血",       "血流不止", "毒气攻心", "寒毒",
};

constinit const TextArray<0, 10> RankTitles{
    "新手", "初学者", "见习生", "学徒", "好手", "高手", "专家", "名人", "大师", "宗师",
};

// ---- Martial arts ----

constinit const TextArray<1, 15> MartialBaseSkillNames{
    "基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法", "基本内功", "基本刺术", "基本身法",
    "基本毒术", "基本医术", "基本阵法", "搏击格斗", "闪躲纵跃", "拆招卸力", "基本暗器",
};
