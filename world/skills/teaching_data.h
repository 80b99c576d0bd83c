// The master-and-apprentice teaching record the skill data manager holds: the handlers of
// message 185 write it, the master's teaching window, the learning-condition window, the
// apprentice view and the study window read it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/ports/skills_port.h"  // TeachOffer

// One half of a teaching entry.
struct TeachHalf {
  uint16_t art = 0;  // 0: free
  uint16_t level = 0;
  std::string name;     // at most 18 bytes
  uint8_t changed = 0;  // 1 while the current half is not confirmed
  uint8_t marked = 0;   // 1 on the entry clicked last
};

// The values being edited and the values last confirmed.
struct TeachEntry {
  TeachHalf current, saved;
  bool Used() const { return !current.name.empty() || current.level != 0; }
};

// The learning conditions the master set for one art, by condition index.
struct TeachCondition {
  static constexpr size_t kValues = 26;
  uint16_t art = 0;  // 0: free
  std::array<int32_t, kValues> values{};
};

// The strength of one of the master's self-created arts.
struct OwnArtStrength {
  uint16_t art = 0;
  uint8_t strength = 0;
};

struct TeachingData {
  static constexpr size_t kEntries = 65, kConditions = 16, kOffers = 65, kOwnArts = 16;
  static constexpr size_t kNameBytes = 18, kIntroductionBytes = 100;
  // Confirming, cancelling and closing the teaching window handle the first 31 entries only.
  static constexpr size_t kSentEntries = 31;

  uint8_t configured = 0;    // 1 once the client holds the master's list
  std::string introduction;  // the self-introduction last confirmed
  std::array<TeachEntry, kEntries> entries{};
  uint8_t entryCount = 0;
  std::array<TeachCondition, kConditions> conditions{};
  std::array<TeachOffer, kOffers> offers{};
  std::array<OwnArtStrength, kOwnArts> ownArtStrengths{};

  // The strength of an own self-created art; false when no record holds it.
  bool OwnArtStrengthOf(uint16_t art, uint8_t& strength) const {
    for (const OwnArtStrength& record : ownArtStrengths) {
      if (record.art != art) continue;
      strength = record.strength;
      return true;
    }
    return false;
  }
};
