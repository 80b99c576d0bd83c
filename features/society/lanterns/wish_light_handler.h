// Tmev_WhishLightHandler: the 36 wish lanterns of map 2808, the lantern the server granted for
// writing and whether the own man has wished today. Message 188/77 makes the set and renews it
// when the server's day begins; 188/74 and 75 hang wishes on it. While it lives its lanterns
// join the map's lantern draw source beside the riddle lanterns.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/globals.h"
#include "features/society/lanterns/wish_light.h"

class Tmev_WhishLightHandler {
 public:
  static constexpr uint8_t kLightCount = 36;

  // The lanterns at their places, empty.
  Tmev_WhishLightHandler();
  ~Tmev_WhishLightHandler();
  Tmev_WhishLightHandler(const Tmev_WhishLightHandler&) = delete;
  Tmev_WhishLightHandler& operator=(const Tmev_WhishLightHandler&) = delete;

  // A new empty set in the global, in place of the one that exists.
  static void Create();
  // Frees the set and empties the global; nothing when none exists.
  static void ClearLights();

  // On map 2808, the lanterns within the view (grown by a lantern's size) join the draw list.
  void AddToDrawList(int32_t viewX, int32_t viewY);
  // The wish and the wisher's name hung on lantern 1..36; another number is logged and ignored.
  void LightLantern(uint8_t lantern, const std::string& wisher, const std::string& wish);

  // Lantern 1..36; nullptr for another number.
  Tmev_WishLight* Light(int32_t number) const;

  std::array<std::unique_ptr<Tmev_WishLight>, kLightCount> lights;
  uint8_t writing = 0;  // the lantern the server granted for the wish being written
  uint8_t wishedToday = 0;
};

inline Global<Tmev_WhishLightHandler> WhishLightHandler;

// A click on a lantern: a wish is opened for reading; an empty lantern is asked for,
// [158][63][lantern], unless the own man has wished today.
void ClickWishLight(const Tmev_WishLight& lantern);
