// What the rename and coin-exchange questions read of the subsystems beside and above the
// windows: the forbidden-word test of the stage controller, and the own role's entertainment
// coins, held pieces and carrying weights. The defaults stand for an empty role and no word
// list; the shell installs the implementation in PromptLink.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/globals.h"

class PromptSources {
 public:
  virtual ~PromptSources() = default;
  virtual bool HasDirtyWord(std::string_view /*text*/) const { return false; }
  virtual uint32_t FunCoins() const { return 0; }
  // The pieces held in bags 1 to 4, the fifth bag and the equipment.
  virtual int32_t HeldPieces() const { return 0; }
  virtual int32_t CarryCapacity() const { return 0; }
  virtual int32_t CarriedWeight() const { return 0; }
};

inline Global<PromptSources> PromptLink;

// The installed sources, or the defaults when none are installed.
PromptSources& Prompts();
