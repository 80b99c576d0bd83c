// The 22 gate flags of the gate layouts: the server opens gates, a scene load closes them all,
// and the gate elements are drawn only while their flag is set. The control bar takes them over
// once it keeps them; until then they live here.
#pragma once

#include <array>
#include <cstdint>

#include "base/globals.h"

struct SceneGateFlags {
  static constexpr int32_t kCount = 22;
  // Flags 1 .. 22; other numbers read as closed and are not written.
  bool Get(int32_t n) const { return n >= 1 && n <= kCount && flags[size_t(n)]; }
  void Set(int32_t n, bool open) {
    if (n >= 1 && n <= kCount) flags[size_t(n)] = open;
  }
  void Clear() { flags.fill(false); }

  std::array<bool, kCount + 1> flags{};
};

inline Global<SceneGateFlags> GateFlags;
