#include "handlers/support_routines.h"

// Named here so message 190 reaches them; they act once their windows are built.
void HandleLifeNpcSchool(uint8_t, const std::string&) {}
void HandleProficiencyBoostEnded(const std::string&, uint8_t) {}
void HandleSocketResult(const std::string&) {}
