#include "gfx/word_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(WordWrapTest, LinesBreakBetweenWordsAndCharactersNeverInsideAWord) {
  using Lines = std::vector<std::string>;
  const struct {
    const char* text;
    int columns;
    Lines lines;
  } cases[] = {
      {"connecting fail", 20, {"connecting fail"}},
      // Cut by columns alone, "broken" would be split after "bro".
      {"server connected broken. type: 12", 20, {"server connected", "broken. type: 12"}},
      {"a  b", 20, {"a  b"}},
      {"one two", 3, {"one", "two"}},
      // A word longer than a line is cut where the line is full.
      {"abcdefgh ij", 5, {"abcde", "fgh", "ij"}},
      // Ten characters a line; a comma stays with the character before it.
      {"网路传输中断，游戏即将结束", 20, {"网路传输中断，游戏即", "将结束"}},
      {"网路传输中，断游戏即将结束", 10, {"网路传输", "中，断游戏", "即将结束"}},
      // An opening mark stays with what follows it; a single-byte word between characters.
      {"请安装「Ashfen」资料片", 14, {"请安装", "「Ashfen」资料", "片"}},
      {"找不到资料档 dat\\Item3.dat，游戏即将结束",
       20,
       {"找不到资料档", "dat\\Item3.dat，游戏", "即将结束"}},
      // Line breaks in the text are kept; blanks at a break are dropped.
      {"first\r\nsecond\nthird  ", 20, {"first", "second", "third"}},
      {"", 20, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WrapWords(c.text, c.columns), c.lines) << c.text;
  }
}

}  // namespace
