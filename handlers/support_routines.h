// The life-skill school, proficiency-boost and socket answers that message 190 hands on.
#pragma once

#include <cstdint>
#include <string>

// Message 190 sub-codes 20, 21 and 52, with the sub-code.
void HandleLifeNpcSchool(uint8_t sub, const std::string& data);
// Message 190 sub-codes 24 to 29.
void HandleProficiencyBoostEnded(const std::string& data, uint8_t sub);
// Message 190 sub-code 50.
void HandleSocketResult(const std::string& data);
