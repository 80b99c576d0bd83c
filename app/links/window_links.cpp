/*
 * Lets the windows' prompts run the forbidden-word test through PromptLink, whose adopted object
 * passes each text to the handlers' HasDirtyWord.
 */
#include "app/links/window_links.h"

#include <memory>

#include "handlers/core/name_checks.h"
#include "windows/chat/lists/prompt_link.h"

namespace {

class ShellPromptSources : public PromptSources {
 public:
  bool HasDirtyWord(std::string_view text) const override { return ::HasDirtyWord(text); }
};

}  // namespace

void InstallWindowLinks() {
  PromptLink.Adopt(std::make_unique<ShellPromptSources>());
}
