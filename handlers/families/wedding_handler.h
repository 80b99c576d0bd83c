// Message 174, weddings and partners: [sub-code:1][fields]. Wedding bookings and gifts,
// invitations, the proposal, the wedding (with the map's show) and its refusal, divorce, the
// spouse's and partner's names, the die-for-love question, and the referral bonus that shares
// the message. The combination partner's own message is 179 (combine_partner.h).
#pragma once

#include <string>

// An empty payload is a RangeError.
void HandleWedding(const std::string& payload);
