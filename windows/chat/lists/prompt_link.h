// What the rename question reads of the stage controller beside the windows: its forbidden-word
// test. The default lists no word; the shell installs the implementation in PromptLink.
#pragma once

#include <string_view>

#include "base/globals.h"

class PromptSources {
 public:
  virtual ~PromptSources() = default;
  virtual bool HasDirtyWord(std::string_view /*text*/) const { return false; }
};

inline Global<PromptSources> PromptLink;

// The installed sources, or the defaults when none are installed.
PromptSources& Prompts();
