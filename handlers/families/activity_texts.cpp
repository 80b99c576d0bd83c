/*
 * Passes notices to the chat port; with `first` 1 and two texts, result 2 shows the second and
 * result 3 nothing.
 */
#include "handlers/families/activity_texts.h"

#include "base/port.h"
#include "ui/ports/chat_port.h"

void ActivityNotice(const std::string& text, int32_t colour) {
  Reach<ChatPort>().AddNotice(text, colour);
}

void NoticeOfResult(std::initializer_list<const char*> texts, int32_t first, uint8_t result) {
  const int32_t at = int32_t(result) - first;
  if (at >= 0 && at < int32_t(texts.size())) ActivityNotice(texts.begin()[at]);
}
