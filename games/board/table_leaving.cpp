/*
 * Adds a chat notice made of the name and a reason text; reasons outside 1 and 2 append nothing.
 */
#include "games/board/table_leaving.h"

#include "ui/ports/chat_port.h"
#include "world/men/managers/player_manager.h"

void NoticeTablePlayerLeft(std::string name, int32_t id, uint8_t reason) {
  if (name.empty()) name = PlayerNameById(id);
  if (reason == 1) name += "筹码不足，无法进行游戏...";
  if (reason == 2) name += "离开游戏";
  Reach<ChatPort>().AddNotice(name, 0);
}
