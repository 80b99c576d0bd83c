// The important-notice strip: one line just above the second message log that scrolls the
// server's important notices from right to left, 29 characters wide. A notice queues behind the
// ones still scrolling; when the queue runs empty the last notice starts again, so the latest
// one keeps scrolling until a new one arrives.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/float_form.h"
#include "ui/form_global.h"

class Tmev_ImportantMes : public Tmev_FloatForm {
 public:
  static constexpr int32_t kCharWidth = 8;
  static constexpr int32_t kMinGap = 6;

  // A queued notice: blanks that lead it in, its text and its colour index.
  struct QueuedLine {
    std::string text;
    uint16_t object = 0;  // lead-in gap x 256 + colour index
    int32_t Gap() const { return object >> 8; }
    uint8_t Colour() const { return uint8_t(object & 0xFF); }
  };
  // One piece of text drawn this frame, at an x offset from the text's left; it views the
  // queued line, so it lives until the queue changes.
  struct Piece {
    int32_t x = 0;
    std::string_view text;
    uint16_t colour = 0;
  };

  Tmev_ImportantMes();

  void AddMessage(const std::string& text, uint8_t colour);
  // The longest front of the text within n bytes that splits no double-byte character.
  static std::string_view FitText(std::string_view text, int32_t n);
  // The text colour of a colour index (0 for an unknown one).
  static uint16_t TextColour(uint8_t index);

  // The scroll step due at the clock: a single-byte character moves after 250 ms, a double-byte
  // one after 500 ms; a line scrolled to its end leaves the queue.
  void Step(uint32_t now);
  // What the queued lines put on the strip now.
  std::vector<Piece> Layout() const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  int32_t ScrollPos = 0;
  uint32_t LastStepTime = 0;
  int32_t VisibleChars = 0;
  int32_t Rows = 0;
  uint8_t LayoutByte = 8, LineHeight = 15;
  std::vector<QueuedLine> Queue;
  uint32_t StepTime = 250;
  int32_t OffsetX = 84, OffsetY = 10;
  std::string LastNotice;

 private:
  // The top of the text line by the second log's state, or -1 when the strip draws nothing.
  int32_t TextTop() const;
};

inline FormGlobal<Tmev_ImportantMes> ImportantMes;

// The game stage's entry: the strip made and registered when absent, and shown.
void ShowImportantNotices();
// The game stage's end, unless a server transfer keeps the strip for the next one.
void FreeImportantNotices();
// Queued to be shown or hidden at the next widget tick, with the system buttons and war maps.
void QueueImportantNotice(bool shown);
