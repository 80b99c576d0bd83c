// The message log windows and the control bar. Stand-ins until the control bar, chat and
// message log subsystem is built: the log keeps its lines, the control bar its mode.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "base/globals.h"
#include "ui/wb_menu.h"

class Twb_NoteForm : public Twb_Form {
 public:
  struct LogLine {
    std::string text;
    int32_t channel, flag, speaker;
  };
  static constexpr size_t kKeptLines = 200;

  // Appends a line; the oldest goes once more than kKeptLines are held.
  void AddLogLine(const std::string& text, int32_t channel, int32_t flag, int32_t speaker);
  // Queues a line (colour 0 to 4) for the notice line.
  void AddNotice(const std::string& text, int32_t colour);
  // Empties the message log.
  void ClearLog() { Lines.clear(); }

  std::deque<LogLine> Lines;
  std::deque<LogLine> Notices;  // channel 0, the colour as the flag
};

class Twb_NoteForm2 : public Twb_Form {};

class Twb_ControlForm : public Twb_Form {
 public:
  void SetMode(int32_t mode) { Mode = mode; }
  int32_t Mode = 0;
  std::string MapName;  // the name of the map the scene entered
};

inline Global<Twb_NoteForm> NoteForm;
inline Global<Twb_NoteForm2> NoteForm2;
inline Global<Twb_ControlForm> ControlForm;
