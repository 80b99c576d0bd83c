// The client's test of an event condition against the own role, its pets and equipment, the
// game calendar and a few world facts. Several condition types are the server's alone and pass
// here; the server receives the condition ids of every event that has conditions.
#pragma once

#include <cstdint>

#include "base/globals.h"

class TRusk_EventPack;

class TRusk_Check {
 public:
  // Tests the pack's working condition. Everything the test reads is only read.
  bool Test(const TRusk_EventPack& pack) const;
};

// Made and freed with the event pack.
inline Global<TRusk_Check> Rusk_Check;

// The own role's comparison of an attribute by code (operators 0 >=, 1 <, 2 =, 3 <>), the one
// the event pack installs as its attribute hook. False without a role; a value the role cannot
// compare is logged and fails.
bool CompareOwnAttribute(int32_t code, int32_t op, int32_t value);
