// Builds the event system's files unpacked (callers pack them with LzssEncode, header included):
// a map's object file and its event pack. Fixtures for tests and benchmarks and the generated
// content come from here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct EventObjectRecord {
  uint16_t slot = 0;
  int32_t x = 0, y = 0;  // cells
  uint8_t byte1 = 0;     // an NPC's facing
  uint16_t id = 0;       // an NPC's number
  std::string name{};    // GBK, at most 19 bytes
  uint16_t word2 = 0;
  uint8_t kind = 0;  // 0 trigger area, 1 encounter area, 2 NPC, 3 roaming monster
  int32_t width = 0, height = 0;
  uint8_t byte2 = 0;  // an NPC's movement
  int32_t x2 = 0, y2 = 0;
  uint8_t rate = 0;
  int32_t value96 = -1;
  std::array<uint8_t, 5> partsA{255, 255, 255, 255, 255}, partsB{255, 255, 255, 255, 255};
  bool shown = true;
  std::vector<int32_t> events;
  std::array<uint8_t, 12> requirements{};  // written for kind 3 only
};

// An NPC object (kind 2) at a cell with its number, name and events.
EventObjectRecord EventNpcObject(uint16_t slot, uint16_t id, std::string name, int32_t x, int32_t y,
                                 std::vector<int32_t> events = {});

// The 30-byte header (a length byte and the text), the count and the records.
std::string EventObjectFile(std::string_view header, const std::vector<EventObjectRecord>& records);

struct EventRecord {
  uint8_t status = 1;  // 1 open
  std::vector<int32_t> conditions, effects;
};

// The three sections; each condition and effect is its type byte followed by its payload.
std::string EventPackFile(const std::vector<EventRecord>& events,
                          const std::vector<std::string>& conditions,
                          const std::vector<std::string>& effects);

// A condition the client leaves to the server (type 7, its six numbers 0).
std::string ServerCheckedCondition();

// One answer of a question: its text id and the event it runs (-1 none).
struct QuestionAnswer {
  int32_t textId = -1, eventId = -1;
};

// Effects the generated maps use: a speech of text ids (type 1), a battle without fighters,
// terms or follow-up events (type 2), a scene change (type 3), a question with numbered answers
// (type 9), an NPC shop (type 10), a text on the message line (type 14), an NPC service
// (type 19) and a further service (type 27).
std::string SpeechEffect(const std::vector<int32_t>& textIds);
std::string BattleEffect(int32_t battleId);
std::string SceneChangeEffect(int32_t map, int32_t x, int32_t y, uint8_t facing);
std::string QuestionEffect(int32_t questionTextId, const std::vector<QuestionAnswer>& answers);
std::string NoticeEffect(int32_t textId);
std::string NpcServiceEffect(int32_t service);
std::string FurtherServiceEffect(int32_t service, int32_t value);
std::string ShopEffect(int32_t shop);
// An event's mini-game (type 26): the game value, and no success or failure event.
std::string EventGameEffect(int32_t game);
