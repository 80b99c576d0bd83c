// Message 188, the family of homes and estates and what grew around them: [sub:1][body]. The
// deals and the weather have handlers so far; the other sub-codes change nothing yet.
#pragma once

#include <string>

// A body shorter than its fields is a RangeError: the message is dropped.
void DispatchHousing188(const std::string& payload);
