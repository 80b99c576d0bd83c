/*
 * Owns the twenty riddle lanterns and keeps them in step with the server's messages. Create builds
 * the handler and registers a callback that queues the lanterns in view for drawing. SetAllLights,
 * SetLight, DisableLight and LightAnswered then change their state, and GuessLightClicked sends
 * the request for an active one. Lantern and question numbers count from 1, and bad ones are
 * logged and skipped. ClearLights ends it all, and the destructor takes the callback back.
 */
#include "features/events/guess_light_handler.h"

#include <cstdio>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "gfx/mouse_over.h"
#include "features/events/lantern_source.h"
#include "features/events/question_file_format.h"
#include "net/requests_services.h"
#include "ui/ports/chat_port.h"
#include "world/men/man_manager.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

struct LightPlace {
  int32_t x, y;
};
// Place n - 1 is the top-left map pixel of lantern n's picture.
constexpr LightPlace kLightPlaces[TVorn_GuessLightHandler::kLightCount] = {
    {103, 760},   {213, 723},  {323, 677},  {447, 633},  {551, 597},  {655, 562},  {751, 528},
    {843, 497},   {928, 469},  {1022, 441}, {1114, 418}, {1256, 405}, {1326, 435}, {1405, 457},
    {1487, 485},  {1582, 516}, {1902, 636}, {2326, 785}, {2701, 913}, {2799, 945},
};
constexpr size_t kPrizeNoticeBytes = 74;
constexpr const char* kAnsweredRiddle = "已被答过！";
// The riddles are the question file of the timed quiz's type 2.
constexpr const QuizFileKind& kLightRiddleKind = kQuizFileKinds[1];

void LogLightRefusal(const char* what, int32_t value) {
  char line[96];
  std::snprintf(line, sizeof line, "GuessLight: %s %d ignored", what, value);
  WriteErrorLog(line);
}

}  // namespace

// Fills every place of lights, which SetAllLights and QueueVisibleLights rely on when they use the
// pointers unchecked. The lanterns start active but without a riddle text.
TVorn_GuessLightHandler::TVorn_GuessLightHandler() {
  for (int32_t n = 1; n <= kLightCount; ++n) {
    auto light = std::make_unique<TVorn_GuessLight>();
    light->number = n;
    light->x = kLightPlaces[n - 1].x;
    light->y = kLightPlaces[n - 1].y;
    light->picture = FestivalLantern::StripPicture(n);
    light->active = 1;
    lights[size_t(n - 1)] = std::move(light);
  }
  LoadQuestionFile(kLightRiddleKind.file, kLightRiddleKind.key, riddles);
}

TVorn_GuessLightHandler::~TVorn_GuessLightHandler() {
  // An empty function replaces the callback, so drawing no longer reaches for this set.
  SetLanternQueue(LanternSet::kRiddles, {});
}

void TVorn_GuessLightHandler::Create() {
  // A second call keeps the existing lanterns with their state.
  if (GuessLightHandler) return;
  GuessLightHandler.Create();
  // Captures nothing and looks the handler up at each call, so it holds no pointer that could
  // outlive it.
  SetLanternQueue(LanternSet::kRiddles, [](int32_t viewX, int32_t viewY) {
    if (GuessLightHandler) GuessLightHandler->QueueVisibleLights(viewX, viewY);
  });
}

void TVorn_GuessLightHandler::ClearLights() {
  if (!GuessLightHandler) return;
  // The lanterns go from the pointer before they are freed.
  for (const auto& light : GuessLightHandler->lights)
    if (MouseOver == static_cast<MapDrawable*>(light.get())) MouseOver = nullptr;
  GuessLightHandler.Free();
}

TVorn_GuessLight* TVorn_GuessLightHandler::Light(int32_t number) const {
  if (number < 1 || number > kLightCount) return nullptr;
  return lights[size_t(number - 1)].get();
}

const QuestionRecord* TVorn_GuessLightHandler::Riddle(int32_t questionNumber) const {
  // Zero must be refused before the subtraction below; as a size it would wrap to a huge index.
  if (questionNumber < 1 || size_t(questionNumber) > riddles.size()) return nullptr;
  return &riddles[size_t(questionNumber - 1)];
}

void TVorn_GuessLightHandler::SetAllLights(std::string_view data) {
  // Two bytes per lantern, low byte first: 05 00 00 00 gives lantern 1 riddle 5 and marks lantern
  // 2 answered. Short data leaves the remaining lanterns as they were, and an odd last byte is
  // ignored.
  for (int32_t n = 1; n <= kLightCount && data.size() >= 2; ++n, data.remove_prefix(2)) {
    const uint16_t question = LoadLe16(data.data());
    TVorn_GuessLight& light = *lights[size_t(n - 1)];
    if (question == 0) {
      light.active = 0;
      light.questionNumber = 0;
      light.riddle = kAnsweredRiddle;
      continue;
    }
    const QuestionRecord* riddle = Riddle(question);
    if (!riddle) {
      LogLightRefusal("riddle", question);
      // The loop header still moves on by two bytes, so the following lanterns stay aligned with
      // their data.
      continue;
    }
    light.active = 1;
    light.questionNumber = question;
    light.riddle = riddle->question;
  }
}

void TVorn_GuessLightHandler::SetLight(uint8_t lantern, uint16_t questionNumber) {
  TVorn_GuessLight* light = Light(lantern);
  const QuestionRecord* riddle = Riddle(questionNumber);
  // Both numbers are checked before the first change, so a refused message leaves the lantern
  // whole.
  if (!light) return LogLightRefusal("lantern", lantern);
  if (!riddle) return LogLightRefusal("riddle", questionNumber);
  light->questionNumber = questionNumber;
  light->riddle = riddle->question;
  // The old result must go, or DrawTexts would show it beneath the new riddle.
  light->answer.clear();
  light->solver.clear();
  light->prize.clear();
  light->active = 1;
}

void TVorn_GuessLightHandler::DisableLight(uint8_t lantern) {
  if (TVorn_GuessLight* light = Light(lantern)) {
    // Stops the glow and the clicks; the texts stay readable.
    light->active = 0;
  } else {
    LogLightRefusal("lantern", lantern);
  }
}

void TVorn_GuessLightHandler::LightAnswered(std::string_view data) {
  // The record is the lantern in byte 0, the solver's id in bytes 1 to 4 and the prize item in 5
  // and 6, so seven bytes must be there before reading.
  if (data.size() < 7) return LogLightRefusal("short answer record of", int32_t(data.size()));
  TVorn_GuessLight* light = Light(uint8_t(data[0]));
  if (!light) return LogLightRefusal("lantern", uint8_t(data[0]));
  const int32_t solver = LoadLeI32(data.data() + 1);
  const uint16_t prize = LoadLe16(data.data() + 5);
  // Set ahead of the lookups, so the lantern closes even when its riddle or the solver is not
  // found.
  light->active = 0;
  if (const QuestionRecord* riddle = Riddle(light->questionNumber)) {
    light->riddle = riddle->question;
    light->answer = riddle->answers[0];
  }
  if (const Twb_Man* man = ManManager ? ManManager->GetManById(solver) : nullptr)
    light->solver = man->GetPlayerName();
  light->prize = ItemName(prize);
  // Everyone's lantern shows the result, but the notice goes to the solver alone.
  if (solver == OwnRoleId())
    Reach<ChatPort>().AddNotice(("获得奖品：" + light->prize).substr(0, kPrizeNoticeBytes), 0);
}

void TVorn_GuessLightHandler::QueueVisibleLights(int32_t viewX, int32_t viewY) {
  if (!SceneCtrl || SceneCtrl->mapNumber != kLanternMap || !MapCtrl) return;
  // MapCtrl is given bare pointers, so queued lanterns must live until they are drawn.
  for (const auto& light : lights) {
    if (light->InView(viewX, viewY)) MapCtrl->AddDrawItem(light.get(), 0, light->x, light->y);
  }
}

void GuessLightClicked(TVorn_GuessLight& lantern) {
  // An answered lantern, or a busy handler, makes the click do nothing.
  if (!GuessLightHandler || GuessLightHandler->busy || !lantern.active) return;
  // Noted before sending, so that the handler knows which lantern was asked about.
  GuessLightHandler->currentLight = uint8_t(lantern.number);
  if (ServiceRequests* sender = ServiceSender()) sender->SendServiceRequest(15, 0, uint8_t(lantern.number));
}
