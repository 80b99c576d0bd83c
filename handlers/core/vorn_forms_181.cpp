/*
 * Answers message 181 through a table: RunFamily finds the row for the sub-code in kVornFormRows
 * and calls its handler with the sub-code and a FamilyBody, from which the handler takes its
 * fields in wire order. Results go to notices, to windows behind the ports, or into wb_Role1, and
 * many handlers do nothing when their window or object is absent. Forced renaming is a loop:
 * NameTaken asks, AskForcedRename checks and sends the answer, and another NameTaken asks again.
 * The top-ten board and the three list messages have entry points of their own outside the table.
 */
#include "handlers/core/vorn_forms_181.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "features/events/guess_light_handler.h"
#include "features/events/npc_talk.h"
#include "features/events/stitch_quiz.h"
#include "features/society/siege_time_slots.h"
#include "features/society/ten_board.h"
#include "features/trade/sells_main_form.h"
#include "handlers/core/goods/training_handlers.h"
#include "handlers/core/name_checks.h"
#include "handlers/core/social/held_players.h"
#include "handlers/core/sub_code_tables.h"
#include "handlers/families/family_frame.h"
#include "net/requests_services.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "world/men/man.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/men/managers/rank_union.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/quick_slot.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace vorn_cases {

constexpr int32_t kPracticeCursor = 78, kRestCursor = 66, kNightCursor = 60;
constexpr const char* kPracticeCursorFile = "cursor\\cur31_02.ani";
constexpr const char* kRestCursorFile = "cursor\\cur40_02.ani";
constexpr size_t kPoisoned = 5, kCold = 9;
// The poison word is sent with 20000 added, so 20000 means none, 20012 means 12 and 19990 means
// -10.
constexpr int32_t kNoPoison = 20000;
constexpr int32_t kRoleMoneyCode = 60;
constexpr int16_t kShortFireworkShow = 70;
constexpr size_t kRenameBytes = 16;
constexpr int32_t kAuctionLogChannel = 14;

constexpr std::array<const char*, 10> kAuctionChannels = {"一", "二", "三", "四", "五",
                                                          "六", "七", "八", "九", "十"};

// A 16-bit condition value; one outside the signed range drops the message.
int16_t ConditionValue(int32_t value) {
  // Both sources are unsigned words, so only the upper bound can be hit: a cold of 40000 throws,
  // and so does a poison word above 52767.
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
    throw RangeError("condition value outside 16 bits");
  return int16_t(value);
}

void AskRenameAgain() {
  if (!TextInputForm) return;
  TextInputForm->AskText("您的姓名跟其他的玩家重复，必须更名", AskForcedRename);
  // The button stays hidden until ShowRenameCancel, which AskForcedRename must call on each way
  // out that does not ask again.
  if (TextInputForm->CancelButton) TextInputForm->CancelButton->SetVisible(false);
}

void ShowRenameCancel() {
  if (TextInputForm && TextInputForm->CancelButton) TextInputForm->CancelButton->SetVisible(true);
}

void PracticeInvite(uint8_t, FamilyBody& body) {
  const int32_t inviter = body.Id();
  // An inviter who is not among the held players is ignored, as there would be no name to ask
  // with.
  if (!HeldPlayer(inviter)) return;
  Reach<ChatPort>().SetPendingInviter(inviter);
  if (OKCancelForm) {
    // The id goes into the form and comes back as the continuation's second argument, so the
    // lambda captures nothing and can outlive this call.
    OKCancelForm->Ask(
        inviter, PlayerNameById(inviter) + "问你现在要一起修练玉女心经吗？",
        [](bool confirmed, int32_t id) { Reach<ChatPort>().AnswerPracticeInvite(confirmed, id); });
  }
}

void PracticeBegins(uint8_t, FamilyBody&) {
  StartStudyCursor(kPracticeCursor, kPracticeCursorFile);
}

void PracticeRefused(uint8_t, FamilyBody& body) {
  const int32_t id = body.Id();
  if (HeldPlayer(id)) Notice(PlayerNameById(id) + "拒绝与你修练玉女心经");
}

void PracticeClosed(uint8_t, FamilyBody&) {
  Reach<SkillsPort>().CloseDrillWindow();
}

// Sub-codes 5 and 7: resting starts (1) or is refused (2).
void RestStarts(uint8_t sub, FamilyBody& body) {
  const uint8_t result = body.Byte();
  if (result == 1) {
    // Both kinds of rest share the cursor file; only the cursor kind, 66 or 60, tells them apart.
    // Results other than 1 and 2 are silent.
    StartStudyCursor(sub == 5 ? kRestCursor : kNightCursor, kRestCursorFile);
    Notice(sub == 5 ? "休息中..." : "过夜休息...");
  } else if (result == 2) {
    Notice(sub == 5 ? "要隔30分钟" : "休息失败");
  }
}

void RestEnds(uint8_t, FamilyBody& body) {
  const uint16_t jing = body.Word();
  const int32_t qi = body.Id();
  const uint16_t shen = body.Word();
  // The three values are stored before the condition words are read, so a message cut short after
  // shen still sets them.
  if (wb_Role1) {
    wb_Role1->jing = jing;
    wb_Role1->qi = qi;
    wb_Role1->shen = shen;
  }
  const uint16_t poison = body.Word();
  const uint16_t cold = body.Word();
  const bool poisoned = poison != kNoPoison, chilled = cold != 0;
  if (wb_Role1) {
    if (poisoned) wb_Role1->conditions[kPoisoned] = ConditionValue(int32_t(poison) - kNoPoison);
    if (chilled) wb_Role1->conditions[kCold] = ConditionValue(cold);
    wb_Role1->UpdateConditionLook();
  } else {
    // The results are dropped on purpose: the calls are made for their throw, so a value out of
    // range stops the message before its notices even when there is no role.
    if (poisoned) ConditionValue(int32_t(poison) - kNoPoison);
    if (chilled) ConditionValue(cold);
  }
  // In UTF-8 the longest line takes 67 bytes and its terminator: 42 for the text, 4 for the
  // spaces, and 5, 11 and 5 for the numbers. Keep room if the wording grows; snprintf would cut
  // it.
  char line[96];
  std::snprintf(line, sizeof line, "休息结束，目前的精：%u  气：%d  神：%u", unsigned(jing), qi,
                unsigned(shen));
  Notice(line);
  // Both set: both notices, the poison first.
  if (poisoned) Notice("因为被小毒虫咬到以致中毒");
  if (chilled) Notice("刚刚睡觉时受到风寒现在昏迷中");
}

void NightRestEnds(uint8_t, FamilyBody& body) {
  const uint8_t result = body.Byte();
  if (result == 2) Notice("休息失败");
  if (result != 1) return;
  // Unlike RestEnds, this message carries no values: the role's own maxima are used, and satiety
  // and hydration go to a fixed 100.
  if (wb_Role1) {
    Twb_Role& role = *wb_Role1;
    role.jing = role.jingMax;
    role.qi = role.qiMax;
    role.shen = role.shenMax;
    role.innerForce = role.innerForceMax;
    role.satiety = 100;
    role.hydration = 100;
  }
  Notice("结束休息,你感到精神饱满.");
}

bool OwnOrgLeader() {
  // Without the manager or the role the answer is false, which sends SiegeSchedule down the
  // ordinary player's path.
  return OrgManager && wb_Role1 && OrgManager->GetOwnRank(OwnRoleId(), wb_Role1->GetOrgId()) == 1;
}

void SiegeSchedule(uint8_t, FamilyBody& body) {
  const std::string data(body.Rest());
  if (OwnOrgLeader()) {
    // A leader gets the data as talk text. If a talk window is already open it is kept and the
    // data is dropped; the schedule window is no fallback.
    if (!NpcTalkWindow) NpcTalkOf(1).SetTalk(data, 0);
  } else if (!Reach<SocietyPort>().ScheduleWindowOpen()) {
    Reach<SocietyPort>().ShowSchedule(data);
  }
}

void SiegeTalk(uint8_t, FamilyBody& body) {
  if (!NpcTalkWindow) NpcTalkOf(2).SetTalk(std::string(body.Rest()), 0);
}

void SiegeBooking(uint8_t, FamilyBody& body) {
  if (!Reach<SocietyPort>().BookingWindowOpen())
    Reach<SocietyPort>().ShowBooking(std::string(body.Rest()));
}

void SeatBookingResult(uint8_t, FamilyBody& body) {
  const uint8_t slot = body.Byte();
  const uint8_t ok = body.Byte();
  // Slots above 5 fold back onto the start of the table: 6 becomes 1 and 10 becomes 5, while 5
  // stays 5. Slot 0 stays 0 and is refused below, which keeps index - 1 from wrapping.
  const size_t index = slot > 5 ? slot - 5 : slot;
  if (index < 1 || index > kSiegeTimeSlots.size())
    throw RangeError("booking slot outside the table");
  Notice(std::string(kSiegeTimeSlots[index - 1]) + "  " + (ok == 1 ? "预定成功" : "不能预定"));
}

void Quiz(uint8_t, FamilyBody& body) {
  // A quiz already open is kept and the new one dropped. The first argument is 1 here and 2 for
  // lantern riddles.
  if (!StitchQA) OpenStitchQuiz(1, body.Rest(), false);
}

void MiniGameResult(uint8_t, FamilyBody& body) {
  const uint8_t ok = body.Byte();
  if (ok == 1) Notice("成功");
  if (!SceneCtrl) return;
  // Stored before EndMiniGame so that the result is in place when the game ends; any byte other
  // than 1 counts as 0 and gives no notice.
  SceneCtrl->miniGameResult = ok == 1 ? 1 : 0;
  SceneCtrl->EndMiniGame();
}

void LanternsStart(uint8_t, FamilyBody&) {
  TVorn_GuessLightHandler::Create();
}

void LanternsEnd(uint8_t, FamilyBody&) {
  if (StitchQA) StitchQA->CloseForm();
  TVorn_GuessLightHandler::ClearLights();
}

// Sub-codes 19-23 and 25 act on the lantern-riddle object only.
void Lanterns(uint8_t sub, FamilyBody& body) {
  // Sub-code 17 creates the object; until then these messages are dropped unread.
  if (!GuessLightHandler) return;
  TVorn_GuessLightHandler& lights = *GuessLightHandler;
  switch (sub) {
    case 20:
      while (!body.AtEnd()) lights.DisableLight(body.Byte());
      return;
    case 21: {
      // Read into a variable first: C++ does not fix the order in which arguments are evaluated,
      // so two reads inside one call could swap the fields.
      const uint8_t lantern = body.Byte();
      lights.SetLight(lantern, body.Word());
      return;
    }
    case 22: {
      const uint8_t lantern = body.Byte();
      // A riddle for a lantern other than the current one is dropped, as is one that arrives while
      // a quiz is open.
      if (!StitchQA && lantern == lights.currentLight) OpenStitchQuiz(2, body.Rest(), false);
      return;
    }
    case 23: {
      // [lantern:1][solver:4][prize:2]; a shorter record is dropped whole.
      const std::string record(body.Rest().substr(0, 7));
      // Skip is what refuses a short record, since substr just returns fewer bytes. It must
      // therefore come before LightAnswered.
      body.Skip(7);
      lights.LightAnswered(record);
      return;
    }
    default:  // 19, 25
      lights.SetAllLights(body.Rest());
  }
}

void GuessResult(uint8_t, FamilyBody& body) {
  if (body.Byte() != 1) {
    Notice("你猜错了！");
    return;
  }
  if (!MapCtrl) return;
  // The step is set before the show is switched on, so the show starts from it.
  MapCtrl->ShowStep = kShortFireworkShow;
  MapCtrl->ShowOn = 1;
}

void AuctionQuery(uint8_t, FamilyBody& body) {
  const uint8_t channel = body.Byte();
  // Channels count from 1 and the table from 0, so 3 gives 三 at index 2; the check keeps 0 and 11
  // out of the table.
  if (channel < 1 || channel > kAuctionChannels.size())
    throw RangeError("auction channel outside the table");
  const std::string text = "拍卖讯息：你所查询的「" + std::string(body.Rest()) +
                           "」物品，目前在第" + kAuctionChannels[channel - 1] + "频道拍卖";
  Reach<ChatPort>().AddLogLine(text, kAuctionLogChannel, 1, -1);
}

void AuctionWatch(uint8_t, FamilyBody& body) {
  const uint8_t ok = body.Byte();
  if (ok != 1) {
    Notice("设定查询拍卖物品失败");
    return;
  }
  // The amount follows only a result of 1, so it must not be read before the refusal above has
  // returned.
  const int32_t money = body.Int();
  if (wb_Role1) wb_Role1->SetAttribute(kRoleMoneyCode, money);
  Notice("设定查询拍卖物品成功，等候系统佳音");
}

void Renamed(uint8_t, FamilyBody&) {
  Notice("更名成功");
}

void NameTaken(uint8_t sub, FamilyBody&) {
  // Sub-code 31 comes here too but skips this notice; both go on to ask for another name.
  if (sub == 29) Notice("此名字已有人使用");
  AskRenameAgain();
}

void PlayerRenamed(uint8_t, FamilyBody& body) {
  const int32_t id = body.Id();
  // The limit is 16 bytes, not characters. The view points into the message, so it may be used
  // only during this call.
  const std::string_view name = body.Rest().substr(0, kRenameBytes);
  // The held player and the man on the map are separate records; either may be missing, and each
  // one found takes the new name.
  if (Twb_Player* player = HeldPlayer(id)) SetPlayerName(*player, name);
  if (Twb_Man* man = ManOnMap(id)) man->SetPlayerName(name);
}

void AuctionOffers(uint8_t, FamilyBody& body) {
  if (!SellsMainWindow) return;
  struct Rank {
    uint8_t channel;
    std::string name;
    uint8_t rank;
  };
  // Read whole before the lists change: a cut answer changes nothing.
  std::vector<Rank> ranks;
  // Each record is [channel:1][item:2][rank:1]. Ten bytes hold two records and a cut third, which
  // throws before ClearRanks is reached.
  while (!body.AtEnd()) {
    const uint8_t channel = body.Byte();
    const uint16_t item = body.Word();
    const uint8_t rank = body.Byte();
    ranks.push_back({channel, TabledItemName(item), rank});
  }
  NQV_SellsMainForm& window = *SellsMainWindow;
  window.ClearRanks();
  for (const Rank& r : ranks) window.AddRank(r.channel, r.name, r.rank);
  window.ShowRankPopup();
}

void Ranking(uint8_t, FamilyBody& body) {
  Reach<SocietyPort>().ShowRanking(std::string(body.Rest()));
}

void UnionRecord(uint8_t, FamilyBody& body) {
  if (RankUnion) RankUnion->Update(std::string(body.Rest()));
}

// A row is first sub-code, last sub-code, handler: {19, 23, Lanterns} covers five. 13, 14 and 33
// have no row.
constexpr SubCodeRow kVornFormRows[] = {
    {1, 1, PracticeInvite}, {2, 2, PracticeBegins},   {3, 3, PracticeRefused},
    {4, 4, PracticeClosed}, {5, 5, RestStarts},       {6, 6, RestEnds},
    {7, 7, RestStarts},     {8, 8, NightRestEnds},    {9, 9, SiegeSchedule},
    {10, 10, SiegeTalk},    {11, 11, SiegeBooking},   {12, 12, SeatBookingResult},
    {15, 15, Quiz},         {16, 16, MiniGameResult}, {17, 17, LanternsStart},
    {18, 18, LanternsEnd},  {19, 23, Lanterns},       {24, 24, GuessResult},
    {25, 25, Lanterns},     {26, 26, AuctionQuery},   {27, 27, AuctionWatch},
    {28, 28, Renamed},      {29, 29, NameTaken},      {30, 30, PlayerRenamed},
    {31, 31, NameTaken},    {32, 32, AuctionOffers},  {34, 34, Ranking},
    {35, 35, UnionRecord},
};

void ForwardToServerList(uint8_t code, const std::string& payload) {
  // The payload is passed on unread; the message code goes with it as the first argument, which is
  // how the three lists differ here.
  Reach<ChatPort>().ShowServerList(code, 0, payload);
}

}  // namespace vorn_cases

void HandleMiscVornForms(const std::string& payload) {
  RunFamily(payload, vorn_cases::kVornFormRows);
}

void AskForcedRename(bool confirmed, const std::string& text) {
  if (!confirmed) {
    vorn_cases::ShowRenameCancel();
    return;
  }
  // Cut before the check, so the name that is checked is exactly the one sent.
  const std::string name = text.substr(0, vorn_cases::kRenameBytes);
  if (!CheckNameAllowed(name)) {
    Notice("请输入正确玩家姓名");
    // Asks again and returns without ShowRenameCancel, so the new question still has no cancel
    // button.
    vorn_cases::AskRenameAgain();
    return;
  }
  if (auto* sender = ServiceSender()) sender->SendServiceRequest(18, 0, 0, name);
  vorn_cases::ShowRenameCancel();
}

// Entries end where the payload ends: a name without its value keeps 0, a cut name is dropped
// with the rest, and what came before it is shown.
void HandleTenBoard(const std::string& payload) {
  if (TenBoard) return;
  FamilyBody body(payload);
  const uint8_t code = body.Byte();
  // Checked before Create, so an unknown list opens no board.
  if (!TVorn_TenBoard::KnownList(code)) {
    WriteClientLog("top-ten list: no list " + std::to_string(code) + ", dropped");
    return;
  }
  TVorn_TenBoard& board = TenBoard.Create(code);
  if (MenuHandler) MenuHandler->AddForm(&board);
  // Only the reading is guarded: the board already exists by now, and a cut entry must not keep
  // ShowModal from being reached.
  try {
    // Stops at the board's last row; further entries stay unread.
    for (size_t row = 0; row < board.Names.size() && !body.AtEnd(); ++row) {
      board.Names[row] = body.TextL1();
      if (!body.AtEnd()) board.Values[row] = body.Int64();
    }
  } catch (const RangeError&) {
    WriteClientLog("top-ten list " + std::to_string(code) + ": cut entry dropped");
  }
  board.ShowModal();
}

void ForwardToVornMenu115(const std::string& payload) {
  vorn_cases::ForwardToServerList(115, payload);
}

void ForwardToVornMenu121(const std::string& payload) {
  vorn_cases::ForwardToServerList(121, payload);
}

void ForwardToVornMenu144(const std::string& payload) {
  vorn_cases::ForwardToServerList(144, payload);
}

std::span<const SubCodeRow> VornFormRows() {
  // The table has static storage, so the span stays valid after the call.
  return vorn_cases::kVornFormRows;
}
