/*
 * Turns a one-byte result code into a notice and, for some codes, a change of client state.
 * HandleResultNotice splits the payload into the code and the tail, finds the code's row in
 * kResults, shows the row's text and then runs its effect on the tail. The effects are small
 * adapters with one common signature, so several codes can share one; they end escort or post
 * jobs, take goods or money from the own role, or stop composing. What a code does is therefore
 * changed in the table, not in the handler.
 */
#include "handlers/core/social/result_notices.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "handlers/core/payload_fields.h"
#include "handlers/core/social/held_players.h"
#include "handlers/core/support_routines.h"
#include "handlers/families/family_frame.h"
#include "ui/ports/assistant_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "windows/items/compose/compose_chooser.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint16_t kExpiredTicket = 40322;
constexpr int32_t kTicketBag = 3;
constexpr uint32_t kChapelFee = 200;
constexpr int32_t kBroadcastChannel = 10;

using ResultEffect = void (*)(std::string_view tail);

void NoNewMail(std::string_view) {
  Reach<ChatPort>().SetMailWaiting(false, false);
}

// The errand went to the wrong place: the escort job ends, else the post job.
void WrongPlace(std::string_view) {
  Reach<EventsPort>().HideTalkForm();
  // The result of FreeEscortHandle decides: the post job is freed only when there was no escort
  // job to free, so one message ends one job.
  if (!Reach<TradePort>().FreeEscortHandle()) Reach<TradePort>().FreePostHandle();
}

void EscortEnds(std::string_view) {
  Reach<TradePort>().FreeEscortHandle();
}

// Differs from EscortEnds in that it also closes the talk form.
void EscortRefused(std::string_view) {
  Reach<EventsPort>().HideTalkForm();
  Reach<TradePort>().FreeEscortHandle();
}

// The entrusted goods leave the bags: [variant:1][item:2][value:2][count:1].
void EscortEntrusted(std::string_view tail) {
  // The fields are read before the role is checked, so a short tail throws without removing
  // anything. The row does not append its tail, which keeps these binary bytes out of the notice.
  FamilyBody body(tail);
  const uint8_t variant = body.Byte();
  const uint16_t item = body.Word();
  const uint16_t value = body.Word();
  const uint8_t count = body.Byte();
  // The argument order is not the wire order: variant comes first in the message but third here.
  if (wb_Role1) wb_Role1->RemoveItemCount(item, value, variant, 0, count);
}

// No room for what was bought or made: the shop waits for no answer, and automatic composing
// stops (or goes on with the next pair while both materials last).
void NoRoom(std::string_view) {
  Reach<TradePort>().SetStoreReady();
  // Automatic work is stopped only while workState is 1; otherwise the full bag just releases the
  // shop.
  if (wb_Role1 && wb_Role1->workState == 1) wb_Role1->StopAutoWork(true);
}

void StopComposing(std::string_view) {
  Reach<AssistantPort>().StopAutoCompose();
}

void ComposeRefused(std::string_view) {
  // The chooser's own flag is cleared along with the assistant's run. StopComposing, used by codes
  // 68, 105 and 106, stops the assistant alone and leaves this flag as it is.
  if (ComposeChooser) ComposeChooser->AutoCompose = false;
  Reach<AssistantPort>().StopAutoCompose();
}

void ComposeSucceeded(std::string_view) {
  Reach<AssistantPort>().CountComposeSuccess();
}

// Every free expired word-lottery ticket of bag 3 is thrown away.
void TicketsExpired(std::string_view) {
  if (!wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  for (int32_t slot = 0; slot < role.bagLen[kTicketBag]; ++slot) {
    if (role.bags[kTicketBag][size_t(slot)].id == kExpiredTicket)
      role.RemoveFreeItemAt(kTicketBag, slot);
  }
}

void TooFarFromMerchant(std::string_view) {
  FinishSceneEffect();
}

void ChapelFee(std::string_view) {
  // Stops at 0 instead of running below it: 500 becomes 300, while 200 and 150 both become 0.
  if (wb_Role1) wb_Role1->money = wb_Role1->money > kChapelFee ? wb_Role1->money - kChapelFee : 0;
}

void EscortRobbery(std::string_view) {
  MarkEscortRobbery();
}

void Broadcast(std::string_view tail) {
  // Goes to the chat log as a copied string. Its row has a null text, so the same words do not
  // also appear as a notice.
  Reach<ChatPort>().AddLogLine(std::string(tail), kBroadcastChannel, 1, -1);
}

// A result's notice (none when `text` is null), the tail after it where `withTail` says so, then
// its effect.
struct ResultRow {
  uint8_t code;
  // Null and empty differ: null gives no notice, while "" together with withTail shows the tail
  // alone, as for code 100.
  const char* text;
  bool withTail;
  // Null where the notice is all there is to do. It receives the tail even if withTail is false.
  ResultEffect effect;
};

// Each code has one row, and the search stops at the first match, so a second row for a code would
// not be reached. Order carries no meaning beyond that. Codes without a row, such as 6, 13, 30 or
// 45, are passed over silently.
constexpr ResultRow kResults[] = {
    {3, "信件已成功寄给：", true, nullptr},
    {4, "对方信箱已满,无法寄信给：", true, nullptr},
    {5, "没有新信件", false, NoNewMail},
    {7, "钱不够,无法发信", false, nullptr},
    {8, "寄件失败,查无以下玩家：", true, nullptr},
    {9, "Server空间已满,寄件失败", false, nullptr},
    {10, "已有驿站信件", false, nullptr},
    {11, "您送错地方了", false, WrongPlace},
    {12, "无法领取", false, EscortEnds},
    {14, "托镖成功", false, EscortEntrusted},
    {15, "托镖失败,对方镖物满", false, EscortRefused},
    {16, "您没有任何物品", false, EscortRefused},
    {17, "托镖失败,您的钱不够", false, EscortRefused},
    {18, "托镖失败,没有这个玩家", false, EscortRefused},
    {19, "托镖失败,Server储存槽已满", false, EscortRefused},
    {20, "您的身上已经有打工物品", false, EscortEnds},
    {21, "您送错镖局了", false, EscortEnds},
    {22, "您的押金不够喔", false, EscortRefused},
    {23, "没有举荐值", false, nullptr},
    {24, "创立组织失败", false, nullptr},
    {25, "非帮主", false, nullptr},
    {26, "非帮众", false, nullptr},
    {27, "组织位阶已满", false, nullptr},
    {28, "钱不够", false, nullptr},
    {29, "不在线上", false, nullptr},
    {31, "订立组规成功", false, nullptr},
    {32, "订立组规失败", false, nullptr},
    {33, "本身的组织位阶不够高", false, nullptr},
    {34, "组织人数满额", false, nullptr},
    {35, "已经是其他组织的成员", false, nullptr},
    {36, "组织领导人不能对自己下脱离", false, nullptr},
    {37, "已经撤销罢免权", false, nullptr},
    {38, "7日内不能加入任何组织", false, nullptr},
    {39, "空间或负重不足", false, NoRoom},
    {40, "对方未开启参战开关", false, nullptr},
    {41, "等级或原料不够,无法合成", false, ComposeRefused},
    {42, "可以学习的特殊武功已经满了", false, nullptr},
    {43, "无法学习", false, nullptr},
    {44, "此内功无特殊附属能力", false, nullptr},
    {46, "对方无PK值", false, nullptr},
    {47, "没有这个玩家", false, nullptr},
    {48, "条件不合无法修练内力", false, nullptr},
    {49, "参战人数已满", false, nullptr},
    {50, "导师人数满", false, nullptr},
    {51, "推举导师失败", false, nullptr},
    {52, "设定成为导师", false, nullptr},
    {53, "不再当导师", false, nullptr},
    {54, "此人目前未担任导师", false, nullptr},
    {55, "组织名称已经有人用过", false, nullptr},
    {56, "字花张数已达最大值", false, nullptr},
    {57, "此时刻不可买字花", false, nullptr},
    {58, "字花已过期", false, TicketsExpired},
    {59, "此期字花尚未开奖", false, nullptr},
    {60, "本字花摊尚在筹备中", false, nullptr},
    {61, "营救成功，被救出的人将被送到狱卒那里", false, nullptr},
    {62, "离商人太远", false, TooFarFromMerchant},
    {63, "掷骰中,没有办法删人", false, nullptr},
    {64, "没有这个组织", false, nullptr},
    {65, "宣战的条件不足", false, nullptr},
    {66, "求援的条件不足", false, nullptr},
    {67, "一日游戏时间只能宣战一次", false, nullptr},
    {68, "组织钱不够", false, StopComposing},
    {69, "被宣战的组织或在战争中才能求援", false, nullptr},
    {70, "组织战中的宣战者不能求援", false, nullptr},
    {71, "已经设定求援的对象", false, nullptr},
    {72, "双方非同盟的组织", false, nullptr},
    {73, "组织帮主不在线上", false, nullptr},
    {74, "战争中的组织不能向其他组织要求同盟", false, nullptr},
    {75, "只能预约一场婚礼", false, nullptr},
    {76, "已婚者不能预约婚礼", false, nullptr},
    {77, "没有预约任何婚礼或婚礼已经结束,所以就没有礼品", false, nullptr},
    {78, "要有二枚结婚戒指才能预约时间", false, nullptr},
    {79, "进入结婚礼堂缴交礼金200元", false, ChapelFee},
    {80,
     "喔喔..."
     "我们大辽怕产品被人独占垄断，所以规定每个人能卖的限额只有十件，请等一段时间后再来此做生意",
     false, nullptr},
    {100, "", true, nullptr},
    {101, nullptr, false, EscortRobbery},
    {102, nullptr, false, Broadcast},
    {103, "刊登失败", false, nullptr},
    {104, "", true, ComposeSucceeded},
    {105, "", true, StopComposing},
    {106, "", true, StopComposing},
};

}  // namespace

void HandleResultNotice(const std::string& payload) {
  // Read before the tail is cut, since substr(1) needs at least one byte. A payload of the code
  // alone gives an empty tail.
  const uint8_t code = ByteAt(payload, 0);
  // A view into the payload, valid only during this call: an effect that keeps the text must copy
  // it, as Broadcast does.
  const std::string_view tail = std::string_view(payload).substr(1);
  for (const ResultRow& row : kResults) {
    if (row.code != code) continue;
    // Code 3 with the tail "Ann" shows "信件已成功寄给：Ann"; code 5 shows its text only, whatever
    // follows. The notice comes before the effect, so it has already been given if the effect
    // throws on a short tail.
    if (row.text) Notice(row.withTail ? row.text + std::string(tail) : std::string(row.text));
    if (row.effect) row.effect(tail);
    return;
  }
}
