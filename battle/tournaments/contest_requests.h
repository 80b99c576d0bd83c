// How the contest windows ask: race requests [155][sub-code][data], and the shared prompts for a
// player's name and an edition number.
#pragma once

#include <cstdint>
#include <string>

#include "ui/wb_dialogs.h"

void SendContestRequest(uint8_t sub, const std::string& data);
// The shared text prompt "请输入玩家姓名"; nothing without it.
void AskContestPlayerName(TTextAnswer continuation);
// The shared number prompt "请输入查询届数" without a limit; nothing without it.
void AskContestEdition(TNumberAnswer continuation);
// A typed edition that the 2-byte field holds (1..65535); others are logged and send nothing.
bool ContestEditionSendable(bool ok, int32_t number);
