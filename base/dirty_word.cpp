/*
 * Keeps an ordered list of forbidden words, filled from a scrambled file or one by one, and
 * searches texts for them. Order matters for masking, since the first listed word found in the
 * text is the only one masked. The search compares raw bytes, while masking walks the text
 * character by character.
 */
#include "base/dirty_word.h"

#include "base/errors.h"
#include "platform/files.h"

namespace {

bool IsLeadByte(char c) {
  const auto b = static_cast<uint8_t>(c);
  return b >= 0x81 && b <= 0xFE;
}

}  // namespace

std::string DescrambleLine(std::string_view line) {
  std::string out(line);
  // XOR with the same key undoes itself, so one routine serves both directions.
  for (char& c : out) c = static_cast<char>(static_cast<uint8_t>(c) ^ kDirtyWordKey);
  return out;
}

void DGL_DirtyWord::LoadFromFile(const std::string& fileName) {
  if (!platform::FileExists(fileName)) return;
  std::string bytes;
  if (!platform::ReadWholeFile(fileName, bytes)) throw InOutError("cannot read " + fileName);
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    AddWord(DescrambleLine(std::string_view(bytes).substr(start, end - start)));
    // Steps over the LF of a CR LF pair; otherwise each such line end would add an extra empty
    // word and shift the indexes behind it.
    if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ++end;
    start = end + 1;
  }
}

void DGL_DirtyWord::AddWord(const std::string& word) {
  words_.push_back({word});
}

bool DGL_DirtyWord::Contains(std::string_view text) const {
  for (const DirtyWordRecord& record : words_) {
    // An empty word would be found in every text, so it is passed over.
    if (!record.word.empty() && text.find(record.word) != std::string_view::npos) return true;
  }
  return false;
}

std::string DGL_DirtyWord::Censor(const std::string& text) const {
  for (const DirtyWordRecord& record : words_) {
    const std::string& word = record.word;
    if (word.empty() || text.find(word) == std::string::npos) continue;
    // The first word found decides, even when it occurs only across two characters.
    std::string result;
    result.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
      if (text.compare(i, word.size(), word) == 0) {
        result += "**";
        i += word.size();
      } else {
        // A two-byte character is copied whole, so that its second byte is never taken for the
        // start of a word. A lead byte that ends the text is copied alone.
        const size_t length = IsLeadByte(text[i]) && i + 1 < text.size() ? 2 : 1;
        result.append(text, i, length);
        i += length;
      }
    }
    return result;
  }
  return text;
}

const DirtyWordRecord& DGL_DirtyWord::Record(size_t index) const {
  if (index >= words_.size()) throw RangeError("forbidden word index out of range");
  return words_[index];
}
