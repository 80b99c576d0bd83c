// Which character set to show: the client's own text setting, or the system's locale.
#pragma once

#include <cstdint>

// Kind 0: true when the client shows simplified characters (its traditional-text setting is
// off); callers then take the simplified picture names, as a rule the ones ending in "s".
// Any other kind: true when the system locale is simplified Chinese, which decides whether typed
// text arrives in Big5.
bool IsSimplifiedChinese(uint8_t kind);
