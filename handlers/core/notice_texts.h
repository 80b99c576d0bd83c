// The server's numbered notices: a fixed table of 317 texts that family 93 names by index, and
// the five parameter slots that come with such a notice. Only slot 1's number is read later;
// the slot texts are kept but not shown.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"

inline constexpr uint16_t kNoticeTextCount = 317;

// The text at the index; empty for an empty row or an index past the table.
std::string GetNoticeText(uint16_t index);

struct TNetSimpleMessage {
  int32_t number = 0;
  std::string text;
};
using NoticeParamSlots = std::array<TNetSimpleMessage, 5>;  // slots 1..5 at 0..4

inline Global<NoticeParamSlots> NoticeParamsHolder;
// The slots, created on first use; they live for the run.
NoticeParamSlots& NoticeParams();
void ClearNoticeParams();
