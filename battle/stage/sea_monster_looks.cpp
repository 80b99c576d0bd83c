/*
 * Holds the drawing constants of the sea monsters: a kind and slot select a look, and that look
 * with the action and tick then selects the picture row to draw.
 */
#include "battle/stage/sea_monster_looks.h"

#include <algorithm>

namespace {

constexpr SeaMonsterLook kDinosaur{"Dinosaur", 656, 946, {-117, -900}, true, true, true,
                                   {319, -561}, {456, -384}, {150, -814}, 8, 4, 5, 2};
constexpr SeaMonsterLook kLizard{"Lizard", 1570, 895, {-740, -750}, true, false, true,
                                 {169, -597}, {}, {0, -850}, 9, 3, 4, 3};
// The octopus's parts; its own smoke and wreck follow part 0 once per frame.
constexpr SeaMonsterLook kTaco{"Taco", 269, 384, {-100, -70}, false, false, false,
                               {}, {}, {}, 8, 4, 3, 1};
constexpr SeaMonsterLook kTaco1{"Taco1", 288, 426, {-100, -415}, false, false, false,
                                {}, {}, {}, 8, 4, 3, 1};
constexpr SeaMonsterLook kTaco2{"Taco2", 505, 709, {-100, -680}, false, false, false,
                                {}, {}, {}, 8, 4, 4, 0};
constexpr SeaMonsterLook kTaco3{"Taco3", 639, 625, {-350, -293}, false, false, false,
                                {}, {}, {}, 8, 4, 3, 2};
// Indexed by NPC slot, so the order matters: nine parts share four looks.
constexpr const SeaMonsterLook* kOctopusParts[9] = {&kTaco,  &kTaco1, &kTaco2, &kTaco3, &kTaco2,
                                                    &kTaco3, &kTaco2, &kTaco2, &kTaco3};

}  // namespace

const SeaMonsterLook* SeaMonsterLookOf(int32_t kind, int32_t part) {
  switch (kind) {
    case 50001: return &kDinosaur;
    case 50003: return &kLizard;
    case 50002: return part >= 0 && part < 9 ? kOctopusParts[part] : nullptr;
    default: return nullptr;
  }
}

uint8_t SeaMonsterFrame(const SeaMonsterLook& look, uint8_t action, int32_t tick) {
  // A negative tick would leave a negative remainder, which the cast would turn into a large frame
  // number.
  const int32_t t = std::max(tick, 0);
  if (action < 2) return uint8_t(t % look.idleMod / look.idleDiv);
  // The dinosaur at tick 9 shows 4 % 5 + 2 = 6. Frame 3 also starts the smoke, fire and wreck
  // animations in sea_monster_draw.cpp, so changing busyMod or busyFirst moves or removes that
  // start.
  if (action <= 6) return uint8_t(t / 2 % look.busyMod + look.busyFirst);
  return uint8_t(t % 2);
}
