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

// NQV_PlayerTradeHandle.CancelTrade: the own money offer and the own places' items back to the
// role, the handle freed and its window removed.
void CancelTrade();
// NQV_PlayerTradeHandle.AskFinalConfirm: the shared OK/cancel box (kind 929) asks
// "你确认要完成此交易吗？"; FinalConfirmAnswer is its continuation: yes sends [28][1][2][3] and
// makes the trade window modal, no sends [28][1][2][4] and cancels a running trade.
void AskFinalConfirm();
void FinalConfirmAnswer(bool yes);
