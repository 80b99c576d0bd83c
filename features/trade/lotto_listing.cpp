/*
 * Decodes fixed-size purchase records and prize counts from raw bytes and words them as display
 * lines. ListPurchases looks up the record size of the kind, cuts the bytes record by record, and
 * lets ListPurchaseRecord word each one through FieldNumbers and NumberLines. The kind is the key
 * to both tables, so names, sizes and the switch have to stay in step. Whatever follows the last
 * whole record is handed back for the caller to go on with.
 */
#include "features/trade/lotto_listing.h"

#include <cstdio>

namespace {

constexpr const char* kPurchaseKindNames[kLastPurchaseKind] = {"玩家选号", "电脑选号", "连碰包牌",
                                                               "聪明包牌", "组合包牌"};
// Indexed by kind - 1. Kind 4 is 5 + 48 bytes and kind 5 is 2 + 48 + 48, matching the offsets
// ListPurchaseRecord cuts at.
constexpr size_t kPurchaseRecordSizes[kLastPurchaseKind] = {6, 6, 49, 53, 98};
// Numbers of the package lists: the first line holds nine, the rest eight.
constexpr size_t kPackageFirstLine = 9, kWheelFirstLine = 8;

std::string ListingNumber(uint32_t value) {
  return std::to_string(value);
}

void AppendLines(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

void ListPurchaseRecord(uint8_t kind, size_t k, std::string_view record,
                        std::vector<std::string>& out) {
  const std::string place = "第" + ListingNumber(uint32_t(k));
  switch (kind) {
    case 1:
    case 2: {
      std::string line;
      for (char n : record) line += TwoDigits(uint8_t(n)) + ",";
      // The line can't be empty here, because records of kinds 1 and 2 are six bytes long.
      line.pop_back();
      out.push_back(line);
      return;
    }
    case 3: {
      const std::string_view numbers = FieldNumbers(record);
      out.push_back(place + "组有" + ListingNumber(uint32_t(numbers.size())) + "个数字：");
      return AppendLines(out, NumberLines(numbers, kWheelFirstLine));
    }
    case 4: {
      const std::string_view first = FieldNumbers(record.substr(0, 5));
      const std::string_view usable = FieldNumbers(record.substr(5, 48));
      out.push_back(place + "组号码：");
      out.push_back("优先使用的号码数：" + ListingNumber(uint32_t(first.size())));
      AppendLines(out, NumberLines(first, kPackageFirstLine));
      out.push_back("其他可使用的号码数：" + ListingNumber(uint32_t(usable.size())));
      AppendLines(out, NumberLines(usable, kPackageFirstLine));
      out.emplace_back();
      return;
    }
    default: {
      // Byte 0 is the count used from group one and byte 1 is not read; the two number fields
      // start at 2 and 50.
      const std::string_view one = FieldNumbers(record.substr(2, 48));
      const std::string_view two = FieldNumbers(record.substr(50, 48));
      out.push_back(place + "组号码：");
      out.push_back("第一组数字数:" + ListingNumber(uint32_t(one.size())) + "个:");
      out.push_back("第一组数字使用数:" + ListingNumber(uint8_t(record[0])));
      AppendLines(out, NumberLines(one, kPackageFirstLine));
      out.push_back("第二组数字数:" + ListingNumber(uint32_t(two.size())) + "个:");
      AppendLines(out, NumberLines(two, kPackageFirstLine));
      out.emplace_back();
      return;
    }
  }
}

}  // namespace

PrizeCounts ReadPrizeCounts(std::string_view bytes) {
  PrizeCounts counts{};
  // A count is read only when all four of its bytes are there: 10 bytes fill counts 0 and 1 and
  // leave the rest 0.
  for (size_t i = 0; i < counts.size() && 4 * i + 4 <= bytes.size(); ++i) {
    uint32_t value = 0;
    // Low byte first, so 01 02 00 00 reads as 513. The uint8_t cast keeps a byte above 127 from
    // being sign-extended over the higher bits.
    for (size_t b = 0; b < 4; ++b) value |= uint32_t(uint8_t(bytes[4 * i + b])) << (8 * b);
    counts[i] = value;
  }
  return counts;
}

std::string TwoDigits(uint8_t number) {
  // Room for three digits and the terminator, as a uint8_t can reach 255; 7 gives "07".
  char text[4];
  std::snprintf(text, sizeof text, "%02u", unsigned(number));
  return text;
}

std::string_view FieldNumbers(std::string_view field) {
  // Without a zero byte find gives npos and the whole field counts. The result is a view into the
  // caller's bytes.
  return field.substr(0, field.find('\0'));
}

std::vector<std::string> NumberLines(std::string_view numbers, size_t first) {
  std::vector<std::string> lines;
  if (numbers.empty()) return lines;
  std::string line;
  size_t inLine = 0, limit = first;
  for (char n : numbers) {
    line += TwoDigits(uint8_t(n)) + ",";
    // Ten numbers with `first` = 9 give a line of nine and a line of one. Exactly nine give the
    // full line and then an empty one, because the last line is added even when nothing is left
    // for it.
    if (++inLine < limit) continue;
    lines.push_back(std::move(line));
    line.clear();
    inLine = 0;
    limit = 8;
  }
  if (!line.empty()) line.pop_back();
  lines.push_back(std::move(line));
  return lines;
}

size_t PurchaseRecordSize(uint8_t kind) {
  return kind >= 1 && kind <= kLastPurchaseKind ? kPurchaseRecordSizes[kind - 1] : 0;
}

PurchaseListing ListPurchases(uint8_t kind, uint16_t count, std::string_view bytes) {
  PurchaseListing listing;
  const size_t size = PurchaseRecordSize(kind);
  if (size == 0) return listing;
  listing.lines.push_back(std::string("您所购买的") + kPurchaseKindNames[kind - 1] + "共有" +
                          ListingNumber(count) + "组_");
  // k is wider than count on purpose: a uint16_t could never exceed 65535 and the loop would not
  // end.
  for (size_t k = 1; k <= count; ++k) {
    if (bytes.size() < size) {
      // Kind 1 with count 3 and 15 bytes lists two records, leaves 3 bytes in `rest` and keeps
      // `complete` false. `rest` points into the caller's buffer, while `records` holds copies.
      listing.rest = bytes;
      return listing;
    }
    const std::string_view record = bytes.substr(0, size);
    listing.records.emplace_back(record);
    ListPurchaseRecord(kind, k, record, listing.lines);
    bytes.remove_prefix(size);
  }
  listing.rest = bytes;
  listing.complete = true;
  return listing;
}

std::vector<std::string> PrizeCountLines(uint8_t kind, const PrizeCounts& counts) {
  if (kind < 1 || kind > kLastPurchaseKind) return {};
  // The classes are not stored in prize order: first prize is at 6 and second at 7, above third at
  // 5.
  return {std::string("您所购买的") + kPurchaseKindNames[kind - 1] + "中奖情形：",
          "头奖 x" + ListingNumber(counts[6]),
          "二奖 x" + ListingNumber(counts[7]),
          "三奖 x" + ListingNumber(counts[5]),
          "四奖 x" + ListingNumber(counts[4]),
          "普奖 x" + ListingNumber(counts[3])};
}

std::array<std::string, 2> DrawResultLines(uint16_t period, const std::array<uint8_t, 7>& drawn) {
  std::string numbers;
  for (size_t i = 0; i < 6; ++i) numbers += ListingNumber(drawn[i]) + ",";
  return {"乐透讯息:第" + ListingNumber(period) + "期乐透彩开奖结果",
          numbers + "特别号:" + ListingNumber(drawn[6])};
}
