// The number lottery's texts that the prize window and the purchase summary share: the listing
// of one kind of purchases, the prize counts record and the draw lines.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Eight counts by prize class: 3 ordinary, 4 fourth, 5 third, 6 first, 7 second prize.
using PrizeCounts = std::array<uint32_t, 8>;
inline constexpr size_t kPrizeCountsSize = 32;
inline constexpr uint8_t kLastPurchaseKind = 5;

// The first 32 bytes as a record; zeros where the bytes run short.
PrizeCounts ReadPrizeCounts(std::string_view bytes);

// A number in two decimal digits.
std::string TwoDigits(uint8_t number);

// The numbers of a field: its bytes before the first zero.
std::string_view FieldNumbers(std::string_view field);

// The numbers each followed by ",", broken after `first` numbers and then after every eighth;
// full lines keep their final ",", the last line loses it and may be empty. No numbers, no lines.
std::vector<std::string> NumberLines(std::string_view numbers, size_t first);

// Bytes of one record of a purchase kind 1..5; 0 for any other kind.
size_t PurchaseRecordSize(uint8_t kind);

struct PurchaseListing {
  std::vector<std::string> lines;
  std::vector<std::string> records;  // the whole records, in order
  std::string_view rest;             // the bytes after the last whole record
  bool complete = false;             // every announced record was whole
};

// The header and the records of a kind 1..5 listing; a record the bytes cannot hold ends it.
PurchaseListing ListPurchases(uint8_t kind, uint16_t count, std::string_view bytes);

// "您所购买的" + the kind's name + "中奖情形：" and the five prize lines.
std::vector<std::string> PrizeCountLines(uint8_t kind, const PrizeCounts& counts);

// The message log's two result lines of a draw, numbers in plain decimal.
std::array<std::string, 2> DrawResultLines(uint16_t period, const std::array<uint8_t, 7>& drawn);
