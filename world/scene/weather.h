// Weather: a layer of small falling pictures drawn over the map (snow, rain, leaves, flowers,
// maple leaves, ice, flames, zodiac signs) and the short burst of pieces of the zodiac-ball
// window. A manager holds one weather at a time: its kind, its pictures and its particles, each
// of which falls, sways, lands and is born again above the view.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "gfx/wb_pic.h"

// One particle. Positions are map pixels (screen pixels for the pieces of kind 10).
struct TB_WeatherElement {
  uint8_t density = 0;
  uint8_t landed = 0;  // 1 while the landing animation plays
  uint32_t landingPeriod = 0;
  uint8_t kind = 0;
  int32_t baseX = 0, baseY = 0;
  int32_t drawnX = 0, drawnY = 0;
  uint8_t row = 0;     // picture row; also picks its sway and fall
  int32_t sway = 0;    // horizontal amplitude
  int32_t fall = 0;    // pixels fallen per fall period
  uint8_t column = 0;  // the picture column: the frame
  uint32_t startTime = 0;
  uint32_t fallPeriod = 150;
  uint8_t active = 1;  // kind 10: moved and drawn only while set
};

class TB_WeatherManager {
 public:
  static constexpr uint8_t kSceneSnow = 1, kPieces = 10;
  static constexpr size_t kSwaySteps = 1000;

  // Kind 0 empties the particles; 1 .. 10 build the weather anew; a kind above 10 is only kept.
  void SetWeather(uint8_t kind, uint8_t density);
  // Counts by density 1 light, 2 medium, 3 heavy (kind 10 always 200); for kinds 1 .. 9 another
  // density builds nothing. Loads the kind's pictures and places the particles at random.
  void Build(uint8_t density, uint8_t kind);
  // Once a drawn frame: starts or stops the automatic scene snow, steps and draws.
  void Run();
  void Tick();
  // Kind 10: group 1 (particles 0 .. 99) or 2 (100 .. 199) bursts out at the screen point. A
  // group outside the particles, or another kind, changes nothing.
  void Burst(int32_t group, int32_t x, int32_t y);
  // One particle's step, and its landing animation.
  void Update(TB_WeatherElement& element) const;
  void Animate(TB_WeatherElement& element) const;
  void Draw() const;

  std::string archiveName;
  std::vector<TB_WeatherElement> particles;
  // Rows x columns of the kind's pictures, row by row.
  std::unique_ptr<Twb_Mem8bit[]> pictures;
  int32_t pictureRows = 0, pictureColumns = 0;
  std::array<double, kSwaySteps + 1> swayTable{};
  uint8_t kind = 0;
  uint8_t sceneHasWeather = 0;

 private:
  void LoadPictures(uint8_t pictureKind);
};

// The scene's weather; made on first need and freed when weather stops for good.
inline Global<TB_WeatherManager> SceneWeather;

// The weather the server sets with message 188, sub-code 64.
struct TServerWeather {
  uint8_t kind = 0;
  uint8_t density = 0;
};
inline TServerWeather ServerWeather;

// The maps with scene snow, and its density there (0 elsewhere).
bool SceneHasWeather(uint16_t map);
uint8_t SceneWeatherDensity(uint16_t map);
// Whether the map lets the weather of that kind fall.
bool MapAllowsWeather(uint16_t map, uint8_t kind);
// The game clock's hours with weather: 0, 1, 5, 6, 7 and 11.
bool IsWeatherHour();
// After a map change: starts the map's scene snow, or stops or frees the scene's weather.
void UpdateSceneWeather(uint16_t map);
// What the scene controller does with the weather after every map change: the scene snow, the
// scene's flag, and the server's weather where the new map allows it.
void ChangeMapWeather(uint16_t map);
