// Message 175: the jail list with the escape, rescue results, the answer to an attack on a
// public enemy, being rescued and the jail looks of men.
#pragma once

#include <string>

// Twb_StageCtrl.DispatchJail: [sub-code][body]; sub-codes other than 1 to 5 do nothing.
void DispatchJail(const std::string& payload);
