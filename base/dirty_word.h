// The forbidden-word filter: names and chat texts holding a listed word are refused, mail and
// lobby texts have the word masked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"

// The word file's key. It lies below 0x20 so that no byte of a GBK text scrambles into CR or
// LF, which would split the line.
inline constexpr uint8_t kDirtyWordKey = 0x17;

// Every byte XOR the key; the same call scrambles a plain line.
std::string DescrambleLine(std::string_view line);

struct DirtyWordRecord {
  std::string word;  // GBK bytes; may be empty, and then never matches
};

class DGL_DirtyWord {
 public:
  // One word per line (CR LF, CR or LF), scrambled. A missing file adds nothing; an unreadable
  // one raises InOutError. Words are added behind those already listed.
  void LoadFromFile(const std::string& fileName);
  void AddWord(const std::string& word);

  // True when any listed word occurs in the text as bytes, at any position.
  bool Contains(std::string_view text) const;
  // The text with every occurrence of the first listed word that Contains finds replaced by
  // "**", counting only occurrences that start on a character; only that one word is masked.
  std::string Censor(const std::string& text) const;

  // The list itself, for the chat masking.
  size_t Count() const { return words_.size(); }
  const DirtyWordRecord& Record(size_t index) const;  // RangeError outside 0 .. Count() - 1

 private:
  std::vector<DirtyWordRecord> words_;
};

inline Global<DGL_DirtyWord> DirtyWords;
