/*
 * Routes message 252 by its first byte: the handler lists are searched in order, and the first
 * entry with that sub-code gets a reader over the bytes after it, along with the sub-code itself.
 */
#include "battle/war/dota_message.h"

#include <span>
#include <string_view>

#include "battle/war/dota_cases.h"
#include "net/msg_fields.h"

namespace {

// Every file's list of handlers.
using DotaCaseList = std::span<const DotaCase> (*)();
// A list left out here leaves its sub-codes without effect and without an error.
constexpr DotaCaseList kDotaCaseLists[] = {DotaStartCases,    HeroMessageCases, HudUpdateCases,
                                           FieldMessageCases, JoiningCases,     PositionCases,
                                           WalkCases};

}  // namespace

const DotaCase* FindDotaCase(uint8_t sub) {
  for (const DotaCaseList list : kDotaCaseLists)
    for (const DotaCase& entry : list())
      if (entry.sub == sub) return &entry;
  return nullptr;
}

void HandleDotaMessage(const std::string& payload) {
  if (payload.empty()) return;
  const auto sub = uint8_t(payload[0]);
  const DotaCase* entry = FindDotaCase(sub);
  if (entry == nullptr) return;  // 0, 1 and 55 onward: consumed with no effect
  MsgFieldReader body(std::string_view(payload).substr(1));
  entry->run(body, sub);
}
