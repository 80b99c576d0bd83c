// The headquarters layout editor's entry points outside the layout object: the scene modes it
// switches, the requests of an arrangement, the presses on the zone's beds, cabinets and
// guardian beasts, and the window manager's input in scene modes 6 and 7.
#pragma once

#include <cstdint>

#include "ui/kit_records.h"

inline constexpr uint8_t kHqSceneMode = 6, kHqEditingSceneMode = 7;

void SetZoneSceneMode(uint8_t mode);
// A refusal or result line of the message window (colour 0).
void ZoneEditNotice(const char* text);

// The command panel's layout command and a failed layout: the start request inside a zone,
// else the refusal.
void StartZoneLayoutEdit();
// Leaving the arrangement without sending it.
void SendLeaveZoneEditing();
// A press on the object module of a model: a bed asks to rest, a cabinet asks for its menu, a
// guardian beast opens its upgrade choice.
void ClickZoneObject(uint16_t model);
// The model whose object stand-in the pointer is; 0 when it is none.
uint16_t ZoneModuleModel(const void* object);

// The shell's input for the editor (scene modes 6 and 7: pointer; mode 7: presses, releases and
// the arrow keys) and for the layout window (mode 7's right press: the next variant). True when
// the input was taken.
bool ForwardZoneEditorInput(InputTarget target, const KitInput& input);
