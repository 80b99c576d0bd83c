// The home layout editor's entry points outside the layout object: the scene mode it switches,
// its notices, and the window manager's input in scene modes 8 and 9.
#pragma once

#include <cstdint>
#include <string>

#include "ui/kit_records.h"

inline constexpr uint8_t kHouseSceneMode = 8, kHouseEditingSceneMode = 9;

// The own man stands on a house interior map (23000..24999).
bool OnHouseMap();
// A refusal or result line of the message window (colour 0).
void HomeEditorNotice(const std::string& text);
void SetHouseSceneMode(uint8_t mode);

// The arrangement granted by the server: the window (made when absent) and the pieces counted.
void OpenArrangement();

// The shell's input for the editor (scene modes 8 and 9: pointer; mode 9: presses, releases and
// the arrow keys) and for the arrangement window (the right press: the next variant). True when
// the input was taken.
bool ForwardHomeEditorInput(InputTarget target, const KitInput& input);
