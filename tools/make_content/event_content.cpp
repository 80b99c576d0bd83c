#include "tools/make_content/event_content.h"

#include <string>
#include <vector>

#include "tools/content_writer/event_writer.h"
#include "tools/content_writer/lzss_encoder.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/content_writer/text_table_writer.h"
#include "tools/make_content/map_content.h"
#include "tools/make_content/output_folder.h"

namespace {

constexpr uint8_t kTriggerArea = 0, kRoamingMonster = 3;
constexpr uint8_t kEventFacingDown = 4, kRoamingNpc = 2;

EventObjectRecord PlacedNpc(uint16_t slot, const EventContentNpc& npc, int32_t x, int32_t y,
                            std::vector<int32_t> events) {
  EventObjectRecord record = EventNpcObject(slot, npc.number, npc.name, x, y, std::move(events));
  record.byte1 = kEventFacingDown;
  return record;
}

// Map 9001, 48-pixel cells: the two townsfolk by the valley's first screen, the road's trigger
// to scene 1001, a wolf roaming the stone square, 孙七 by the entry who lets skills be forgotten,
// 周八 on its other side who exchanges special-skill points and 赵六 below it who keeps a shop.
std::string ValleyEventObjects() {
  const EventObjectRecord trigger = {
      .slot = 2, .x = 19, .y = 13, .kind = kTriggerArea, .width = 96, .height = 48, .events = {2}};
  const EventObjectRecord wolf = {.slot = 3,
                                  .x = kValleyWolfCell[0],
                                  .y = kValleyWolfCell[1],
                                  .byte1 = kEventFacingDown,
                                  .id = kValleyWolf.number,
                                  .name = kValleyWolf.name,
                                  .kind = kRoamingMonster,
                                  .width = 96,
                                  .height = 96,
                                  .events = {3}};
  return EventObjectFile(
      "Valley9001Map",
      {PlacedNpc(0, kEventContentNpcs[0], 15, 6, {0, kValleyErrand.event}),
       PlacedNpc(1, kEventContentNpcs[1], 4, 11, {1}), trigger, wolf,
       PlacedNpc(4, kEventContentNpcs[3], kValleyForgetCell[0], kValleyForgetCell[1], {5}),
       PlacedNpc(5, kEventContentNpcs[4], kValleyExchangeCell[0], kValleyExchangeCell[1], {6}),
       PlacedNpc(6, kEventContentNpcs[2], kValleyShopCell[0], kValleyShopCell[1], {9}),
       PlacedNpc(7, kValleyJailKeeper, kValleyJailKeeperCell[0], kValleyJailKeeperCell[1], {10}),
       PlacedNpc(8, kValleyToadNpc, kValleyToadCell[0], kValleyToadCell[1], {kValleyToadEvent})});
}

// The demonstration's world map: the same two townsfolk with the same words, by its entry.
std::string DemoWorldObjects() {
  return EventObjectFile(
      "DemoWorldMap",
      {PlacedNpc(0, kEventContentNpcs[0], kDemoNpcCells[0][0], kDemoNpcCells[0][1], {0}),
       PlacedNpc(1, kEventContentNpcs[1], kDemoNpcCells[1][0], kDemoNpcCells[1][1], {1})});
}

// The text ids of 张三's errand (kValleyErrand): the question, its two answers, the thanks.
constexpr int32_t kErrandQuestionText = 7, kErrandAnswerTexts[2] = {8, 9}, kErrandThanksText = 10;

// Event 0: 张三's words, closed so that they are his chatter; 1: 王五's speech, his lines odd
// (a speech gives its even lines to the own role, empty ones skipped); 2: the road leads to
// scene 1001; 3: the wolf's battle, which the server confirms; 4: the words of an NPC the server
// brings in; 5: the skill deletion service; 6: the special-skill point exchange; 7: 张三's
// errand, which the server confirms, asking its question; 8: its first answer's thanks; 9: 赵六's
// shop; 10: 牢头's jail list; 11: 药农's fire toad game.
std::string ValleyPack() {
  static_assert(kValleyErrand.event == 7 && kValleyErrand.acceptEvent == 8 &&
                kValleyErrand.questionEffect == 7 && kValleyErrand.thanksEffect == 8);
  return EventPackFile(
      {{0, {}, {0}},
       {1, {}, {1}},
       {1, {}, {2}},
       {1, {0}, {3}},
       {1, {}, {4}},
       {1, {}, {5}},
       {1, {}, {6}},
       {1, {1}, {7}},
       {1, {}, {8}},
       {1, {}, {9}},
       {1, {}, {10}},
       {1, {}, {11}}},
      {std::string{char(9), char(0)}, ServerCheckedCondition()},
      {SpeechEffect({1, 2, 3}), SpeechEffect({-1, 4, -1, 5}),
       SceneChangeEffect(1001, 30, 20, kEventFacingDown), BattleEffect(500), SpeechEffect({6}),
       NpcServiceEffect(17), NpcServiceEffect(130),
       QuestionEffect(kErrandQuestionText, {{kErrandAnswerTexts[0], kValleyErrand.acceptEvent},
                                            {kErrandAnswerTexts[1], -1}}),
       NoticeEffect(kErrandThanksText), ShopEffect(kValleyShop),
       NpcServiceEffect(kValleyJailService), EventGameEffect(kValleyToadGame),
       // Effect 12: the falling-people game the server may name in an answer.
       EventGameEffect(kValleyCatchGame.game)});
}

// Scene 1001, 20-pixel cells: both NPCs in the first view of an entry at (800, 600), the
// roaming one east of the wall.
std::string SceneObjects() {
  EventObjectRecord roaming =
      PlacedNpc(0, kEventContentNpcs[2], kScene1001RoamerCell[0], kScene1001RoamerCell[1], {});
  roaming.byte2 = kRoamingNpc;
  return EventObjectFile("Scene1001",
                         {roaming, PlacedNpc(1, kEventContentNpcs[3], kScene1001StanderCell[0],
                                             kScene1001StanderCell[1], {})});
}

std::string SceneServicePack() {
  std::vector<std::string> effects;
  for (int32_t service : kSceneServices) effects.push_back(NpcServiceEffect(service));
  effects.push_back(FurtherServiceEffect(1, 0));
  effects.push_back(EventGameEffect(28));
  effects.push_back(EventGameEffect(32));
  return EventPackFile({}, {}, effects);
}

// The texts the packs name: 张三's chatter (1 to 3), 王五's speech (4, 5), the words of the
// NPC the server brings in (6) and 张三's errand (7 to 10). The newer table "Text2" holds 4 to 6
// and the errand's question and answers; its thanks stands in the older one.
std::string OlderTextArchive() {
  MrgWriter texts;
  texts.Add("Text", TextTableEntry({{1, "今天天气真好，出来走走吧。"},
                                    {2, "听说山谷东边有狼出没，小心些。"},
                                    {3, "我在这山谷里住了三十年了。"},
                                    {kErrandThanksText, kValleyErrand.thanks}}));
  return texts.Build();
}

std::string NewerTextArchive() {
  MrgWriter texts;
  texts.Add("Text2", TextTableEntry({{4, "少侠，欢迎来到山谷。"},
                                     {5, "往东走便是石头广场，有空去看看。"},
                                     {6, "我是新来的，请多关照。"},
                                     {kErrandQuestionText, kValleyErrand.question},
                                     {kErrandAnswerTexts[0], kValleyErrand.answers[0]},
                                     {kErrandAnswerTexts[1], kValleyErrand.answers[1]}}));
  return texts.Build();
}

}  // namespace

void WriteEventContent(const OutputFolder& data) {
  MrgWriter objects, packs;
  objects.Add("9001", LzssEncode(ValleyEventObjects(), true));
  objects.Add("1001", LzssEncode(SceneObjects(), true));
  packs.Add("9001", LzssEncode(ValleyPack(), true));
  objects.Add(std::to_string(kDemoWorldMap), LzssEncode(DemoWorldObjects(), true));
  packs.Add(std::to_string(kDemoWorldMap), LzssEncode(ValleyPack(), true));
  packs.Add("1001", LzssEncode(SceneServicePack(), true));
  data.Write("pic\\NpcMrg3.Mrg", objects.Build());
  data.Write("pic\\EvtMrg3.Mrg", packs.Build());
  data.Write("pic\\TextMrg.mrg", OlderTextArchive());
  data.Write("pic\\TextMrg2.mrg", NewerTextArchive());
}
