/*
 * Pins down how names and typed text are filtered byte by byte, where a character may take one
 * byte or two. The cases cover the choice of placeholders, the remapping of edited text and of
 * names, the removal of blanks, the refusal of characters and the cutting to a byte limit. Pairs
 * are written as hex escapes, and texts holding a NUL carry an explicit length. The last test
 * feeds messages to a ranking record, whose name is cut by the same rule of whole pairs.
 */
#include "world/role/rules/text_checks.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/bytes.h"
#include "world/men/managers/rank_union.h"
#include "world/scene/editions.h"

namespace {

TEST(TextChecksTest, PlaceholderPairsFollowTheRangesOfLeadAndTrail) {
  // Neighbouring values mark where a range ends: lead 159 gives "$" first but 160 gives "!", and
  // trail 30 gives "#" second but 31 gives "$".
  const struct {
    uint8_t lead, trail;
    const char* pair;
  } cases[] = {
      {0x81, 0x05, "$!"}, {0xB0, 0xA1, "%="}, {159, 15, "$!"},    {160, 16, "!#"},
      {165, 30, "!#"},    {166, 31, "#$"},    {196, 106, "\\\\"}, {241, 240, "{]"},
      {245, 241, "{{"},   {246, 255, "}{"},   {255, 0, "}!"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlaceholderPair(c.lead, c.trail), c.pair) << int(c.lead) << " " << int(c.trail);
  }
}

TEST(TextChecksTest, RemapEditTextReplacesWhatNamesMayNotHoldAndKeepsTheLength) {
  // One byte becomes one character and a pair becomes two, which keeps the length; text that ends
  // inside a pair is the exception and comes back empty.
  const struct {
    std::string text, remapped;
  } cases[] = {
      {"ab", "ab"},
      {"a b", "a$b"},                   // a space: trail 32 gives "$"
      {std::string("a\0b", 3), "a!b"},  // NUL gives "!"
      {"\xB0\xA1x", "\xB0\xA1x"},       // a Big5-shaped pair stays
      {"\xA1\x40z", "!&z"},             // a banned pair
      {"\x81\x05", "$!"},               // not Big5-shaped
      {"ok\xB0", ""},                   // ends inside a pair
  };
  for (const auto& c : cases) EXPECT_EQ(RemapEditText(c.text), c.remapped) << c.text;
}

TEST(TextChecksTest, RemapNameTextAlsoReplacesThePairsLedBy0xFA) {
  EXPECT_EQ(RemapEditText("\xFA\x41x"), "\xFA\x41x");
  EXPECT_EQ(RemapNameText("\xFA\x41x"), "}&x");
  // Lead 0xF9 stays as it is, so the extra replacement for names starts no lower than 0xFA.
  EXPECT_EQ(RemapNameText("\xF9\x41\xFA\xFE"), "\xF9\x41}{");
  EXPECT_EQ(RemapNameText("a\xA1\x40"), "a!&");
  EXPECT_EQ(RemapNameText("ok\xB0"), "");
}

TEST(TextChecksTest, OnlyTheFirst56BannedPairsAreEdgeCharacters) {
  EXPECT_TRUE(IsEdgeNameChar(0xA0, 0xFF));
  EXPECT_TRUE(IsEdgeNameChar(0xFF, 0xFF));
  EXPECT_FALSE(IsEdgeNameChar(0xC8, 0x58));  // banned in names, 57th of the list
  EXPECT_FALSE(IsEdgeNameChar(0xB0, 0xA1));
  // The pair refused as an edge character above is still banned in names, so the edge list is the
  // narrower one.
  EXPECT_TRUE(IsBannedNameChar(2, 0xC8, 0x58));
}

TEST(TextChecksTest, NormaliseGbTextDropsBlanksAndBlankLikePairs) {
  EXPECT_EQ(NormaliseGbText("Li Ming"), "LiMing");
  // The literal is split because a hex escape swallows every hex digit after it, and "A" would
  // join \x40. The length 9 keeps the bytes behind the NUL.
  EXPECT_EQ(NormaliseGbText(std::string("\xA1\x40"
                                        "A\0B\xA3\xBC\xB0\xA1",
                                        9)),
            "AB\xB0\xA1");
  EXPECT_EQ(NormaliseGbText("\tname\r"), "name");
}

TEST(TextChecksTest, IsTextAllowedRefusesPlaceholderCharactersButTheGreaterSign) {
  const struct {
    std::string text;
    bool allowed;
  } cases[] = {
      {"abc>", true},      {"abc<", false},     {"a b", false},      {"a{", false},
      {"\xB0\xA1", true},  {"\xA1\x40", false}, {"\xC7\x89", false}, {"\xC7\x7E", true},
      {"\xC8\x2B", false}, {"\xC8\xD4", true},  {"\xFA\x1E", false}, {"\xB0", false},
      {"\x01\x1F", true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsTextAllowed(c.text), c.allowed) << c.text;
}

TEST(TextChecksTest, TruncateServerNameNeverSplitsADoubleByteCharacter) {
  EXPECT_EQ(TruncateServerName("abcdefg"), "abcde");
  // Six bytes against a limit of five: a plain cut would halve the second pair, so four remain.
  EXPECT_EQ(TruncateServerName("ab\xB0\xA1\xB0\xA1"), "ab\xB0\xA1");  // not "ab\xB0\xA1\xB0"
  EXPECT_EQ(TruncateServerName("abc"), "abc");
  // With both edition flags at 0 the limit is six bytes; the seven-byte name below keeps five, as
  // its third pair would be split.
  EditionSC = EditionHK = 0;
  EXPECT_EQ(TruncateServerName("abcdefg"), "abcdef");
  EXPECT_EQ(TruncateServerName("a\xB0\xA1\xB0\xA1\xB0\xA1"), "a\xB0\xA1\xB0\xA1");
  // The flags are globals, so they are set to 1 again for tests that run later in the same
  // process.
  EditionSC = EditionHK = 1;
}

TEST(RankUnionTest, AnOrganisationIdOfZeroOrLessClearsTheRanking) {
  Twb_RankUnion rank;
  // The 17 is the byte length of the name: fourteen letters, one pair and "Z".
  rank.Update(Bytes().I32(12).I32(300).U8(2).U16(17).Raw("ABCDEFGHIJKLMN\xB0\xA1Z"));
  EXPECT_EQ(rank.OrgId, 12);
  EXPECT_EQ(rank.Value, 300);
  EXPECT_EQ(rank.Kind, 2);
  EXPECT_EQ(rank.Name, "ABCDEFGHIJKLMN");  // 15 bytes would split the pair
  rank.Update(Bytes().I32(-1).I32(5));
  EXPECT_EQ(rank.Value, 0);
  EXPECT_EQ(rank.Kind, 0);
  EXPECT_EQ(rank.Name, "");
  rank.Update(Bytes().I32(3));  // the rest cut short reads as nothing
  EXPECT_EQ(rank.OrgId, 3);
  EXPECT_EQ(rank.Value, 0);
}

}  // namespace
