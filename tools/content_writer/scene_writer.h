// Builds scene entries (the walk grid of 20-pixel cells, elements in four layers, battle
// places) in the client's format: fixtures for the tests and benchmarks, and the content
// generator's scene maps.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct SceneElementSpec {
  uint16_t interval = 0;
  std::string picture;
  uint16_t frameWidth = 0, frameHeight = 0;
  uint16_t x = 0, y = 0;
  int16_t depthRow = 0;
  uint8_t animation = 0, frameCount = 0;
  uint8_t maskWidth = 1, maskHeight = 1;
};

struct ScenePlaceSpec {
  int16_t anchorX = 0, anchorY = 0, secondX = 0, secondY = 0;
  uint8_t side = 0;
  // side x side cell flags, the battle column first; empty: every cell (1, 2, 3, 4).
  std::vector<std::array<uint8_t, 4>> cells{};
};

class SceneEntryWriter {
 public:
  // Every cell free.
  SceneEntryWriter(int32_t columns, int32_t rows);

  void Block(int32_t column, int32_t row);
  void AddElement(int32_t layer, const SceneElementSpec& element);  // layers 2 .. 5
  void AddPlace(const ScenePlaceSpec& place);

  std::string groundName;
  uint16_t mapWidth = 0, mapHeight = 0;
  // The entry's bytes; counts are written as the lists stand, whatever their size.
  std::string Build() const;

 private:
  int32_t columns_, rows_;
  std::vector<uint8_t> blocked_;
  std::array<std::vector<SceneElementSpec>, 4> layers_;
  std::vector<ScenePlaceSpec> places_;
};
