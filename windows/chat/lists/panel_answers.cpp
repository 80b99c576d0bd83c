/*
 * Carries out what the player decided in a question, a text prompt or a click on a man in the
 * scene, mostly by checking the decision locally and sending one request. Two-step actions leave
 * the target's id in Panel().schoolTarget, where the second step reads it. Requests are dropped
 * when no sender is installed. The target picks take the man under the mouse at the moment they
 * run, and the firework code plays its effect locally as well as reporting it.
 */
#include "windows/chat/lists/panel_answers.h"

#include <cstdlib>

#include "base/shared_random.h"
#include "gfx/char_fire.h"
#include "gfx/particle_system.h"
#include "net/msg_sender.h"
#include "net/request_bytes.h"
#include "net/request_checks.h"
#include "net/requests_facilities.h"
#include "net/requests_mail.h"
#include "net/requests_org.h"
#include "net/requests_recreation.h"
#include "net/requests_role.h"
#include "net/requests_services.h"
#include "ui/kit_records.h"
#include "ui/ports/men_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/chat/commands/command_actions.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/items/rename_item.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/map/map_ctrl.h"

namespace {

// The square of 110, compared with squared distances so that no root is needed.
constexpr int64_t kNearSquared = 12100;
constexpr size_t kSchoolNameBytes = 16;
constexpr uint16_t kFirstFirework = 37006, kCharacterFirework = 37012;
constexpr uint16_t kRingItemA = 23045, kRingItemB = 23046;

void Send(const std::string& request) {
  if (MsgSender) MsgSender->SendRaw(request);
}

// A refusal is an answer too: callers that use this send 2 for it instead of staying silent.
uint8_t YesNo(bool confirmed) {
  return confirmed ? 1 : 2;
}

const Twb_Player* OnlinePlayerNamed(const std::string& name) {
  return PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexByName(name)) : nullptr;
}

// A negative index is how the manager reports an id it does not hold.
bool KnownPlayer(int32_t id) {
  return PlayerManager && PlayerManager->GetIndexById(id) >= 0;
}

// The online player of the own school named in a school-head prompt; nullptr after the notice.
const Twb_Player* SchoolMember(const std::string& name) {
  const Twb_Player* player = OnlinePlayerNamed(name);
  if (!player) return PanelNotice("此人不在线上"), nullptr;
  if (player->sectId != PanelOwnSchool()) return PanelNotice("此人非本门派"), nullptr;
  return player;
}

// Squares in 64 bits, so large coordinate differences cannot overflow the sum.
int64_t SquaredDistance(const Twb_Man& a, const Twb_Man& b) {
  const int64_t dx = a.GetX() - b.GetX(), dy = a.GetY() - b.GetY();
  return dx * dx + dy * dy;
}

// The other men in view for a firework request: [n:1][ids:4 x n].
void AppendViewers(RequestBytes& request) {
  const std::vector<int32_t> ids = VisibleManIds();
  request.Byte(int32_t(ids.size()));
  for (int32_t id : ids) request.Int(id);
}

// The order of the calls is the layout of the request. The check byte is appended after the fixed
// fields and before the viewers and the text, so it cannot cover those two. Only sub 2 carries the
// text, as the last field.
void SendFirework(uint8_t sub, uint16_t item, uint16_t value, uint8_t target, int32_t x, int32_t y,
                  uint8_t a, uint8_t b, const std::string& text) {
  RequestBytes request(142);
  request.Byte(sub).Word(item).Word(value).Byte(target).Int(x).Int(y).Byte(a).Byte(b);
  AppendCheckByte(request);
  AppendViewers(request);
  if (sub == 2) request.Text(text);
  Send(request.str());
}

}  // namespace

void AnswerDuelChallenge(bool confirmed, int32_t challengerId) {
  if (MsgSender) RoleSender()->SendMenuAnswer49(YesNo(confirmed), challengerId);
}

void AnswerOrgDiplomacy(bool confirmed, int32_t kind) {
  if (kind < 1 || kind > 4) return;
  if (MsgSender)
    OrgSender()->SendOrgDiplomacyAnswer(kind, YesNo(confirmed), Panel().diplomacyPartner);
}

// The request names the spouse by player id, which is looked up from the name, so it can only be
// sent while the spouse is among the known players.
void ConfirmDivorce(bool confirmed) {
  if (!confirmed || !wb_Role1) return;
  const Twb_Player* spouse = OnlinePlayerNamed(wb_Role1->spouseName);
  if (!spouse) return PanelNotice("此人目前不在线上");
  if (MsgSender) MailSender()->SendDivorce(spouse->id);
}

void ConfirmPaidDivorce(bool confirmed) {
  if (confirmed && MsgSender) MailSender()->SendMarryText(18, {});
}

void AnswerDivorceRequest(bool confirmed, int32_t playerId) {
  if (MsgSender) MailSender()->SendMarryConfirm(playerId, YesNo(confirmed));
}

// Runs only while the own man is on map 4345; an answer given elsewhere is ignored.
void AnswerDieForLove(bool confirmed) {
  if (confirmed && OwnManMap() == 4345) {
    if (Rusk_Event) Rusk_Event->RunEvent(17, FirstNpcSource());
  }
}

void AnswerJointTraining(bool confirmed, int32_t partnerId) {
  if (MsgSender) ServiceSender()->SendServiceRequest(2, partnerId, YesNo(confirmed));
}

void ConfirmBuyBlastShip(bool confirmed) {
  if (confirmed && MsgSender) FacilitySender()->SendBuyBlastBoat();
}

void ConfirmDollCart(bool confirmed) {
  if (!confirmed) return;
  // The item is read when the answer arrives, not when the question was raised, so using another
  // item in between changes what is sent.
  const CommandPanelValues& panel = Panel();
  if (MsgSender) {
    FacilitySender()->SendDollCart({panel.lastItem, panel.lastItemValue, panel.lastItemByte});
  }
}

void ChangeNickname(bool confirmed, const std::string& text) {
  if (!confirmed) return;
  if (Reach<ShellPort>().HasDirtyWord(text) || !IsValidNewName(text))
    return PanelNotice("不正确的新外号");
  Reach<NetPort>().SendNickname(text);
}

void WarnSchoolMember(bool confirmed, const std::string& typed) {
  if (!confirmed || typed.empty()) return;
  // Cut before the lookup, so that the name checked and the name sent are the same 16 bytes at
  // most.
  const std::string name = typed.substr(0, kSchoolNameBytes);
  // The school, self and master checks need the player's record. For a name that is not found they
  // are skipped and the request still goes out.
  if (const Twb_Player* player = OnlinePlayerNamed(name)) {
    if (player->sectId != PanelOwnSchool()) return PanelNotice("此人非本门派");
    if (player->id == OwnManId()) return PanelNotice("掌门不能警告自己");
    if (wb_Role1 && player->id == wb_Role1->masterId) return PanelNotice("不能警告自己的师父");
  }
  Send(RequestBytes(161).Byte(26).Text(name).str());
}

void CancelSchoolWarning(bool confirmed, const std::string& name) {
  if (confirmed && !name.empty()) {
    Send(RequestBytes(161).Byte(30).Text(name.substr(0, kSchoolNameBytes)).str());
  }
}

// First of two steps: checks the named member, keeps the id in schoolTarget and opens a second
// prompt, whose answer goes to SendSchoolTitle. Without the id kept there the second step would
// not know whom the title is for.
void AskSchoolTitle(bool confirmed, const std::string& name) {
  if (!confirmed || name.empty()) return;
  const Twb_Player* player = SchoolMember(name);
  if (!player || !TextInputForm) return;
  Panel().schoolTarget = player->id;
  TextInputForm->AskText("请输入要给门派弟子的封号", SendSchoolTitle);
  // Set after the prompt is opened; SendSchoolTitle puts the limit back to 16.
  if (TextInputForm->TextEditor) TextInputForm->TextEditor->SetMaxLength(8);
}

void SendSchoolTitle(bool confirmed, const std::string& title) {
  // The editor is shared with other prompts, so its limit is restored before the answer is looked
  // at, for a cancelled prompt as well.
  if (TextInputForm && TextInputForm->TextEditor) TextInputForm->TextEditor->SetMaxLength(16);
  if (confirmed && !title.empty()) {
    Send(RequestBytes(161).Byte(13).Int(Panel().schoolTarget).Text(title).str());
  }
}

// Asks for a second confirmation before anything is sent. The member's id waits in schoolTarget,
// the same field the title prompt uses, until HandOverSchool reads it.
void AskHandOverSchool(bool confirmed, const std::string& typed) {
  if (!confirmed || typed.empty()) return;
  const std::string name = typed.substr(0, kSchoolNameBytes);
  const Twb_Player* player = SchoolMember(name);
  if (!player || !OKCancelForm) return;
  Panel().schoolTarget = player->id;
  OKCancelForm->Ask(0, "确定要把掌门的位置让给" + name + "(会扣名声喔)",
                    [](bool ok, int32_t) { HandOverSchool(ok); });
}

void HandOverSchool(bool confirmed) {
  if (confirmed) Send(RequestBytes(161).Byte(6).Int(Panel().schoolTarget).str());
}

void PickMarriagePartner() {
  const Twb_Man* man = PickedUnderMouse().man();
  if (!man || man->IsOwnMan()) return;
  // Tested before the player lookup, so a merchant gets the notice while other men who are not
  // known players are passed over silently.
  if (IsMerchantKind(man->GetLook())) return PanelNotice("选择的对象无法联姻");
  if (!KnownPlayer(man->Id())) return;
  if (MsgSender) MailSender()->SendMarryPick(man->Id());
  PanelNotice("讯息已送出等待回应");
}

void PickEventPartner() {
  const Twb_Man* man = PickedUnderMouse().man();
  if (!man || man->IsOwnMan() || !KnownPlayer(man->Id())) return;
  if (MsgSender) MailSender()->SendMarryPick2(man->Id());
}

// Looks the man up in the general man manager, not the player manager as the marriage picks do, so
// the man need not be a player.
void AskAboutPickedMan() {
  const Twb_Man* man = PickedUnderMouse().man();
  if (!man || man->IsOwnMan() || !ManManager || ManManager->GetIndexById(man->Id()) < 0) return;
  Send(RequestBytes(49).Byte(179).Byte(1).Int(man->Id()).str());
}

void EndHeartCircleCommand() {
  Reach<MenPort>().EndHeartCircle();
  if (MsgSender) RecreationSender()->SendGunCommand(11, {});
  EndPick();
}

// Each failed check ends the heart circle and the pick through EndHeartCircleCommand. Success does
// neither: the request goes out and the circle stays.
void PickLoveMessageTarget() {
  const Twb_Man* man = PickedUnderMouse().man();
  const Twb_Man* own = GetOwnMan();
  if (!man || !own) return EndHeartCircleCommand();
  if (!wb_Role1 || man->Id() != wb_Role1->spouseId) {
    PanelNotice("对方必须是自己的配偶");
    return EndHeartCircleCommand();
  }
  if (man->IsOwnMan()) return EndHeartCircleCommand();
  // The two looks must differ in bit 0x80; equal bits refuse the target.
  if ((man->GetLook() & 0x80) == (own->GetLook() & 0x80)) {
    PanelNotice("请选择适当人选");
    return EndHeartCircleCommand();
  }
  const int64_t dx = man->GetX() - own->GetX(), dy = man->GetY() - own->GetY();
  if (dx * dx + dy * dy > kNearSquared) {
    PanelNotice("距离太远");
    return EndHeartCircleCommand();
  }
  // The circle's box is narrower than the distance limit, so both tests matter. With dx 100 and dy
  // 20 the squared distance is 10400, within 12100, but 100 exceeds 85 and the target counts as
  // outside the circle.
  if (std::llabs(dx) > 85 || std::llabs(dy) > 40) {
    PanelNotice("对方要站在圈圈内");
    return EndHeartCircleCommand();
  }
  Send(RequestBytes(163).Byte(9).Int(man->Id()).str());
  PanelNotice("爱的讯息已送出，请耐心等候");
}

// Every path ends the pick, whether or not a request was sent. A distance of exactly 110 is
// already too far here, while the love message still accepts it.
void PickAskTarget(uint16_t item) {
  const Twb_Man* man = PickedUnderMouse().man();
  const Twb_Man* own = GetOwnMan();
  if (!man || !own || man->IsOwnMan()) return EndPick();
  if (SquaredDistance(*man, *own) >= kNearSquared) {
    PanelNotice("距离太远");
    return EndPick();
  }
  const uint16_t form = Reach<ShellPort>().World().formItem;
  // While the form item is one of the two ring items the pick ends without a notice or a request.
  if (form == kRingItemA || form == kRingItemB) return EndPick();
  if (item == kRingItemA || item == kRingItemB) {
    Send(RequestBytes(155).Byte(51).Int(man->Id()).Word(item).str());
    PanelNotice("询问讯息已送出，请耐心等候");
  }
  EndPick();
}

// Splits the items into three groups: 37013 to 37015 start a sky show, 37012 writes the panel's
// text, and the other numbers from 37006 up burst at the mouse. Each group plays locally and then
// reports itself with its own sub code, 5, 2 or 1.
void UseFireworkItem(uint16_t item, uint16_t value, uint8_t target) {
  if (item < kFirstFirework) return;
  // The offset from the first firework, for example 2 for item 37008 and 6 for the character
  // firework.
  const uint8_t kind = uint8_t(item - kFirstFirework);
  const uint8_t r = uint8_t(1 + SharedRandom(5));
  const Twb_Man* own = GetOwnMan();
  const int32_t x = own ? own->GetX() : 0, y = own ? own->GetY() : 0;
  if (item >= 37013 && item <= 37015) {
    if (MapCtrl) {
      // Gives 1 to 3 for items 37013 to 37015. It is set before StartFireShow, and the same number
      // goes out in the request.
      MapCtrl->ShowKind = uint8_t(item - kCharacterFirework);
      MapCtrl->StartFireShow(0);
    }
    return SendFirework(5, item, value, target, x, y, r, uint8_t(item - kCharacterFirework), {});
  }
  if (item == kCharacterFirework) {
    const int slot = FreeCharFireSlot();
    // Slot 0 means that none is free; leaving here keeps the burst from playing and the request
    // from being sent.
    if (slot == 0) return;
    if (ParticleSystem) ParticleSystem->StartBurst(x, y, 7, 0);
    // The style is drawn once and used for both the local show and the request, so that the two
    // agree.
    const uint8_t style = uint8_t(1 + SharedRandom(6));
    const std::string& text = Panel().fireworkText;
    StartCharFireShow(slot, 1, x, y, style, text);
    return SendFirework(2, item, value, target, x, y, style, kind, text);
  }
  constexpr int16_t kBurstsOnly = 1000;
  if (MapCtrl) MapCtrl->StartFireShow(kBurstsOnly);
  const int32_t mouseX = MenuHandler ? MenuHandler->MouseX : 0;
  const int32_t mouseY = MenuHandler ? MenuHandler->MouseY : 0;
  // The local effect takes the mouse position on the screen, while the request below needs map
  // coordinates, so the view's origin is added there: mouse x 300 with viewX 1200 is sent as 1500.
  if (MapCtrl) MapCtrl->AddFireEffect(mouseX, mouseY, kind, r);
  const KitScene scene = Reach<ScenePort>().Scene();
  const int32_t mapX = mouseX + scene.viewX, mapY = mouseY + scene.viewY;
  // Map positions below 1 are not reported, though the effect has already been added locally by
  // then.
  if (mapX < 1 || mapY < 1) return;
  SendFirework(1, item, value, target, mapX, mapY, r, kind, {});
}
