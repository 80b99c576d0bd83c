#include "handlers/horse_messages.h"

// Named here so message 172 reaches it; it acts once the horses are built.
void HandleHorse(const std::string&) {}
