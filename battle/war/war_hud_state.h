// What the war HUD of battle kind 19 holds between frames: the viewed and own hero, the armed
// command, the four skill places, the effect icons, the minimap marks and the chat line's
// state. The state lives while the HUD does: `WarHud` is empty without a HUD, and the message
// handlers test it before they touch it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "battle/war/dota_tables.h"

struct WarSkillPlace {
  DotaSkillDef def;  // the skill's entry at the level shown
  uint8_t ShownLevel = 1;
  uint8_t LearnedLevel = 0;
  int32_t Picture = -1;  // family numbering, -1 none
  uint32_t LastUse = 0;  // ms, 0 never
};

struct WarMapMark {
  int32_t id = 0;  // 0 free
  int32_t row = 0, column = 0, map = 0;
  int32_t screenX = 0, screenY = 0;
};

struct WarHudState {
  // Click modes: 0 normal, 1 plain attack armed, 2 waiting, 3 skill armed.
  static constexpr uint8_t kNormal = 0, kAttackArmed = 1, kWaiting = 2, kSkillArmed = 3;

  uint8_t ViewHero = 0, OwnHero = 0;  // places 1..14, 0 none
  uint8_t ClickMode = kWaiting;
  uint8_t LearnMode = 0;
  uint8_t PendingSkill = 0;      // skill place 1..4 armed
  uint8_t PendingItemPlace = 0;  // item place 1..6 waiting for a minimap click
  int32_t SelectedItem = -1;     // item place whose pop-up is open
  uint8_t DiscardCount = 0;
  std::array<WarSkillPlace, 4> SkillPlaces{};
  std::array<int32_t, 12> EffectPics{};
  int32_t EffectCount = 0;
  std::array<int32_t, 12> ItemEffectPics{};
  int32_t ItemEffectCount = 0;
  std::array<WarMapMark, 7> MapMarks{};
  // The chat line.
  int32_t TalkTargetId = 0;
  std::array<std::string, 20> History{};
  int32_t HistoryPos = 0;
  uint32_t LastSendTick = 0;
  int32_t Channel = 0;
};

inline Global<WarHudState> WarHud;

// The reach shape a skill's cast value gives (0, 1: 4; 2: 1; 3: 8); other values leave `shape`.
inline int32_t WarCastShape(uint8_t castValue, int32_t shape) {
  constexpr int32_t kShapes[] = {4, 4, 1, 8};
  return castValue < 4 ? kShapes[castValue] : shape;
}

// Each skill place from the viewed hero's kind at level 1, its learned level from the hero.
void FillSkillPlaces(WarHudState& hud);
// One place (1..4) at a level (1..5).
void FillSkillPlace(WarHudState& hud, int32_t place, int32_t level);
// The minimap mark of the fighter gets the cell and map, else the first free mark does: its
// number 1..7, or 0 when all seven are taken by others.
int32_t SetMapMark(WarHudState& hud, int32_t id, int32_t row, int32_t column, int32_t map);
// The fighter's first mark is emptied (id, row, column and map 0).
void ClearMapMark(WarHudState& hud, int32_t id);
// The screen position of mark 1..7 from its cell, on the three maps with a minimap.
void PlaceMapMark(WarHudState& hud, int32_t mark);
// The effect icons of hero place 1..14: skill pictures and item pictures; an item effect sets
// the own fighter's flag of its index (all 74 cleared first, while a battle runs).
void RebuildEffectIcons(WarHudState& hud, int32_t place);
