/*
 * Appends messages to two separate bounded queues, dropping from the front.
 */
#include "windows/note_form.h"

void Twb_NoteForm::AddLogLine(const std::string& text, int32_t channel, int32_t flag,
                              int32_t speaker) {
  Lines.push_back({text, channel, flag, speaker});
  // One removal is enough, since each call adds a single line.
  if (Lines.size() > kKeptLines) Lines.pop_front();
}

void Twb_NoteForm::AddNotice(const std::string& text, int32_t colour) {
  Notices.push_back({text, 0, colour, -1});
  if (Notices.size() > kKeptLines) Notices.pop_front();
}
