/*
 * Checks how a line of text gives up the item references at its front. A count byte comes first,
 * then that many five-byte references, then the text that stays. The reader fills a link set, the
 * lookup compares whole references against it, and a single reference can open the item pop-up
 * through the items port.
 */
#include "ui/item_links.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "base/errors.h"
#include "base/globals.h"
#include "tests/support/port_layers.h"
#include "ui/ports/items_port.h"

namespace {

// Id and value are stored low byte first, so 30000, which is 0x7530, becomes 30 75. The explicit
// length matters because the bytes may contain zeros.
std::string Ref(uint16_t id, uint16_t value, uint8_t count) {
  const char bytes[] = {char(id), char(id >> 8), char(value), char(value >> 8), char(count)};
  return std::string(bytes, sizeof bytes);
}

TEST(ItemLinksTest, TheLineGivesUpItsReferencesAndKeepsItsText) {
  ItemLinkSet links;
  std::string text = "\x02" + Ref(30000, 2, 200) + Ref(11001, 7, 1) + "abc";
  ReadItemLinks(links, text);
  EXPECT_EQ(text, "abc");
  EXPECT_EQ(links.count, 2);
  EXPECT_EQ(links.refs[0], (ItemLinkRef{30000, 2, 200}));
  EXPECT_EQ(links.refs[1], (ItemLinkRef{11001, 7, 1}));
  EXPECT_TRUE(IsItemLinkListed(links, ItemLinkRef{11001, 7, 1}));
  EXPECT_FALSE(IsItemLinkListed(links, ItemLinkRef{30000, 2, 199}));
  EXPECT_FALSE(IsItemLinkListed(links, ItemLinkRef{30000, 3, 200}));
  // A line without references lists none.
  text = std::string(1, '\0') + "plain";
  ReadItemLinks(links, text);
  EXPECT_EQ(text, "plain");
  EXPECT_FALSE(IsItemLinkListed(links, ItemLinkRef{30000, 2, 200}));
}

TEST(ItemLinksTest, EveryCountOverShortTextsIsARangeErrorOrFits) {
  for (int count = 0; count <= 255; ++count) {
    for (size_t refs = 0; refs <= 6; ++refs) {
      std::string payload;
      for (size_t i = 0; i < refs; ++i) payload += Ref(uint16_t(i + 1), 0, 0);
      // Each length once whole and once a byte short.
      std::string text = std::string(1, char(count)) + payload;
      if (refs % 2 == 1) text.pop_back();
      const std::string before = text;
      ItemLinkSet links;
      // With three references minus a byte the text has 15 bytes: a count of 2 needs 11 and fits,
      // 3 needs 16 and fails. A count of 6 fails even with all 31 bytes present, because 5 is the
      // limit.
      const bool fits = count <= 5 && text.size() >= 1 + size_t(count) * kItemRefSize;
      if (fits) {
        ReadItemLinks(links, text);
        EXPECT_EQ(links.count, count);
      } else {
        EXPECT_THROW(ReadItemLinks(links, text), RangeError) << count << " " << refs;
        // A failed read must leave both the text and the set as they were.
        EXPECT_EQ(text, before);
        EXPECT_EQ(links.count, 0);
      }
    }
  }
  ItemLinkSet links;
  std::string empty;
  // Here even the count byte is absent.
  EXPECT_THROW(ReadItemLinks(links, empty), RangeError);
}

// The pop-up shows the piece: id, value, the item's own price and its count byte.
class ShownItemLink : public ItemsPort {
 public:
  void ShowItemInfo(uint16_t item, uint16_t value, int32_t price, int32_t x, int32_t y,
                    uint8_t count) override {
    shown = {item, value, price, x, y, count};
  }
  std::tuple<uint16_t, uint16_t, int32_t, int32_t, int32_t, uint8_t> shown{};
};

TEST(ItemLinksTest, ALinkOpensThePopUpWithItsPiece) {
  auto& kit = LayerAnswer<ItemsPort>(std::make_unique<ShownItemLink>());
  ShowItemRef({30000, 2, 200}, 60, 50);
  // A reference carries no price, so -1 goes out in its place.
  EXPECT_EQ(kit.shown, std::make_tuple(uint16_t(30000), uint16_t(2), -1, 60, 50, uint8_t(200)));
  // There is no fixture to do this, and it has to follow the last use of kit.
  FreeAllGlobals();
}

}  // namespace
