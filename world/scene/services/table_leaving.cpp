/*
 * Words the notice of a player leaving a table and sends the own leave requests, doing nothing
 * without a sender or a scene.
 */
#include "world/scene/services/table_leaving.h"

#include "net/requests_recreation.h"
#include "ui/ports/chat_port.h"
#include "world/men/managers/player_manager.h"
#include "world/scene/scene_ctrl.h"

void NoticeTablePlayerLeft(std::string name, int32_t id, uint8_t reason) {
  if (name.empty()) name = PlayerNameById(id);
  // Any reason but 1 and 2 leaves the bare name as the notice.
  if (reason == 1) name += "筹码不足，无法进行游戏...";
  if (reason == 2) name += "离开游戏";
  Reach<ChatPort>().AddNotice(name, 0);
}

void SendLeaveTablePair() {
  RecreationRequests* sender = RecreationSender();
  if (!sender || !SceneCtrl) return;
  sender->SendGameTableCommand(190, std::string{char(SceneCtrl->tableNumber), char(3)});
  sender->SendGameTableCommand(22, std::string{char(5), char(0)});
}
