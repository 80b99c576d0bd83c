#include "tools/make_content/data_tables.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_order.h"
#include "base/day_login_table.h"
#include "base/dirty_word.h"
#include "base/effect_table.h"
#include "tools/make_content/backdrop_pictures.h"
#include "tools/make_content/output_folder.h"

namespace {

constexpr size_t kRandomTableSize = 256 * 256;

// A table file: the record count, then the records.
std::string CountedTable(const std::vector<std::string>& records) {
  std::string table(4, '\0');
  StoreLe32(table.data(), uint32_t(records.size()));
  for (const std::string& record : records) table += record;
  return table;
}

// A fixed text field of `width` bytes at `at`: the length byte, then the text.
void PutField(std::string& record, size_t at, size_t width, std::string_view text) {
  const size_t length = std::min(text.size(), width - 1);
  record[at] = char(length);
  text.copy(record.data() + at + 1, length);
}

struct Effect {
  int32_t id, group;
  const char* name;
  const char* title;
  const char* start;
  const char* params;  // the effect list; the condition list stays empty
};

std::string EffectRecord(const Effect& e) {
  std::string record(sizeof(TEffectTB), '\0');
  StoreLe32(record.data(), uint32_t(e.id));
  StoreLe32(record.data() + 4, uint32_t(e.group));
  PutField(record, 8, 66, e.name);
  PutField(record, 74, 322, e.title);
  PutField(record, 396, 256, e.start);
  PutField(record, 913, 256, e.params);
  return record;
}

std::string EffectFile() {
  static const Effect kEffects[] = {
      {1, 1, "狂暴丹", "攻击力提升", "你服下狂暴丹，顿觉力气倍增", "NewKuangBaoDan:10"},
      {2, 1, "铁甲丹", "防御力提升", "你服下铁甲丹，周身如披铁甲", "NewTieJiaDan:10"},
      {3, 2, "回春散", "生命上限提升", "一股暖流走遍全身", "AddMaxLife:100;AddNowLife:100"},
  };
  std::vector<std::string> records;
  for (const Effect& e : kEffects) records.push_back(EffectRecord(e));
  return CountedTable(records);
}

// Seven days of gifts, drawn from the items every client has built in.
std::string DayLoginFile() {
  static const uint16_t kGifts[7][2] = {{63057, 5},  {23052, 1}, {63057, 10}, {48036, 1},
                                        {63057, 20}, {48036, 2}, {23052, 2}};
  std::vector<std::string> records;
  for (int day = 1; day <= 7; ++day) {
    std::string record(sizeof(TDayLoginItem), '\0');
    StoreLe32(record.data(), uint32_t(day));
    StoreLe16(record.data() + 4, kGifts[day - 1][0]);
    StoreLe16(record.data() + 6, kGifts[day - 1][1]);
    records.push_back(record);
  }
  return CountedTable(records);
}

std::string DirtyWordFile() {
  std::string file;
  for (const char* word : {"GM", "管理员", "官方客服", "系统公告"}) {
    file += DescrambleLine(word) + "\r\n";
  }
  return file;
}

// A heading, then one teleport point in each town of the birthplace map.
std::string MoveMapFile() {
  static const int32_t kMaps[4] = {1305, 3304, 2802, 8105};
  std::vector<std::string> records;
  auto point = [&](uint8_t heading, std::string_view name, int32_t map, int32_t x, int32_t y) {
    std::string record(kMoveMapPointSize, '\0');
    record[0] = char(heading);
    StoreLe32(record.data() + 1, uint32_t(records.size()));
    PutField(record, 5, 256, name);
    StoreLe32(record.data() + 261, uint32_t(map));
    StoreLe32(record.data() + 265, uint32_t(x));
    StoreLe32(record.data() + 269, uint32_t(y));
    records.push_back(record);
  };
  point(1, "城镇", 0, 0, 0);
  for (int i = 0; i < 4; ++i) point(0, kTowns[i].name, kMaps[i], 40, 40);
  return CountedTable(records);
}

// Fixed pseudo-random bytes: every client of a battle must hold the same table.
std::string RandomTableFile() {
  std::string table(kRandomTableSize, '\0');
  uint32_t state = 0x2545F491;
  for (char& c : table) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    c = char(state >> 24);
  }
  return table;
}

// The default battle command layout: 35 records (x, y) of the buttons' top-left corners. The
// commands players use sit in two rows of twelve along the bottom; the rest stay at 0, where
// the battle puts them in their own places.
std::string ButtonLayoutFile() {
  constexpr size_t kRecords = 35;
  constexpr int32_t kShown[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                13, 14, 15, 16, 17, 18, 19, 20, 21, 27, 28, 29};
  // Three rows of eight above y 425, where the control bar's windows, which stay in a battle,
  // would take the press.
  constexpr int32_t kLeft = 200, kTop = 275, kStep = 50, kPerRow = 8;
  std::string file(kRecords * 8, '\0');
  for (int32_t n = 0; n < int32_t(std::size(kShown)); ++n) {
    char* record = file.data() + size_t(kShown[n]) * 8;
    StoreLe32(record, uint32_t(kLeft + kStep * (n % kPerRow)));
    StoreLe32(record + 4, uint32_t(kTop + kStep * (n / kPerRow)));
  }
  return file;
}

}  // namespace

void WriteDataTables(const OutputFolder& data) {
  data.Write("dat\\Effect.dat", EffectFile());
  data.Write("dat\\DayLoginItem.dat", DayLoginFile());
  data.Write("dat\\DirtyWord.Dat", DirtyWordFile());
  data.Write("dat\\PlugIn_MoveMap.dat", MoveMapFile());
  data.Write("dat\\Cmpnent.Dat", "");
  // No overrides of the built-in font order.
  data.Write("dat\\FontAr.dat", "");
  data.Write("dat\\FontAr_BIG5.dat", "");
  data.Write("FightDat\\RandomTab.Dat", RandomTableFile());
  data.Write("FightDat\\BtDefine.dat", ButtonLayoutFile());
}
