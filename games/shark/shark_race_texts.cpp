/*
 * Turns race values into display text and log lines; a number or kind outside the known ones falls
 * back to digits or an empty string.
 */
#include "games/shark/shark_race_texts.h"

#include <array>
#include <cstdio>

#include "base/file_log.h"
#include "world/men/managers/player_manager.h"

std::string SharkNumeral(int32_t number) {
  static constexpr std::array<const char*, 10> kNumerals = {"一", "二", "三", "四", "五",
                                                            "六", "七", "八", "九", "十"};
  if (number >= 1 && number <= 10) return kNumerals[size_t(number - 1)];
  return std::to_string(number);
}

bool SharkPlayerName(int32_t id, std::string& name) {
  if (!PlayerManager || id == 0) return false;
  // A negative index means the manager has no such player. The name is written only after both
  // checks, so text the caller already holds survives a false result.
  const int32_t index = PlayerManager->GetIndexById(id);
  const Twb_Player* player = index >= 0 ? PlayerManager->GetPlayer(index) : nullptr;
  if (!player) return false;
  name = GetPlayerName(*player);
  return true;
}

std::string SharkCoinName(uint8_t kind) {
  if (kind == 1) return "Tarvel币";
  if (kind == 2) return "娱乐币";
  return {};
}

void SharkRaceLog(const char* what, uint8_t sub) {
  char line[96];
  std::snprintf(line, sizeof line, "shark race: message 172.%u %s, dropped", unsigned(sub), what);
  WriteErrorLog(line);
}
