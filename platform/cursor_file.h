// Windows cursor files: static ".cur" (and ".ico") pictures and animated ".ani" files (RIFF
// "ACON": the "anih" header, optional "rate" and "seq " tables and the frames in "LIST fram").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct CursorImage {
  int32_t width = 0, height = 0;
  int32_t hotX = 0, hotY = 0;
  std::vector<uint32_t> argb;  // rows top to bottom; alpha 0 is transparent
};

// One step of an animation: the frame shown and for how long.
struct CursorStep {
  uint32_t frame = 0;
  uint32_t durationMs = 0;
};

// A static cursor is one frame shown by one step of duration 0 (shown for ever).
struct CursorAnimation {
  std::vector<CursorImage> frames;
  std::vector<CursorStep> steps;
};

// Parses the bytes of a cursor file, telling ".ani" from ".cur" by content. Malformed data
// gives nullopt with the reason in `error`; nothing is read outside the data.
std::optional<CursorAnimation> ParseCursorFile(std::string_view data, std::string& error);
// The file under its Windows-style name; a missing file fails like malformed data.
std::optional<CursorAnimation> ReadCursorFile(std::string_view name, std::string& error);

}  // namespace platform
