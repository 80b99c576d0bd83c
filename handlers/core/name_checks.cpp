#include "handlers/core/name_checks.h"

#include "base/dirty_word.h"
#include "base/item_numbers.h"
#include "base/text_utils.h"
#include "handlers/core/login_state.h"
#include "world/role/rules/text_checks.h"

namespace {

constexpr int kMaxCutsPerWord = 101;

}  // namespace

bool HasDirtyWord(std::string_view text) {
  const int32_t band = LevelBand(LoginState ? LoginState->recordValue : 0);
  if (band == 3 || band == 4) return false;
  return DirtyWords && DirtyWords->Contains(text);
}

// Typed texts arrive in GB whatever the locale (the editors convert Big5 input), so the name is
// tested as it is.
bool CheckNameAllowed(std::string_view name) {
  if (name.empty()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const uint8_t b = uint8_t(name[i]);
    if (b >= 128)
      ++i;  // the trail byte of a double-byte character
    else if (b <= 32)
      return false;
  }
  if (TrimBlanks(name) == "系统" || !IsTextAllowed(name)) return false;
  return !HasDirtyWord(name);
}

std::string MaskDirtyWords(const std::string& text, const std::string& upperText) {
  if (!HasDirtyWord(text)) return text;
  std::string reduced = text, upper = upperText;
  for (size_t i = 0; i < DirtyWords->Count(); ++i) {
    const std::string& word = DirtyWords->Record(i).word;
    if (word.empty()) continue;
    size_t at = upper.find(word);
    for (int cut = 0; at != std::string::npos && cut < kMaxCutsPerWord; ++cut) {
      upper.erase(at, word.size());
      if (at < reduced.size()) reduced.erase(at, word.size());
      at = upper.find(word);
    }
  }
  return reduced;
}
