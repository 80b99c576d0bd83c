/*
 * Checks the translation of SDL events into Windows-style input calls: virtual key codes,
 * characters as code page bytes, and mouse buttons with a set of held modifiers. Events are built
 * by hand and given straight to the translator, so no window or real keyboard takes part. A
 * recording sink turns each call into a line of text, and the tests compare those lines in order.
 * The number after "s" is the modifier set: 1 Shift, 2 Alt, 4 Ctrl, 8 left, 16 right and 32 middle
 * button, 64 double click.
 */
#include "platform/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/codepage.h"

namespace platform {
namespace {

// Writes every event it gets as one line.
class Recorder : public InputSink {
 public:
  // The key comes by reference, so a sink can change it; this one only reads it.
  void KeyDown(uint16_t& key, uint8_t shift) override { Add("down", key, shift); }
  void KeyUp(uint16_t& key, uint8_t shift) override { Add("up", key, shift); }
  void Char(uint16_t code) override { Add("char", code, 0); }
  void MouseDown(int32_t button, uint8_t shift, int32_t x, int32_t y) override {
    Add("press", button, shift, x, y);
  }
  void MouseUp(int32_t button, uint8_t shift, int32_t x, int32_t y) override {
    Add("release", button, shift, x, y);
  }
  void MouseMove(uint8_t shift, int32_t x, int32_t y) override { Add("move", 0, shift, x, y); }
  void DblClick() override { lines.push_back("dblclick"); }

  std::vector<std::string> lines;

 private:
  void Add(const char* what, int32_t value, uint8_t shift, int32_t x = -1, int32_t y = -1) {
    std::string line =
        std::string(what) + " " + std::to_string(value) + " s" + std::to_string(shift);
    // Keys and characters leave x at -1, which drops the position from their lines.
    if (x >= 0) line += " @" + std::to_string(x) + "," + std::to_string(y);
    lines.push_back(line);
  }
};

SDL_Event Key(uint32_t type, SDL_Keycode sym, uint16_t mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  return e;
}

SDL_Event Text(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The event starts zeroed and its last byte is never written, so the text stays terminated even
  // when a long string is cut.
  std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  return e;
}

SDL_Event Button(uint32_t type, uint8_t button, uint8_t clicks, int32_t x, int32_t y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.clicks = clicks;
  e.button.x = x;
  e.button.y = y;
  return e;
}

class SdlInputTest : public ::testing::Test {
 protected:
  // One test leaves the locale overridden; clearing it here keeps that from reaching later tests.
  void TearDown() override { SetSystemLocaleOverride(std::nullopt); }
  Recorder sink_;
  // The translator is built on sink_, so sink_ has to be declared before it.
  SdlInputTranslator input_{sink_};
};

TEST(VirtualKeyOfTest, MapsKeysToWindowsCodes) {
  struct Case {
    SDL_Keycode sdl;
    uint16_t vk;
  };
  // Windows codes for letters are those of the capitals, so SDL's 'a' (97) becomes 65. Left and
  // right Ctrl share one code, as do Return and keypad Enter, while keypad digits have codes apart
  // from the digit row. 0 means the key has no code here.
  const std::vector<Case> cases = {
      {SDLK_a, 'A'},         {SDLK_z, 'Z'},       {SDLK_0, '0'},     {SDLK_9, '9'},
      {SDLK_F1, 112},        {SDLK_F11, 122},     {SDLK_F12, 123},   {SDLK_BACKSPACE, 8},
      {SDLK_RETURN, 13},     {SDLK_KP_ENTER, 13}, {SDLK_ESCAPE, 27}, {SDLK_SPACE, 32},
      {SDLK_PAGEUP, 33},     {SDLK_PAGEDOWN, 34}, {SDLK_END, 35},    {SDLK_HOME, 36},
      {SDLK_LEFT, 37},       {SDLK_UP, 38},       {SDLK_RIGHT, 39},  {SDLK_DOWN, 40},
      {SDLK_INSERT, 45},     {SDLK_DELETE, 46},   {SDLK_LCTRL, 17},  {SDLK_RCTRL, 17},
      {SDLK_LALT, 18},       {SDLK_LSHIFT, 16},   {SDLK_KP_0, 96},   {SDLK_KP_9, 105},
      {SDLK_SEMICOLON, 186}, {SDLK_MINUS, 189},   {SDLK_QUOTE, 222}, {SDLK_F13, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(VirtualKeyOf(c.sdl), c.vk) << SDL_GetKeyName(c.sdl);
}

// Backspace and Ctrl+C also send a character, 8 and 3, the latter being C's place in the alphabet.
// The plain letter sends none, because its character comes with a separate text event. The release
// with Alt and Ctrl gives 2 + 4 = 6, and F13, having no code, sends nothing.
TEST_F(SdlInputTest, KeysCarryTheShiftSetAndControlKeysTypeTheirCharacter) {
  input_.Handle(Key(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT));
  input_.Handle(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
  input_.Handle(Key(SDL_KEYDOWN, SDLK_c, KMOD_LCTRL));
  input_.Handle(Key(SDL_KEYDOWN, SDLK_m, KMOD_LALT));
  input_.Handle(Key(SDL_KEYUP, SDLK_m, KMOD_LALT | KMOD_RCTRL));
  input_.Handle(Key(SDL_KEYDOWN, SDLK_F13));
  EXPECT_EQ(sink_.lines,
            (std::vector<std::string>{"down 65 s1", "down 8 s0", "char 8 s0", "down 67 s4",
                                      "char 3 s0", "down 77 s2", "up 77 s6"}));
}

TEST_F(SdlInputTest, TypedTextArrivesOneByteAtATimeInTheSystemCodePage) {
  // True selects GBK, where 国 is B9 FA, sent as 185 and then 250; false selects Big5. A
  // double-byte character is therefore two calls, lead byte first.
  SetSystemLocaleOverride(true);
  input_.Handle(Text("a\xE5\x9B\xBD"));  // a国
  SetSystemLocaleOverride(false);
  input_.Handle(Text("\xE5\x9C\x8B"));  // 國 in Big5: B0 EA
  EXPECT_EQ(sink_.lines, (std::vector<std::string>{"char 97 s0", "char 185 s0", "char 250 s0",
                                                   "char 176 s0", "char 234 s0"}));
}

// Ctrl+C has already sent its control character with the key, so the letter from the text event
// would be one too many. Ctrl and Alt together are how AltGr arrives, and its text is real input,
// so '@' (64) gets through.
TEST_F(SdlInputTest, TextTypedWithCtrlOrAltAloneIsDropped) {
  input_.Handle(Key(SDL_KEYDOWN, SDLK_c, KMOD_LCTRL));
  input_.Handle(Text("c"));
  input_.Handle(Key(SDL_KEYDOWN, SDLK_q, KMOD_LCTRL | KMOD_RALT));  // AltGr types
  input_.Handle(Text("@"));
  EXPECT_EQ(sink_.lines.back(), "char 64 s0");
  EXPECT_EQ(std::count(sink_.lines.begin(), sink_.lines.end(), "char 99 s0"), 0);
}

TEST_F(SdlInputTest, DoubleClickComesInTheWindowsOrder) {
  input_.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 10, 20));
  input_.Handle(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 10, 20));
  input_.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2, 10, 20));
  input_.Handle(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 2, 10, 20));
  input_.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, 10, 20));
  // The second press is announced by the double click and then carries 64 + 8 = 72. The third
  // click is a plain press again. A release no longer includes its own button, hence s0.
  EXPECT_EQ(sink_.lines, (std::vector<std::string>{"press 0 s8 @10,20", "release 0 s0 @10,20",
                                                   "dblclick", "press 0 s72 @10,20",
                                                   "release 0 s0 @10,20", "press 0 s8 @10,20"}));
}

TEST_F(SdlInputTest, HeldButtonsAndKeysJoinTheShiftSetOfMoves) {
  // The move event has no modifier field, so the translator has to remember Shift from this key
  // event and the buttons from their presses.
  input_.Handle(Key(SDL_KEYDOWN, SDLK_LSHIFT, KMOD_LSHIFT));
  input_.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1, 2));
  input_.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 1, 2));
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 5;
  move.motion.y = 6;
  input_.Handle(move);
  input_.Handle(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1, 5, 6));
  input_.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 5, 6));
  // Right is button 1 and middle button 2, unlike SDL's numbering. With Shift and both held the
  // set is 1 + 16 + 32 = 49; releasing the right one leaves 33. The extra button X1 produces no
  // line.
  EXPECT_EQ(sink_.lines,
            (std::vector<std::string>{"down 16 s1", "press 1 s17 @1,2", "press 2 s49 @1,2",
                                      "move 0 s49 @5,6", "release 1 s33 @5,6"}));
}

}  // namespace
}  // namespace platform
