/*
 * Lookups answer from what the test has put into the maps and fields, while requests from the kit
 * become lines of text that Call appends to one shared list. A test sets the state, sends input,
 * then compares that list with Take, which also empties it for the next step. Setup windows are
 * the exception: their names go to a separate list that Take leaves alone.
 */
#include "ui/tests/fake_game.h"

#include <cstdio>
#include <utility>

#include "ui/wb_menu.h"

// Starts in game with a scene present, so a test only sets what differs; the hot key tests copy
// this state back before each case.
FakeGame::FakeGame() {
  stage.exists = true;
  stage.stage = 3;
  scene.exists = true;
}

// Uses find because operator[] would insert an entry and cannot be called in a const method; a
// window not set gives null.
Twb_GrBasic* FakeGame::Window(GameWindow which) const {
  const auto found = windows.find(which);
  return found == windows.end() ? nullptr : found->second;
}

KitShortcut FakeGame::Shortcut(int32_t index) const {
  const auto found = shortcuts.find(index);
  return found == shortcuts.end() ? KitShortcut{} : found->second;
}

// The enum value indexes the names, so their order must follow SetupWindow. The form stays owned
// by setupWindows, and the returned pointer survives the vector's growth.
Twb_Form* FakeGame::CreateSetupWindow(SetupWindow which) {
  static const char* const kNames[] = {"selection list", "friend input"};
  setupOrder.push_back(kNames[int(which)]);
  setupWindows.push_back(std::make_unique<Twb_Form>());
  return setupWindows.back().get();
}

void FakeGame::AddNotice(const std::string& text, int32_t colour) {
  Call("notice " + text + (colour ? " colour " + std::to_string(colour) : ""));
}

// Reading the bytes as unsigned keeps high ones positive: the bytes 1 and 255 give "send 1 255".
void FakeGame::SendRaw(const std::string& message) {
  std::string line = "send";
  for (unsigned char c : message) line += " " + std::to_string(c);
  Call(line);
}

bool FakeGame::Forward(InputTarget target, const KitInput& input) {
  static const char* const kTargets[] = {
      "assistant",   "mini-game",     "dice",      "demo",          "battle widgets", "battle",
      "battle keys", "ship building", "ship hold", "light builder", "hq editor",      "home editor",
      "hq work",     "home work",     "sea zone",  "sea base",      "sailing",        "bar rows"};
  static const char* const kKinds[] = {"press", "release", "move", "double", "key", "key up"};
  // These two targets decline without leaving a line, so the expected calls need not mention them.
  if (target == InputTarget::kBattleWidgets || target == InputTarget::kPlayAssistant) return false;
  Call(std::string(kTargets[int(target)]) + " " + kKinds[int(input.kind)]);
  return target == InputTarget::kShipHold && shipHold;
}

void FakeGame::Drop(void*, uint8_t, int32_t x, int32_t y) {
  Call("drop at " + std::to_string(x) + "," + std::to_string(y));
}

void FakeGame::WalkTo(WalkKind kind, int32_t x, int32_t y) {
  Call("walk " + std::to_string(int(kind)) + " to " + std::to_string(x) + "," + std::to_string(y));
}

void FakeGame::SetKeyboardScroll(int32_t direction) {
  Call("scroll " + std::to_string(direction));
}

void FakeGame::RecordSnapshot(const std::string& file, int32_t kind) {
  // Only the name after the last slash or backslash is kept; with neither, npos + 1 wraps to 0 and
  // the whole text stays.
  Call("snapshot " + std::to_string(kind) + " " + file.substr(file.find_last_of("/\\") + 1));
}

void FakeGame::SendGmItemCommand(int32_t target, uint8_t function, int32_t value) {
  Call("gm item " + std::to_string(target) + " " + std::to_string(function) + " " +
       std::to_string(value));
}

void FakeGame::CombineSkillInviteAnswer(bool confirmed, int32_t) {
  Call(confirmed ? "invite yes" : "invite no");
}

std::vector<std::string> FakeGame::Take() {
  return std::exchange(calls, {});
}
