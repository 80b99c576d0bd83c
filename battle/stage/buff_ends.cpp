// The end of the timed buffs of battle kind 28, announced once each.
#include <array>
#include <string>

#include "base/port.h"
#include "battle/stage/battle_screen.h"
#include "ui/ports/chat_port.h"

namespace {

constexpr uint32_t kBuffMs = 30000;
constexpr std::array<const char*, 6> kBuffNames{"无敌", "超狂暴", "超铁甲", "双倍", "狂暴", "铁甲"};

}  // namespace

void TLUMEK::AnnounceBuffEnds(uint32_t now) {
  for (size_t j = 0; j < EffectStarted.size(); ++j) {
    if (EffectStarted[j] == 0 || now - EffectStarted[j] <= kBuffMs) continue;
    EffectStarted[j] = 0;
    Reach<ChatPort>().AddNotice(std::string(kBuffNames[j]) + "效果结束", 0);
  }
}
