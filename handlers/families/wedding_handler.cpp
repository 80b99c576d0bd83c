/*
 * Carries out the server's wedding, divorce, partner-name and referral messages. HandleWedding
 * checks that there is a sub-code, and RunFamily picks the handler for it from kWeddingRows. Each
 * handler reads its fields in order before it changes anything, so a message cut short throws with
 * the role and the map as they were. The results go to the own role, to the map's show fields, to
 * notices, or through a port to a window. Questions are put in the shared confirm and text forms,
 * whose answers come back later through callbacks.
 */
#include "handlers/families/wedding_handler.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/text_utils.h"
#include "handlers/core/social/held_players.h"
#include "handlers/core/sub_code_tables.h"
#include "handlers/families/family_frame.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "world/men/followers/pet.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/text_checks.h"
#include "world/scene/editions.h"
#include "world/scene/map/map_ctrl.h"

namespace {

constexpr uint32_t kWeddingDeposit = 2000;
constexpr int32_t kDecoratingPet = 52016;
// Counted in bytes, so a name in Chinese characters fits fewer than 16 of them.
constexpr size_t kNameBytes = 16;
constexpr int32_t kReferralChannel = 11;

// ---- Bookings, gifts and invitations ----

void Bookings(uint8_t sub, FamilyBody& body) {
  // Sub-codes 1 and 16 share this handler and differ only in the list number, 1 or 2, given to the
  // window.
  Reach<SocietyPort>().LoadBookings(sub == 1 ? 1 : 2, std::string(body.Rest()));
}

// A booking takes the deposit (what the role has when it has less) and opens the gift choice.
void BookingResult(uint8_t, FamilyBody& body) {
  if (body.Word() == 0) return Notice("预约失败");
  Notice("预约成功");
  // A role that has already booked, or is already choosing gifts, gets the success notice but does
  // not pay a second time.
  if (Reach<SocietyPort>().GiftWindowOpen() || Reach<ChatPort>().OwnWeddingBooked()) return;
  // The amount is unsigned, so it is compared before subtracting: 5000 leaves 3000, while 1500
  // leaves 0.
  if (wb_Role1)
    wb_Role1->money = wb_Role1->money > kWeddingDeposit ? wb_Role1->money - kWeddingDeposit : 0;
  Notice("请提供三样礼品给婚礼当天的来宾抽奖(身上有喜帖才能抽奖)");
  Reach<SocietyPort>().OpenWedGift(1, {});
}

void GiftResult(uint8_t, FamilyBody& body) {
  static constexpr const char* kTexts[] = {"设定抽奖礼品成功", "设定抽奖礼品失败", "没预约",
                                           "婚礼已经结束"};
  const uint8_t result = body.Byte();
  // Results 1 to 4 map to entries 0 to 3. The check keeps any other byte from indexing outside the
  // table, and such a result is passed over silently.
  if (result >= 1 && result <= 4) Notice(kTexts[result - 1]);
}

void InvitationsSent(uint8_t, FamilyBody& body) {
  const uint8_t kind = body.Byte();
  const std::string names(body.Rest());
  // Kind 1 lists the successes and every other kind the failures. When the window does not take
  // the failures, a notice tells of them instead.
  if (kind == 1)
    Reach<SocietyPort>().LoadSuccesses(names);
  else if (!Reach<SocietyPort>().AddFailures(names))
    Notice("发送喜帖失败");
}

void Gifts(uint8_t, FamilyBody& body) {
  Reach<SocietyPort>().OpenWedGift(2, std::string(body.Rest()));
}

void Invitation(uint8_t, FamilyBody& body) {
  Reach<SocietyPort>().LoadInvitationCard(std::string(body.Rest()));
}

void InvitationReceived(uint8_t, FamilyBody& body) {
  const int32_t sender = body.Id();
  // These four bytes are not used, but skipping them still makes a shorter message fail before the
  // notice.
  body.Skip(4);
  if (HeldPlayer(sender)) Notice(PlayerNameById(sender) + "寄喜帖给你");
}

// ---- The proposal, the wedding and the divorce ----

void Proposal(uint8_t, FamilyBody& body) {
  const int32_t proposer = body.Id();
  std::string text;
  // For a player who is not held the text stays empty, and the window is opened with the id all
  // the same.
  if (HeldPlayer(proposer)) {
    const Twb_Man* own = GetOwnMan();
    text = (own ? own->GetPlayerName() : std::string()) + "，你愿意和" + PlayerNameById(proposer) +
           "白头偕老，不离不弃，携手共渡一辈子吗？";
  }
  Reach<SocietyPort>().OpenAskMarry(proposer, text);
}

// Accepts a null man and a man without a pet; both count as no.
bool HasDecoratingPet(const Twb_Man* man) {
  return man && man->pet && man->pet->kind == kDecoratingPet;
}

// A wedding: the full show plays again from its opening burst, and the couple is congratulated;
// the hall is decorated when the groom's (else the bride's) man on the map keeps the pet for it.
void Wedding(uint8_t, FamilyBody& body) {
  const int32_t a = body.Id();
  const int32_t b = body.Id();
  // Both names are needed for the congratulation, so one unknown player stops the whole message,
  // including the show.
  if (!HeldPlayer(a) || !HeldPlayer(b)) return;
  if (MapCtrl) {
    MapCtrl->ShowStep = 0;
    MapCtrl->ShowOn = 1;
    MapCtrl->WeddingBurst = 1;
  }
  Notice("恭喜" + PlayerNameById(a) + "与" + PlayerNameById(b) + "结婚");
  // The second partner counts only when the first has no man on the map. A first partner who is
  // present without the pet means no decoration, even if the second has it.
  const Twb_Man* man = ManOnMap(a) ? ManOnMap(a) : ManOnMap(b);
  if (HasDecoratingPet(man) && MapCtrl) MapCtrl->WeddingOn = 1;
}

void Refusal(uint8_t, FamilyBody& body) {
  const int32_t a = body.Id();
  const int32_t b = body.Id();
  const std::string reason(body.Rest());
  if (HeldPlayer(a) && HeldPlayer(b))
    Notice(PlayerNameById(a) + "与" + PlayerNameById(b) + "拒绝结成连理，" + reason);
}

void DivorceAsked(uint8_t, FamilyBody& body) {
  const int32_t requester = body.Id();
  if (!HeldPlayer(requester) || !OKCancelForm) return;
  // The requester's id goes in with the question and comes back to the callback, which therefore
  // captures nothing.
  OKCancelForm->Ask(
      requester, PlayerNameById(requester) + "提出离婚的要求，你答应吗？",
      [](bool confirmed, int32_t id) { Reach<ChatPort>().AnswerDivorceRequest(confirmed, id); });
}

void DivorceResult(uint8_t, FamilyBody& body) {
  const int32_t a = body.Id();
  const int32_t b = body.Id();
  const bool agreed = body.Byte() == 1;
  // Done before the check on held players, so an agreed divorce clears the name even when the
  // couple cannot be named in a notice.
  if (agreed && wb_Role1) wb_Role1->spouseName.clear();
  if (!HeldPlayer(a) || !HeldPlayer(b)) return;
  Notice(PlayerNameById(a) + "与" + PlayerNameById(b) + (agreed ? "同意离婚" : "不同意离婚"));
}

// A short show: its last launches only.
void FireworkShow(uint8_t, FamilyBody&) {
  if (!MapCtrl) return;
  MapCtrl->ShowStep = 65;
  MapCtrl->ShowOn = 1;
}

// The spouse's or partner's name; a blank one ends the bond.
void SpouseName(uint8_t, FamilyBody& body) {
  const std::string_view name = body.Rest();
  if (!wb_Role1) return;
  // The name is stored as it came, blanks included; only the id tells that the bond has ended.
  wb_Role1->spouseName = CutText(name, kNameBytes);
  if (TrimBlanks(name).empty()) wb_Role1->spouseId = 0;
}

void PartnerName(uint8_t, FamilyBody& body) {
  const std::string_view name = body.Rest();
  if (!wb_Role1) return;
  wb_Role1->partnerName = CutText(name, kNameBytes);
  if (TrimBlanks(name).empty()) wb_Role1->partnerId = 0;
}

void DieForLove(uint8_t, FamilyBody& body) {
  if (!HeldPlayer(body.Id()) || !OKCancelForm) return;
  OKCancelForm->Ask(0, "你是否肯为了爱你眼前的人而死？",
                    [](bool confirmed, int32_t) { Reach<ChatPort>().AnswerDieForLove(confirmed); });
}

// ---- Referral bonus ----

void Referral(uint8_t, FamilyBody& body) {
  const uint8_t result = body.Byte();
  const int32_t a = body.Id();
  const int32_t b = body.Id();
  std::string text = HeldPlayer(a) ? PlayerNameById(a) + "推荐优质玩家" : std::string();
  // An unknown second player replaces the whole text, including the part already built from the
  // first player's name. An unknown first player only leaves that part out.
  if (!HeldPlayer(b))
    text = "推荐介绍人成功，对方获得回馈红利 1 点";
  else
    text += PlayerNameById(b) + "，获得回馈红利 1 点";
  // Success goes to the chat log for whoever receives it, while a failure concerns only the role
  // that is named first.
  if (result == 1)
    Reach<ChatPort>().AddLogLine(text, kReferralChannel, 1, -1);
  else if (a == OwnRoleId())
    Notice("你不是新玩家或尚未储值或已推荐过");
}

void BonusExchanged(uint8_t, FamilyBody& body) {
  const uint8_t result = body.Byte();
  // Read before the result is judged, since both texts end with the points left.
  const std::string points = std::to_string(body.Word());
  if (result != 1) return Notice("红利点数不足，剩余红利点数：" + points);
  Notice("兑换成功，剩余红利点数：" + points);
  Notice("玩家可至灯笼中的装备，点选”其它”查看及核对物品");
}

// The region's account prefix: the first edition flag set, else the mainland's.
const char* RegionPrefix() {
  // The order matters when several flags are set: JF and HK together give JF.
  if (EditionTD) return "TD";
  if (EditionJF) return "JF";
  if (EditionSC) return "SC";
  if (EditionHK) return "HK";
  return "GN";
}

// The bonus form waits hidden behind a prompt for the referrer, which does not hold the screen.
void AskReferrer(uint8_t sub, FamilyBody&) {
  // Nothing is asked when the port does not open the bonus form, because the answer has to go back
  // to it.
  if (!Reach<ItemsPort>().OpenBonusForm(1) || !TextInputForm) return;
  const bool byAccount = sub == 20;
  TextInputForm->AskText(
      byAccount ? "请输入介绍人游戏帐号(※请填完整十码)" : "请输入介绍人游戏中「名称」",
      [byAccount](bool confirmed, const std::string& text) {
        if (byAccount)
          Reach<ItemsPort>().EnterReferrerAccount(confirmed, text);
        else
          Reach<ItemsPort>().EnterReferrerName(confirmed, text);
      });
  if (byAccount && TextInputForm->TextEditor) TextInputForm->TextEditor->SetText(RegionPrefix());
  // Comes after AskText, so that no modal state set for the prompt remains.
  if (MenuHandler) MenuHandler->SetModal(0, nullptr);
}

// Each row gives the first and last sub-code it covers and the handler. Only the last row spans
// two, 20 and 21, which AskReferrer tells apart itself.
constexpr SubCodeRow kWeddingRows[] = {
    {1, 1, Bookings},         {2, 2, BookingResult},      {3, 3, GiftResult},
    {4, 4, InvitationsSent},  {5, 5, Proposal},           {6, 6, Wedding},
    {7, 7, Refusal},          {8, 8, InvitationReceived}, {9, 9, Gifts},
    {10, 10, Invitation},     {11, 11, DivorceAsked},     {12, 12, DivorceResult},
    {13, 13, FireworkShow},   {14, 14, SpouseName},       {15, 15, PartnerName},
    {16, 16, Bookings},       {17, 17, DieForLove},       {18, 18, Referral},
    {19, 19, BonusExchanged}, {20, 21, AskReferrer},
};

}  // namespace

void HandleWedding(const std::string& payload) {
  // The sub-code is the first byte, so an empty payload is refused before RunFamily looks for it.
  if (payload.empty()) throw RangeError("message 174 without its sub-code");
  RunFamily(payload, kWeddingRows);
}

// The span points at a constant table with static lifetime, so callers may keep it.
std::span<const SubCodeRow> WeddingRows() {
  return kWeddingRows;
}
