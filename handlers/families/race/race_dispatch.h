// Twb_StageCtrl.DispatchRace: the family of competitions and events (server message 169) past
// its first two sub-codes. The sub-code is the payload's first byte; the case reads the body
// after it. An empty payload is a RangeError; sub-codes without a case change nothing.
#pragma once

#include <string>

void DispatchRace(const std::string& payload);
