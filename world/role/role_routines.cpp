/*
 * Answers small questions about the own role and the items, arts and maps around it, and builds a
 * few texts and one message for other windows. Most functions are short tests or lookups over
 * constant id ranges, the stage tables and the own role. They hold no state of their own and read
 * the shared globals on each call, returning a neutral answer when a table or the role is absent.
 * Attribute texts flow from a record lookup through one formatter, so both kinds of record read
 * alike. Sorting the bags is the one routine here that changes the role.
 */
#include "world/role/role_routines.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/globals.h"
#include "base/item_classes.h"
#include "net/commute.h"
#include "net/requests_table_games.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "world/men/man.h"
#include "world/role/item_families.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr const char kAttrUnset[] = "尚未设定武器属性";
constexpr uint8_t kArtAttribute = 11;
constexpr int32_t kArtChoiceList = 23;

// Both ends of a range belong to it, so a single art is written with the same number twice, as in
// {1125, 1125}.
constexpr IdRange kTrialMapArts[] = {
    {1006, 1025}, {1027, 1029}, {1033, 1036}, {1038, 1040}, {1042, 1044}, {1046, 1047},
    {1049, 1050}, {1054, 1055}, {1105, 1123}, {1125, 1125}, {1129, 1129}, {1202, 1207},
    {1209, 1212}, {1214, 1214}, {1217, 1219}, {1303, 1304}, {1306, 1306}, {1401, 1402},
    {1405, 1406}, {1502, 1508}, {1510, 1511}, {1513, 1518}, {1521, 1521}, {1523, 1523},
    {1526, 1528}, {1601, 1609}, {1701, 1703}, {1801, 1802}, {1901, 1903}, {1907, 1907},
    {1909, 1909}, {1914, 1914}, {2204, 2208}, {2303, 2309}, {2311, 2311}, {2314, 2316},
    {2401, 2402}, {2405, 2405}, {2505, 2508}, {2510, 2510}, {2514, 2514}, {2517, 2518},
    {2601, 2601}, {2604, 2605}, {2607, 2610}, {2612, 2621}, {2623, 2623}, {2626, 2628},
    {2706, 2706}, {2708, 2708}, {2711, 2711}, {2803, 2803}, {2806, 2806}, {2900, 2903},
    {3008, 3008}, {3100, 3105}, {3107, 3109}, {3202, 3203}, {3205, 3205}, {3207, 3207},
    {3210, 3210}, {3303, 3305}, {3308, 3308}, {3313, 3313}, {3406, 3409}, {3502, 3504},
    {3507, 3507}, {3606, 3611}, {3613, 3613}, {3616, 3616}, {3704, 3704}};

constexpr IdRange kListedValueItems[] = {
    {11179, 11184}, {12180, 12185}, {13104, 13109}, {14094, 14099}, {15118, 15123}, {15901, 15906},
    {18119, 18124}, {23054, 23063}, {33550, 33552}, {33618, 33622}, {33782, 33784}, {37122, 37124},
    {37199, 37199}, {37254, 37255}, {41051, 41232}, {48027, 48027}, {57501, 57523}, {57901, 57947},
    {58463, 58463}, {58494, 58495}, {58593, 58593}, {58679, 58900}, {63182, 63511}, {63533, 63533},
    {63553, 63554}, {63575, 63576}, {63601, 64000}};
// What the second server mode takes out of the listed items.
constexpr IdRange kSecondModeUnlisted[] = {{11180, 11184}, {12181, 12185}, {13105, 13109},
                                           {14095, 14099}, {15119, 15123}, {15901, 15906},
                                           {18120, 18124}};

// The arts of the third rebirth by group, with the level each must pass.
struct MasteryGroup {
  // The letter doubles as an index: HasTripleArtMastery subtracts 'A' from it to find the flag to
  // set, so a new letter needs a larger flag array there.
  char group;
  IdRange arts[8];
  // Tells how many places of arts are filled; the test must stop there, or the unfilled ranges
  // would take part in it. Keep it in step when ranges are added.
  size_t count;
  uint16_t above;  // the level must exceed it (or reach it + 1)
};
// Group C has two rows because its arts have two thresholds: art 5500 counts from level 342, art
// 5503 only from 350. Either row sets the same flag.
constexpr MasteryGroup kMasteryGroups[] = {
    {'A', {{2202, 2202}, {3843, 3843}, {4023, 4031}}, 3, 137},
    {'B', {{3827, 3827}, {4010, 4010}, {4018, 4021}, {4247, 4247}}, 4, 269},
    {'C',
     {{5500, 5502},
      {5504, 5504},
      {5507, 5507},
      {5510, 5510},
      {5522, 5522},
      {5524, 5527},
      {5529, 5532}},
     7,
     341},
    {'C',
     {{5503, 5503},
      {5505, 5505},
      {5509, 5509},
      {5516, 5516},
      {5521, 5521},
      {5523, 5523},
      {5528, 5528}},
     7,
     349},
};

// A null result marks a kind without a name, which AttributePairText turns into the unset text, so
// callers have to test it before building a string.
const char* AttributeName(uint8_t kind) {
  switch (kind) {
    case 1:
      return "视";
    case 2:
      return "隐";
    case 3:
      return "召";
    case 4:
      return "唤";
    case 11:
      return "爆";
    case 12:
      return "回";
    case 13:
      return "吸";
    case 14:
      return "补";
    case 15:
      return "攻";
    case 16:
      return "防";
    case 17:
      return "反";
    default:
      return nullptr;
  }
}

// Checks the record before reading it, so callers can pass the null that RecordOf gives for a
// number outside the table.
std::string AttrText(const AttributeRecord* record, int32_t attribute) {
  if (!record || (attribute != 1 && attribute != 2)) return kAttrUnset;
  return attribute == 1 ? AttributePairText(record->kind1, record->amount1, record->art)
                        : AttributePairText(record->kind2, record->amount2, record->art);
}

// Records are numbered from 1 and entry 0 is not handed out, so a table of N entries serves
// numbers 1 to N - 1. The lower bound is tested first, which keeps a negative number from becoming
// a huge index.
template <size_t N>
const AttributeRecord* RecordOf(const std::array<AttributeRecord, N>& table, int32_t record) {
  if (record < 1 || size_t(record) >= N) return nullptr;
  return &table[size_t(record)];
}

bool PracticeMatches(const PracticeRecord& r, uint8_t group, uint8_t skill) {
  return r.skill == skill && (group == 0 || r.group == group);
}

}  // namespace

bool IsMap10718(uint16_t map) {
  return map == 10718;
}

bool IsTrialMapArt(uint16_t art) {
  return InRanges(kTrialMapArts, art);
}

// The exclusion is tested first and therefore also overrules the special gear test. In the second
// mode 11179 stays listed while 11180 to 11184 drop out.
bool IsListedValueItem(uint16_t id) {
  if (Commute && Commute->useSecondary && InRanges(kSecondModeUnlisted, id)) return false;
  return InRanges(kListedValueItems, id) || GetSpecialGearKind(id) == 2;
}

// Draws without replacement: each number picked leaves the list, so none repeats. With n = 3 and
// picks 1, 0, 0 the text is "213" in mode 0 and " 2 1 3" in mode 1. An n below 1 gives an empty
// text.
std::string ShuffleNumberText(int32_t n, int32_t mode) {
  if (mode != 0 && mode != 1) return {};
  std::vector<std::string> left;
  for (int32_t i = 1; i <= n; ++i) left.push_back(std::to_string(i));
  std::string text;
  while (!left.empty()) {
    // The clamp keeps the index inside the shrinking list whatever number the port returns.
    const int32_t pick =
        std::clamp(Reach<ShellPort>().Random(int32_t(left.size())), 0, int32_t(left.size()) - 1);
    const std::string number = left[size_t(pick)];
    left.erase(left.begin() + pick);
    if (mode == 1 && number.size() < 2) text += ' ';
    text += number;
  }
  return text;
}

// Kind 12 with amount 5 gives "属性:回 +5"; kind 11 puts the art's name in brackets before the
// amount. The art is ignored for the other kinds.
std::string AttributePairText(uint8_t kind, int32_t amount, uint16_t art) {
  const char* name = AttributeName(kind);
  if (!name) return kAttrUnset;
  std::string text = std::string("属性:") + name;
  if (kind == kArtAttribute) text += " (" + Reach<SkillsPort>().ArtName(art) + ")";
  return text + " +" + std::to_string(amount);
}

std::string EquipAttrText(int32_t record, int32_t attribute) {
  return AttrText(StageTables ? RecordOf(StageTables->equipAttributes, record) : nullptr,
                  attribute);
}

std::string WeaponAttrText(int32_t record, int32_t attribute) {
  return AttrText(StageTables ? RecordOf(StageTables->weaponAttributes, record) : nullptr,
                  attribute);
}

void AskWeaponArtIfUnset() {
  if (!wb_Role1 || !StageTables) return;
  const EquipSlot& weapon = wb_Role1->equip[6];
  const auto& records = StageTables->weaponAttributes;
  // The weapon is matched by id and value together, since the same item id can occur with
  // different values. The search starts after entry 0, which holds no numbered record.
  const auto found = std::find_if(
      records.begin() + 1, records.end(),
      [&](const AttributeRecord& r) { return r.itemId == weapon.id && r.value == weapon.value; });
  if (found == records.end()) return;
  if ((found->kind1 == kArtAttribute || found->kind2 == kArtAttribute) && found->art == 0) {
    Reach<ChatPort>().ShowChoiceList(kArtChoiceList, std::to_string(found->value));
  }
}

uint8_t CountWeaponAttrRecords() {
  if (!StageTables) return 0;
  const auto& records = StageTables->weaponAttributes;
  // The end is exclusive, so begin() + 21 makes record 20 the last one counted.
  return uint8_t(std::count_if(records.begin() + 1, records.begin() + 21,
                               [](const AttributeRecord& r) { return r.itemId != 0; }));
}

bool HasTripleArtMastery() {
  if (!wb_Role1) return false;
  bool met[3] = {};  // A, B, C
  // One pass over the arts sets the flags in any order; different arts may meet the three groups,
  // and one flag never clears another.
  for (const RoleSkill& skill : wb_Role1->skills) {
    for (const MasteryGroup& group : kMasteryGroups) {
      if (skill.level > group.above &&
          InRanges(std::span<const IdRange>(group.arts, group.count), skill.id)) {
        met[group.group - 'A'] = true;
      }
    }
  }
  return met[0] && met[1] && met[2];
}

// With a group given, the first matching record decides even when its value is 0. With group 0,
// records of value 0 are passed over: values 0 and 30 for the same skill give 30.
uint16_t GetSkillValueByPair(const Twb_Role& role, uint8_t group, uint8_t skill) {
  for (const PracticeRecord& r : role.practiceRecords) {
    if (PracticeMatches(r, group, skill) && (group != 0 || r.word != 0)) return r.word;
  }
  return 0;
}

// Looks only at group and skill, not at the value, so with group 0 it can name an earlier record
// than the one GetSkillValueByPair read.
uint8_t GetSkillSlotByPair(const Twb_Role& role, uint8_t group, uint8_t skill) {
  const auto& records = role.practiceRecords;
  const auto found = std::find_if(records.begin(), records.end(), [&](const PracticeRecord& r) {
    return PracticeMatches(r, group, skill);
  });
  return found == records.end() ? 255 : uint8_t(found - records.begin());
}

void SendQuickItemOnMan(const Twb_Man& man, uint8_t operation, uint8_t itemByte) {
  if (!TableGameSender()) return;
  // Built from a character list, not a C string, so the zero byte in the middle is kept. Operation
  // 5, item byte 2 and id 258 give the bytes 5, 0, 2, 2, 1, 0, 0.
  std::string data = {char(operation), '\0', char(itemByte)};
  AppendLe32(data, uint32_t(man.Id()));
  TableGameSender()->SendItemCommand152(data);
}

// Entry 0 is left out of the sum, and the total wraps at 16 bits: 65535 plus 2 gives 1.
uint16_t Twb_Role::SumUniquePoints() const {
  uint16_t sum = 0;
  for (size_t i = 1; i < uniquePoints.size(); ++i) sum = uint16_t(sum + uniquePoints[i]);
  return sum;
}

void Twb_Role::SortBags() {
  constexpr uint8_t kInUseByte = 17;
  for (int32_t bag = 1; bag <= 4; ++bag) {
    auto& slots = bags[size_t(bag)];
    // The clamp keeps a wrong bag length from reaching past the slot array.
    const int32_t n = std::clamp(bagLen[size_t(bag)], 0, kBagSlots);
    for (int32_t i = 0; i < n; ++i) {
      for (int32_t j = i + 1; j < n; ++j) {
        // This is a reference to the place, not a copy, so after a swap the next comparison
        // already uses the item that moved in. Ids 5, 0, 3 become 3, 0, 5 and then 3, 5, 0.
        ItemSlot& a = slots[size_t(i)];
        const ItemSlot& b = slots[size_t(j)];
        if (a.id == 0 || a.state == kInUseByte || (b.id != 0 && b.id < a.id)) {
          std::swap(a, slots[size_t(j)]);
        }
      }
    }
  }
}
