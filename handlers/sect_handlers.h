// Message 67: one sect's record [sect id:2][record] for the sect manager.
#pragma once

#include <string>

// A payload without the sect id or with a record cut short is dropped with a log line.
void HandleFactionData(const std::string& payload);
