// The option procedures of the NPC services' small lists: the exchange of a token for an
// advanced tool set (with the set's items shown while a line is hovered), the sea headquarters
// menu, the side of the headquarters war, the heavenly-weapon workshop, the five-element pills
// and the token query. Each checks what the client can, refuses with a notice and sends one
// request. The composition chooser opens directly; the other windows some lines open belong to
// other parts and are reached through their ports.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"

class TVorn_Form;

// The item names of advanced tool set 1-27; none for another set.
std::vector<std::string> ToolSetItemNames(int32_t set);
// Hover over line `index` (0-26): the set's items under each other beside the list.
void ShowToolSetItems(const TVorn_Form& list, int32_t index);
void ChooseToolSet(int32_t line);
void ChooseSeaHeadquartersAction(int32_t line);
void ChooseSiegeSide(int32_t line);
void ChooseHeavenlyWeaponAction(int32_t line);
void ChooseFiveElementPill(int32_t line);
// The list shows the pills the role lacks; `lastHeld` is the number of the last pill it holds.
void ChoosePillToConvert(int32_t line, int32_t lastHeld);
void ChooseTokenQuery(int32_t line);
