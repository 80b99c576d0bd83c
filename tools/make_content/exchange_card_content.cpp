/*
 * Fills fixed-size records from small sample tables and writes three data files of the same outer
 * form. Each builder zeroes a record, stores the fields at fixed byte offsets and hands the list
 * to SkippedCountFile, which puts the header before it. The recipes and bonuses hold little-endian
 * integers, while the card sets keep their numbers as decimal text.
 */
#include "tools/make_content/exchange_card_content.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "tools/make_content/output_folder.h"

namespace {

// Two unused bytes, the 16-bit count, the records.
std::string SkippedCountFile(const std::vector<std::string>& records) {
  std::string file(4, '\0');
  // The count is 16 bits wide, so a file can announce at most 65535 records; for two records the
  // header is 0, 0, 2, 0.
  StoreLe16(file.data() + 2, uint16_t(records.size()));
  for (const std::string& record : records) file += record;
  return file;
}

struct ExchangeSample {
  uint16_t id;
  uint8_t tab;
  uint8_t conditionType;
  uint32_t conditionValue;
  uint16_t product;
  uint8_t productCount;
  uint16_t ingredient;
  uint8_t ingredientCount;
  uint32_t money;
};

// Recipes over the items every client has built in, in three of the seven tabs.
std::string ExchangeFile() {
  static const ExchangeSample kRecipes[] = {
      {1, 1, 0, 0, 23052, 1, 63057, 5, 100},   {2, 1, 3, 10, 48036, 1, 63057, 10, 500},
      {3, 1, 0, 0, 63057, 2, 0, 0, 50},        {4, 2, 1, 1, 48036, 2, 23052, 2, 1000},
      {5, 3, 5, 0, 23052, 3, 48036, 1, 0},
  };
  std::vector<std::string> records;
  for (const ExchangeSample& r : kRecipes) {
    // The fields are packed without alignment (a 16-bit one at 31, a 32-bit one at 43), so the
    // struct cannot be copied in as it stands. Offsets 8 to 27 and 34 to 42 stay zero.
    std::string record(47, '\0');
    StoreLe16(record.data(), r.id);
    record[2] = char(r.tab);
    record[3] = char(r.conditionType);
    StoreLe32(record.data() + 4, r.conditionValue);
    StoreLe16(record.data() + 28, r.product);
    record[30] = char(r.productCount);
    StoreLe16(record.data() + 31, r.ingredient);
    record[33] = char(r.ingredientCount);
    StoreLe32(record.data() + 43, r.money);
    records.push_back(record);
  }
  return SkippedCountFile(records);
}

// A length byte and the text, padded to the field's capacity.
void PutCardText(std::string& record, size_t at, const std::string& text) {
  record[at] = char(text.size());
  record.replace(at + 1, text.size(), text);
}

struct CardSetSample {
  const char* id;
  const char* name;
  std::vector<const char*> cards;
  const char* rewardItem;
  const char* rewardCount;
  const char* money;
  const char* description;
};

std::string CardSetFile() {
  static const CardSetSample kSets[] = {
      {"1", "江湖新秀", {"16101", "16102", "16103"}, "23052", "1", "1000", "集齐三张江湖新秀卡"},
      {"2", "名门正派", {"16104", "16105"}, "48036", "2", "0", "集齐两张名门正派卡"},
  };
  std::vector<std::string> records;
  for (const CardSetSample& set : kSets) {
    std::string record(407, '\0');
    PutCardText(record, 0, set.id);
    PutCardText(record, 6, set.name);
    // A card slot takes 11 bytes, a length and up to 10 of text; 14 slots fit before the reward
    // item at 181.
    for (size_t k = 0; k < set.cards.size(); ++k) PutCardText(record, 27 + 11 * k, set.cards[k]);
    PutCardText(record, 181, set.rewardItem);
    PutCardText(record, 192, set.rewardCount);
    PutCardText(record, 225, set.money);
    PutCardText(record, 246, set.description);
    records.push_back(record);
  }
  return SkippedCountFile(records);
}

std::string CardBonusFile() {
  static const uint16_t kBonuses[][5] = {{1, 6, 10, 0, 0}, {2, 1, 100, 16, 5}};
  std::vector<std::string> records;
  for (const auto& b : kBonuses) {
    // b[1] and b[3] are narrowed to one byte, so they must stay below 256; the first two bytes
    // stay zero.
    std::string record(10, '\0');
    StoreLe16(record.data() + 2, b[0]);
    record[4] = char(b[1]);
    StoreLe16(record.data() + 5, b[2]);
    record[7] = char(b[3]);
    StoreLe16(record.data() + 8, b[4]);
    records.push_back(record);
  }
  return SkippedCountFile(records);
}

}  // namespace

void WriteExchangeAndCardFiles(const OutputFolder& data) {
  data.Write("dat\\Exchange.dat", ExchangeFile());
  data.Write("dat\\Zqicard1.dat", CardSetFile());
  data.Write("dat\\Zqicard2.dat", CardBonusFile());
}
