// The rule tables the practice, point-spending, set-up and self-study windows share: the arts a
// self-castrated role may not practise, the level caps of the kind-1 arts, the sect transcripts,
// the nine requirements of a kind-1 art and the basic skills an art is practised through. Each
// check answers its refusal text, or nullptr when it passes; the windows show the text.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

class Twb_Role;

inline constexpr int32_t kBasicSkills = 15;
// The art practised together with a partner: the practice invites one, the self-study leaves it
// out.
inline constexpr uint16_t kJointArt = 2501;
// Basic skill n (1-15) is art 8000 + n; its name, empty outside 1-15.
std::string_view BasicSkillName(int32_t n);
// The role has level or proficiency in basic skill n (1-15).
bool KnowsBasicSkill(const Twb_Role& role, int32_t n);

// The 68 arts a self-castrated role may not practise.
bool IsBarredForCastrated(int32_t art);

// The highest level an art may be practised to (200 or 100 for some kind-1 arts); 0 for none.
int32_t PracticeLevelCap(int32_t art);
// "武功等级过高，无法再练" above the art's cap.
const char* LevelCapRefusal(int32_t art, int32_t level);

// The sect's transcript and the four arts it unlocks.
struct SectTranscript {
  uint16_t sect;
  uint16_t item;
  std::array<uint16_t, 4> arts;
};
// The practice's row of the sect; none for a sect without one.
const SectTranscript* SectTranscriptOf(int32_t sect);
// The row of the sect lists the art and the role holds the row's item (the practice refuses with
// "缺少石壁抄本", the self-study with "非自身门派武功"). The self-study's row of sect 21 lists 2133
// where the practice's lists 2132.
enum class TranscriptTable : uint8_t { kPractice, kSelfStudy };
bool SectTranscriptHeld(const Twb_Role& role, int32_t sect, int32_t art, TranscriptTable table);

// The nine requirements of a kind-1 art, first failure wins.
const char* KindOneRefusal(const Twb_Role& role);

// The requirements of a kind-2 art other than 3862 and 3801 (which pass): online hours for
// 3972, 定力, 机敏, basic inner force, combat experience (at least `combatNeed`) and 江湖历练.
const char* KindTwoRefusal(const Twb_Role& role, int32_t art, uint32_t onlineHours,
                           uint32_t combatNeed);

// The online time the server reported (units of 75 s) in whole hours.
uint32_t OnlineHours(uint32_t units);

// The basic skills (1-15) an art is practised through: a self-created art (id above 9999) its
// category + 1, another art the non-zero weapon categories of its attribute row; empty when the
// art is unknown.
std::vector<int32_t> ArtBasicSkills(int32_t art);

// Unless item 40787 is held: "基本武功等级不足" when an art below 195 has level / 3 above half
// the basic skill's level, then "实战经验不足" below level x level x 5 combat experience.
const char* BasicLevelRefusal(const Twb_Role& role, int32_t basic, int32_t level);
