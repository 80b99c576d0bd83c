// The client-side rules that decide whether the own role may practise a martial art, and the
// rule tables the practice, point-spending, set-up and self-study windows share. A check that
// refuses shows its reason on the message line and answers false (the route search 0).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

class Twb_Role;

inline constexpr int32_t kBasicSkills = 15;
// Basic skill n (1..15) is art 8000 + n; its name; empty outside 1..15.
std::string_view BasicSkillName(int32_t n);

// An art a self-castrated role may not practise.
bool IsBarredForCastrated(int32_t art);

// The sect's transcript and the four arts it unlocks.
struct SectTranscript {
  uint16_t sect;
  uint16_t item;
  std::array<uint16_t, 4> arts;
};
// The row of the sect; none for a sect without one.
const SectTranscript* SectTranscriptOf(int32_t sect);
// The sect's row lists the art and the role holds the row's item; else "缺少石壁抄本".
bool CheckSectTranscript(const Twb_Role& role, int32_t sect, int32_t art);

// The role's maxima, experience, sect skill and basic skills a kind-1 art needs, or what a
// kind-2 art needs (online hours from the stage's online counter among them).
bool CheckSpecialRequirements(const Twb_Role& role, int32_t kind, int32_t art,
                              int32_t onlineCounter);

// The highest level an art may be practised to; 0 for none.
int32_t PracticeLevelCap(int32_t art);
// A level above the art's cap: "武功等级过高，无法再练".
bool CheckLevelCap(int32_t art, int32_t level);

// The class of a weapon for the route search: by its item kind, the guns by their id.
int32_t PracticeWeaponClass(uint16_t weapon);

// The route of an ordinary art: the basic skill (1..15) it is practised through, 0 when refused.
int32_t PracticeRoute(const Twb_Role& role, int32_t art, int32_t level);
