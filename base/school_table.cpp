/*
 * Keeps the schools in a fixed order and finds them by a linear scan; the name lookup goes through
 * the index lookup, so both accept the same codes.
 */
#include "base/school_table.h"

const std::array<SchoolEntry, 17> SchoolTable = {{
    {25, "古墓派"},
    {36, "灵鹫宫"},
    {32, "血刀门"},
    {26, "丐帮"},
    {33, "星宿派"},
    {21, "桃花岛"},
    {22, "明教"},
    {10, "少林派"},
    {11, "武当派"},
    {12, "峨嵋派"},
    {15, "华山派"},
    {19, "恒山派"},
    {23, "全真教"},
    {27, "大理段氏"},
    {14, "昆仑派"},
    {13, "逍遥派"},
    {101, "江湖武学"},
}};

int32_t SchoolIndexOf(int32_t code) {
  if (code == 0) return 0;
  for (size_t i = 0; i < SchoolTable.size(); ++i)
    if (SchoolTable[i].code == code) return int32_t(i) + 1;
  return 0;
}

std::string_view SchoolNameOf(int32_t code) {
  const int32_t position = SchoolIndexOf(code);
  // Code 36 stands at position 2, so its name is read from element 1.
  return position == 0 ? std::string_view() : SchoolTable[size_t(position) - 1].name;
}
