/*
 * Gives callers the installed prompt sources, or one shared default object when PromptLink is
 * empty.
 */
#include "windows/prompt_link.h"

PromptSources& Prompts() {
  static PromptSources defaults;
  return PromptLink ? *PromptLink : defaults;
}
