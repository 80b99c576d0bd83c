// The activity family, message 50 from sub-code 12 on (the duel keeps the sub-codes below): the
// whole payload, its first byte the sub-code, run from a table of sub-codes up to 130; the
// cases live in files by topic beside this one.
#pragma once

#include <string>

void HandleActivityMessage(const std::string& payload);
