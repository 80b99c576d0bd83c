// What the server's study result changes (the study itself is item use's Twb_Role::StudyBook).
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "base/errors.h"
#include "base/globals.h"
#include "net/msg_sender.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/skills_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"

namespace {

constexpr uint16_t kFirstBasicSkillId = 8001, kLastBasicSkillId = 8015;
constexpr uint16_t kLiteracyId = 55555;

// The five numbers of a study result, each closed by "@"; false unless all read.
bool ReadStudyNumbers(std::string_view text, std::array<int64_t, 5>& numbers) {
  for (int64_t& number : numbers) {
    const size_t end = text.find('@');
    if (end == std::string_view::npos || end == 0) return false;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + end, number);
    // Comparing the stop position rejects a number with trailing characters, such as "12x@".
    if (error != std::errc() || stop != text.data() + end) return false;
    text.remove_prefix(end + 1);
  }
  return true;
}

// Strips spaces at both ends only, so inner spaces stay. A name of nothing but spaces gives an
// empty text.
std::string TrimmedName(const std::string& name) {
  const size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

}  // namespace

void Twb_Role::ApplyStudyResult(std::string_view text, bool quiet) {
  std::array<int64_t, 5> n{};
  if (!ReadStudyNumbers(text, n)) {
    throw std::invalid_argument("study result: five numbers expected");
  }
  const auto [id, level, exp, points, newJing] = n;
  // The numbers are read as 64 bits so that a too large value is seen here instead of being cut.
  // Parsing and this test both precede the first assignment, so a refused result changes nothing.
  if (points < 0 || points > 65535 || newJing < 0 || newJing > 65535) {
    throw RangeError("study result: value above 16 bits");
  }
  studyPoints = uint16_t(points);
  jing = uint16_t(newJing);
  if (id >= kFirstBasicSkillId && id <= kLastBasicSkillId) {
    // Basic skills are found by position: id 8001 is entry 0 and 8015 is entry 14, so the array
    // needs at least 15 entries.
    BasicSkill& basic = basicSkills[size_t(id - kFirstBasicSkillId)];
    basic.level = uint16_t(level);
    basic.exp = int32_t(exp);
  } else if (id == kLiteracyId) {
    literacy = uint16_t(level);
    literacyExp = int32_t(exp);
  } else {
    RoleSkill* entry = nullptr;
    for (RoleSkill& s : skills) {
      if (s.id == id) {
        entry = &s;
        break;
      }
    }
    // An art not held yet takes the first free entry. With none free its level and experience are
    // dropped, though the points and jing above are already set.
    if (!entry) {
      for (RoleSkill& s : skills) {
        if (s.id == 0) {
          entry = &s;
          entry->id = uint16_t(id);
          break;
        }
      }
    }
    if (entry) {
      entry->level = uint16_t(level);
      entry->exp = int32_t(exp);
    }
    // Recounted from the whole array, because the step above may have filled a free entry.
    skillCount = uint8_t(
        std::count_if(skills.begin(), skills.end(), [](const RoleSkill& s) { return s.id != 0; }));
  }
  // Quiet suppresses only the notice; the role has been changed by now in either case.
  if (quiet) return;
  char jingText[16];
  std::snprintf(jingText, sizeof jingText, "%d", int(jing));
  Reach<ChatPort>().AddNotice("研读" + TrimmedName(Reach<SkillsPort>().ArtName(uint16_t(id))) +
                                  "后，" + "目前的精：" + jingText,
                              0);
}
