// The key router's offer of a key press to the sailing panel.
#pragma once

#include "ui/kit_records.h"

// The panel takes every key press while it shows; true (the key goes nowhere else) when the
// panel itself held the focus.
bool ForwardToSailingPanel(const KitInput& input);
