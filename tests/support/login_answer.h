// The server's accepted login answer (message 1), for the scripted server and the harnesses that
// take a client past its login: [1][seed:4][n][marker][m][name][7 base values][roleId:4][2
// variants].
#pragma once

#include <cstdint>
#include <string>

// road: "normal", "norole" (role creation), "firstpassword" or "secondcode".
std::string LoginAnswerBody(const std::string& road, uint32_t seed, int32_t roleId,
                            const std::string& roleName);
