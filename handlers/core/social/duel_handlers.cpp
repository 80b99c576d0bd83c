/*
 * Routes message 50 by its first byte and answers message 117 with a fixed sentence. What neither
 * the activity family nor the qi gathering takes may become a challenge question, whose answer
 * returns through the chat port.
 */
#include "handlers/core/social/duel_handlers.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "handlers/core/payload_fields.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/activity_messages.h"
#include "handlers/families/estate/school_qi.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/wb_dialogs.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"

namespace {

constexpr uint8_t kFirstActivitySub = 12;

// The nine answers to sizing a target up, by kind 1..9; kinds 2 and 3 wrap the name.
struct TauntText {
  const char* before;
  const char* after;
  bool named;
};
constexpr std::array<TauntText, 9> kTaunts = {{
    {"", " 简直就是不堪一击!", true},
    {"你赤手空拳就可以打败 ", " 这种对手", true},
    {"嘿嘿! 这下看 ", " 要往哪里跑?", true},
    {"", " 看起来好像很好欺负的样子", true},
    {"", " 看起来比你弱小一些", true},
    {"", " 看起来跟你旗鼓相当", true},
    {"你需要些运气才能打败这样的敌人...", "", false},
    {"看来你可能需要很多的运气跟一些超级装备!", "", false},
    {"你为什么不干脆先帮自己挖好坟墓呢?", "", false},
}};

}  // namespace

void HandleDuelChallenge(const std::string& payload) {
  if (payload.empty()) return;
  const uint8_t sub = ByteAt(payload, 0);
  // This test comes first, so the qi gathering check below sees only sub-codes 0 to 11.
  if (sub >= kFirstActivitySub) return HandleActivityMessage(payload);
  if (GoesToQiGathering(sub)) return RunAutoQiGathering(payload);
  // The sub-code and a four-byte id need five bytes; a shorter payload gives id 0 instead of a
  // read past its end.
  const int32_t challengerId = payload.size() < 5 ? 0 : IdAt(payload, 1);
  const std::string name = PlayerNameById(challengerId);
  if (!HeldPlayer(challengerId) || (sub != 0 && sub != 2)) return;
  const Twb_Man* own = GetOwnMan();
  if (!own || !own->IsDuelable() || !OKCancelForm) return;
  // The dialog hands the id back with the answer, so the callback captures nothing from this call.
  OKCancelForm->Ask(challengerId, name + "想向你挑战，接战否？", [](bool confirmed, int32_t id) {
    Reach<ChatPort>().AnswerDuelChallenge(confirmed, id);
  });
}

void HandleFightTaunt(const std::string& payload) {
  const uint8_t kind = ByteAt(payload, 0);
  if (kind < 1 || kind > kTaunts.size())
    throw RangeError("size-up answer of kind " + std::to_string(kind));
  // Kinds start at 1 and the table at 0: kind 2 reads entry 1 and puts the name between its two
  // parts.
  const TauntText& taunt = kTaunts[kind - 1];
  const std::string name = taunt.named ? Reach<ChatPort>().EvaluatedName() : std::string();
  Notice(taunt.before + name + taunt.after);
}
