// TVorn_GuessLightHandler: the 20 riddle lanterns of the festival on map 2808, the riddles of
// "dat\lightQAs.dat" and the lantern last asked for. Server message 181 makes, feeds and frees
// it; every scene entry and message 188/77 free it too. While it lives it is the map's lantern
// draw source.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "features/events/guess_light.h"
#include "features/events/question_file.h"

class TVorn_GuessLightHandler {
 public:
  static constexpr uint16_t kLanternMap = FestivalLantern::kLanternMap;
  static constexpr uint8_t kLightCount = 20;

  // The lanterns at their places, each active; the riddles when the file exists.
  TVorn_GuessLightHandler();
  ~TVorn_GuessLightHandler();
  TVorn_GuessLightHandler(const TVorn_GuessLightHandler&) = delete;
  TVorn_GuessLightHandler& operator=(const TVorn_GuessLightHandler&) = delete;

  // Makes the global handler when none exists and installs it as the map's lantern source.
  static void Create();
  // Frees the lanterns and the global handler; nothing when none exists.
  static void ClearLights();

  // [question number:2] for lanterns 1 to 20 while the data lasts; 0 marks it answered.
  void SetAllLights(std::string_view data);
  void SetLight(uint8_t lantern, uint16_t questionNumber);
  void DisableLight(uint8_t lantern);
  // [lantern:1][solver's role id:4][prize item id:2].
  void LightAnswered(std::string_view data);
  // On map 2808, the lanterns within the view (grown by a lantern's size) join the draw list.
  void QueueVisibleLights(int32_t viewX, int32_t viewY);

  // Lantern 1..20; nullptr for another number.
  TVorn_GuessLight* Light(int32_t number) const;
  // The riddle record of a 1-based question number; nullptr when the file holds none.
  const QuestionRecord* Riddle(int32_t questionNumber) const;

  uint8_t lightCount = kLightCount;
  std::array<std::unique_ptr<TVorn_GuessLight>, kLightCount> lights;
  std::vector<QuestionRecord> riddles;  // answer 1 is the right one
  uint8_t currentLight = 0;
  uint8_t busy = 0;  // 1 while the riddle quiz window is open
};

inline Global<TVorn_GuessLightHandler> GuessLightHandler;

// A click on a lantern: while the quiz is not open and the lantern is active, it becomes the
// current lantern and the server is asked for its riddle, [148][15][lantern].
void GuessLightClicked(TVorn_GuessLight& lantern);
