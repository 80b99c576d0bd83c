// Families of item ids that several rules of the own role share.
#pragma once

#include <cstdint>

#include "base/id_ranges.h"

// The escort pieces of bag 3.
bool IsEscortToken(uint16_t id);
// The protection tokens of bag 5, the escort pieces of a bodyguard job.
bool IsProtectionToken(uint16_t id);
