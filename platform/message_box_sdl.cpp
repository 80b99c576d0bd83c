#include "platform/message_box_sdl.h"

#include <SDL.h>

#include <cstdio>
#include <deque>

#include "platform/codepage.h"
#include "platform/sysinfo.h"

namespace platform {
namespace {

std::deque<bool> scriptedAnswers;

std::string ToUtf8(const std::string& text) {
  return WideToMultiByte(
      kCodePageUtf8,
      MultiByteToWide(SystemLocaleIsSimplifiedChinese() ? kCodePageGbk : kCodePageBig5, text));
}

// SDL would still try the X server for a box when its video runs without a display.
bool Headless() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) driver = SDL_getenv("SDL_VIDEODRIVER");
  return driver && SDL_strcmp(driver, "dummy") == 0;
}

void ShowSdlMessage(const std::string& text) {
  const std::string utf8 = ToUtf8(text);
  if (Headless() ||
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "", utf8.c_str(), nullptr) != 0) {
    std::fprintf(stderr, "%s\n", utf8.c_str());
  }
}

}  // namespace

bool AskQuestion(const std::string& text, const std::string& caption, BoxButtons buttons) {
  const std::string utf8 = ToUtf8(text);
  if (!scriptedAnswers.empty()) {
    const bool answer = scriptedAnswers.front();
    scriptedAnswers.pop_front();
    std::fprintf(stderr, "%s -> %s\n", utf8.c_str(), answer ? "yes" : "no");
    return answer;
  }
  const bool okCancel = buttons == BoxButtons::kOkCancel;
  const SDL_MessageBoxButtonData choices[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, okCancel ? "OK" : "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, okCancel ? "Cancel" : "No"},
  };
  const std::string title = ToUtf8(caption);
  const SDL_MessageBoxData box = {
      SDL_MESSAGEBOX_WARNING, nullptr, title.c_str(), utf8.c_str(), 2, choices, nullptr};
  int chosen = 0;
  if (Headless() || SDL_ShowMessageBox(&box, &chosen) != 0) {
    std::fprintf(stderr, "%s -> no\n", utf8.c_str());
    return false;
  }
  return chosen == 1;
}

void ScriptAnswer(bool answer) {
  scriptedAnswers.push_back(answer);
}

void ClearScriptedAnswers() {
  scriptedAnswers.clear();
}

void InstallSdlMessageBoxes() {
  SetMessageBoxHook(ShowSdlMessage);
}

}  // namespace platform
