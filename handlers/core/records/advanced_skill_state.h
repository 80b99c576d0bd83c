// The advanced-skill object's state as the ground, map-entry and resume handlers read it from
// the skills port: book training, automatic work and the gold stove.
#pragma once

#include <array>
#include <cstdint>

#include "base/globals.h"
#include "ui/ports/skills_port.h"

// One of the automatic work's items.
struct AutoWorkItem {
  uint16_t itemId = 0;
  uint16_t value = 0;
  uint8_t variant = 0;
};

// The object's state that map entry cancels and the resume captures and restores; times are
// frame-clock values, 0 none.
struct AdvancedSkillState {
  static constexpr uint16_t kFirstBook = 63182, kLastBook = 63511;
  static constexpr uint8_t kBookTraining = 2;

  uint32_t trainingStart = 0;
  uint8_t trainingMode = 0;  // 2 book training
  uint8_t autoWorkKind = 0;  // 0 .. 2
  uint32_t autoWorkStart = 0;
  std::array<AutoWorkItem, 3> autoWorkItems{};
  int32_t stoveLevel = 0;  // not 0: gold-stove work
  int32_t stoveIndex = 0;
  uint8_t bookByte = 0;
  uint16_t bookId = 0;
  uint8_t trainingLevel = 0;
  uint8_t owlByte = 0;
  uint8_t servantHired = 0;

  static bool IsBook(int32_t id) { return id >= kFirstBook && id <= kLastBook; }
};
