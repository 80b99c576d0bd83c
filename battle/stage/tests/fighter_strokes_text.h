// The strokes of a fighter as text lines the tests compare.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "battle/stage/fighter_paint.h"

// Turns drawing strokes into one line of text each, so that a test can compare a fighter's whole
// picture as strings. Labels and sheets return early with their own formats; the other kinds share
// one format, with optional parts added at the end, such as "figure 5 k2 f3 d1 e0 @10,20 look
// 1,2,3 shadow2".
inline std::string StrokeText(const Stroke& s) {
  // Indexed by the sheet's enum value, so the names must keep the enum's order.
  static constexpr const char* kSheets[] = {
      "king",     "1",        "2",        "3",        "076",      "217",
      "218",      "238",      "special",  "twelve51", "twelve52", "twelve53",
      "twelve_8", "twelve62", "twelve_9", "Vaskerod1"};
  char buf[200];
  switch (s.kind) {
    case Stroke::kLabel:
    case Stroke::kLargeLabel:
      std::snprintf(buf, sizeof buf, "%s @%d,%d %04X: %s",
                    s.kind == Stroke::kLabel ? "label" : "large", s.x, s.y, s.colour,
                    s.text.c_str());
      return buf;
    case Stroke::kSheet:
      std::snprintf(buf, sizeof buf, "sheet %s f%d @%d,%d", kSheets[int(s.sheet)], s.sheetFrame,
                    s.x, s.y);
      return buf;
    default:
      break;
  }
  const char* name = s.kind == Stroke::kSprite    ? "sprite"
                     : s.kind == Stroke::kSprite2 ? "sprite2"
                                                  : "figure";
  std::snprintf(buf, sizeof buf, "%s %d k%d f%d d%d e%d @%d,%d", name, s.model, s.anim, s.frame,
                s.direction, s.effect, s.x, s.y);
  std::string text = buf;
  if (s.kind == Stroke::kFigure) {
    std::snprintf(buf, sizeof buf, " look %d,%d,%d", s.look[0], s.look[1], s.look[2]);
    text += buf;
  }
  // Shadow kind 0 adds nothing, which keeps plain strokes short.
  if (s.shadowKind != 0) text += " shadow" + std::to_string(s.shadowKind);
  if (s.parts == Stroke::kShadow) text += " shadow-only";
  if (s.parts == Stroke::kBody) text += " body-only";
  return text;
}

// Keeps the drawing order, so comparing the lists also checks what is painted over what.
inline std::vector<std::string> StrokeLines(const Strokes& strokes) {
  std::vector<std::string> lines;
  for (const Stroke& s : strokes) lines.push_back(StrokeText(s));
  return lines;
}
