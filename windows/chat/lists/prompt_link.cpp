/*
 * Returns the linked sources, or else one shared default object.
 */
#include "windows/chat/lists/prompt_link.h"

PromptSources& Prompts() {
  static PromptSources defaults;
  return PromptLink ? *PromptLink : defaults;
}
