// The built-in tables of the NPC talk window: the headquarters names, the roadside encounter
// scenes (kinds 6..16) and the story chapters (kinds 17..40) with their pages and speakers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A roadside encounter: the scene, the four reactions offered and the four outcomes the server
// may name (outcome n belongs to the server's value n, not to the reaction chosen).
struct EncounterScene {
  const char* scene;
  std::array<const char*, 4> reactions;
  std::array<const char*, 4> outcomes;
};

// A story chapter's talk: its page count, the championship menu it ends in and each page's
// speaker (65535 narration).
struct ChapterTalk {
  uint8_t pages;
  uint8_t menu;
  std::array<uint16_t, 11> speakers;
};

inline constexpr uint16_t kNarration = 65535;

// Headquarters 1..8; an empty text for another index.
const char* HeadquartersName(int32_t h);
// Kinds 6..16; nothing for another kind.
const EncounterScene* EncounterSceneOf(uint8_t kind);
// Kinds 17..40; nothing for another kind.
const ChapterTalk* ChapterOf(uint8_t kind);
// The story chapter (1..10) a chapter kind belongs to, 0 for another kind.
uint8_t StoryChapterOf(uint8_t kind);
// One text a page: kinds 17..38 built in, 39 and 40 from the event texts.
std::vector<std::string> ChapterPageTexts(uint8_t kind);
