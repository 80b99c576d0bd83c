/*
 * Turns a player's stored binary record into text lines, once for a window and once for a monitor
 * file. HandleAttributeView checks the record's length first, because the readers below take
 * fields at fixed offsets and I32At does no check of its own. WindowLines and MonitorBlock walk
 * the same field tables but differ in labels, order and in what they leave out. The window is
 * filled on each valid record; the file is touched only while the watch is on. Payloads whose
 * first byte is not 1 go to HandleHorse whole.
 */
#include "handlers/core/attribute_view.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/display_text.h"
#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "handlers/core/payload_fields.h"
#include "handlers/families/pets/horse_messages.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "ui/item_links.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "world/scene/battle_setup.h"
#include "world/scene/service_records.h"

namespace attribute_view_parts {

// The byte at 4 is the name's length and the text starts at 5, so 33 bytes end just before the
// scene number at 38.
constexpr size_t kNameAt = 4, kNameBytes = 33;
constexpr size_t kPregnancyAt = 3840;
constexpr size_t kLifeSkillsAt = 511, kLifeSkillSize = 5;
// Fifteen entries of 6 bytes end at 353, where the first of the study fields starts.
constexpr size_t kBasicSkillsAt = 263, kBasicSkillSize = 6;
// Sixteen entries of 8 bytes end at 3840, exactly where kPregnancyAt begins.
constexpr size_t kHighSkillsAt = 3712, kHighSkillSize = 8, kHighSkills = 16;
// The arts lie in two separate areas with the same 9-byte entry. The first ends at 367 + 16 * 9 =
// 511, where the life skills begin.
constexpr size_t kFirstArtsAt = 367, kFirstArts = 16, kSecondArtsAt = 4646, kSecondArts = 34;
constexpr size_t kArtSize = 9;
constexpr size_t kItemsAt = 645, kItems = 400, kItemSize = 5;
// The base of the line count that WindowLines reports; filled item slots and optional entries are
// added to it.
constexpr int32_t kFixedLines = 64;
constexpr size_t kWindowNameBytes = 25, kMonitorNameBytes = 26;
constexpr const char* kMonitorFile = "TAL_GM_monitor.txt";

// How FieldValue reads and prints a field. Online is four unsigned bytes that are also rescaled,
// not just another size.
enum class Width { U8, U16, I32, U32, Online };

// One numbered field of the record, with its label in the window and in the monitor file.
struct RecordField {
  const char* label;
  const char* monitorLabel;
  size_t at;
  // Must match the stored size and sign: FieldValue picks its reader by this alone.
  Width width;
};

// The fields from the player id to the experience, in the order both lists show them.
constexpr RecordField kMainFields[] = {
    {"玩家ID:", "玩家ID：", 0, Width::I32},
    {"所在场景编号:", "所在场景编号：", 38, Width::I32},
    {"玩家 X 座标:", "玩家 X 座标：", 42, Width::I32},
    {"玩家 Y 座标:", "玩家 Y 座标：", 46, Width::I32},
    {"实战经验:", "实战经验：", 92, Width::U32},
    {"累计上线时间:", "累计上线时间：", 187, Width::Online},
    {"臂力:", "臂力：", 74, Width::U8},
    {"胆识:", "胆识：", 75, Width::U8},
    {"悟性:", "悟性：", 76, Width::U8},
    {"福缘:", "福缘：", 77, Width::U8},
    {"定力:", "定力：", 78, Width::U8},
    {"机敏:", "机敏: ", 79, Width::U8},
    {"根骨:", "根骨：", 80, Width::U8},
    {"学习点数:", "学习点数：", 82, Width::U16},
    {"负重:", "负重：", 116, Width::U16},
    {"最大负重:", "最大负重：", 121, Width::U16},
    {"饮水:", "饮水：", 123, Width::U8},
    {"煞气:", "煞气：", 124, Width::I32},
    {"PK值:", "PK值：", 128, Width::U8},
    {"悬赏累积金额:", "悬赏累积金额：", 133, Width::I32},
    {"窥:", "窥_", 137, Width::I32},
    {"名声:", "名声：", 141, Width::U32},
    {"性别:", "性别：", 195, Width::U8},
    {"门派:", "门派：", 196, Width::U16},
    {"师承:", "师承：", 198, Width::I32},
    {"江湖历练:", "江湖历练：", 206, Width::U32},
};
constexpr RecordField kStudyFields[] = {
    {"读书识字等级:", "读书识字等级：", 353, Width::U16},
    {"交易之道等级:", "交易之道等级：", 359, Width::U16},
    {"门派技能等级:", "门派技能等级：", 216, Width::U8},
};
constexpr RecordField kJailFields[] = {
    {"要去监狱前的场景:", "要去监狱前的场景：", 4446, Width::U16},
    {"要去监狱前的x值:", "要去监狱前的x值：", 4448, Width::I32},
    {"要去监狱前的y值:", "要去监狱前的y值：", 4452, Width::I32},
    {"要去监狱前的队长:", "要去监狱前的队长：", 4456, Width::I32},
};
constexpr std::array<const char*, 11> kLifeSkills = {"伐木", "木匠", "织布", "裁缝", "猎人", "采矿",
                                                     "打铁", "铸剑", "农夫", "捕鱼", "厨师"};
constexpr std::array<const char*, 15> kBasicSkills = {
    "基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法", "基本内功", "基本刺术", "基本轻功",
    "基本毒术", "基本医术", "基本阵法", "搏击格斗", "闪躲纵跃", "拆招卸力", "基本暗器"};
// Tiers count from 1 in the record, so tier 1 is element 0.
constexpr std::array<const char*, 3> kTiers = {"(日)", "(月)", "(星)"};
constexpr std::array<const char*, 9> kFullWidthDigits = {"１", "２", "３", "４", "５",
                                                         "６", "７", "８", "９"};

using Record = std::string_view;

// Copying the bytes allows offsets that are not multiples of four, such as 42 and 46. The value is
// taken in the host's byte order.
int32_t I32At(Record record, size_t at) {
  uint32_t value = 0;
  std::memcpy(&value, record.data() + at, 4);  // the record is whole: checked before
  return int32_t(value);
}

std::string FieldValue(Record record, const RecordField& field) {
  switch (field.width) {
    case Width::U8:
      return std::to_string(ByteAt(record, field.at));
    case Width::U16:
      return std::to_string(U16At(record, field.at));
    case Width::I32:
      return std::to_string(I32At(record, field.at));
    case Width::U32:
      return std::to_string(uint32_t(I32At(record, field.at)));
    case Width::Online:
      // The product is made in 64 bits because a large 32-bit count times 900 would not fit in 32.
      // A stored 4 shows as 4 * 900 / 12 = 300.
      return std::to_string(uint64_t(uint32_t(I32At(record, field.at))) * 900 / 12);
  }
  // Reached only by a Width value outside the enum; it gives the field an empty value.
  return {};
}

// The limit counts bytes, not characters, and callers pass label and name together, so the label
// uses up part of it.
std::string Cut(std::string text, size_t bytes) {
  if (text.size() > bytes) text.resize(bytes);
  return text;
}

std::string PlayerName(Record record) {
  // The length byte comes from the record and is capped: a stored 40 still reads 33 bytes and
  // never runs into the next field.
  const size_t length = std::min<size_t>(ByteAt(record, kNameAt), kNameBytes);
  return std::string(record.substr(kNameAt + 1, length));
}

struct Art {
  uint16_t id;
  uint16_t level;
};
// In the 9-byte entry the level is the word at 1 and the id the word at 7, so the id is read from
// behind the level.
Art ArtAt(Record record, size_t at) {
  return {U16At(record, at + 7), U16At(record, at + 1)};
}

struct Item {
  uint16_t id;
  uint8_t preservation;
};
// The id is the word at 0 of the 5-byte slot and the preservation its last byte; the two bytes
// between are not read here. The slot n must be below kItems.
Item ItemAt(Record record, size_t n) {
  const size_t at = kItemsAt + n * kItemSize;
  return {U16At(record, at), ByteAt(record, at + 4)};
}

std::string ItemLine(Item item) {
  // Without an item table the name stays empty, and the line still shows the id and the
  // preservation.
  const std::string name = ItemTable ? ItemTable->Slot(ItemIndexOf(item.id)).Name() : std::string();
  return name + ":" + std::to_string(item.id) + "   保存度:" + std::to_string(item.preservation);
}

// The window's lines and its line count.
struct AttributeLines {
  std::vector<std::string> lines;
  int32_t count = 0;
};

// Builds the window's lines in display order. Entries that may be absent raise `optional` as they
// are added, so that the count at the end can follow them.
AttributeLines WindowLines(Record record) {
  AttributeLines out;
  std::vector<std::string>& lines = out.lines;
  int32_t optional = 0;
  const auto add = [&lines, record](const RecordField& field) {
    lines.push_back(field.label + FieldValue(record, field));
  };
  lines.push_back(Cut("\t玩家姓名:" + PlayerName(record), kWindowNameBytes));
  for (const RecordField& field : kMainFields) add(field);
  double pregnancy = 0;
  // The field is an 8-byte floating-point date and is copied for the same alignment reason as in
  // I32At. Zero means no date, and then the line is left out.
  std::memcpy(&pregnancy, record.data() + kPregnancyAt, sizeof pregnancy);
  if (pregnancy != 0) {
    lines.push_back("可怀孕时间:" + DateTimeToText(pregnancy));
    ++optional;
  }
  for (const RecordField& field : kStudyFields) add(field);
  for (size_t i = 0; i < kLifeSkills.size(); ++i) {
    lines.push_back(std::string(kLifeSkills[i]) +
                    "等级:" + std::to_string(ByteAt(record, kLifeSkillsAt + i * kLifeSkillSize)));
  }
  for (size_t i = 0; i < kHighSkills; ++i) {
    std::string line =
        FormatHighSkillLine(record.substr(kHighSkillsAt + i * kHighSkillSize, kHighSkillSize));
    // FormatHighSkillLine returns an empty text for an entry with no known tier or skill; such an
    // entry gets no line and is not counted.
    if (line.empty()) continue;
    lines.push_back(std::move(line));
    ++optional;
  }
  for (size_t i = 0; i < kBasicSkills.size(); ++i) {
    lines.push_back(std::string(kBasicSkills[i]) +
                    "等级:" + std::to_string(U16At(record, kBasicSkillsAt + i * kBasicSkillSize)));
  }
  for (const RecordField& field : kJailFields) add(field);
  lines.push_back("----- 武功 -----");
  int32_t arts = 0;
  // Both areas run through one loop so that the numbering continues from the first into the
  // second.
  for (const auto& [first, count] :
       {std::pair{kFirstArtsAt, kFirstArts}, std::pair{kSecondArtsAt, kSecondArts}}) {
    for (size_t i = 0; i < count; ++i) {
      const Art art = ArtAt(record, first + i * kArtSize);
      // Id 0 marks an empty entry. It is skipped before the number goes up, so the shown numbers
      // have no gaps: ids 5, 0, 7 are listed as 1 and 2.
      if (art.id == 0) continue;
      const std::string n = std::to_string(++arts);
      lines.push_back("特殊武功" + n + ":" + std::to_string(art.id) + " " +
                      Reach<SkillsPort>().GetKFName(art.id));
      lines.push_back("特殊武功" + n + "等级:" + std::to_string(art.level));
      ++optional;
    }
  }
  lines.push_back("=== 拥有武功数量累计:" + std::to_string(arts));
  lines.push_back("----- 物品 -----");
  int32_t items = 0;
  for (size_t i = 0; i < kItems; ++i) {
    const Item item = ItemAt(record, i);
    // Empty slots get a line too, so a line's place tells its slot; only slots with an id raise
    // the count.
    lines.push_back(ItemLine(item));
    if (item.id != 0) ++items;
  }
  // This is not lines.size(). With 10 filled slots, 3 arts and no other optional entry it is 64 +
  // 10 + 3 = 77.
  out.count = kFixedLines + items + optional;
  return out;
}

// k counts from 1 and must not be 0. Numbers 1 to 9 use the full-width digits, and 10 and above
// plain ones.
std::string ArtNumber(size_t k) {
  return k <= kFullWidthDigits.size() ? kFullWidthDigits[k - 1] : std::to_string(k);
}

// Unlike the window, this block starts with a time stamp, leaves out the pregnancy date and the
// advanced life skills, and covers only the first area of arts.
std::vector<std::string> MonitorBlock(Record record) {
  std::vector<std::string> lines;
  const platform::LocalTime now = platform::GetLocalTime();
  char stamp[128];
  std::snprintf(stamp, sizeof stamp, "今天是%d年%d月%d日现在是%d时%d分%d.%d秒", now.year, now.month,
                now.day, now.hour, now.minute, now.second, now.millisecond);
  lines.push_back(stamp);
  lines.push_back("⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒");
  lines.push_back(Cut("\n玩家姓名：" + PlayerName(record), kMonitorNameBytes));
  const auto add = [&lines, record](const RecordField& field) {
    lines.push_back(field.monitorLabel + FieldValue(record, field));
  };
  for (const RecordField& field : kMainFields) add(field);
  for (const RecordField& field : kStudyFields) add(field);
  for (size_t i = 0; i < kLifeSkills.size(); ++i) {
    lines.push_back(std::string(kLifeSkills[i]) + "等级：" +
                    std::to_string(ByteAt(record, kLifeSkillsAt + i * kLifeSkillSize)));
  }
  for (size_t i = 0; i < kBasicSkills.size(); ++i) {
    lines.push_back(std::string(kBasicSkills[i]) + "等级：" +
                    std::to_string(U16At(record, kBasicSkillsAt + i * kBasicSkillSize)));
  }
  // Empty entries are written as well, so each block has the same 32 art lines and the number is
  // the entry's place, not a running count as in WindowLines.
  for (size_t k = 1; k <= kFirstArts; ++k) {
    const Art art = ArtAt(record, kFirstArtsAt + (k - 1) * kArtSize);
    lines.push_back("特殊武功" + ArtNumber(k) + "：" + std::to_string(art.id));
    lines.push_back("特殊武功" + ArtNumber(k) + "等级：" + std::to_string(art.level));
  }
  for (const RecordField& field : kJailFields) add(field);
  lines.push_back("----- 物品 -----");
  size_t used = 0;
  for (size_t i = 0; i < kItems; ++i) used += ItemAt(record, i).id != 0 ? 1 : 0;
  for (size_t i = 0; i < used; ++i) lines.push_back(ItemLine(ItemAt(record, i)));
  lines.push_back("　");
  lines.push_back("　");
  return lines;
}

// The monitor file: emptied while the value is 0, else the record's block appended. A failing
// file is logged; the window stays.
void RecordForMonitor(Record record, int32_t value) {
  const std::string path = platform::ProgramFolder() + kMonitorFile;
  // Value 0 empties the file on each record. With another value only a missing file is created, so
  // existing blocks are kept.
  if (value == 0 || !platform::FileExists(path)) {
    if (!platform::WriteWholeFile(path, {}))
      WriteErrorLog(std::string("cannot write ") + kMonitorFile);
    // A nonzero value goes on to append even when the file has just been created.
    if (value == 0) return;
  }
  std::string text;
  // The block is joined first and written with one call, so one check covers the whole of it.
  for (const std::string& line : MonitorBlock(record)) text += line + "\r\n";
  platform::File file;
  if (!file.Open(path, platform::File::Mode::Append) || !file.Write(text.data(), text.size()))
    WriteErrorLog(std::string("cannot append to ") + kMonitorFile);
}

}  // namespace attribute_view_parts

std::string FormatHighSkillLine(std::string_view entry) {
  const uint8_t tier = ByteAt(entry, 0);
  const uint8_t skill = ByteAt(entry, 1);
  const uint16_t level = U16At(entry, 2);
  // The experience is put together from two words, low word first: 1 at offset 4 and 2 at offset 6
  // give 1 + 2 * 65536 = 131073.
  const int32_t experience = int32_t(uint32_t(U16At(entry, 4)) | uint32_t(U16At(entry, 6)) << 16);
  std::string text;
  // A tier or skill outside its table adds no word, which also keeps the index in range. Tier 1
  // with skill 2 gives (日)_木匠.
  if (tier >= 1 && tier <= attribute_view_parts::kTiers.size())
    text += attribute_view_parts::kTiers[tier - 1];
  if (skill >= 1 && skill <= attribute_view_parts::kLifeSkills.size())
    text += std::string("_") + attribute_view_parts::kLifeSkills[skill - 1];
  if (text.empty()) return text;
  // In 64 bits the percentage cannot overflow; the divisor is at least 160.
  const int64_t step = int64_t(level) + 4;
  // The full amount for a level is 10 * (level + 4) squared. At level 6 that is 1000, so an
  // experience of 250 shows as 25%.
  const int64_t percent = int64_t(experience) * 100 / (step * step * 10);
  return text + " 等级:" + std::to_string(level) + "/" + std::to_string(percent) + "%";
}

void HandleAttributeView(const std::string& payload) {
  if (payload.empty()) return;
  if (uint8_t(payload[0]) != 1) {
    // The horse handler gets the payload with its first byte still in place.
    HandleHorse(payload);
    return;
  }
  // The subtraction cannot wrap because an empty payload has already returned. This check covers
  // the fixed offsets used above, the furthest of which ends at 4952.
  if (payload.size() - 1 < kPlayerRecordBytes)
    throw RangeError("player record of " + std::to_string(payload.size() - 1) + " bytes");
  // The view borrows the payload's bytes and is valid only during this call. Bytes past the record
  // are ignored.
  const attribute_view_parts::Record record =
      std::string_view(payload).substr(1, kPlayerRecordBytes);
  const attribute_view_parts::AttributeLines view = attribute_view_parts::WindowLines(record);
  Reach<ShellPort>().HideGmFormLater();
  Reach<ShellPort>().ShowAttributeLines(view.lines, view.count);
  // The monitor value is asked for only while the watch is on, and the file is handled last, after
  // the window has its lines.
  if (Reach<ShellPort>().GmWatchOn())
    attribute_view_parts::RecordForMonitor(record, Reach<ShellPort>().GmMonitorValue());
}
