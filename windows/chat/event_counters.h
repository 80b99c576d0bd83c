// The control bar's event counters: while a battle runs, the counters of its kind and scene
// (kills, scores, escorts, collected items, rankings, short countdowns) as texts at their screen
// places. Working them out also ends the timed text and the countdown whose time has passed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CounterText {
  int32_t x = 0, y = 0;
  bool large = false;  // the 24-pixel font, else the 16-pixel one
  uint16_t colour = 0;
  std::string text;
};

// `now` is the millisecond clock; `birdTop` the top offset of the bar's bird button.
std::vector<CounterText> EventCounterTexts(uint32_t now, int32_t birdTop);
