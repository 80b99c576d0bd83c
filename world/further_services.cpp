// The further services (effect kind 27): a second numbered list whose variant (the effect's
// param) picks a sub-choice, a window kind or a number of seconds.
#include <initializer_list>
#include <string>

#include "base/file_log.h"
#include "base/now_time.h"
#include "net/msg_sender.h"
#include "ui/wb_cursor.h"
#include "world/effect_context.h"
#include "world/effect_services.h"
#include "world/moving_pics.h"
#include "world/own_role.h"

namespace {

bool IsFurtherGap(int32_t s) {
  return s == 0 || s == 7 || s == 8 || s == 11 || (s >= 13 && s <= 31) || s == 34 || s == 35 ||
         (s >= 40 && s <= 43);
}

bool FurtherStaffMayUse(int32_t s) {
  return s == 2 || s == 4 || s == 6 || s == 12;
}

// The gun service's data by variant: [58239][0][0xC8][b]; no data for variants without a b.
std::string GunData(int32_t v) {
  uint8_t b = 0;
  switch (v) {
    case 1: b = 1; break;
    case 2: b = 2; break;
    case 4: b = 0x1E; break;
    case 5: b = 0x1F; break;
    case 6: b = 0x20; break;
    default: return {};
  }
  return std::string{char(58239 & 0xFF), char(58239 >> 8), 0, 0, char(0xC8), char(b)};
}

// A timed cursor action of v seconds; the cursor finishes the effect when it ends.
bool TimedAction(Twb_SceneCtrl& scene, int32_t v) {
  if (Cursor) {
    Cursor->SetCounter(v * 1000);
    Cursor->LoadCursorFile(0, 53, "cursor\\Cur40_02.ani");
  }
  scene.actionStart = wb_NowTime;
  scene.actionRunning = true;
  return false;
}

bool TreasureBox(int32_t v) {
  if (!wb_Role1 || !wb_Role1->HasItem(33250, 0, 1)) return RefuseWith("身上无聚宝盒");
  static constexpr uint32_t kLeast[3] = {199999, 399999, 799999};
  if (v < 1 || v > 3) return true;
  if (OwnMoney() <= kLeast[v - 1]) return RefuseWith("金钱不足");
  SendLiteral(std::string{49, char(0xC1), char(v)});
  return true;
}

}  // namespace

bool RunFurtherService(Twb_SceneCtrl& scene, int32_t s, int32_t v, EffectSource /*source*/) {
  if (IsStaffRole() && !FurtherStaffMayUse(s)) return true;
  if (IsMerchant() && (s == 4 || s == 39)) return true;
  if (s < 0 || s > 52 || IsFurtherGap(s)) return true;
  Twb_MsgSender* sender = MsgSender ? MsgSender.get() : nullptr;
  switch (s) {
    case 2:
      if (sender) sender->SendOrgMembership(1, uint8_t(v));
      return true;
    case 5:
      Services().OpenCartTicket(v);
      return true;
    case 6:
      Services().OpenCartSchedule(v);
      return true;
    case 9:
      Services().OpenFactionRaceForm(v);
      return true;
    case 10: {
      const char data[4] = {char(v & 0xFF), 0, 0, 0};
      if (sender) sender->SendRaceCommand(8, std::string_view(data, 4));
      return true;
    }
    case 12:
      return TimedAction(scene, v);
    case 33:
      if (v == 3) {
        Services().ShowToolGroupList();
        return true;
      }
      // The effect ends before the request goes out.
      scene.FinishEffect();
      if (sender) sender->SendGunCommand(18, GunData(v));
      return false;
    case 36:
      if (!sender) return true;
      if (v == 1) sender->SendExpress42();
      if (v == 2 || v == 3 || v == 6) {
        sender->SendExpress47();
        Services().SetPorterOrderKind(v == 6 ? 3 : v - 1);
      }
      if (v == 4) sender->SendExpress44();
      if (v == 5) sender->SendExpress40();
      return true;
    case 37:
      if (v == 1) SendLiteral(std::string{49, 0x1C, 1});
      if (v == 4) SendLiteral(std::string{49, 0x1C, 6});
      if (v == 2 || v == 3) WriteClientLog("not built: famous-NPC window " + std::to_string(v));
      return true;
    case 39:
      if (v != 2 || !CooldownPassed(51858) || !OnlinePassed()) return true;
      SendCampaignBattle(480200, 14);
      return true;
    case 45:
      if (v >= 1 && v <= 3 && sender) sender->SendSeaZoneCommand(8, std::string(1, char(v)));
      return true;
    case 46:
      StartArrowEffect();
      return true;
    case 47:
      StartTrapEffect(v);
      return true;
    case 49:
      if (v == 1 && wb_Role1) {
        std::string data{49, char(0xAE), 3};
        const int32_t id = wb_Role1->roleId;
        for (int32_t i = 0; i < 4; ++i) data += char((id >> (8 * i)) & 0xFF);
        for (int32_t i = 0; i < 4; ++i) data += char((600 >> (8 * i)) & 0xFF);
        data += char(v & 0xFF);
        data += char(v >> 8);
        SendLiteral(data);
      }
      return true;
    case 51:
      if (v == 2) SendLiteral(std::string{49, char(0xC0), 2});
      if (v == 1) {
        if (OwnMoney() <= 19999) return RefuseWith("金钱不足");
        WriteClientLog("not built: ball choice window");
      }
      return true;
    case 52:
      return TreasureBox(v);
    default:
      // Mercenaries, bids, the server list, the eminent fights, the sea war, the porter express
      // and the slot machine come with their subsystems.
      WriteClientLog("not built: further service " + std::to_string(s));
      return true;
  }
}
