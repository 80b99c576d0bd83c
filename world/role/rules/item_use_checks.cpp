/*
 * Decides whether the own role may use an item, book, manual or piece of gear in its present map,
 * battle and condition. The answers differ in sense: CanUseItemHere returns true for allowed,
 * CheckItemUseScene and IsItemBarredInBattle return true for barred, and the checks that return a
 * string give a refusal text, empty when they have no objection. CanUseItemHere and
 * CheckItemUseScene add chat notices themselves, while the string checks leave the text to the
 * caller. Battle details are asked of the ports only after BattleRunning has said yes.
 */
#include "world/role/rules/item_use_checks.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <system_error>

#include "base/id_ranges.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "world/men/man_manager.h"
#include "world/role/item_families.h"
#include "world/role/own_role.h"
#include "world/role/rules/battle_running.h"
#include "world/role/rules/item_rules.h"
#include "world/role/rules/match_battle.h"
#include "world/scene/editions.h"
#include "world/scene/map/map_rules.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr const char kBookRefusal[] = "『条件不合，无法使用』！";
constexpr const char kManualRefusal[] = "条件不足";
constexpr uint8_t kSchoolContest = 10;

// Kind 0 stands for no battle, which lets callers compare kinds without testing for a battle
// first.
uint8_t RunningBattleKind() {
  return BattleRunning() ? Reach<BattlePort>().BattleKind() : 0;
}

// Returns true for refused, the reverse of UseRefusal below. An empty text refuses without a
// notice.
bool SceneRefusal(const char* text) {
  if (*text) Reach<ChatPort>().AddNotice(text, 0);
  return true;
}

bool AnyEdition(bool withJF) {
  return EditionSC == 1 || EditionHK == 1 || EditionTD == 1 || (withJF && EditionJF == 1);
}
// Online time of 192000 or any one of the four edition flags at 1 is enough. CheckManualLearn
// compares OnlineTime itself and so takes no account of the editions.
bool Online4000() {
  return OnlineTime() >= 192000 || AnyEdition(true);
}
bool Online6000() {
  return OnlineTime() >= 288000 || AnyEdition(true);
}

// Items are barred also on map 10332 and on the arena maps 15935..15949. Travel from the
// arenas is refused anyway, as they forbid the light step.
constexpr IdRange kItemsBarredOnly[] = {{10332, 10332}, {15935, 15949}};

// Goods whose presence in any bag counts as escorting.
constexpr IdRange kEscortGoods[] = {{47001, 47163}, {51019, 51054}, {51204, 51209}, {51283, 51320}};

// Bags count from 1. The stored length is clamped to the slots a bag has, so the end iterator
// cannot leave the array.
bool HoldsEscortGoods(const Twb_Role& role) {
  for (int32_t bag = 1; bag <= Twb_Role::kBags; ++bag) {
    const auto& slots = role.bags[size_t(bag)];
    const auto end = slots.begin() + std::clamp(role.bagLen[size_t(bag)], 0, Twb_Role::kBagSlots);
    if (std::any_of(slots.begin(), end,
                    [](const ItemSlot& s) { return InRanges(kEscortGoods, s.id); })) {
      return true;
    }
  }
  return false;
}

// Returns false so that CanUseItemHere can add the notice and refuse in one statement.
bool UseRefusal(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
  return false;
}

constexpr std::array<uint16_t, 13> kUniformGear = {11177, 12178, 13102, 14092, 15116, 18117, 20086,
                                                   22094, 23051, 24044, 25083, 26097, 27174};

constexpr IdRange kSceneBarredGear[] = {
    {11023, 11023}, {11068, 11077}, {11111, 11120}, {12057, 12066}, {12102, 12111}, {13017, 13017},
    {13024, 13033}, {13049, 13058}, {14019, 14028}, {14040, 14049}, {15020, 15029}, {15053, 15062},
    {18013, 18022}, {18038, 18047}, {20028, 20029}, {20044, 20045}, {20048, 20048}, {20827, 20827},
    {22028, 22029}, {22051, 22052}, {22056, 22056}, {23020, 23020}, {23033, 23033}, {24027, 24028},
    {25026, 25027}, {25041, 25042}, {25046, 25046}, {26033, 26034}, {26059, 26060}, {26827, 26827},
    {27078, 27079}, {27113, 27114}, {27124, 27125}};

// Safe-area bounds of the battle maps 9606..9613.
constexpr std::array<int32_t, 8> kSafeAreaBounds = {149, 153, 151, 152, 147, 147, 151, 152};

// The first stage of a special-art book: experience, online rule, castration and arts.
struct BookRow {
  // The key by which CheckSpecialBookUse finds the row; a book without a row stays refused, except
  // 58998, which has its own rule.
  uint16_t book;
  uint32_t combatExp, worldExp;
  bool (*online)();
  bool uncastrated;
  uint16_t art1, level1, art2, level2, art3, level3;  // art 0: none
  bool eitherArt;                                     // art1 or art2 suffices
  // An art the role must not have yet, at whatever level.
  uint16_t lacks;
};
constexpr BookRow kBookRows[] = {
    {58652, 50000000, 48000, Online6000, true, 3805, 100, 3931, 60, 3504, 60, false, 4023},
    {58653, 48000000, 45000, Online6000, true, 0, 0, 0, 0, 0, 0, false, 4024},
    {58654, 44000000, 35000, Online6000, true, 0, 0, 0, 0, 0, 0, false, 4025},
    {58655, 44000000, 43000, Online6000, true, 3809, 100, 0, 0, 0, 0, false, 4026},
    {58656, 45000000, 40000, Online6000, true, 0, 0, 0, 0, 0, 0, false, 4027},
    {58657, 45000000, 36000, Online6000, true, 2708, 150, 0, 0, 0, 0, false, 4028},
    {58658, 38000000, 33000, Online6000, false, 0, 0, 0, 0, 0, 0, false, 4029},
    {58659, 45000000, 38000, Online6000, false, 0, 0, 0, 0, 0, 0, false, 4030},
    {58660, 40000000, 34000, Online6000, true, 0, 0, 0, 0, 0, 0, false, 4031},
    {58661, 43000000, 36000, Online4000, false, 3803, 60, 3843, 70, 0, 0, true, 4032},
};

// With eitherArt set, art3 is not looked at and both other arts must be real ids. Otherwise the
// test for art 0 has to come before HasArtAtLevel, which would search the skills for id 0.
bool ArtsHold(const BookRow& row) {
  if (row.eitherArt) {
    return HasArtAtLevel(row.art1, row.level1) || HasArtAtLevel(row.art2, row.level2);
  }
  const auto holds = [](uint16_t art, uint16_t level) {
    return art == 0 || HasArtAtLevel(art, level);
  };
  return holds(row.art1, row.level1) && holds(row.art2, row.level2) && holds(row.art3, row.level3);
}

// All conditions must hold together. For book 58661 that means art 3803 at level 60 or art 3843 at
// level 70, besides the experience and online rules, and art 4032 not yet held.
bool FirstStageHolds(const Twb_Role& role, const BookRow& row) {
  return role.combatExp >= row.combatExp && role.worldExp >= row.worldExp && row.online() &&
         (!row.uncastrated || role.castrated != 1) && ArtsHold(row) && !HasArtAtLevel(row.lacks, 0);
}

// Minimum (or, with `atMost`, maximum) attribute values of the attribute stage.
struct AttributeNeed {
  uint8_t Twb_Role::*field;
  uint8_t value;
  bool atMost = false;
};
struct BookAttributes {
  uint16_t book;
  std::array<AttributeNeed, 3> needs;
  // The number of needs filled in. The places after it hold a null member pointer, so the loop
  // must stop before them.
  size_t count;
};
const BookAttributes kBookAttributes[] = {
    {58652,
     {{{&Twb_Role::insight, 20, true}, {&Twb_Role::fortune, 45}, {&Twb_Role::constitution, 50}}},
     3},
    {58653,
     {{{&Twb_Role::insight, 70}, {&Twb_Role::fortune, 50}, {&Twb_Role::constitution, 48}}},
     3},
    {58654, {{{&Twb_Role::insight, 65}, {&Twb_Role::constitution, 50}}}, 2},
    {58655, {{{&Twb_Role::courage, 35}, {&Twb_Role::constitution, 50}}}, 2},
    {58656, {{{&Twb_Role::insight, 60}, {&Twb_Role::fortune, 50}}}, 2},
    {58657, {{{&Twb_Role::strength, 45}, {&Twb_Role::fortune, 40}, {&Twb_Role::composure, 40}}}, 3},
    {58658, {{{&Twb_Role::courage, 30}, {&Twb_Role::fortune, 40}, {&Twb_Role::agility, 40}}}, 3},
    {58659, {{{&Twb_Role::courage, 28}, {&Twb_Role::composure, 40}}}, 2},
    {58660,
     {{{&Twb_Role::strength, 45}, {&Twb_Role::insight, 60}, {&Twb_Role::constitution, 45}}},
     3},
    {58661,
     {{{&Twb_Role::courage, 28}, {&Twb_Role::insight, 50}, {&Twb_Role::constitution, 45}}},
     3},
};

// A book without an entry fails, so a book added to kBookRows needs its row here too.
bool AttributesHold(const Twb_Role& role, uint16_t book) {
  for (const BookAttributes& entry : kBookAttributes) {
    if (entry.book != book) continue;
    for (size_t i = 0; i < entry.count; ++i) {
      const AttributeNeed& need = entry.needs[i];
      const uint8_t have = role.*need.field;
      // Book 58652 shows both directions: insight 21 fails its maximum of 20, while fortune 44
      // fails its minimum of 45.
      if (need.atMost ? have > need.value : have < need.value) return false;
    }
    return true;
  }
  return false;
}

// The further basic skill (and castration rule) of the manual arts.
struct ManualArtNeed {
  // The skill named here must reach 130, on top of the general demands in CheckManualLearn.
  uint16_t art;
  size_t basicSkill;
  bool uncastrated;
};
constexpr ManualArtNeed kManualArtNeeds[] = {{4019, 0, true}, {3827, 3, true}, {4010, 11, false},
                                             {4018, 2, true}, {4020, 4, true}, {4021, 11, true},
                                             {4247, 1, false}};

}  // namespace

// The tests run in order and the first that fails decides the notice. Without a scene the map
// counts as 0.
bool CanUseItemHere(const Twb_Role& role) {
  const uint16_t map = SceneCtrl ? SceneCtrl->mapNumber : 0;
  if (MapBarsItemsAndTravel(map) || InRanges(kItemsBarredOnly, map))
    return UseRefusal("此场景无法使用此物品");
  // Refuses without adding a notice here.
  if (CheckMapRestriction(map, 4)) return false;
  if (role.HasRestrictedGoods()) return UseRefusal("运镖时无法使用此物品");
  if (role.FGetOnCartID != 0) return UseRefusal("坐马车时无法使用此物品");
  if (role.shipId > 0) return UseRefusal("坐船时无法使用此物品");
  const Twb_Man* own = GetOwnMan();
  // A man in a group needs only a non-zero groupLeader; the battle and horse tests are for a man
  // outside a group, or for when there is no own man.
  if (own && own->group) {
    if (own->groupLeader == 0) return UseRefusal("队员无法使用此物品");
  } else {
    if (BattleRunning()) return UseRefusal("战斗中无法使用此物品");
    if (own && own->horse) return UseRefusal("带马时无法使用此物品");
  }
  if (HoldsEscortGoods(role)) return UseRefusal("运镖时无法使用此物品");
  return true;
}

// Three rules bar items: battle kind 14 on one of three maps, the school contest for a school
// number above 100, and battle kind 14 with a listed battle number. Number 127505 therefore bars
// items in kind 14 but not in another kind.
bool IsItemBarredInBattle() {
  if (!BattleRunning()) return false;
  const uint8_t kind = Reach<BattlePort>().BattleKind();
  const Twb_Man* own = GetOwnMan();
  const uint16_t map = own ? own->map : 0;
  if (kind == 14 && (map == 4802 || map == 4302 || map == 4600)) return true;
  if (kind == kSchoolContest && wb_Role1 && wb_Role1->GetSchool() > 100) return true;
  static constexpr int32_t kBarringBattles[] = {380200, 380300, 380900, 645500, 645600, 819100};
  const int32_t number = Reach<BattleStagePort>().BattleNumber();
  return kind == 14 && ((number >= 127500 && number <= 127510) ||
                        std::find(std::begin(kBarringBattles), std::end(kBarringBattles), number) !=
                            std::end(kBarringBattles));
}

// Each kind has its own rule: 0 and 3 need a battle, 3 refusing silently; 1 bars battle kinds 6,
// 10 and 32; 2 allows only kind 5 while a battle runs; 4 bars kind 6. Other values are not
// restricted. SceneRefusal stands last in the conditions, so a notice appears only on refusal.
bool CheckItemUseScene(int32_t kind) {
  const bool battle = BattleRunning();
  const uint8_t battleKind = RunningBattleKind();
  switch (kind) {
    case 0:
      return !battle && SceneRefusal("非战斗中,无法使用");
    case 1:
      if (!battle) return false;
      if (battleKind == 6) return SceneRefusal("武林大会,无法使用");
      if (battleKind == kSchoolContest) return SceneRefusal("门派比武,无法使用");
      if (battleKind == 32) return SceneRefusal("模拟比武,无法使用");
      return false;
    case 2:
      return battle && battleKind != 5 && SceneRefusal("非总坛战,无法使用");
    case 3:
      return !battle && SceneRefusal("");
    case 4:
      return battle && battleKind == 6 && SceneRefusal("武林大会,无法使用");
    default:
      return false;
  }
}

// An empty answer also comes for ids outside 58603 to 58635 and outside battle, so it does not
// prove that the item can be used there.
std::string CheckBattleItemUse(uint16_t id) {
  if (id < 58603 || id > 58635) return {};
  static constexpr int32_t kInner[] = {250, 300, 350}, kBaleful[] = {10000, 15000, 20000};
  // The ids repeat in threes, one per grade: 58607 is 4 past the first, 4 % 3 = 1, and so needs
  // inner force 300 and baleful 15000.
  const int32_t grade = (id - 58603) % 3;
  int32_t inner = kInner[grade];
  // An event mode of 1 lowers the inner force to a tenth, 300 to 30; the baleful demand stays.
  if (StageTables && (StageTables->eventModeA == 1 || StageTables->eventModeB == 1)) inner /= 10;
  if (!BattleRunning()) return {};
  if (Reach<BattlePort>().BattleKind() == kSchoolContest) return "门派比武,无法使用";
  if (Reach<BattlePort>().OwnInnerForce() < inner) return "内力不足";
  if (!wb_Role1 || wb_Role1->baleful < kBaleful[grade]) return "煞气不足";
  return Reach<BattlePort>().BattleItemFitsWeapon(id) ? std::string() : "手上武器不符";
}

// The bounds are indexed by the map's distance from 9606, so the range test must come first. On
// map 9607 the own column has to be 153 or more.
bool IsInBattleSafeArea() {
  if (!BattleRunning()) return false;
  const Twb_Man* own = GetOwnMan();
  if (!own || own->map < 9606 || own->map > 9613) return false;
  return Reach<BattlePort>().OwnSideColumn() >= kSafeAreaBounds[size_t(own->map - 9606)];
}

// Id 0 asks whether any worn piece is uniform gear; another id asks about that item alone.
// Equipment slots count from 1.
bool IsUniformGear(uint16_t id) {
  const auto uniform = [](uint16_t item) {
    return std::find(kUniformGear.begin(), kUniformGear.end(), item) != kUniformGear.end();
  };
  if (id != 0) return uniform(id);
  if (!wb_Role1) return false;
  for (int32_t slot = 1; slot <= Twb_Role::kEquipSlots; ++slot) {
    if (uniform(wb_Role1->equip[size_t(slot)].id)) return true;
  }
  return false;
}

bool IsSceneBarredGear(uint16_t id) {
  return id != 0 && (InSpecialGearTable(id) || InRanges(kSceneBarredGear, id));
}

// Level 0 asks only whether the art is held, which is how the book checks test for arts the role
// must lack.
bool HasArtAtLevel(uint16_t art, uint16_t level) {
  if (!wb_Role1) return false;
  for (const RoleSkill& skill : wb_Role1->skills) {
    if (skill.id == art && skill.level >= level) return true;
  }
  return false;
}

// Starts from a refusal and clears it only when the first stage holds. Basic skill 5 below 130
// puts the refusal back, and only a role past both of these reaches the attribute stage.
std::string CheckSpecialBookUse(uint16_t id) {
  if (BattleRunning()) return "战斗中不能使用此物品";
  if (!wb_Role1) return kBookRefusal;
  const Twb_Role& role = *wb_Role1;
  std::string result = kBookRefusal;
  // This book has neither a row nor an attribute stage and is settled here.
  if (id == 58998) {
    return role.combatExp >= 100000000 && !HasArtAtLevel(3801, 0) ? std::string() : result;
  }
  const auto row = std::find_if(std::begin(kBookRows), std::end(kBookRows),
                                [id](const BookRow& r) { return r.book == id; });
  if (row != std::end(kBookRows) && FirstStageHolds(role, *row)) result.clear();
  if (role.basicSkills[5].level < 130) result = kBookRefusal;
  if (!result.empty()) return result;
  if (!AttributesHold(role, id)) result = kBookRefusal;
  // Holding the matching item makes up for failed attributes, but not for the first stage, which
  // has already returned. The ids run in parallel: book 58655 is matched by item 28209.
  if (!result.empty() && id >= 58652 && id <= 58661 &&
      role.HasItem(uint16_t(28206 + (id - 58652)), 0, 1)) {
    result.clear();
  }
  return result;
}

// Knowing the art already and having no room are reported before any requirement, so a role that
// also lacks experience still gets the more telling text.
std::string CheckManualLearn(const std::string& artText) {
  int32_t art = 0;
  const auto [end, failure] = std::from_chars(artText.data(), artText.data() + artText.size(), art);
  // Callers pass fixed decimal ids; anything else learns nothing.
  if (failure != std::errc() || end != artText.data() + artText.size()) return kManualRefusal;
  if (!wb_Role1) return kManualRefusal;
  const Twb_Role& role = *wb_Role1;
  std::string text;
  int32_t held = 0;
  for (const RoleSkill& skill : role.skills) {
    // Places with id 0 are empty and do not count towards the capacity.
    if (skill.id == 0) continue;
    ++held;
    if (skill.id == art) text = "身上已有此套武学";
  }
  // Without stage tables the capacity is 16. Full skills replace the text for an art already held,
  // since this test comes second.
  const int32_t capacity = StageTables ? StageTables->skillCapacity : 16;
  if (held >= capacity) text = "身上武功已满,不能习得";
  if (!text.empty()) return text;
  const bool castrated = role.castrated == 1;
  if (role.combatExp < 40000000) return kManualRefusal;
  // These two arts have their own demands and return here, so world experience and basic skills 5
  // and 13 are not asked of them. Art 3879 also needs art 3809 at level 100.
  if (art == 3809 || art == 3879) {
    if (OnlineTime() < 192000 || role.fortune < 30 || role.basicSkills[2].level < 100 ||
        castrated) {
      return kManualRefusal;
    }
    if (art == 3879 && !HasArtAtLevel(3809, 100)) return kManualRefusal;
    return {};
  }
  if (role.worldExp < 30000 || OnlineTime() < 192000 || role.basicSkills[5].level < 130 ||
      role.basicSkills[13].level < 130) {
    return kManualRefusal;
  }
  // An art not in the table has met its demands by now. Art 4019, for example, also needs basic
  // skill 0 at 130 and a role whose castrated is not 1.
  for (const ManualArtNeed& need : kManualArtNeeds) {
    if (need.art != art) continue;
    if (role.basicSkills[need.basicSkill].level < 130 || (need.uncastrated && castrated)) {
      return kManualRefusal;
    }
  }
  return {};
}

// Outside battle the kind is 0, which differs from 11, so there the flag alone decides.
bool IsInMatchBattle() {
  return wb_Role1 && wb_Role1->matchBattleFlag != 0 && RunningBattleKind() != 11;
}
