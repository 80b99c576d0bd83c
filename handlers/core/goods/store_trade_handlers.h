// The NPC store (messages 27, 9, 10 and 52) and the safe trade between two players (31 to 35),
// with the trade's local cancel and its final question.
#pragma once

#include <string>

void HandleStoreOpen(const std::string& payload);
void HandleTradeRefused(const std::string& payload);
void HandleBuyResult(const std::string& payload);
void HandleSellResult(const std::string& payload);
void HandleSafeTradeRequest(const std::string& payload);
void HandleTradeData(const std::string& payload);
void HandleTradeItems(const std::string& payload);
void HandleTradeDone(const std::string& payload);
void HandleTradeConfirm(const std::string& payload);
