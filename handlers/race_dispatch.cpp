#include "handlers/race_dispatch.h"

// The competitions are not built yet: their messages change nothing.
void DispatchRace(const std::string&) {}
