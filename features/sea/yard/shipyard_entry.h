// The shipyard screen's entry points for the rest of the client: the message 186 that feeds it,
// the scene's tick and drawing in scene mode 5, and the mouse on the screen.
#pragma once

#include <string>

#include "ui/kit_records.h"

bool ShipyardExists();
// Made when missing; not a window, nothing registered.
void CreateShipyard();
// Frees the screen once the message closed it.
void HandleShipyardMessage(const std::string& payload);
void TickShipyard();
void DrawShipyard();
// Presses and releases in scene mode 5 (movements have no effect); true when the screen took it.
bool ForwardShipyardInput(const KitInput& input);
