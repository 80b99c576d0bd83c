// The cross-server battles' requests, family 49 with a sub-code: the list's join and create, the
// camp chooser's place, camp, confirmation, option, leave and start requests. Numbers go low
// byte first; nothing is sent without a connection.
#pragma once

#include <cstdint>
#include <string_view>

void SendWcgJoin(int32_t battleId);
void SendWcgCreate(std::string_view name);
// A member leaves from his place; the leader dissolves the battle.
void SendWcgLeave(int32_t place);
void SendWcgDissolve();
// The own place's camp box: `camp` is the camp shown (1 asks for 2, 2 for 1).
void SendWcgCampSwitch(int32_t camp, int32_t place);
// The leader's place requests: remove its player, close it (true) or reopen it (false).
void SendWcgRemove(int32_t manId, int32_t place);
void SendWcgClosePlace(bool close, int32_t place);
void SendWcgConfirm(bool confirm, int32_t place);
// The battle's new options byte (map size, status exemption).
void SendWcgOptions(int32_t options);
void SendWcgStart();
