/*
 * Runs a modal box: the installed painter draws the text and buttons, RunBox copies that picture
 * into a window of its own and loops over events until it has a button's index. AskQuestion takes
 * a scripted answer first and only then tries a box, reading index 0 as yes. When RunBox gives no
 * index, the text goes to stderr instead. The painter and the answer queue are shared by all
 * calls, and until a painter is set no box appears.
 */
#include "platform/message_box_sdl.h"

#include <SDL.h>

#include <cstdio>
#include <deque>
#include <optional>

#include "platform/codepage.h"
#include "platform/display_loss.h"
#include "platform/sdl_display.h"
#include "platform/stop_signal.h"
#include "platform/sysinfo.h"

namespace platform {
namespace {

// The stop signal and the display's loss are looked at between waits, so this bounds how long a
// quiet box takes to notice them.
constexpr uint32_t kWaitMs = 20;

std::deque<bool> scriptedAnswers;
BoxPainter painter = nullptr;

std::string ToUtf8(const std::string& text) {
  return WideToMultiByte(
      kCodePageUtf8,
      MultiByteToWide(SystemLocaleIsSimplifiedChinese() ? kCodePageGbk : kCodePageBig5, text));
}

// The window's parts, released in reverse order; after the display was lost nothing is
// released, since releasing would use the broken connection.
struct BoxWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  ~BoxWindow() {
    if (DisplayLost()) return;
    // Destroying a renderer frees its textures too, so the texture has to go first.
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
};

// The index of the button that answered, or none when no box could be shown.
std::optional<size_t> RunBox(const std::string& text, const std::string& caption,
                             BoxButtons buttons) {
  if (InvisibleVideo() || !painter) return std::nullopt;
  BoxPicture box = painter(text, buttons);
  if (!box.picture || box.buttons.empty()) return std::nullopt;
  Surface& picture = *box.picture;
  BoxWindow shown;
  shown.window =
      SDL_CreateWindow(ToUtf8(caption).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       picture.Width(), picture.Height(), SDL_WINDOW_ALWAYS_ON_TOP);
  // Each part is made only if the one before it was, so the one test for a texture below catches a
  // failure at any step.
  if (shown.window) shown.renderer = SDL_CreateRenderer(shown.window, -1, SDL_RENDERER_SOFTWARE);
  if (shown.renderer) {
    shown.texture = SDL_CreateTexture(
        shown.renderer,
        picture.Format() == PixelFormat::kRgb555 ? SDL_PIXELFORMAT_RGB555 : SDL_PIXELFORMAT_RGB565,
        SDL_TEXTUREACCESS_STATIC, picture.Width(), picture.Height());
  }
  if (!shown.texture) return std::nullopt;
  WatchDisplayLoss(shown.window);
  const LockedPixels pixels = picture.Lock();
  SDL_UpdateTexture(shown.texture, nullptr, pixels.pixels, pixels.pitch);
  picture.Unlock();
  SDL_RaiseWindow(shown.window);
  const uint32_t id = SDL_GetWindowID(shown.window);
  // The test for no buttons above keeps this from wrapping. A lone OK button makes it 0, so Esc
  // answers like Enter; with two buttons it is 1, which AskQuestion reads as no.
  const size_t last = box.buttons.size() - 1;
  while (StopSignal() == 0 && !DisplayLost()) {
    SDL_RenderClear(shown.renderer);
    SDL_RenderCopy(shown.renderer, shown.texture, nullptr, nullptr);
    SDL_RenderPresent(shown.renderer);
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, int(kWaitMs))) continue;
    // Empties the queue before the next drawing; a release outside the buttons answers nothing and
    // the box stays.
    do {
      if (event.type == SDL_QUIT) return last;
      if (event.type == SDL_WINDOWEVENT && event.window.windowID == id &&
          event.window.event == SDL_WINDOWEVENT_CLOSE) {
        return last;
      }
      if (event.type == SDL_KEYDOWN && event.key.windowID == id) {
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return 0;
        if (key == SDLK_ESCAPE) return last;
      }
      if (event.type == SDL_MOUSEBUTTONUP && event.button.windowID == id &&
          event.button.button == SDL_BUTTON_LEFT) {
        // The window has the picture's size, so mouse positions compare directly with the
        // painter's rectangles.
        for (size_t i = 0; i < box.buttons.size(); ++i) {
          if (box.buttons[i].Contains(event.button.x, event.button.y)) return i;
        }
      }
    } while (SDL_PollEvent(&event));
  }
  return last;
}

void ShowSdlMessage(const std::string& text) {
  if (!RunBox(text, "", BoxButtons::kOk)) std::fprintf(stderr, "%s\n", ToUtf8(text).c_str());
}

}  // namespace

void SetBoxPainter(BoxPainter boxPainter) {
  painter = boxPainter;
}

bool AskQuestion(const std::string& text, const std::string& caption, BoxButtons buttons) {
  const std::string utf8 = ToUtf8(text);
  if (!scriptedAnswers.empty()) {
    const bool answer = scriptedAnswers.front();
    scriptedAnswers.pop_front();
    std::fprintf(stderr, "%s -> %s\n", utf8.c_str(), answer ? "yes" : "no");
    return answer;
  }
  // The condition tests whether there is an index, not its value: index 0 enters the branch and
  // gives true.
  if (const std::optional<size_t> chosen = RunBox(text, caption, buttons)) return *chosen == 0;
  std::fprintf(stderr, "%s -> no\n", utf8.c_str());
  return false;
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
