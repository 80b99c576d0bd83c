#include "base/gb_big5.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "tests/support/bytes.h"

namespace {

class GbBig5Test : public ::testing::Test {
 protected:
  void TearDown() override { FillConversionTables(); }  // the setters patch module-wide data
};

uint16_t GBEntry(uint16_t code) {
  return GBToBig5Table()[GBCodeIndex(CodeToPair(code))];
}
uint16_t Big5Entry(uint16_t code) {
  return Big5ToGBTable()[Big5CodeIndex(CodeToPair(code))];
}

TEST_F(GbBig5Test, EntryCountsWithACounterpart) {
  const auto used = [](const auto& table) {
    return std::count_if(table.begin(), table.end(), [](uint16_t v) { return v != 0x2020; });
  };
  EXPECT_EQ(used(GBToBig5Table()), 7236);
  EXPECT_EQ(used(Big5ToGBTable()), 13697);
}

TEST_F(GbBig5Test, BuiltInGBEntries) {
  struct Case {
    uint16_t gb, big5;
  };
  const Case cases[] = {
      {0xB8C9, 0xA47A}, {0xC0EF, 0xA8BD}, {0xD3CE, 0xB4E5},  // the same character in Big5
      {0xA4A1, 0xC6E7}, {0xD8AF, 0xC6C0}, {0xE5C1, 0xC8EB},  // extension rows: kana, radicals
      {0xD7C5, 0xB5DB}, {0xBCEF, 0xC650}, {0xD8E9, 0xA448},  // 着 著, 硷 鹼, 亻 人
      {0xC3B8, 0xFCFC}, {0xF7FE, 0xFEF2}, {0xC0FC, 0xFAC5},  // user-defined rows: 酶, 齄, 傈
      {0xCFC7, 0xFE45}, {0xEDE7, 0xFEE8},                    // ... on their Hong Kong codes
      {0xB9FA, 0xB0EA}, {0xC3C7, 0xADCC}, {0xBDA3, 0xBC43},  // traditional forms
      {0xBAF3, 0xABE1}, {0xB6B7, 0xB0AB}, {0xF6D3, 0xF3CE},
      {0xA1DC, 0xA1D8}, {0xA9B3, 0xF9DD},                    // look-alike symbols
      {0xA1A1, 0x2020},                                      // ideographic space
      {0xD7FA, 0x9657}, {0xD7FE, 0x965B}, {0xF8A1, 0xC2C8},  // set although GB2312 has none
      {0xA2A1, 0x2020},                                      // empty in GB2312
  };
  for (const Case& c : cases) EXPECT_EQ(GBEntry(c.gb), c.big5) << std::hex << c.gb;
  EXPECT_EQ(GBToBig5Table()[5758], 0xB943);   // 薰's arithmetic index, never read
  EXPECT_EQ(GBToBig5Table()[13000], 0xC2C8);  // 薰, where its pair is looked up
  EXPECT_EQ(GBToBig5Table()[8836], 0x2020);
}

// What every GB2312 entry names, told apart by the characters the code pages read: symbols
// (rows 0xA1..0xAF) and hanzi (rows 0xB0..0xF7) counted apart. Every hanzi names a glyph of the
// fonts; those without any form in standard Big5 take the user-defined rows, which the fonts
// draw them at.
TEST_F(GbBig5Test, EntriesByClass) {
  enum Class { kSame, kOtherForm, kExtensionRows, kUserDefinedRows, kNoCounterpart, kOutside };
  std::string gbPairs, big5Pairs;
  std::vector<uint16_t> entries, leads;
  for (int lead = 0xA1; lead <= 0xF7; ++lead) {
    for (int trail = 0xA1; trail <= 0xFE; ++trail) {
      const uint16_t entry = GBEntry(uint16_t(lead << 8 | trail));
      gbPairs += CodeToPair(uint16_t(lead << 8 | trail));
      // Codes outside rows 0xA1..0xF9 (0x2020 among them) are classed by their code alone.
      big5Pairs += CodeToPair((entry >> 8) >= 0xA1 && (entry >> 8) <= 0xF9 ? entry : 0xA140);
      entries.push_back(entry);
      leads.push_back(uint16_t(lead));
    }
  }
  const std::u16string gb = platform::MultiByteToWide(platform::kCodePageGbk, gbPairs);
  const std::u16string big5 = platform::MultiByteToWide(platform::kCodePageBig5, big5Pairs);
  ASSERT_EQ(gb.size(), entries.size());
  ASSERT_EQ(big5.size(), entries.size());
  int counts[6][2] = {};
  for (size_t i = 0; i < entries.size(); ++i) {
    const uint16_t entry = entries[i];
    const bool standard = (entry >> 8) >= 0xA1 && (entry >> 8) <= 0xF9 && big5[i] != u'?' &&
                          (big5[i] < 0xE000 || big5[i] > 0xF8FF);
    Class c = kOutside;
    if (entry == 0x2020) {
      c = kNoCounterpart;
    } else if (entry >= 0xC6A1 && entry <= 0xC8FE) {
      c = kExtensionRows;
    } else if ((entry >> 8) >= 0xFA) {
      c = kUserDefinedRows;
    } else if (standard) {
      c = gb[i] == big5[i] ? kSame : kOtherForm;
    }
    ++counts[c][leads[i] >= 0xB0];
  }
  const struct {
    Class c;
    int symbols, hanzi;
  } expected[] = {
      {kSame, 261, 4255},
      {kOtherForm, 36, 2295},  // look-alike symbols; traditional forms and recorded variants
      {kExtensionRows, 169, 19},  // kana; radical forms
      {kUserDefinedRows, 0, 194},
      {kNoCounterpart, 944, 0},  // with the positions GB2312 leaves empty
      {kOutside, 0, 5},          // 0xD7FA..0xD7FE, which GB2312 leaves empty
  };
  for (const auto& e : expected) {
    EXPECT_EQ(counts[e.c][0], e.symbols) << "class " << e.c;
    EXPECT_EQ(counts[e.c][1], e.hanzi) << "class " << e.c;
  }
}

TEST_F(GbBig5Test, BuiltInBig5Entries) {
  struct Case {
    uint16_t big5, gb;
  };
  const Case cases[] = {
      {0xA140, 0xA1A1}, {0xA141, 0xA3AC}, {0xABE1, 0xE1E1},  // the same character in GB2312
      {0xB1AC, 0x90AA}, {0xB943, 0xDF5B},                    // the same character in GBK
      {0xB0EA, 0xB9FA}, {0xADCC, 0xC3C7}, {0xB8CC, 0xC0EF},  // simplified forms
      {0xDEB4, 0xAB60}, {0xE2FC, 0xB574}, {0xA14D, 0xA3AC}, {0xA271, 0xA9EF},  // look-alike symbols
      {0xA3E1, 0x2020}, {0xA1C5, 0x2020}, {0xC6E7, 0x2020},                    // no counterpart
      {0xA3C0, 0x2020}, {0xC7FD, 0x2020}, {0xC8A1, 0x2020}, {0xFA40, 0x2020}, {0xFEFE, 0x2020},
      {0xFCFC, 0xC3B8}, {0xFEF2, 0xF7FE}, {0xFE45, 0xCFC7},  // user-defined rows: 酶, 齄, 锨
  };
  for (const Case& c : cases) EXPECT_EQ(Big5Entry(c.big5), c.gb) << std::hex << c.big5;
}

TEST_F(GbBig5Test, CodeIndices) {
  struct Case {
    std::string text;
    int32_t gb, big5;
  };
  const Case cases[] = {
      {Bytes{0xA1, 0xA1}, 0, 63},
      {Bytes{0xF7, 0xFE}, 8177, 86 * 157 + 156},
      {Bytes{0xDE, 0xB9}, 13000, 61 * 157 + 0xB9 - 0xA1 + 63},  // the GB exception pair
      {Bytes{0xA1, 0x40}, (0xA1 - 0xA1) * 94 + (0x40 - 0xA1), 0},
      {Bytes{0xFE, 0xFE}, 93 * 94 + 93, 14757},
      {Bytes{0xA1, 0x3F}, 0x3F - 0xA1, -1},  // no Big5 trail byte
      {Bytes{0xA1, 0x7F}, 0x7F - 0xA1, -1},
      {Bytes{0xB0}, -1, -1},
      {"", -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GBCodeIndex(c.text), c.gb);
    EXPECT_EQ(Big5CodeIndex(c.text), c.big5);
  }
}

TEST_F(GbBig5Test, PairTests) {
  EXPECT_TRUE(IsGBPair(0xA1, 0xA1));
  EXPECT_TRUE(IsGBPair(0xF7, 0xFE));
  EXPECT_FALSE(IsGBPair(0xF8, 0xA1));
  EXPECT_FALSE(IsGBPair(0xB0, 0x41));
  EXPECT_FALSE(IsGBPair(0xA0, 0xA1));
  EXPECT_FALSE(IsGBPair(0xB0, 0xFF));
  EXPECT_TRUE(IsBig5Pair(Bytes{0xFF, 0x40}));  // the lead is not bounded above
  EXPECT_TRUE(IsBig5Pair(Bytes{0xA1, 0xFE}));
  EXPECT_FALSE(IsBig5Pair(Bytes{0xA0, 0x40}));
  EXPECT_FALSE(IsBig5Pair(Bytes{0xA1, 0x80}));
  EXPECT_FALSE(IsBig5Pair(Bytes{0xA1}));
  EXPECT_EQ(CodeToPair(0xB0EA), std::string(Bytes{0xB0, 0xEA}));
}

TEST_F(GbBig5Test, GBToBig5Text) {
  struct Case {
    std::string in;
    bool convert;
    std::string out;
  };
  const Case cases[] = {
      {Bytes{0xB9, 0xFA}, true, Bytes{0xB0, 0xEA}},
      {"国", true, Bytes{0xB0, 0xEA}},  // literals are GBK bytes at run time
      {Bytes{0xB9, 0xFA}, false, Bytes{0xB9, 0xFA}},
      {"", true, ""},
      {Bytes{0x41, 0xB0}, true, Bytes{0x41, 0xB0}},  // lone lead byte at the end
      {Bytes{0x81, 0x40}, true, Bytes{0x81, 0x40}},  // GBK beyond GB2312
      {Bytes{0xB0, 0x41, 0xB0, 0xA1}, true, Bytes{0xB0, 0x41, 0xB0, 0xDA}},  // 啊
      {Bytes{0xB0, 0x41, 0xB9, 0xFA}, true, Bytes{0xB0, 0x41, 0xB0, 0xEA}},
      {Bytes{0xA1, 0xA1}, true, "  "},
      {Bytes{0xDE, 0xB9}, true, Bytes{0xC2, 0xC8}},  // 薰 through index 13,000
      {Bytes{0x00, 0xB0, 0xA1, 0xB0, 0xA1, 0x05}, true, Bytes{0x00, 0xB0, 0xA1, 0xB0, 0xA1, 0x05}},
      {Bytes{0x00, 0xB9, 0xFA, 0xB9, 0xFA, 0x05, 0xB9, 0xFA}, true,
       Bytes{0x00, 0xB9, 0xFA, 0xB9, 0xFA, 0x05, 0xB0, 0xEA}},  // the link, then a character
      {Bytes{0x41, 0x00, 0xB9, 0xFA}, true, Bytes{0x41, 0x00, 0xB9, 0xFA}},  // a cut-off link
  };
  for (const Case& c : cases) EXPECT_EQ(GBToBig5Text(c.in, c.convert), c.out);
}

TEST_F(GbBig5Test, Big5ToGBText) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {Bytes{0xB0, 0xEA}, Bytes{0xB9, 0xFA}},
      {Bytes{0x41, 0xB0}, Bytes{0x41, 0xB0}},
      {Bytes{0xFF, 0x40, 0x41}, Bytes{0xFF, 0x40, 0x41}},  // index past the table: byte by byte
      {Bytes{0xA3, 0xE1}, "  "},
      {Bytes{0xB0, 0x20, 0xB0, 0xEA}, Bytes{0xB0, 0x20, 0xB9, 0xFA}},
      {Bytes{0x00, 0xB0, 0xEA, 0xB0, 0xEA, 0x01, 0xB0, 0xEA},
       Bytes{0x00, 0xB0, 0xEA, 0xB0, 0xEA, 0x01, 0xB9, 0xFA}},
  };
  for (const Case& c : cases) EXPECT_EQ(Big5ToGBText(c.in), c.out);
}

TEST_F(GbBig5Test, PairCodeMatchesTextConversionForEveryPair) {
  for (int lead = 0; lead < 256; ++lead) {
    for (int trail = 0; trail < 256; ++trail) {
      const std::string big5 = GBToBig5Text(Bytes{uint8_t(lead), uint8_t(trail)}, true);
      const uint16_t expected = uint16_t(uint8_t(big5[0]) << 8 | uint8_t(big5[1]));
      ASSERT_EQ(GBPairToBig5Code(uint8_t(lead), uint8_t(trail)), expected) << lead << " " << trail;
    }
  }
}

TEST_F(GbBig5Test, Setters) {
  EXPECT_FALSE(SetGBToBig5Entry(13001, 0x4141));
  EXPECT_FALSE(SetGBToBig5Entry(-1, 0x4141));
  EXPECT_FALSE(SetGBToBig5Entry(0, 0x10000));
  EXPECT_EQ(GBToBig5Table()[0], 0x2020);
  EXPECT_TRUE(SetGBToBig5Entry(13000, 0x4142));
  EXPECT_EQ(GBToBig5Text(Bytes{0xDE, 0xB9}, true), "AB");

  EXPECT_FALSE(SetBig5ToGBEntry(14758, 1));
  EXPECT_FALSE(SetBig5ToGBEntry(-1, 1));
  EXPECT_TRUE(SetBig5ToGBEntry(0, 0x10000));
  EXPECT_EQ(Big5ToGBTable()[0], 0x2020);
  EXPECT_TRUE(SetBig5ToGBEntry(14757, 0x4344));
  EXPECT_EQ(Big5ToGBText(Bytes{0xFE, 0xFE}), "CD");

  FillConversionTables();
  EXPECT_EQ(Big5ToGBTable()[0], 0xA1A1);
}

TEST_F(GbBig5Test, HexTextToInt) {
  struct Case {
    const char* text;
    int32_t value;
  };
  const Case cases[] = {
      {"B0EA", 45290}, {"b0ea", 0}, {"", 0},          {"0", 0}, {"7FFFFFFF", 0x7FFFFFFF},
      {"12 3", 0},     {" 1", 0},   {"FFFF", 0xFFFF}, {"G", 0}, {"0010", 16},
  };
  for (const Case& c : cases) EXPECT_EQ(HexTextToInt(c.text), c.value) << c.text;
}

// Random texts, odd lengths, lone lead bytes and cut-off links: the converters copy what they
// cannot convert, so the length never changes.
TEST_F(GbBig5Test, RandomTextsKeepTheirLength) {
  std::mt19937 rng(7);
  for (int round = 0; round < 3000; ++round) {
    std::string text(rng() % 17, '\0');
    for (char& c : text) {
      const uint32_t r = rng();
      c = char(r % 4 == 0 ? 0xA1 + (r >> 8) % 0x5F : r % 9 == 0 ? 0 : (r >> 8) & 0xFF);
    }
    EXPECT_EQ(GBToBig5Text(text, true).size(), text.size());
    EXPECT_EQ(Big5ToGBText(text).size(), text.size());
  }
}

}  // namespace
