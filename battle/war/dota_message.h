// Server message 252: everything the server tells about a running war of battle kind 19.
#pragma once

#include <string>

// The payload's first byte is the sub-code; 0, 1 and those above 54 do nothing. A cut record or
// an index out of range throws RangeError: the rest of the message is dropped (the dispatcher
// logs it), earlier records stay applied.
void HandleDotaMessage(const std::string& payload);
