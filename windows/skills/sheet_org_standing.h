// The own role's organisation as both character sheets show it: its name, the own man's rank
// word among its members and his title there.
#pragma once

#include <optional>
#include <string>

struct OrgStanding {
  std::string name, rank, title;
};

// "无" three times without an organisation; nothing (the sheet keeps what it showed) when the
// organisation is not known to the client.
std::optional<OrgStanding> OwnOrgStanding();
