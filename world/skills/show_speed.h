// The shows that play at a speed of their own, whatever speed factor their caller set.
#pragma once

#include <cstdint>

// The factor of a listed show id; any other id, and an id of 0 or below, keeps `factor`.
int32_t SpeedFactorFor(int32_t showId, int32_t factor);
