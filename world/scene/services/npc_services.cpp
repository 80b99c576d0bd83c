// NPC services (effect kind 19): the common rules for staff roles and merchants, then the
// service by number. Requests of the code-49 and code-209 families go out as literal messages;
// the campaign starts share the cooldown, on-line and battle steps. The services of windows and
// of items live in their own files.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "base/globals.h"
#include "base/shared_random.h"
#include "net/msg_sender.h"
#include "net/requests_family_misc.h"
#include "net/requests_role.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/society_port.h"
#include "ui/ports/war_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/own_rules.h"
#include "world/scene/battle_setup.h"
#include "world/scene/effects/effect_context.h"
#include "world/scene/effects/effect_services.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/service_records.h"
#include "world/scene/stage_tables.h"

namespace {

// Numbers the table leaves empty.
bool IsNpcGap(int32_t s) {
  // RunNpcService asks this before Service runs, so a number listed here never reaches the tables
  // or the switch. Both ends of the ranges 161 to 172 and 184 to 191 count as empty too.
  return NumberIn(s, {2,   22,  30,  31,  33,  54,  55,  56,  65,  66,  70,  71,  72,  73,  74,
                      75,  76,  77,  82,  89,  91,  92,  93,  94,  95,  96,  97,  98,  103, 105,
                      106, 107, 108, 109, 111, 113, 116, 119, 120, 137, 138, 139, 151, 159, 231}) ||
         (s >= 161 && s <= 172) || (s >= 184 && s <= 191);
}

// An allow list for staff roles: RunNpcService drops a service that isn't named here, without a
// notice.
bool NpcStaffMayUse(int32_t s) {
  return NumberIn(s, {13, 14, 18, 19, 37, 39, 48, 51, 52, 58, 84, 86, 87, 88, 89});
}

Twb_MsgSender* Sender() {
  return MsgSender ? MsgSender.get() : nullptr;
}

// Like Fame and WanderingExp, this reads as 0 when there is no own role, so the minimum checks in
// EliteSignUp and service 232 then refuse.
uint32_t CombatExp() {
  return wb_Role1 ? wb_Role1->combatExp : 0;
}

uint32_t Fame() {
  return wb_Role1 ? wb_Role1->fame : 0;
}

uint32_t WanderingExp() {
  return wb_Role1 ? wb_Role1->worldExp : 0;
}

bool HasOrganisation() {
  return wb_Role1 && wb_Role1->GetOrgId() != 0;
}

// The fee of recording a martial art falls with the role's literacy; above the table's last
// step the last fee holds.
uint32_t RecordFee(uint16_t literacy) {
  static constexpr std::array<uint32_t, 12> kFees = {50000, 40000, 30000, 25000, 20000, 15000,
                                                     10000, 9000,  8000,  7000,  6000,  5000};
  // Literacy 0 takes index 0 and pays 50000; otherwise the index is literacy / 10 + 1, capped at
  // 11. So 1 to 9 pay 40000, 10 to 19 pay 30000, 95 gives index 10 and pays 6000, and from 100 on
  // the fee is 5000. Enlarging the array without adding a fee would leave a zero at its end, and
  // the highest literacy would then record for nothing.
  const size_t i = literacy == 0 ? 0 : std::min<size_t>(literacy / 10 + 1, kFees.size() - 1);
  return kFees[i];
}

// Works in two steps: the fee is compared with the own money first, where an equal sum is enough,
// and then a question is put. The answer, yes or no alike, goes on to HousingPort through the
// callback.
bool RecordMartialArt() {
  if (!RoleHolds(40787, 2, 1)) return RefuseWith("身上无武功手札");
  const uint32_t fee = RecordFee(wb_Role1->literacy);
  if (fee > OwnMoney()) {
    EffectNotice("钱不够，纪录费用：" + std::to_string(fee));
    return true;
  }
  if (OKCancelForm) {
    OKCancelForm->Ask(0, "记录武功要花银两" + std::to_string(fee) + "，要记录吗？",
                      [](bool confirmed, int32_t) {
                        Reach<HousingPort>().RecordMartialConfirmed(confirmed);
                      });
  }
  return true;
}

// The campaign battles: markers whose cooldown must have passed, then 25 hours on-line.
struct Campaign {
  int32_t service;
  std::array<uint16_t, 2> markers;  // 0 unused
  int32_t ground;
};

constexpr std::array<Campaign, 8> kCampaigns = {{
    {124, {51869, 51870}, 819100},
    {125, {0, 0}, 999911},
    {134, {51934, 0}, 380200},
    {135, {51953, 0}, 127505},
    {174, {64109, 0}, 211200},
    {175, {64110, 64111}, 1713100},
    {180, {64494, 64495}, 251200},
    {153, {64011, 0}, 491300},
}};

// The first failing check ends the run, so at most one reason is shown. Service 153 has a stop of
// its own: a nonzero byte at 64012 ends it without a notice. Service 125 goes out with battle kind
// 15, the other rows with 14.
bool RunCampaign(const Campaign& c) {
  if (c.service == 153 && wb_Role1 && wb_Role1->GetStoredItemByte(64012) != 0) return true;
  for (uint16_t marker : c.markers) {
    if (marker != 0 && !CooldownPassed(marker)) return true;
  }
  if (!OnlinePassed()) return true;
  SendCampaignBattle(c.ground, c.service == 125 ? 15 : 14);
  return true;
}

// Campaigns barred to merchants and to roles whose two marker bytes are set.
bool RunMarkedCampaign(uint16_t a, uint16_t b, int32_t ground, uint32_t minMoney) {
  if (IsMerchant()) return true;
  // One nonzero byte is enough to refuse: with a at 0 and b at 3 the role is turned away.
  if (wb_Role1 && (wb_Role1->GetStoredItemByte(a) != 0 || wb_Role1->GetStoredItemByte(b) != 0)) {
    return RefuseWith("玩家条件不符。");
  }
  if (!OnlinePassed()) return true;
  // A minimum of 0 switches the money test off, as service 210 does. Service 226 passes 10000, so
  // 9999 is refused and 10000 goes through.
  if (minMoney && OwnMoney() < minMoney) return RefuseWith("钱不够");
  SendCampaignBattle(ground, 14);
  return true;
}

// The guard battles of the sea fortress: the NPC names the ground.
int32_t GuardGround(uint16_t npc) {
  // Each run of NPC numbers continues the grounds where the previous run stopped, so 57001 to
  // 57021 are used without a hole. NPC 59007 gives 57006 + 1 = 57007 and NPC 59014 gives 57011.
  // The skipped NPCs 59005, 59009, 59010 and 59013 are the ones service 126 answers. The result 0
  // tells service 128 to start no battle.
  if (npc >= 59000 && npc <= 59004) return 57001 + (npc - 59000);
  if (npc >= 59006 && npc <= 59008) return 57006 + (npc - 59006);
  if (npc >= 59011 && npc <= 59012) return 57009 + (npc - 59011);
  if (npc >= 59014 && npc <= 59024) return 57011 + (npc - 59014);
  return 0;
}

// A long rest between two campaigns of the frontier: the own name and the reason.
bool RestRefused(uint16_t longMarker, uint16_t shortMarker) {
  // True means the role must wait and the notice is already out, so the caller just stops. The
  // long marker is read first: with both bytes set, only the three-hour text appears.
  const Twb_Man* own = GetOwnMan();
  const std::string name = own ? own->GetPlayerName() : std::string();
  if (wb_Role1 && wb_Role1->GetStoredItemByte(longMarker) != 0) {
    EffectNotice(name + " " +
                 "休息是为了走更长远的路，请等现实时间3小时再来打吧！毕竟哪来那么多辽国兵让你杀！");
    return true;
  }
  if (wb_Role1 && wb_Role1->GetStoredItemByte(shortMarker) != 0) {
    EffectNotice(name + " " +
                 "休息是为了走更长远的路，请等现实时间10分钟再来打吧！被人打那么惨还不检讨一下");
    return true;
  }
  return false;
}

// The code-49 requests that check nothing: the service and its sub-code bytes.
struct PlainRequest {
  int32_t service;
  std::array<uint8_t, 3> bytes;
  // How many leading bytes are sent; the rest of the array is zero padding. A three-byte request
  // entered with length 2 would lose its last byte.
  uint8_t length;
};

// Service scans this table before its switch, and the first row with the number wins. It tests
// three of the rows before sending them: 136, 218 and 221.
constexpr std::array<PlainRequest, 25> kPlainRequests = {{
    {117, {49, 0x15}, 2},    {141, {49, 0x31}, 2}, {178, {49, 0x60}, 2},    {179, {49, 0x61}, 2},
    {181, {49, 0x65}, 2},    {182, {49, 0x6B}, 2}, {193, {49, 0x62}, 2},    {194, {49, 0x86}, 2},
    {195, {49, 0x87}, 2},    {200, {49, 0x63}, 2}, {204, {49, 0xA5}, 2},    {205, {49, 0xA6}, 2},
    {220, {49, 0xB4, 1}, 3}, {225, {49, 0xBC}, 2}, {229, {49, 0xC2, 1}, 3}, {230, {49, 0xC2, 2}, 3},
    {233, {49, 0xC9}, 2},    {235, {49, 0xCA}, 2}, {236, {49, 0xCC}, 2},    {237, {49, 0xCD}, 2},
    {158, {209, 1, 2}, 3},   {157, {209, 15}, 2},  {136, {49, 0x58}, 2},    {218, {49, 0xB2}, 2},
    {221, {49, 0xB4, 2}, 3},
}};

bool SendPlain(const PlainRequest& r) {
  SendLiteral(std::string_view(reinterpret_cast<const char*>(r.bytes.data()), r.length));
  return true;
}

// True means refused, the reverse of OnlinePassed and CooldownPassed, where true means go on.
bool ServiceInParty(const char* refusal) {
  if (!InParty()) return false;
  EffectNotice(refusal);
  return true;
}

// The condition texts of the sign-ups 176 and 222.
bool EliteSignUp(int32_t s) {
  // A nonzero byte at 64637 lets service 222 skip the checks below, party and money included, and
  // sends the same three bytes as a sign-up that passed them.
  if (s == 222 && wb_Role1 && wb_Role1->GetStoredItemByte(64637) != 0) {
    SendLiteral({"\x31\xB6\x01", 3});
    return true;
  }
  if (InParty()) return RefuseWith("不可组队");
  // The first check to fail gives the only notice. Service 222 asks for 5,000,000 combat
  // experience, 50,000 money and an on-line time of 1200; the code after this block belongs to
  // 176, which looks at fame and wandering experience as well.
  if (s == 222) {
    if (CombatExp() < 5000000) return RefuseWith("实战不足500万");
    if (OwnMoney() <= 49999) return RefuseWith("钱不够");
    if (OnlineTime() < 1200) return RefuseWith("上线时间不足25小时");
    SendLiteral({"\x31\xB6\x01", 3});
    return true;
  }
  if (CombatExp() <= 4999998) return RefuseWith("实战不足500万");
  if (Fame() <= 49998) return RefuseWith("名声不足5万");
  if (WanderingExp() <= 49998) return RefuseWith("江湖历练不足5万");
  if (OwnMoney() <= 249998) return RefuseWith("Tarvel币不足25万");
  if (OnlineTime() < 1200) return RefuseWith("上线时间不足25小时");
  SendLiteral({"\x31\x5F", 2});
  return true;
}

bool Married() {
  if (!wb_Role1) return false;
  const std::string& name = wb_Role1->spouseName;
  // The id and the name each suffice. A name of blanks alone counts as empty, so id 0 with three
  // spaces reads as unmarried.
  return wb_Role1->spouseId != 0 || name.find_first_not_of(' ') != std::string::npos;
}

bool Wedding(int32_t s) {
  Twb_MsgSender* sender = Sender();
  // These two leave before the conditions of a booking and send a single byte, 9 for service 29
  // and 13 for service 39.
  if (s == 29 || s == 39) {
    if (sender) sender->SendWeddingCommand(std::string(1, char(s == 29 ? 9 : 13)));
    return true;
  }
  const uint16_t school = OwnSchool();
  // Schools 10 and 19 pass only while RoleHolds finds the number belonging to that school.
  // Marriage repeats this test, so a change here belongs there too.
  if ((school == 10 && !RoleHolds(50060, 2, 1)) || (school == 19 && !RoleHolds(50521, 2, 1))) {
    return RefuseWith("俗家弟子才能结婚");
  }
  if (OwnMoney() <= 1999) return RefuseWith("钱不够");
  if (Married()) return RefuseWith("已婚者不能预约婚礼");
  // School 23 without 50606 is first asked about leaving the school, and no wedding command is
  // sent from here. The argument is 0 on this path and 1 in Marriage.
  if (school == 23 && !RoleHolds(50606, 2, 1)) {
    Reach<SocietyPort>().ConfirmLeaveSchoolForMarriage(0);
    return true;
  }
  if (sender) sender->SendWeddingCommand("\x01");
  return true;
}

// A target pick with cursor kind 6; the pick goes to the hook's continuation.
template <class Port>
void PickTarget(void (Port::*picked)()) {
  if (!Cursor) return;
  Cursor->SetCursorKind(6);
  // The call returns at once and the continuation runs later, when a target is picked. The lambda
  // keeps only the member pointer and looks up the port at that moment.
  Cursor->BeginTargetPick([picked](int32_t, TShiftState) { (Reach<Port>().*picked)(); });
}

bool Marriage(int32_t s) {
  // Both kinds of divorce must be settled before the test that refuses married roles. The forced
  // one checks only the money here, at least 3,000,000.
  if (s == 21) {
    if (!Married()) return RefuseWith("你不是已婚者");
    Reach<ChatPort>().ConfirmDivorce();
    return true;
  }
  if (s == 83) {
    if (OwnMoney() <= 2999999) return RefuseWith("身上钱不够");
    Reach<ChatPort>().ConfirmForcedDivorce();
    return true;
  }
  if (Married()) return RefuseWith("你已婚");
  const uint16_t school = OwnSchool();
  if ((school == 10 && !RoleHolds(50060, 2, 1)) || (school == 19 && !RoleHolds(50521, 2, 1))) {
    return RefuseWith("俗家弟子才能结婚");
  }
  if (school == 23 && !RoleHolds(50606, 2, 1)) {
    Reach<SocietyPort>().ConfirmLeaveSchoolForMarriage(1);
    return true;
  }
  PickTarget(&ChatPort::ProposalTargetPicked);
  EffectNotice("请慎重点选你的结婚对象");
  return true;
}

// Fostering, fetching, healing and resting the pet, and buying one.
bool PetService(int32_t s) {
  Twb_MsgSender* sender = Sender();
  const bool withYou = Reach<MenPort>().PetWithYou();
  const PetState pets = Reach<RolePort>().Pets();
  // Buying and fetching need that no pet is along, while fostering, healing and resting need one,
  // so 44 and 43 are settled before the shared test of withYou.
  if (s == 44) {
    if (pets.allSlotsUsed) return RefuseWith("你目前拥有的Q宝已达最大数量,无法再雇用!");
    if (withYou) return RefuseWith("身上已有一只Q宝,无法再购买,请先寄养");
    if (sender) sender->SendPetStore(2, 0);
    return true;
  }
  if (s == 43) {
    if (!pets.boarded) return RefuseWith("目前无Q宝可供领取");
    if (withYou) return RefuseWith("身上已有一只Q宝,无法再领取,请先寄养");
    if (sender) sender->SendPetService9();
    return true;
  }
  if (s == 42 && pets.holdsGoods) return RefuseWith("目前Q宝还有金钱或物品,无法寄养");
  if (!withYou) return RefuseWith("目前无Q宝跟随,无法使用此指令");
  if (pets.away) {
    return RefuseWith(s == 42   ? "目前Q宝外出,无法寄放Q宝"
                      : s == 45 ? "目前Q宝外出,无法治疗"
                                : "目前Q宝外出,无法休息");
  }
  // This is the largest sum still refused: fostering needs 1000, healing 500 and resting 100.
  const uint32_t least = s == 42 ? 999 : s == 45 ? 499 : 99;
  if (OwnMoney() <= least) return RefuseWith("银两不足,无法使用此功能");
  if (!sender) return true;
  if (s == 42) sender->SendPetService10();
  if (s == 45) sender->SendPetService19();
  if (s == 46) sender->SendPetService20();
  return true;
}

bool RaceSchool(int32_t s) {
  const uint16_t school = OwnSchool();
  if (s == 121) {
    // The payload contains zero bytes, so its length of 4 is given explicitly; read as a C string
    // it would end after the first byte. School 105 sends 105, school 23 sends 101.
    const char data[4] = {char(school > 100 ? school : 101), 0, 0, 0};
    if (MsgSender) MiscFamilySender()->SendRaceCommand(8, std::string_view(data, 4));
    return true;
  }
  // The faction race window takes the schools 10 .. 41; other roles have no race of their own.
  if (school >= 10 && school <= 41) Reach<WarPort>().OpenFactionRaceForm(school);
  return true;
}

bool Service(Twb_SceneCtrl& scene, int32_t s, EffectSource source) {
  Twb_MsgSender* sender = Sender();
  // The two tables are searched first, then the switch, then the window and item services. An
  // earlier match hides a later one, so a case added for a number in a table would never run.
  for (const Campaign& c : kCampaigns) {
    if (c.service == s) return RunCampaign(c);
  }
  for (const PlainRequest& r : kPlainRequests) {
    if (r.service == s) {
      if (s == 136 && Reach<ShellPort>().RoleSettingsBarService136())
        return RefuseWith("此功能暂不开放");
      if (s == 218 && ServiceInParty("组队不能进入")) return true;
      if (s == 221 && ServiceInParty("请解散队伍")) return true;
      return SendPlain(r);
    }
  }
  switch (s) {
    case 0:
      if (sender) sender->SendHeadquartersCommand();
      // Marks the event as waiting and then returns false, where the neighbouring cases return
      // true.
      if (Rusk_Event) Rusk_Event->WaitResult = true;
      return false;
    case 1:
      if (sender) sender->SendBillboardFirst();
      return true;
    case 13:
      if (sender) sender->SendBillboard(9);
      return true;
    case 14:
    case 18:
    case 19:
      Reach<SocietyPort>().SetMode(s == 14 ? 1 : s == 18 ? 2 : 3);
      return true;
    case 20:
    case 21:
    case 83:
      return Marriage(s);
    case 28:
    case 29:
    case 39:
      return Wedding(s);
    case 36:
      PickTarget(&ChatPort::WatchTargetPicked);
      return true;
    case 219:
      if (OnlineTime() < 1200) return RefuseWith("上线时数不足");
      if (OwnMoney() <= 9998) return RefuseWith("钱不够");
      PickTarget(&ChatPort::SendWatchManRequest);
      return true;
    case 42:
    case 43:
    case 44:
    case 45:
    case 46:
      return PetService(s);
    case 48:
      if (sender) sender->SendServiceRequest(8);
      return true;
    case 49:
    case 50:
      if (sender) sender->SendRaceCommand(uint8_t(s - 48), "\x01");
      return true;
    case 57:
      return RecordMartialArt();
    case 67:
      if (Reach<MenPort>().HasHorse()) return RefuseWith("已有马匹跟随");
      if (sender) sender->SendHorseCall();
      return true;
    case 68:
      if (!Reach<MenPort>().HasHorse()) return RefuseWith("无马匹跟随");
      // When riding, command 2 has to go out ahead of the stable request; otherwise the stable
      // request goes alone.
      if (sender && Reach<MenPort>().Riding()) sender->SendHorseCommand(2);
      if (sender) sender->SendHorseStable();
      return true;
    case 84:
      if (!HasOrganisation()) return RefuseWith("你不是组织成员");
      if (sender) sender->SendGameTableCommand(94, {});
      return true;
    case 85:
    case 110:
    case 129:
      if (sender) sender->SendGameTableCommand(s == 85 ? 92 : s == 110 ? 177 : 179, {});
      return true;
    case 112:
      if (InParty()) return RefuseWith("组队状况下,不能使用此指令");
      if (OwnMoney() <= 999) return RefuseWith("金钱不足");
      SendLiteral({"\x31\x08", 2});
      return true;
    case 115:
      if (sender) sender->SendRaceCommand(16, "\x01");
      return true;
    case 121:
    case 122:
      return RaceSchool(s);
    case 126: {
      const uint16_t npc = SourceNpcId(source);
      // The four NPCs that GuardGround leaves out become the third byte of the message, 1 to 4.
      // Any other NPC gives 0 and nothing is sent.
      const int32_t k = npc == 59005   ? 1
                        : npc == 59009 ? 2
                        : npc == 59010 ? 3
                        : npc == 59013 ? 4
                                       : 0;
      // The temporary array lives until the end of this statement and SendLiteral copies the bytes
      // before it returns, so the view is valid while it is read. Keeping such a view in a
      // variable would leave it dangling.
      if (k) SendLiteral({std::array<char, 3>{49, 0x0C, char(k)}.data(), 3});
      return true;
    }
    case 127:
      if (!OnlinePassed()) return true;
      if (OwnMoney() <= 299) return RefuseWith("玩家身上无足够金额！");
      SendLiteral({"\x9B\x29", 2});
      return true;
    case 128:
      if (const int32_t ground = GuardGround(SourceNpcId(source)); ground != 0) {
        SendCampaignBattle(ground, 3, 99999);
      }
      return true;
    case 140:
      if (OnlineTime() < 1200) return RefuseWith("『参赛资格不符』");
      if (OwnMoney() <= 99999) return RefuseWith("玩家身上无足够金额！");
      SendLiteral({"\x31\x30", 2});
      return true;
    case 145:
      if (sender) sender->SendServiceCommand158(86);
      return true;
    case 154:
    case 192:
      if (RestRefused(s == 154 ? 64019 : 64572, s == 154 ? 64020 : 64573)) return true;
      if (!OnlinePassed()) return true;
      SendLiteral({std::array<char, 3>{char(209), 1, char(s == 154 ? 1 : 4)}.data(), 3});
      return true;
    case 177:
      // Evaluation stops at the first failure, so with both cooldowns running only the notice for
      // 64480 is shown.
      if (!CooldownPassed(64480) || !CooldownPassed(64481) || !OnlinePassed()) return true;
      SendLiteral({"\xD1\x01\x03", 3});
      return true;
    case 176:
    case 222:
      return EliteSignUp(s);
    case 197:
      if (InParty()) return RefuseWith("请解散队伍");
      if (OwnMoney() <= 6665) return RefuseWith("钱不够");
      SendLiteral({"\x31\x89", 2});
      return true;
    case 199:
      // Each of the two maps has its own message; on another map the service ends without a
      // message or a notice.
      if (scene.mapNumber == 15933) SendLiteral({"\x31\x8B", 2});
      if (scene.mapNumber == 15949) SendLiteral({"\x31\xB4\x04", 3});
      return true;
    case 210:
      return RunMarkedCampaign(64597, 64598, 1736404, 0);
    case 226:
      return RunMarkedCampaign(64644, 64645, 1739700, 10000);
    case 212:
      if (InParty()) return RefuseWith("组队不能报名。");
      if (OwnMoney() <= 4999) return RefuseWith("报名费不足。");
      if (wb_Role1 && wb_Role1->GetStoredItemByte(64609) != 0)
        return RefuseWith("您已经报名过了。");
      SendLiteral({"\x31\xAD", 2});
      return true;
    case 228:
      if (IsMerchant()) return true;
      if (!OnlinePassed()) return true;
      if (OwnMoney() <= 99999) return RefuseWith("钱不够");
      SendLiteral({"\x31\xBE", 2});
      return true;
    case 232:
      if (CombatExp() <= 49999999) return RefuseWith("实战经验不足");
      if (!HasOrganisation()) return RefuseWith("没有组织不能使用");
      SendLiteral({"\x31\xC8", 2});
      return true;
    case 234:
      if (sender) sender->SendServiceRequest(21);
      return true;
    default:
      break;
  }
  // An empty result passes the number on, while a filled one is the final answer, be it true or
  // false. A number that neither function takes ends as true.
  if (std::optional<bool> finish = RunWindowService(scene, s, source)) return *finish;
  if (std::optional<bool> finish = RunItemService(scene, s, source)) return *finish;
  return true;
}

}  // namespace

// The marker byte counts steps of five minutes, so 6 announces a wait of 30. A missing role reads
// as 0 and passes.
bool CooldownPassed(uint16_t marker) {
  const uint8_t b = wb_Role1 ? wb_Role1->GetStoredItemByte(marker) : 0;
  if (b == 0) return true;
  EffectNotice("已开启过此战役,尚需等待 " + std::to_string(5 * b) + "分,方可在启动", 2);
  return false;
}

bool OnlinePassed(const char* refusal) {
  // The limit is inclusive: 1200 passes and 1199 is refused. Services 140, 176, 219 and 222
  // compare the time themselves and show their own texts, so a new limit must be changed there
  // too.
  if (OnlineTime() >= 1200) return true;
  EffectNotice(refusal);
  return false;
}

// The action names no opponent; ground and battle kind tell the battles apart. The source argument
// becomes battleKind, and range only feeds SharedRandom.
void SendCampaignBattle(int32_t ground, uint8_t source, int32_t range) {
  if (!MsgSender) return;
  RoleRequests::FieldAction action;
  action.opponent = 0;
  action.s1 = 1;
  action.s2 = 1;
  action.opponentIsMan = 0;
  action.battleKind = source;
  action.s3 = 0;
  action.battleType = 0;
  action.ground = ground;
  action.random = SharedRandom(range);
  action.eventNumber = 0;
  action.extra = 0;
  RoleSender()->SendFieldAction(action);
}

ListMenu ServiceMenu(MenuFrame frame, const char* title, uint16_t titleColour) {
  ListMenu menu;
  const bool small = frame == MenuFrame::kSmall;
  menu.picture = small ? "add005" : "cwugon2";
  menu.left = 280;
  menu.top = small ? 120 : 140;
  menu.width = small ? 238 : 295;
  menu.height = small ? 210 : 326;
  menu.title = title;
  menu.titleColour = titleColour;
  return menu;
}

// Copies the view into a string of its own length, so zero bytes survive and callers may pass a
// temporary buffer. Without a sender the message is dropped silently.
void SendLiteral(std::string_view bytes) {
  if (MsgSender) MsgSender->SendRaw(std::string(bytes));
}

// The staff list, the merchant list, the range 0 to 237 and the gaps are checked in turn, and each
// of them ends the service with true and no notice. A service numbered above 237 needs the upper
// bound raised as well, or it never starts.
bool RunNpcService(Twb_SceneCtrl& scene, int32_t service, EffectSource source) {
  if (IsStaffRole() && !NpcStaffMayUse(service)) return true;
  if (IsMerchant() && NumberIn(service, {20, 28, 128, 130, 131})) return true;
  if (service < 0 || service > 237 || IsNpcGap(service)) return true;
  return Service(scene, service, source);
}
