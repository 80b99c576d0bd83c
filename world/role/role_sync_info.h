// The two lists the server sends once per stay in the game on request: the prize-exchange list
// and the item-mall catalogue. TRole_SyncInfo reads both from server message 93, category 9,
// into the global lists, remembers which has arrived and builds the requests that ask for them.
// The own role holds the one instance, so the flags start clear on every entry into the game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TExchangeEntry {
  uint16_t item = 0;
  uint16_t cost = 0;  // exchange points
};

struct TWex_Goods {
  uint16_t item = 0;
  uint16_t price = 0;
};

struct TWex_Series {
  std::string name;  // at most 30 bytes
  std::vector<TWex_Goods> goods;
};

// A category of the mall.
struct TWex_Bracket {
  std::string name;  // at most 30 bytes
  std::vector<TWex_Series> series;
};

// The last lists read; they stay until the next read replaces them.
inline std::vector<TExchangeEntry> ExchangeList;
inline std::vector<TWex_Bracket> MallCatalogue;

// Delivered by the own role's record: zero while the server keeps the play assistant closed,
// and the top-up flag word.
inline int32_t AssistantEnabled = 0;
inline uint16_t TopUpFlags = 0;

class TRole_SyncInfo {
 public:
  void Reset() { exchangeListReceived = catalogueReceived = false; }

  // Each reads the payload after the sub-code. An empty payload, or one that ends before the
  // counts it announces are filled (logged), changes nothing.
  void ReadExchangeList(const std::string& payload);
  void ReadCatalogue(const std::string& payload);

  // The requests 193 6 1 and 193 6 2, written with the shared body writer.
  static std::string BuildExchangeListRequest();
  static std::string BuildCatalogueRequest();

  // Set when the list has arrived; the command panel asks for a list only while it is clear.
  bool exchangeListReceived = false;
  bool catalogueReceived = false;
};
