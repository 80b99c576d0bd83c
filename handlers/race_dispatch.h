// The competition messages of family 169 beyond the sign-up (its kinds other than 1 and 2).
#pragma once

#include <string>

// Takes the whole payload, kind byte included. The competitions are not built yet: their
// messages change nothing.
inline void DispatchRace(const std::string& /*payload*/) {}
