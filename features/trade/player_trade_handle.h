// NQV_PlayerTradeHandle: the one safe trade between two players that runs at a time, in a
// global beside its window. The server runs the trade; the handle keeps the two offers as the
// server echoed them and gives the own role what the trade's end gives back or brings.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"

// One item of an offer; item 0 marks a free entry.
struct TradeOfferEntry {
  uint16_t item = 0;
  uint16_t value = 0;
  uint8_t kind = 0;
  uint8_t spare = 0;
};

class NQV_PlayerTradeHandle {
 public:
  // An offer is a grid of 2 columns by 6 rows: entry index = column x 6 + row.
  static constexpr int32_t kEntries = 12, kRows = 6;
  static constexpr int32_t kFinalQuestion = 929;
  using Offer = std::array<TradeOfferEntry, kEntries>;

  // A new trade in the global (a running one must have ended first) with its window, registered,
  // shown and modal.
  static NQV_PlayerTradeHandle& Create();
  // The handle freed with its window (unregistered, hidden and freed at the next tick).
  static void Free();
  // The own money offer and the own offer back to the own role, then Free.
  static void CancelTrade();
  // The shared OK/cancel box asks the final question; FinalConfirmAnswer is its continuation:
  // yes sends answer 3 and makes the window modal again, no sends answer 4 and cancels.
  static void AskFinalConfirm();
  static void FinalConfirmAnswer(bool yes);

  void SetParties(int32_t fromId, int32_t toId);
  // An echoed own item leaves the own bags into the first free entry; nothing when all twelve
  // are used. Its removal (the first entry equal in all three fields) puts it back.
  void AddOwnItem(uint16_t item, uint16_t value, uint8_t kind);
  void RemoveOwnItem(uint16_t item, uint16_t value, uint8_t kind);
  void AddPartnerItem(uint16_t item, uint16_t value, uint8_t kind);
  void RemovePartnerItem(uint16_t item, uint16_t value, uint8_t kind);
  void ReturnOwnOffer();
  // The partner's money offer and items into the own role.
  void ReceivePartnerOffer();

  Offer OwnOffer{};
  uint32_t OwnMoneyOffer = 0;  // the amount the player last entered
  Offer PartnerOffer{};
  int32_t PartnerCount = 0, OwnCount = 0;
  std::string OwnName, PartnerName;
  uint32_t PartnerMoneyOffer = 0;  // as the server last reported it
  std::string StatusText;
};

inline Global<NQV_PlayerTradeHandle> PlayerTradeHandle;
