// The event system's files of the demonstration: the event objects of map 9001 (four NPCs of the
// NPC table, one offering skill deletion, one the special-skill exchange, one a shop, a trigger
// area and a roaming monster) with their event
// pack, those of the demonstration's world map (the two NPCs elsewhere) with the same pack, and the
// objects of scene 1001 (two NPCs, one of them roaming) with an empty pack; both packed in the
// newer archives "pic\NpcMrg3.mrg" and "pic\EvtMrg3.mrg".
#pragma once

#include <cstdint>
#include <iterator>

class OutputFolder;

// The NPCs the generated maps place; the NPC table holds each of them.
struct EventContentNpc {
  uint16_t number;
  const char* name;
};
inline constexpr EventContentNpc kEventContentNpcs[] = {
    {40001, "张三"}, {40002, "王五"}, {40003, "赵六"}, {40004, "孙七"}, {40005, "周八"}};

// The wolf roaming map 9001's stone square from this cell (column, row); the NPC table holds it,
// drawn as the generated townsman.
inline constexpr EventContentNpc kValleyWolf = {500, "野狼"};
inline constexpr int32_t kValleyWolfCell[2] = {19, 19};

// The cell (column, row) on map 9001 of 孙七, who offers the skill deletion service (17), near
// the entry (300, 400).
inline constexpr int32_t kValleyForgetCell[2] = {9, 8};
// The cell of 周八, who exchanges learning points for special-skill points (service 130), on
// the other side of the entry.
inline constexpr int32_t kValleyExchangeCell[2] = {3, 8};

// The cell of 赵六, whose event opens NPC shop 7 (an effect of type 10), below the entry.
inline constexpr int32_t kValleyShopCell[2] = {7, 12};
inline constexpr int32_t kValleyShop = 7;

// 牢头 keeps the jail of faction 13 (the NPC table's school byte); east of the lake, in the first
// view of map 9001's entry, he offers the jail list for rescues (service 32).
inline constexpr EventContentNpc kValleyJailKeeper = {40006, "牢头"};
inline constexpr uint8_t kValleyJailKeeperFaction = 13;
inline constexpr int32_t kValleyJailKeeperCell[2] = {14, 8};
inline constexpr int32_t kValleyJailService = 32;

// 药农 on map 9001, in the first view of its entry: his event's effect (kind 26, value 15) starts
// the fire toad.
inline constexpr EventContentNpc kValleyToadNpc = {40007, "药农"};
inline constexpr int32_t kValleyToadCell[2] = {13, 12};
inline constexpr int32_t kValleyToadEvent = 11, kValleyToadGame = 15;

// The cells (column, row) of the demonstration map's townsfolk 40001 and 40002, both in the
// first view of its entry point.
inline constexpr int32_t kDemoNpcCells[2][2] = {{19, 13}, {28, 13}};

// The cells (column, row) of scene 1001's NPCs 40003 (roaming) and 40004 (standing). The roamer's
// home lies low enough in the first view that his label (82 pixels over his feet) stays on the
// screen wherever within 100 pixels of it he walks, whatever the random draws before his walks.
inline constexpr int32_t kScene1001RoamerCell[2] = {45, 26}, kScene1001StanderCell[2] = {26, 20};

// 张三's errand on map 9001, his second event after his closed chatter: the server confirms it
// (a condition the client leaves to the server), then he asks a question of two answers; the
// first runs an event whose effect thanks the player on the message line, the second nothing.
struct ValleyErrand {
  int32_t event, questionEffect, acceptEvent, thanksEffect;
  const char* question;
  const char* answers[2];
  const char* thanks;
};
inline constexpr ValleyErrand kValleyErrand = {
    7,
    7,
    8,
    8,
    "少侠，可愿替我去东边看看那群野狼？",
    {"好，我这就去。", "改日再说吧。"},
    "多谢少侠，一路小心！"};

// A mini-game effect of map 9001's pack that no event holds: the server runs it by naming it in
// an answer (message 125). Game 60 reports its catches to the server.
struct ValleyCatchGame {
  int32_t effect, game;
};
inline constexpr ValleyCatchGame kValleyCatchGame = {12, 60};

// Scene 1001's pack holds no events, only effects the server runs by naming them (message 125):
// the NPC services of the building-material shop, the bounty posting, the bounty licence, the
// money-played voucher slot machine, the stored mercenaries, the shipyard desk and the sea
// headquarters' menu, the pet shark's menu, buying a shark and the shark race hall; after them
// the further service that hires mercenaries.
inline constexpr int32_t kSceneServices[] = {37, 15, 16, 196, 24, 63, 132, 147, 146, 148};
inline constexpr int32_t kSceneMercenaryHireEffect = int32_t(std::size(kSceneServices));
// After it, the event games of the duel (game 28) and of spot the differences (game 32).
inline constexpr int32_t kSceneDuelGameEffect = kSceneMercenaryHireEffect + 1;
inline constexpr int32_t kSceneFindErrorGameEffect = kSceneDuelGameEffect + 1;

void WriteEventContent(const OutputFolder& data);
