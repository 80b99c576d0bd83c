// The learning conditions a master sets on an art he teaches: their labels and refusals, the
// strength tiers that demand combat experience of an apprentice, the finishing moves with their
// own minimums, the art's related basic art, and the check of a whole set before it is sent.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "world/skills/teaching_data.h"

inline constexpr size_t kConditions = TeachCondition::kValues;
inline constexpr size_t kCombatCondition = 25;

const char* ConditionLabel(size_t index);
// The refusal when the value is above the master's own value of the condition, else empty.
std::string CheckOwnValue(size_t index, int64_t value);

// Tier 0 (no minimum) to 3 of a strength coefficient.
int32_t StrengthTier(double coefficient);
// The combat experience an apprentice needs in the tier; 0 for tier 0.
uint32_t TierCombatExp(int32_t tier);
// The coefficient of an art: its strength at level 100 up to `plainUpTo`, above it the strength
// of its own-art record; none when it has no record.
std::optional<double> ArtCoefficient(const TeachingData& data, uint16_t art, uint16_t plainUpTo);
bool IsFinishingMove(uint16_t art);
// The condition index (0-14) of the art's related basic art; 0 when none is found.
uint8_t RelatedBasicArt(uint16_t art);

// The editors' texts; empty texts are skipped. Checks the tier's and the finishing move's
// minimums, then each value against the master's own; the values passed go into the record and
// their editors show them in decimal.
// The request body ([index:1][value:4] each) when all passed, else the refusal.
struct ConditionCheck {
  std::string refusal;
  std::string body;
};
ConditionCheck CheckConditions(std::array<std::string, kConditions>& texts, uint16_t art,
                               int32_t tier, uint8_t related, TeachCondition& record);
