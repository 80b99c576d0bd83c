// What both dice tables share: their buttons with an up and a pressed picture, pictures and texts
// drawn over the whole 800 x 600 frame, the blinking prompt, the byte strings of their requests
// and the way back from the dice scene.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/stopwatch.h"
#include "platform/rect.h"

class Twb_Mem8bit;
class Twb_MemSur;
class Twb_MrgFile;

// A 2-byte string, lowest byte first.
std::string WordToBinStr(uint16_t value);

// The plain name, or the simplified one while the traditional-text setting is off.
std::string_view DicePictureName(std::string_view plain, std::string_view simplified);

// A table button: its rectangle, whether it shows pressed, and its two pictures.
struct DiceButton {
  DiceButton(Twb_MrgFile* archive, const Rect& area, std::string_view up, std::string_view down);
  ~DiceButton();
  bool Contains(int32_t x, int32_t y) const;
  void Draw() const;

  Rect rect;
  bool pressed = false;
  std::unique_ptr<Twb_Mem8bit> upPicture, downPicture;
};

// The head, the value in decimal and the tail: "你输了" 1000 "元".
std::string DiceNumberText(const char* head, int64_t value, const char* tail = "");

// The picture with its top-left pixel at (x, y) of the frame, keyed; nothing without pixels.
void DrawDicePicture(const Twb_MemSur* picture, int32_t x, int32_t y);
// A line of text in the frame, in the normal or the large font.
void DrawDiceText(int32_t x, int32_t y, uint16_t colour, int32_t width, const std::string& text,
                  bool large);

// Shown 1,500 ms and hidden 500 ms in turn.
class DiceBlink {
 public:
  bool Shown();

 private:
  bool shown_ = true;
  NqvTime shownWatch_, hiddenWatch_;
};

// Counts whole periods from its start without drift, however the frames fall.
class DicePeriods {
 public:
  void Start();
  // The periods gone by since the last call (since the start at the first).
  int64_t Take(uint32_t periodMs);

 private:
  NqvTime_New watch_;
  int64_t taken_ = 0;
};

// Back to the scene mode the table left, the in-game windows shown again.
void LeaveDiceScene(uint8_t savedSceneMode);

inline constexpr uint16_t kDiceYellow = 0xFFE0, kDiceRed = 0xF800, kDiceWhite = 0xFFFF;

// The own role's money; 0 without a role.
int64_t DiceOwnMoney();
void SetDiceOwnMoney(int64_t money);
