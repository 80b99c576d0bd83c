// The wedding invitation card a guest carries; the command panel's invitation window and the
// wedding windows ask for it.
#pragma once

#include <cstdint>

inline constexpr uint16_t kWeddingInvitationCard = 40386;

// Whether the own role carries at least one invitation card.
bool HasWeddingInvitation();
