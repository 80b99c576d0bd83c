// Message 189, resources and advanced skills: [sub-code:1][body]. Resource zones, the radar and
// work permits, advanced skills, repairs, the servant's stove, the life skills, the portable
// stalls of both variants, and single messages (verification codes, confessions, exchange
// codes, strengthening, the bank lock). A body shorter than its case reads drops the rest of
// that message.
#pragma once

#include <string>

void DispatchResources189(const std::string& payload);
