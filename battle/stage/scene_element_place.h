// Where an element of the loaded scene (its depth-sorted layer) stands on the battle screen.
#pragma once

#include <cstdint>

class TLUMEK_Fight;

struct SceneElementPlace {
  int32_t x = 0, y = 0;
  int32_t count = 0;                    // the layer's element count
  int32_t typeCode = 0;                 // the element's name as a decimal number, mod 1000
  uint16_t width = 0, frameHeight = 0;  // its picture's width, one frame's height
};

// Element i (0..199): its scene point moved by the view and the battle area's shift. Outside
// the slots, or without a scene, only the count is given.
SceneElementPlace SceneElementOnScreen(const TLUMEK_Fight& fight, int32_t index);
