// Message 172 for every first byte but 1: the horses, the stable and the pet shark.
#pragma once

#include <string>

// Takes the whole payload, sub-code included.
void HandleHorse(const std::string& payload);
