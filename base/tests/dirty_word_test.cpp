/*
 * Tests a word filter on double-byte text: finding listed words, masking them, and loading the
 * list from a scrambled file. DescrambleLine undoes itself, so the tests also use it to make their
 * files. Finding works on plain bytes while masking respects character borders, and the cases show
 * where the two part ways. Random words and texts close the set.
 */
#include "base/dirty_word.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/errors.h"
#include "tests/support/temp_dir.h"

namespace {

// Copies the words in list order, so one comparison covers order, duplicates and empty entries.
std::vector<std::string> WordsOf(const DGL_DirtyWord& filter) {
  std::vector<std::string> words;
  for (size_t i = 0; i < filter.Count(); ++i) words.push_back(filter.Record(i).word);
  return words;
}

// 你 C4E3, 好 BAC3, 啊 B0A1, 阿 B0A2, 埃 B0A3; 0x61 is 'a'.
TEST(DirtyWordTest, ContainsAndCensor) {
  // The mask is two asterisks whatever the length of the word, so masking "b" makes "abc" longer
  // and masking a six-byte word makes the text shorter.
  const struct {
    const char* what;
    std::vector<std::string> words;
    std::string text;
    bool contains;
    std::string censored;
  } cases[] = {
      {"empty list", {}, "abc", false, "abc"},
      {"empty text", {"a"}, "", false, ""},
      {"first listed word is masked, later one kept",
       {"ab", "cd"},
       "cd-ab-cd-ab",
       true,
       "cd-**-cd-**"},
      {"every occurrence, left to right, without overlap", {"aa"}, "aaaaa", true, "****a"},
      {"word longer than two bytes shortens the text",
       {"\xB0\xA1\xB0\xA2\xB0\xA3"},
       "x\xB0\xA1\xB0\xA2\xB0\xA3y",
       true,
       "x**y"},
      {"case-sensitive", {"abc"}, "ABC", false, "ABC"},
      {"empty word never matches", {"", "zz"}, "abc", false, "abc"},
      {"empty word is skipped for the next", {"", "b"}, "abc", true, "a**c"},
      {"across two characters: found but not masked, no later word tried",
       {"\xE3\xBA", "\xC4\xE3"},
       "\xC4\xE3\xBA\xC3",
       true,
       "\xC4\xE3\xBA\xC3"},
      {"ASCII trail byte is no character start", {"a"}, "\xB0\x61", true, "\xB0\x61"},
      {"only occurrences on a character start are masked",
       {"a"},
       "a\xB0\x61\x61",
       true,
       "**\xB0\x61**"},
      {"lone lead byte at the end", {"x"}, "x\xB0", true, "**\xB0"},
      {"double-byte word", {"\xC4\xE3"}, "\xC4\xE3\xBA\xC3\xC4\xE3", true, "**\xBA\xC3**"},
      {"zero bytes are ordinary bytes",
       {std::string("\0b", 2)},
       std::string("a\0b", 3),
       true,
       "a**"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DGL_DirtyWord filter;
    for (const std::string& word : c.words) filter.AddWord(word);
    // Both calls are checked on the same filter because a found word need not be masked: E3BA lies
    // in C4E3 BAC3 as bytes, but starts in the middle of a character.
    EXPECT_EQ(filter.Contains(c.text), c.contains);
    EXPECT_EQ(filter.Censor(c.text), c.censored);
  }
}

// The list is split at CR and LF before use, so a text byte that scrambled into either would tear
// a word in two. Each byte from 0x20 to 0xFE is tried alone.
TEST(DirtyWordTest, NoTextByteScramblesIntoALineEnd) {
  for (int b = 0x20; b <= 0xFE; ++b) {
    const std::string scrambled = DescrambleLine(std::string(1, char(b)));
    EXPECT_NE(scrambled[0], '\r') << b;
    EXPECT_NE(scrambled[0], '\n') << b;
  }
}

TEST(DirtyWordTest, ScramblingTwiceGivesTheLineBack) {
  const std::string line = "ab\xB0\x50W\xC4\xE3";
  // Without this check a function that returned its input unchanged would pass the other two.
  EXPECT_NE(DescrambleLine(line), line);
  EXPECT_EQ(DescrambleLine(DescrambleLine(line)), line);
  EXPECT_EQ(DescrambleLine(line).size(), line.size());
}

TEST(DirtyWordTest, LoadsOneWordPerLineWhateverTheLineEnds) {
  // B050 and 'W' hold the bytes 0x50 and 0x57 that common key choices turn into line ends.
  const std::string a = DescrambleLine("\xB0\x50W");
  const std::string b = DescrambleLine("pq");
  // A line end at the close of the file adds no empty word: the LF file ends in one and still
  // gives two words. An empty line in between does give an empty word.
  const struct {
    const char* what;
    std::string file;
    std::vector<std::string> words;
  } cases[] = {
      {"CR LF", a + "\r\n" + b + "\r\n", {"\xB0\x50W", "pq"}},
      {"CR", a + "\r" + b, {"\xB0\x50W", "pq"}},
      {"LF", a + "\n" + b + "\n", {"\xB0\x50W", "pq"}},
      {"empty line in between", a + "\r\n\r\n" + b, {"\xB0\x50W", "", "pq"}},
      {"LF then CR ends two lines", a + "\n\r" + b, {"\xB0\x50W", "", "pq"}},
      {"empty file", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    DGL_DirtyWord filter;
    filter.LoadFromFile(dir.Write("Dat/DirtyWord.Dat", c.file));
    EXPECT_EQ(WordsOf(filter), c.words);
  }
}

TEST(DirtyWordTest, LoadingAddsBehindTheListAndTwiceKeepsBothCopies) {
  TempDir dir;
  dir.Write("Dat/DirtyWord.Dat", DescrambleLine("ab") + "\r\n");
  DGL_DirtyWord filter;
  filter.AddWord("first");
  filter.LoadFromFile(dir / "dat\\dirtyword.dat");  // found whatever the case
  filter.LoadFromFile(dir / "Dat\\DirtyWord.Dat");
  // Loading neither clears the list nor looks for duplicates, so a caller that wants a new list
  // needs a new filter.
  EXPECT_EQ(WordsOf(filter), (std::vector<std::string>{"first", "ab", "ab"}));
}

TEST(DirtyWordTest, MissingFileLeavesTheListEmpty) {
  TempDir dir;
  DGL_DirtyWord filter;
  // A missing list is no error: the filter stays usable and finds nothing, and only asking for a
  // record that is not there throws.
  EXPECT_NO_THROW(filter.LoadFromFile(dir / "Dat\\DirtyWord.Dat"));
  EXPECT_EQ(filter.Count(), 0u);
  EXPECT_FALSE(filter.Contains("anything"));
  EXPECT_THROW(filter.Record(0), RangeError);
}

// Random words and texts, many with lead bytes at the end: no crash, no sanitizer report, and
// the masking never claims a word the byte test did not find.
TEST(DirtyWordTest, RandomWordsAndTexts) {
  std::mt19937 random(1234);
  // Few different bytes make matches frequent. The letters and 0x40 are ASCII, and the others can
  // begin a double-byte character.
  const std::string alphabet = "ab\xB0\xC4\xE3\xA1\xFE\x81\x40";
  auto randomText = [&](size_t maxLength) {
    // The length runs from 0 to maxLength, so empty words and empty texts come up as well.
    std::string s(random() % (maxLength + 1), '\0');
    for (char& c : s) c = alphabet[random() % alphabet.size()];
    return s;
  };
  for (int round = 0; round < 2000; ++round) {
    DGL_DirtyWord filter;
    const int wordCount = int(random() % 4);
    for (int i = 0; i < wordCount; ++i) filter.AddWord(randomText(3));
    const std::string text = randomText(12);
    const std::string censored = filter.Censor(text);
    // Only this direction holds. A text that contains a word may also come back unchanged, when
    // the word lies across two characters.
    if (!filter.Contains(text)) {
      EXPECT_EQ(censored, text);
    }
  }
}

}  // namespace
