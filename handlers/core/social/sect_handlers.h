// The sect and organisation messages: 67, one sect's record [sect id:2][record]; 68, the
// organisations' records; 157's list of territory owners.
#pragma once

#include <string>

// A payload without the sect id or with a record cut short is dropped with a log line.
void HandleFactionData(const std::string& payload);
// Records [organisation id:2][15 member ids:4][length:1][name], each replacing the organisation
// of its id; in simplified text "扛" reads "百". Then every player's organisation name is
// refreshed. A list cut short anywhere is dropped whole with a log line.
void HandleOrgList(const std::string& payload);
