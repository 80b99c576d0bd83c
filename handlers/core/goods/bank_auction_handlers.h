// The money house (messages 38, 39, 40 and the storage fee question 136) and the auction house
// (55, 56, 58 and 60).
#pragma once

#include <cstdint>
#include <string>

void HandleBankResult(const std::string& payload);
void HandleMoneyHouseDeposit(const std::string& payload);
void HandleBankList(const std::string& payload);
void HandleStorageFeeQuestion(const std::string& payload);
// The continuation of the storage quantity question: the fee of that many pieces is asked, or
// the storage's work lists are cleared.
void StorageQuantityEntered(bool confirmed, int32_t number);
void HandleAuctionState(const std::string& payload);
void HandleAuctionListing(const std::string& payload);
void HandlePlayerRecord(const std::string& payload);
void HandleAuctionSlot(const std::string& payload);
