// Which mini-game an effect of kind 18 (training) or 26 (event game) starts for its value, or
// why the player may not play it: the school games ask for a school and often a martial art
// at certain levels.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct EffectGameFacts {
  int32_t school = 0;
  // The own level in a martial art, -1 when it is not learnt.
  std::function<int32_t(uint16_t art)> artLevel;
  std::function<std::string(uint16_t art)> artName;
  // The role holds exactly one ticket 50660.
  bool holdsOneTicket50660 = false;
};

struct EffectGameChoice {
  int32_t game = -1;    // -1: no game
  std::string refusal;  // the notice of a refused school game; empty for none
};

EffectGameChoice ChooseEffectGame(uint8_t effectKind, int32_t value, const EffectGameFacts& facts);
