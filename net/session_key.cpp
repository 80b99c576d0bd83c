/*
 * Holds the one key in force and replaces it by chaining: each key depends on the one before, so
 * seeds must be applied in the order they arrive.
 */
#include "net/session_key.h"

#include <array>

#include "base/errors.h"

const protocol::SessionKeyState& CurrentSessionKey() {
  static const protocol::SessionKeyState zero;
  return SessionKey ? *SessionKey : zero;
}

void DeriveSessionKey(std::string_view seed) {
  if (seed.size() < 4) throw RangeError("session seed shorter than 4 bytes");
  const std::array<uint8_t, 4> bytes = {uint8_t(seed[0]), uint8_t(seed[1]), uint8_t(seed[2]),
                                        uint8_t(seed[3])};
  // Computed before Create, because CurrentSessionKey returns a reference to the stored key.
  const protocol::SessionKeyState next = protocol::NextSessionKey(CurrentSessionKey(), bytes);
  SessionKey.Create(next);
}
