// Family 188 by its sub-code in the first payload byte. Sub-code 64 is the server's weather;
// the housing sub-codes wait for the housing subsystem and are dropped until it exists.
#pragma once

#include <string>

void DispatchHousing188(const std::string& payload);  // 188
