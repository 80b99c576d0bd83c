// The control bar and the message windows as the settings file keeps them: the talk channel and
// its caption, the shortcut page, the bar's four saved states and the message log's switch.
// While the bar does not exist nothing changes and its own states read as zero.
#pragma once

#include <array>
#include <cstdint>

// The control bar's four saved states: the side button, the shortcut bar, the system buttons'
// blink and the second message window's size step.
struct ControlBarStates {
  uint8_t sideButton = 0;
  uint8_t shortcutBar = 0;
  uint8_t blink = 0;
  uint8_t sizeStep = 0;
};

uint8_t ShownTalkChannel();
// A null caption leaves the talk button's caption as it is.
void ShowTalkChannel(uint8_t channel, const char* caption);
void ShowShortcutSlots(const std::array<int16_t, 8>& values);
ControlBarStates CurrentControlBar();
// Sets the side button, shortcut bar and blink states to the inverted values given and the
// size step when it is not -1, then runs each toggle once.
void RestoreControlBar(const ControlBarStates& inverted, int32_t sizeStep);
void ShowMessageLog(bool shown);
