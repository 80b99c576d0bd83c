// Server message 93, the notice family: reward bag, timed effects and refused item uses, refused
// moves, the daily login, numbered notices, proficiency, the kill rankings, the exchange list
// and mall catalogue, spar invitations, the battle countdown and card top-ups. It is read with
// the lenient body reader (a field past the end reads as 0 or empty), by a category byte and,
// for categories 1-4 and 8-11, a sub-code byte; unknown ones change nothing.
#pragma once

#include <cstdint>
#include <string>

void DispatchNetNotice(const std::string& payload);

// TEffectManager.ReportOnlineTimeRefusal: reasons 27 (too little time online) and 28 (too much)
// with the hours, 0 for none; other reasons show nothing.
void ReportOnlineTimeRefusal(int32_t reason, int32_t hours);
