/*
 * Runs the dialogue with the server for creating martial arts, alone or with a partner.
 * HandleWugonCreation peeks at the sub-code, records it on the battle screen and lets RunFamily
 * pick a handler from kCreationRows; the handlers drive the skills windows, the battle screen
 * values and the stored art data. The state of a joint creation lives in Creation() and the role's
 * creationPending: an invitation sets it up, answers and results take it down. Replies go out
 * through SendCreationCommand, whose sub-codes are numbered apart from the incoming ones.
 */
#include "handlers/core/goods/wugon_creation.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "base/shared_random.h"
#include "battle/stage/battle_screen.h"
#include "handlers/core/pending_action.h"
#include "handlers/core/sub_code_tables.h"
#include "handlers/families/family_frame.h"
#include "net/msg_sender.h"
#include "net/requests_facilities.h"
#include "net/requests_family_misc.h"
#include "net/requests_role.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_dialogs.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/created_arts.h"
#include "world/scene/battle_setup.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/service_records.h"
#include "world/skills/kf_manager.h"
#include "world/skills/show_state.h"

namespace {

// Sub-codes of outgoing commands. The same numbers mean something else on arrival: an incoming 6
// is the partner's answer and an incoming 10 the result of a joint creation.
constexpr uint8_t kInvitationAnswer = 6, kCreationCancelled = 10;
constexpr uint8_t kAccepted = 1, kRefused = 2;
constexpr int32_t kInvitationSeconds = 30;
constexpr uint16_t kCoCreationMap = 11002;
constexpr uint16_t kStudyPointsOfLight = 10000, kStudyPointsOfArt = 65200;
constexpr uint8_t kDrillKind = 1, kBookBoyBits = 0x16;
constexpr uint32_t kBookBoyFee = 1000;
constexpr uint8_t kHireBookBoy = 1;
constexpr uint8_t kSeaZoneClose = 3;
// Taken from the array's own type, so the range check in StoreStageFlags follows any change of its
// size.
constexpr size_t kCreationFlagCount = std::tuple_size_v<decltype(TLUMEK::CreationFlags)>;

void CreationNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// True when the player manager currently holds a player with this id; a missing manager counts as
// not held.
bool HeldPartner(int32_t id) {
  return PlayerManager && PlayerManager->GetPlayer(PlayerManager->GetIndexById(id));
}

// Falls back to 0 without a role, so the comparisons with message ids need no test of their own.
int32_t OwnId() {
  return wb_Role1 ? wb_Role1->roleId : 0;
}

void SendCreationCommand(uint8_t sub, std::string_view data = {}) {
  if (auto* sender = RoleSender()) sender->SendMartialCreateCommand(sub, data);
}

void AnswerInvitation(int32_t inviterId, uint8_t answer) {
  SendCreationCommand(kInvitationAnswer, MsgPackInt(inviterId) + char(answer));
}

// Both partners go to the co-creation map: the inviter after accepting (target 0), the invited
// partner's side after his yes.
void SendToCoCreation(int32_t target, bool inviter) {
  if (auto* sender = RoleSender()) {
    RoleRequests::FieldAction action;
    action.opponent = target;
    action.s1 = 1;
    action.s2 = inviter ? 1 : 0;
    action.opponentIsMan = inviter ? 0 : 1;
    action.battleKind = 9;
    action.s3 = inviter ? 1 : 2;
    action.battleType = inviter ? 3 : 6;
    action.ground = kCoCreationMap;
    action.random = SharedRandom(99999);
    sender->SendFieldAction(action);
  }
  // The scene change is marked as pending even if no sender was there to carry the request.
  if (SceneCtrl) {
    SceneCtrl->sceneChangePending = true;
    SceneCtrl->sceneChangeTime = wb_NowTime;
  }
}

void ClearCreationPending() {
  if (wb_Role1) wb_Role1->creationPending = 0;
}

void StoreStageValue(uint8_t sub, FamilyBody& body) {
  // Serves two sub-codes with different widths: sub 0 carries one byte, sub 2 a 16-bit word. The
  // value is read even without a battle screen.
  const int32_t value = sub == 0 ? body.Byte() : body.Word();
  if (BattleScreen) BattleScreen->CreationValues[sub] = value;
}

void StoreStageFlags(uint8_t, FamilyBody& body) {
  // The message lists the complete set of raised flags, so the old ones go first: a body of 1 and
  // 4 leaves exactly those two set, and an empty body clears them all.
  if (BattleScreen) BattleScreen->CreationFlags.fill(0);
  while (!body.AtEnd()) {
    const uint8_t flag = body.Byte();
    // Checked before the index is used, and also when there is no battle screen, so a bad flag
    // throws in either case.
    if (flag >= kCreationFlagCount) {
      throw RangeError("creation flag " + std::to_string(flag));
    }
    if (BattleScreen) BattleScreen->CreationFlags[flag] = 1;
  }
}

// A drill the lost connection interrupted comes back once the list has arrived, with its book
// boy when one served it.
void RestoreDrill() {
  Twb_PendingAction* pending = PendingAction();
  // Restoring needs a pending drill and a role. An open drill window ends it here, which keeps a
  // repeated list from restoring the drill twice.
  if (!pending || pending->pendingKind != kDrillKind || Reach<SkillsPort>().DrillWindowOpen() ||
      !wb_Role1) {
    return;
  }
  Reach<SkillsPort>().RestoreDrillWindow(pending->pendingMode, pending->pendingValue);
  wb_Role1->trainMode = 1;
  // Any one of the bits 0x02, 0x04 and 0x10 is enough: flags 0x04 bring the book boy back, flags
  // 0x08 do not.
  if (!(pending->pendingFlags & kBookBoyBits)) return;
  // The money is merely compared with the fee; nothing is deducted on this side.
  if (wb_Role1->money >= kBookBoyFee) {
    if (auto* sender = FacilitySender()) sender->SendHireBookBoy(kHireBookBoy);
    wb_Role1->bookBoyHired = 1;
  } else {
    CreationNotice("金钱不足 无法雇用书僮");
  }
}

void SelfMadeArtPage(uint8_t sub, FamilyBody& body) {
  // Sub 3 is page 0, and subs 21 to 27 are pages 1 to 7.
  const int32_t page = sub == 3 ? 0 : sub - 20;
  SkillData().StoreSelfMadePage(page, body.Rest());
  // Waits until the page is stored, and runs for page 0 alone, so the further pages do not trigger
  // it.
  if (page == 0) RestoreDrill();
}

void PlainCreationResult(uint8_t, FamilyBody& body) {
  CreationNotice(body.Byte() == 1 ? "自创一般武学成功" : "自创一般武学失败");
}

void CreationInvitation(uint8_t, FamilyBody& body) {
  const int32_t inviterId = body.Id();
  const uint8_t invitation = body.Byte();
  // A player already busy in the creation window refuses at once, without being asked and without
  // touching the stored invitation.
  if (Reach<SkillsPort>().CreationWindowOpen()) {
    AnswerInvitation(inviterId, kRefused);
    return;
  }
  Creation().invitation = invitation;
  if (!HeldPartner(inviterId) || !TimedOKCancelForm) return;
  // The inviter's id travels through the form and comes back with the answer, so SendChoiceD needs
  // no stored copy of it.
  TimedOKCancelForm->AskTimed(inviterId, PlayerNameById(inviterId) + "想要邀你共创合体技武功",
                              kInvitationSeconds,
                              [](bool accepted, int32_t id) { SendChoiceD(accepted, id); });
}

void PartnerAnswer(uint8_t, FamilyBody& body) {
  const int32_t partnerId = body.Id();
  const uint8_t answer = body.Byte();
  // Released before the partner is looked up, so the role is not left pending when that player is
  // no longer held.
  ClearCreationPending();
  if (!HeldPartner(partnerId)) return;
  if (answer == 1) {
    Creation().partnerId = partnerId;
    SendToCoCreation(partnerId, false);
  } else {
    Creation().invitation = 0;
    CreationNotice(PlayerNameById(partnerId) + "不答应跟你共创合体技");
  }
}

void SelfChallenge(uint8_t, FamilyBody& body) {
  const uint8_t mode = body.Byte();
  const uint8_t result = body.Byte();
  // Mode 1 is a challenge in a solo creation, mode 2 one in a joint creation; result 1 is success
  // and 2 failure. Ids follow only in mode 2, so they are read inside those branches, two on
  // success and one on failure.
  if (mode == 1 && result == 1) {
    Reach<SkillsPort>().ContinueAfterChallenge();
  } else if (mode == 1 && result == 2) {
    CreationNotice("自我挑战失败");
    Reach<SkillsPort>().CloseCreationWindow();
    SendCreationCommand(kCreationCancelled);
  } else if (mode == 2 && result == 1) {
    const int32_t manId = body.Id();
    const int32_t otherId = body.Id();
    // The first id decides the role's side: 1 if it is the own role, otherwise 2.
    Reach<SkillsPort>().OpenCreationWindow(4, manId == OwnId() ? 1 : 2);
    Reach<SkillsPort>().ShowPartners(manId, otherId);
  } else if (mode == 2 && result == 2) {
    const int32_t manId = body.Id();
    // The own id here means that the other side failed, and a notice is enough. Otherwise the own
    // challenge failed and this side also sends the cancellation. Both cases forget the partner.
    if (manId == OwnId()) {
      CreationNotice("对方自我挑战失败");
    } else {
      CreationNotice("自我挑战失败");
      SendCreationCommand(kCreationCancelled);
    }
    Creation().partnerId = 0;
  }
}

void ArtText(uint8_t, FamilyBody& body) {
  const uint16_t artNo = body.Word();
  const std::string text(body.Rest());
  // Text that arrives after the window was closed is dropped.
  if (!Reach<SkillsPort>().CreationWindowOpen()) return;
  Reach<SkillsPort>().SetArtText(artNo, Reach<SkillsPort>().GetKFName(artNo), text);
}

void ReadSoundNumber(uint8_t number) {
  if (number < SelfArtSoundNames.kFirst || number > SelfArtSoundNames.kLast) {
    throw RangeError("light preview sound " + std::to_string(number));
  }
}

void LightPreviewCase(uint8_t, FamilyBody& body) {
  LightPreview preview;
  preview.creatorId = body.Id();
  preview.partnerId = body.Id();
  for (uint8_t& light : preview.lights) light = body.Byte();
  const uint8_t sound = body.Byte();
  // Must come before the table lookup below, which relies on a number between kFirst and kLast.
  ReadSoundNumber(sound);
  preview.soundName = std::string(SelfArtSoundNames[sound]);
  // The creator gets a preview only while no light editor exists. The partner's side always gets
  // one, and an existing editor changes its last argument from 1 to 2.
  if (preview.creatorId == OwnId()) {
    Reach<SkillsPort>().HideLightChoiceForPreview();
    if (!Reach<SkillsPort>().LightEditorExists()) Reach<SkillsPort>().StartLightPreview(preview, 1);
  } else {
    Reach<SkillsPort>().HideCreationForPreview();
    Reach<SkillsPort>().StartLightPreview(preview, Reach<SkillsPort>().LightEditorExists() ? 2 : 1);
  }
}

void CombinedResult(uint8_t, FamilyBody& body) {
  const uint8_t result = body.Byte();
  ClearCreationPending();
  CreationNotice(result == 1 ? "自创合体技成功" : "自创合体技失败");
  Reach<SkillsPort>().CloseCreationWindows();
}

void CreationCancelled(uint8_t, FamilyBody& body) {
  const uint8_t reason = body.Byte();
  ClearCreationPending();
  // Reasons other than 1 and 2 give no text but still close the windows.
  if (reason == 1) CreationNotice("自创者取消，自创武功失败");
  if (reason == 2) CreationNotice("对方离线，自创武功失败");
  Reach<SkillsPort>().CloseCreationWindows();
}

void LightChoice(uint8_t, FamilyBody& body) {
  if (body.Byte() != 1) {
    CreationNotice("非创始者");
    return;
  }
  Reach<SkillsPort>().StartLightChange();
}

// A creation or a light edit spends study points and leaves jing, shen and inner force at the
// value.
void SpendForCreation(uint16_t studyPoints, uint8_t rest) {
  if (!wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  // Stops at zero, because the points are unsigned and would wrap: with a cost of 10000, 12000
  // points leave 2000 and 9000 leave 0.
  role.studyPoints = role.studyPoints > studyPoints ? uint16_t(role.studyPoints - studyPoints) : 0;
  role.jing = role.shen = rest;
  role.innerForce = rest;
}

void LightEdited(uint8_t, FamilyBody& body) {
  if (body.Byte() != 1) {
    CreationNotice("修改光影失败");
    return;
  }
  CreationNotice("修改光影成功");
  // A light edit leaves jing, shen and inner force at 0, while a new art leaves them at 1.
  SpendForCreation(kStudyPointsOfLight, 0);
}

// Indexed by the refusal reason. A null entry, or a reason past the end of the table, shows no
// text.
constexpr const char* kRefusalTexts[] = {nullptr,
                                         "被邀请人条件不符",
                                         nullptr,
                                         "实战经验不足",
                                         "基本内功不足",
                                         "名声不足",
                                         "江湖历练不足",
                                         "悟性不足",
                                         "学习点数不足",
                                         "精不足",
                                         "神不足",
                                         "内力不足",
                                         "没有此种类的武功",
                                         "对方在自创武功状态",
                                         "基本武功不符或等级不足",
                                         "线上同时创合体技人数过多"};

void CreationRefused(uint8_t, FamilyBody& body) {
  const uint8_t reason = body.Byte();
  ClearCreationPending();
  if (reason < std::size(kRefusalTexts) && kRefusalTexts[reason]) {
    CreationNotice(kRefusalTexts[reason]);
  }
  // Reasons 3 to 14 lead back to the partner question if one was due. Reason 15 has a text but
  // stops here, as do 0 to 2.
  if (reason < 3 || reason > 14 || !Creation().invitePartner) return;
  if (Reach<SkillsPort>().CreationWindowOpen()) Reach<SkillsPort>().AskInvitePartner();
  // Cleared even when the window is closed, so the question is not asked again by a later refusal.
  Creation().invitePartner = 0;
}

void NewArt(uint8_t, FamilyBody& body) {
  const uint16_t art = body.Word();
  const uint16_t level = body.Word();
  if (!wb_Role1) return;
  // The new art enters with the level from the message and experience 0; the price is taken
  // afterwards.
  wb_Role1->AddSkillProgress(art, level, 0);
  SpendForCreation(kStudyPointsOfArt, 1);
}

void SelfMadeArtUpdate(uint8_t, FamilyBody& body) {
  SelfMadeArtRec record;
  record.id = body.Word();
  record.category = body.Byte();
  record.kind = body.Byte();
  for (uint8_t& light : record.lights) light = body.Byte();
  record.sound = body.Byte();
  // The name is whatever remains of the message, cut to kNameBytes, so it has to be read last.
  record.name = std::string(body.Rest().substr(0, SelfMadeArtRec::kNameBytes));
  SkillData().UpdateSelfMadeArt(record);
}

void EffectWaitOver(uint8_t, FamilyBody&) {
  if (Rusk_Event) Rusk_Event->WaitServer = false;
}

// Ordered by the codes CreationSetCheck returns, beginning with code 1 at index 0.
constexpr const char* kSetNeedTexts[] = {"实战经验不足", "基本内功不足", "名声不足",
                                         "江湖历练不足", "悟性不足",     "学习点数不足"};

void CreationSets(uint8_t, FamilyBody& body) {
  const uint8_t created = body.Byte();
  if (created >= 3) {
    CreationNotice("自创武功套数已满，每个人最多3套");
    return;
  }
  // Tests sets 1, 2 and 3 in turn and stops at the first unmet need. If sets 1 and 2 pass and set
  // 3 returns 4, allowed is 2 and unmet is 4.
  uint8_t allowed = 0, unmet = 0;
  while (allowed < 3 && (unmet = CreationSetCheck(allowed + 1)) == 0) ++allowed;
  Creation().setNumber = allowed;
  // Continuing that example, one created set opens the window for set 2, while two created sets
  // fall through to the notice with text index 3.
  if (allowed > 0 && created < allowed) {
    Creation().setNumber = uint8_t(std::min(created + 1, 3));
    Reach<SkillsPort>().OpenCreationWindow(1, -1);
    return;
  }
  // Here unmet is not 0: had all three sets passed, created would be below allowed and the window
  // would have opened. The index therefore cannot drop below 0.
  CreationNotice(kSetNeedTexts[unmet - 1]);
}

void SpeedEntries(uint8_t, FamilyBody& body) {
  while (!body.AtEnd()) {
    SpeedEntry entry;
    entry.fighterId = body.Id();
    entry.attribute = body.Word();
    entry.value = body.Word();
    SkillData().AddSpeedEntry(entry);
  }
}

void SeaSwitch(uint8_t, FamilyBody& body) {
  if (body.Byte() != 1) {
    Creation().seaSwitch = 0;
    return;
  }
  Creation().seaSwitch = 1;
  // Switching on matters further only while the sea building window is open: the server is told to
  // close the zone, then the editors close.
  if (!Reach<SeaPort>().SeaBuildWindowOpen()) return;
  if (auto* sender = MiscFamilySender()) sender->SendSeaZoneCommand(kSeaZoneClose);
  Reach<SeaPort>().CloseSeaEditors();
}

// Each row gives a first and last sub-code, both included, and its handler. Handlers serving
// several codes receive the sub-code to tell them apart, as SelfMadeArtPage does for 3 and 21 to
// 27.
constexpr SubCodeRow kCreationRows[] = {
    {0, 0, StoreStageValue},   {1, 1, StoreStageFlags},     {2, 2, StoreStageValue},
    {3, 3, SelfMadeArtPage},   {4, 4, PlainCreationResult}, {5, 5, CreationInvitation},
    {6, 6, PartnerAnswer},     {7, 7, SelfChallenge},       {8, 8, ArtText},
    {9, 9, LightPreviewCase},  {10, 10, CombinedResult},    {11, 11, CreationCancelled},
    {12, 12, LightChoice},     {13, 13, LightEdited},       {14, 14, CreationRefused},
    {15, 15, NewArt},          {16, 16, SelfMadeArtUpdate}, {17, 17, EffectWaitOver},
    {18, 18, CreationSets},    {19, 19, SpeedEntries},      {20, 20, SeaSwitch},
    {21, 27, SelfMadeArtPage},
};

}  // namespace

void HandleWugonCreation(const std::string& payload) {
  if (payload.empty()) throw RangeError("martial-art creation message without its sub-code");
  const uint8_t sub = uint8_t(payload[0]);
  if (BattleScreen) {
    BattleScreen->CreationSub = sub;
    // The slots of subs 0 to 2 are reset before dispatch, so a handler that throws while reading
    // leaves 0 and not the value of an earlier message.
    if (sub <= 2) BattleScreen->CreationValues[sub] = 0;
  }
  RunFamily(payload, kCreationRows);
}

void SendChoiceD(bool accepted, int32_t inviterId) {
  if (accepted) {
    // An accepting player asks for the map first and answers the inviter second. A refusal sends
    // the answer, then the cancellation, and forgets the invitation.
    SendToCoCreation(0, true);
    AnswerInvitation(inviterId, kAccepted);
    return;
  }
  AnswerInvitation(inviterId, kRefused);
  SendCreationCommand(kCreationCancelled);
  Creation().invitation = 0;
}

std::span<const SubCodeRow> WugonCreationRows() {
  // The table is a constant with static lifetime, so the span stays valid for as long as the
  // program runs.
  return kCreationRows;
}
