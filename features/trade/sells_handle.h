// NQV_SellsHandle: the auction house while it is open. Four channels each sell one item at a
// time and show the next five of their queue; the handle keeps what the server reports of the
// four current sales, the batch the player composes for a channel (its pieces stay in the bags
// in state 21 until the server settles them), the pictures of the four sales, and the
// requests. It owns the main window and the item choice window while it exists.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"

class NQV_SellsItemImage;

// One entry of the batch being composed; empty while Item is 0.
struct NQV_SellsOffer {
  uint16_t Item = 0, Value = 0;
  uint8_t Kind = 0;
  std::string Text;
};

// One of the next five sales of a channel.
struct NQV_SellsQueued {
  uint16_t Item = 0, Value = 0;
  uint8_t Kind = 0, Spare = 0;
  std::string ItemName;
};

// A channel's current sale as the server reports it.
struct NQV_SellsSale {
  uint16_t Item = 0, Value = 0;
  uint8_t Kind = 0;
  uint8_t SaleState = 0;  // a record arriving with 0 advances the player's ranks
  std::string ItemName;
  std::string BidderName;  // empty when the bidder is not among the known players
  uint8_t SaleCounter = 0;  // bids must exceed it by more than 100
  int32_t Price = 0;
  std::array<NQV_SellsQueued, 5> Queue{};
};

class NQV_SellsHandle {
 public:
  static constexpr int32_t kChannels = 4, kQueueLength = 5;
  // The batch: 4 groups of 6 entries, entry = group x 6 + place.
  static constexpr int32_t kOfferGroups = 4, kGroupSize = 6, kOffers = 24;
  static constexpr int32_t kBidMargin = 100;

  // Create: the sales empty, the enter request sent, the batch empty, the main window made,
  // registered and modal, and the four sale pictures made.
  NQV_SellsHandle();
  // Destroy: the sale pictures freed and every offered piece given back.
  ~NQV_SellsHandle();
  NQV_SellsHandle(const NQV_SellsHandle&) = delete;
  NQV_SellsHandle& operator=(const NQV_SellsHandle&) = delete;

  // The command panel's opener: a handler when none exists.
  static void Open();

  // The number box asks the bid for a channel (0..3) whose sale holds an item.
  void AskBid(int32_t channel);
  // The bid's continuation: a bid above the sale's counter + 100 goes out.
  static void AuctionBidEntered(bool ok, int32_t amount);
  // The choice window for a channel (0..3), focused and modal.
  void OpenOfferChoice(int32_t channel);
  // Every entry's piece back to state 0 in the bags; the batch emptied.
  void ReturnOffers();
  // The batch emptied without touching the bags.
  void ClearOffers();
  // True while the batch is empty or its first entry holds exactly this piece.
  bool IsSameBatch(uint16_t item, uint16_t value, uint8_t kind) const;

  uint8_t Channel = 0;  // 0..3, of the last bid or offer button pressed
  std::array<NQV_SellsOffer, kOffers> Offers{};
  uint16_t SentItem = 0, SentValue = 0;
  uint8_t SentKind = 0, SentCount = 0;
  int32_t OfferCount = 0;
  std::array<NQV_SellsSale, kChannels> Sales{};
  // Windowless cells, handed to the window manager to be freed, so that it forgets them first.
  std::array<NQV_SellsItemImage*, kChannels> SaleCells{};
};

inline Global<NQV_SellsHandle> SellsHandle;
