// The lotto words and their gifts: the 22 words, the 19 gifts with their tips and codes, which
// allocations a gift takes and what an exchange takes of them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr size_t kWordCount = 22;
// Words 1..14 are the lotto words proper, read as one wrapping sequence.
inline constexpr size_t kSequenceWords = 14;
inline constexpr size_t kGiftCount = 19;
inline constexpr size_t kGoldenTools = 6;
// The tags of the golden tools' exchange: 100 + the tool's index.
inline constexpr int32_t kGoldenToolTag = 100;
// Gift 3 asks for a golden tool instead of a code of its own.
inline constexpr int32_t kGoldenToolGift = 3;

using WordCounts = std::array<int32_t, kWordCount>;  // by row (word - 1)

struct WordTake {
  uint8_t row = 0;
  uint16_t pieces = 0;
};

extern const std::array<const char*, kWordCount> kWordCharacters;
extern const std::array<const char*, kGoldenTools> kGoldenToolNames;

struct GiftInfo {
  const char* name;
  const char* tip;
};
extern const std::array<GiftInfo, kGiftCount> kGifts;

// The exchange request's code of a gift index or golden tool tag; 0 for none.
uint8_t GiftCode(int32_t tag);

bool CanExchange(int32_t gift, const WordCounts& allocations);

// The records an exchange of the tag takes, in request order; none when the pieces it needs
// are not all there.
std::optional<std::vector<WordTake>> TakeForGift(int32_t tag, const WordCounts& allocations);

// The exchange request's body after its code: [word][pieces:2] per record.
std::string WordRecords(const std::vector<WordTake>& takes);
