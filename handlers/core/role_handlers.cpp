// Messages 30 (entering the game with the full role record), 37 (the role-creation result),
// 54 (the role-deletion result), 138 (the server's time step) and 170 (the own martial-art
// list).
#include <string_view>

#include "base/byte_order.h"
#include "base/errors.h"
#include "base/globals.h"
#include "handlers/core/handler_boxes.h"
#include "handlers/core/login_handlers.h"
#include "handlers/core/login_state.h"
#include "handlers/core/payload_fields.h"
#include "net/byte_helpers.h"
#include "net/commute.h"
#include "ui/item_links.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

void HandleEnterWorld(const std::string& payload) {
  Reach<ShellPort>().LeaveStage();
  // The game time of the first four bytes sets the scene's clock; the own man's block is cut
  // out of the record for the own man, and the rest is the role's.
  if (payload.size() < 4) throw RangeError("message 30 without its game time");
  if (SceneCtrl) SceneCtrl->SetGameClock(LoadLe32(payload.data()));
  const std::string_view record = std::string_view(payload).substr(4);
  const size_t manAt = Twb_Role::ManBlockOffset(BytesToWord(record));
  if (record.size() < manAt + Twb_Role::kManBlockSize) {
    throw RangeError("message 30 without the own man's block");
  }
  Twb_Man* own = GetOwnMan();
  if (own) own->ReadAppearance(record.substr(manAt, Twb_Role::kManBlockSize));
  std::string roleRecord(record.substr(0, manAt));
  roleRecord += record.substr(manAt + Twb_Role::kManBlockSize);
  if (wb_Role1) wb_Role1->ReadRoleRecord(roleRecord);
  if (SceneCtrl && own) SceneCtrl->EnterMap(own->map);
}

void HandleRoleCreateResult(const std::string& payload) {
  const uint8_t result = ByteAt(payload, 0);
  if (MenuHandler) MenuHandler->SetModal(0, nullptr);
  if (result != 0) {
    if (MessageForm) MessageForm->ShowMessage("此名字已有人使用");
    Reach<ShellPort>().RoleNameRefused();
    return;
  }
  if (const std::optional<std::string> record = Reach<ShellPort>().BuildRoleRecord()) {
    RequestEnterRole(LoginState ? LoginState->roleSlot : 1, *record);
  }
}

void HandleRoleDeleteResult(const std::string& payload) {
  switch (ByteAt(payload, 0)) {
    case 1:
      ShowQuitBox("删除角色成功，游戏即将结束", [] {
        // The client ends the connection itself: that is no lost connection to report.
        if (LoginState) LoginState->endRequested = true;
        if (Commute) Commute->Disconnect();
      });
      break;
    case 2:
      Reach<ChatPort>().AddNotice("删除角色失败", 0);
      break;
    default:
      break;
  }
}

void HandlePeriodicUpdate(const std::string& payload) {
  switch (ByteAt(payload, 0)) {
    case 1:
      if (wb_Role1) wb_Role1->AgeItems();
      break;
    case 2:
      if (wb_Role1) wb_Role1->RecoveryTick();
      break;
    case 3:
      // Records [player id:4][value:4]; unknown players and a short tail are skipped.
      for (size_t at = 1; PlayerManager && at + 8 <= payload.size(); at += 8) {
        const int32_t index = PlayerManager->GetIndexById(LoadLeI32(payload.data() + at));
        if (Twb_Player* player = index >= 0 ? PlayerManager->GetPlayer(index) : nullptr) {
          player->percentValue = LoadLe32(payload.data() + at + 4);
        }
      }
      break;
    default:
      break;
  }
}

void HandleRoleTable(const std::string& payload) {
  if (wb_Role1) wb_Role1->ReadSkillTable(payload);
}
