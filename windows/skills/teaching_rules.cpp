/*
 * Decides which arts a master may teach and at what levels, and moves changes between the window,
 * the record and the server. Each entry has a current half that is edited and a saved half to fall
 * back on. PrepareTeaching fills an unconfigured record and corrects levels that no longer fit the
 * role; the Add functions and AcceptLevel mark the current half changed; ConfirmTeaching copies it
 * to the saved half and sends it, DropTeachingChanges copies back. LevelRefusal must be asked
 * before AcceptLevel, which checks nothing.
 */
#include "windows/skills/teaching_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "base/byte_order.h"
#include "net/requests_masters.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"

namespace {

struct BasicArt {
  const char* name;
  uint16_t teachId;
};
// The index is the place in the role's basicSkills, teachId the number stored in entries and sent.
// The last two ids stand out of order, index 13 has 8015 and 14 has 8014, so an id must be looked
// up and not computed as 8001 + index.
constexpr std::array<BasicArt, kBasicArts> kTeachBasics = {{{"基本刀法", 8001},
                                                            {"基本枪法", 8002},
                                                            {"基本剑法", 8003},
                                                            {"基本鞭法", 8004},
                                                            {"基本棍法", 8005},
                                                            {"基本内功", 8006},
                                                            {"基本刺术", 8007},
                                                            {"基本身法", 8008},
                                                            {"基本毒术", 8009},
                                                            {"基本医术", 8010},
                                                            {"基本阵法", 8011},
                                                            {"搏击格斗", 8012},
                                                            {"闪躲纵跃", 8013},
                                                            {"拆招卸力", 8015},
                                                            {"基本暗器", 8014}}};

constexpr uint16_t kTeachPoisonArt = 8009, kTeachMedicineArt = 8010;
constexpr int32_t kPoisonMedicineTop = 120, kBasicTop = 140;
// Ids above it are self-created arts.
constexpr uint16_t kTeachSelfMadeAbove = 10000;
constexpr double kTeachMostStrength = 50;
constexpr uint8_t kMostSchoolessStrength = 31;
constexpr uint16_t kTeachFirstSpecial = 5500, kTeachLastSpecial = 5532;
constexpr uint16_t kTeachFirstBarred = 4127, kTeachLastBarred = 4130;
constexpr std::array<uint16_t, 22> kUntaughtArts = {1002, 1033, 1305, 1519, 2202, 2203, 2511, 2606,
                                                    2611, 2709, 3004, 3605, 3802, 3808, 3811, 3828,
                                                    3842, 3843, 3858, 3865, 3867, 3880};

bool TeacherInSchool() {
  return wb_Role1 && wb_Role1->GetSchool() != 0;
}

// The level the role has in the entry's art: the basic level for a basic art.
uint16_t LevelOfTaught(uint16_t id) {
  const int32_t basic = BasicOfTeachId(id);
  return basic >= 0 ? RoleBasicLevel(size_t(basic)) : RoleArtLevel(id);
}

// The level the role may teach at most of the entry's art, and the least for a basic art.
struct LevelSpan {
  uint16_t top, least;
};
// For a basic art at role level 100 the span is 50 to 100 in a school and 50 to 85 without one;
// for other arts the least is 0.
LevelSpan TeachableSpan(uint16_t id) {
  const uint16_t level = LevelOfTaught(id);
  const uint16_t top = TeacherInSchool() ? level : SchoolessLimit(level);
  return {top, BasicOfTeachId(id) >= 0 ? uint16_t(level / 2) : uint16_t(0)};
}

void AddTeachPair(std::string& body, uint16_t art, uint16_t level) {
  AppendLe16(body, art);
  AppendLe16(body, level);
}

// The first free entry, or -1; a used entry of the name refuses. Only the entries that confirm
// sends take new arts: an art added behind them would never reach the server.
AddResult PlaceInFreeEntry(TeachingData& data, const std::string& name, uint16_t art,
                           uint16_t level) {
  // Names are compared only up to the first free entry, which is enough while the entries are
  // filled from the front without gaps.
  for (size_t j = 0; j < data.entries.size(); ++j) {
    TeachEntry& entry = data.entries[j];
    if (entry.current.name == name) return {-1, "此武功已经列入传授栏"};
    if (entry.Used()) continue;
    if (j >= TeachingData::kSentEntries) return {};
    entry.current.name = name;
    entry.current.art = art;
    entry.current.level = level;
    entry.current.changed = 1;
    data.entryCount = uint8_t(j + 1);
    return {int32_t(j), {}};
  }
  return {};
}

bool UntaughtArt(uint16_t art) {
  return std::find(kUntaughtArts.begin(), kUntaughtArts.end(), art) != kUntaughtArts.end() ||
         (art >= kTeachFirstSpecial && art <= kTeachLastSpecial) ||
         (art >= kTeachFirstBarred && art <= kTeachLastBarred);
}

std::string SchoolessLimitNotice(uint16_t limit) {
  char text[128];
  std::snprintf(text, sizeof text,
                "设定此武功等级不能超过%u级  无门派只能要传授武功等级的80%% 请重新输入",
                unsigned(limit));
  return text;
}

std::string HalfLevelNotice(uint16_t least) {
  char text[160];
  std::snprintf(text, sizeof text,
                "设定此武功等级至少要超过%u级  基本武功传授等级至少要传授此基本武功等级的一半 "
                "请重新输入",
                unsigned(least));
  return text;
}

}  // namespace

const char* BasicArtName(size_t index) {
  return index < kTeachBasics.size() ? kTeachBasics[index].name : "";
}

uint16_t TeachIdOfBasic(size_t index) {
  return index < kTeachBasics.size() ? kTeachBasics[index].teachId : 0;
}

int32_t BasicOfTeachId(uint16_t id) {
  for (size_t i = 0; i < kTeachBasics.size(); ++i) {
    if (kTeachBasics[i].teachId == id) return int32_t(i);
  }
  return -1;
}

uint16_t RoleBasicLevel(size_t index) {
  return wb_Role1 && index < wb_Role1->basicSkills.size() ? wb_Role1->basicSkills[index].level : 0;
}

uint16_t RoleArtLevel(uint16_t art) {
  if (!wb_Role1) return 0;
  for (const RoleSkill& skill : wb_Role1->skills) {
    if (skill.id == art) return skill.level;
  }
  return 0;
}

bool RoleHasArt(uint16_t art) {
  // Art 0 marks a free entry, so it counts as not had even where a skill slot holds 0.
  if (!wb_Role1 || art == 0) return false;
  const auto& skills = wb_Role1->skills;
  return std::any_of(skills.begin(), skills.end(),
                     [art](const RoleSkill& s) { return s.id == art; });
}

// 85 percent rounded to the nearest whole, halves to the even number in the default rounding mode:
// 100 gives 85, 10 (8.5) gives 8 and 30 (25.5) gives 26.
uint16_t SchoolessLimit(uint16_t level) {
  return uint16_t(std::nearbyint(double(level) * 0.85));
}

void PrepareTeaching(TeachingData& data) {
  if (data.configured == 0) {
    for (size_t i = 0; i < kTeachBasics.size(); ++i) {
      const uint16_t level = RoleBasicLevel(i);
      // Basic arts of level 2 or less are not seeded. A level of 81 is seeded as 40, the least
      // TeachableSpan allows, so the pass below leaves seeds unchanged and sends nothing for them.
      if (level <= 2 || data.entryCount >= data.entries.size()) continue;
      TeachEntry& entry = data.entries[data.entryCount++];
      const TeachHalf half{TeachIdOfBasic(i), uint16_t(level / 2), kTeachBasics[i].name};
      entry.current = half;
      entry.saved = half;
    }
    data.configured = 1;
  }
  // Runs at each opening, configured or not. With a basic art now at 140 the least is 70, so an
  // entry of 60 is raised to 70. Each correction goes to the server at once in its own request,
  // without waiting for confirm.
  for (TeachEntry& entry : data.entries) {
    const uint16_t id = entry.current.art;
    // Free entries and arts the role does not have are passed over; the latter would otherwise be
    // cut to level 0 and sent.
    if (BasicOfTeachId(id) < 0 && !RoleHasArt(id)) continue;
    const LevelSpan span = TeachableSpan(id);
    uint16_t level = entry.current.level;
    if (span.top < level)
      level = span.top;
    else if (level < span.least)
      level = span.least;
    if (level == entry.current.level) continue;
    entry.current.level = level;
    std::string body;
    AddTeachPair(body, id, level);
    if (auto* sender = MasterSender()) sender->SendTeachArts(body);
  }
}

AddResult AddBasicArt(TeachingData& data, size_t index) {
  if (index >= kTeachBasics.size()) return {};
  if (RoleBasicLevel(index) == 0) return {-1, "此基本武功0级 无法传授"};
  return PlaceInFreeEntry(data, kTeachBasics[index].name, kTeachBasics[index].teachId, 0);
}

AddResult AddSlotArt(TeachingData& data, size_t slot, const std::string& name) {
  if (!wb_Role1 || slot >= wb_Role1->skills.size()) return {};
  const RoleSkill& skill = wb_Role1->skills[slot];
  const uint16_t art = skill.id;
  const NQV_KFManager& skills = SkillData();
  // Strength is judged at level 100, not at the role's level, so a strong art cannot pass while
  // its level is low; exactly 50 still passes.
  if (skills.GetKFStrength(art, 100) > kTeachMostStrength) return {-1, "武功威力过大 无法传授"};
  const uint8_t kind = skills.GetKFKind(art);
  if (kind == 1 || kind == 2 || kind == 4 || UntaughtArt(art)) return {-1, "此武功无法传授"};
  if (!TeacherInSchool()) {
    uint8_t strength = 0;
    if (art > kTeachSelfMadeAbove && data.OwnArtStrengthOf(art, strength) &&
        strength > kMostSchoolessStrength) {
      return {-1, "自创武功威力过大 无法传授"};
    }
    if (art < kTeachSelfMadeAbove) return {-1, "你尚无门派 只能传授基本武功和自创武功"};
  }
  // A self-created art starts at 85 percent of the role's level, in a school too: level 100 gives
  // 85. Other arts start at 0 until a level is entered.
  const uint16_t level = art > kTeachSelfMadeAbove ? SchoolessLimit(skill.level) : 0;
  return PlaceInFreeEntry(data, name, art, level);
}

// An empty text means accepted. For a basic art the fixed tops come first, then the role's own
// level, then the half. Without a school and at level 100, 90 is refused by the limit of 85, 49 by
// the least of 50, while 50 and 85 pass.
std::string LevelRefusal(const TeachEntry& entry, int32_t value) {
  const uint16_t id = entry.current.art;
  const bool basic = BasicOfTeachId(id) >= 0;
  if (!basic) {
    if (!RoleHasArt(id)) return {};
    const uint16_t level = RoleArtLevel(id);
    if (TeacherInSchool()) {
      return value > level ? "要传授的武功等级大于此武功的等级 请重新输入" : std::string();
    }
    return value > SchoolessLimit(level) ? SchoolessLimitNotice(SchoolessLimit(level))
                                         : std::string();
  }
  if ((id == kTeachPoisonArt || id == kTeachMedicineArt) && value > kPoisonMedicineTop) {
    return "此基本武功传授不能超过120级";
  }
  if (value > kBasicTop) return "此基本武功传授不能超过140级";
  const uint16_t level = LevelOfTaught(id);
  if (TeacherInSchool() && value > level) return "要传授的武功等级大于此武功的等级 请重新输入";
  if (!TeacherInSchool() && value > SchoolessLimit(level))
    return SchoolessLimitNotice(SchoolessLimit(level));
  if (value < level / 2) return HalfLevelNotice(uint16_t(level / 2));
  return {};
}

void AcceptLevel(TeachEntry& entry, uint16_t value) {
  entry.current.level = value;
  entry.current.changed = 1;
}

// True when at least one entry was changed, even without a sender; the introduction does not
// count.
bool ConfirmTeaching(TeachingData& data, const std::string& memoText) {
  std::string body;
  for (size_t j = 0; j < TeachingData::kSentEntries; ++j) {
    TeachEntry& entry = data.entries[j];
    if (entry.current.changed != 1) continue;
    entry.saved.art = entry.current.art;
    entry.saved.level = entry.current.level;
    entry.saved.name = entry.current.name;
    AddTeachPair(body, entry.current.art, entry.current.level);
    entry.current.changed = 0;
  }
  auto* sender = MasterSender();
  if (!body.empty() && sender) sender->SendTeachArts(body);
  if (memoText != data.introduction) {
    // The last CR LF is cut for the message but belongs to the text kept in the record, because
    // the next MemoText ends in it too and is compared with that record.
    const std::string text = memoText.size() >= 2 ? memoText.substr(0, memoText.size() - 2) : "";
    if (sender) sender->SendTeachMessage(text);
    data.introduction = memoText.substr(0, TeachingData::kIntroductionBytes);
  }
  return !body.empty();
}

void DropTeachingChanges(TeachingData& data) {
  for (size_t j = 0; j < TeachingData::kSentEntries; ++j) {
    TeachEntry& entry = data.entries[j];
    if (entry.current.changed == 1) entry.current = entry.saved;
  }
  // The count ends at the first entry with art 0: with five saved arts and two new ones dropped,
  // it goes from 7 back to 5.
  size_t count = 0;
  while (count < TeachingData::kSentEntries && data.entries[count].current.art != 0) ++count;
  data.entryCount = uint8_t(count);
}
