// Server message 252: everything the server tells about a running war of battle kind 19.
#pragma once

#include <string>

// The payload's first byte is the sub-code; 0, 1 and those above 54 do nothing. A sub-code
// whose handler is not built logs its name once and does nothing.
void HandleDotaMessage(const std::string& payload);
