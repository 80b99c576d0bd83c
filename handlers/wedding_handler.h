// Message 174, weddings and partners: [sub-code:1][fields]. The two sub-codes of the map's
// celebrations are handled here, the wedding (6) and the firework show (13); the booking,
// gift, invitation and divorce rows join with the social windows.
#pragma once

#include <string>

// An empty payload is a RangeError.
void HandleWedding(const std::string& payload);
