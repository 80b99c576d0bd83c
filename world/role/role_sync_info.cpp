#include "world/role/role_sync_info.h"

#include "base/file_log.h"
#include "net/net_common.h"

namespace {

constexpr size_t kNameLength = 30;

// The shared body reader over one payload, refusing every read that the rest of the payload
// cannot fill; after the first refusal the payload counts as incomplete.
class SyncReader {
 public:
  explicit SyncReader(const std::string& payload) : payload_(payload), reader_(SharedNetReader()) {
    reader_.SetData(payload, 1);
  }

  bool Complete() const { return complete_; }

  uint8_t Byte() { return Has(1) ? reader_.ReadByte() : 0; }
  uint16_t Word() { return Has(2) ? reader_.ReadWord() : 0; }
  // A text, of which the first 30 bytes are kept.
  std::string Name() {
    if (!Has(2) || !Has(2 + LengthAhead())) return {};
    return reader_.ReadStr().substr(0, kNameLength);
  }
  // Whether `count` records of at least `width` bytes each can follow; counts are checked
  // before anything is allocated for them.
  bool Fits(size_t count, size_t width) { return Has(count * width); }

 private:
  size_t At() const { return size_t(reader_.Cursor() - 1); }
  bool Has(size_t n) {
    complete_ = complete_ && n <= payload_.size() - At();
    return complete_;
  }
  // The length word of the text at the cursor.
  size_t LengthAhead() const {
    return uint8_t(payload_[At()]) | size_t(uint8_t(payload_[At() + 1])) << 8;
  }

  const std::string& payload_;
  TNetCommon_Read& reader_;
  bool complete_ = true;
};

// The fewest bytes of a category, a series and a goods entry.
constexpr size_t kMinBracket = 2 + 2, kMinSeries = 2 + 2, kGoodsSize = 2 + 2;
constexpr size_t kExchangeEntrySize = 2 + 2;

// A payload shorter than its counts is left unread: the list and its flag keep what they had.
void LogShortPayload(const char* list) {
  WriteErrorLog(std::string(list) + ": the payload ends before its counts are filled; ignored");
}

std::string Request(uint8_t kind) {
  TNetCommon_Write& w = SharedNetWriter();
  w.Clear();
  w.WriteByte(193);
  w.WriteByte(6);
  w.WriteByte(kind);
  return w.GetData();
}

// False, with the catalogue kept, when the payload is short.
bool ReadCatalogueInto(const std::string& payload) {
  SyncReader r(payload);
  const uint8_t count = r.Byte();
  if (!r.Fits(count, kMinBracket)) return false;
  std::vector<TWex_Bracket> catalogue(count);
  for (TWex_Bracket& bracket : catalogue) {
    bracket.name = r.Name();
    const uint16_t seriesCount = r.Word();
    if (!r.Fits(seriesCount, kMinSeries)) return false;
    bracket.series.resize(seriesCount);
    for (TWex_Series& series : bracket.series) {
      series.name = r.Name();
      const uint16_t goodsCount = r.Word();
      if (!r.Fits(goodsCount, kGoodsSize)) return false;
      series.goods.resize(goodsCount);
      for (TWex_Goods& goods : series.goods) {
        goods.item = r.Word();
        goods.price = r.Word();
      }
    }
  }
  if (!r.Complete()) return false;
  MallCatalogue = std::move(catalogue);
  return true;
}

}  // namespace

void TRole_SyncInfo::ReadExchangeList(const std::string& payload) {
  if (payload.empty()) return;
  SyncReader r(payload);
  const uint16_t count = r.Word();
  if (!r.Fits(count, kExchangeEntrySize)) return LogShortPayload("prize-exchange list");
  std::vector<TExchangeEntry> list(count);
  for (TExchangeEntry& entry : list) {
    entry.item = r.Word();
    entry.cost = r.Word();
  }
  if (!r.Complete()) return LogShortPayload("prize-exchange list");
  ExchangeList = std::move(list);
  exchangeListReceived = true;
}

void TRole_SyncInfo::ReadCatalogue(const std::string& payload) {
  if (payload.empty()) return;
  if (!ReadCatalogueInto(payload)) return LogShortPayload("mall catalogue");
  catalogueReceived = true;
}

std::string TRole_SyncInfo::BuildExchangeListRequest() {
  return Request(1);
}

std::string TRole_SyncInfo::BuildCatalogueRequest() {
  return Request(2);
}
