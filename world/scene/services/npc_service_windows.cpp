// The NPC services that open a window or hand the player to a handler of their own: post,
// escort jobs, bank and bounties, mercenaries and the jail list, pets, races, slot machines and
// prize draws, sea, ships and home, and the menus shown in the shared selection list. Windows of
// subsystems that are not built yet are reached through their ports.
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "base/now_time.h"
#include "base/text_utils.h"
#include "gfx/simplified_chinese.h"
#include "net/msg_sender.h"
#include "net/requests_family_misc.h"
#include "net/requests_pets.h"
#include "net/requests_recreation.h"
#include "net/requests_services.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/ports/war_port.h"
#include "ui/wb_dialogs.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc.h"
#include "world/men/managers/npc_rule_state.h"
#include "world/ports/board_games_port.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/scene/jail_maps.h"
#include "world/scene/battle_setup.h"
#include "world/scene/editions.h"
#include "world/scene/effects/effect_context.h"
#include "world/scene/effects/effect_services.h"
#include "world/scene/service_records.h"
#include "world/scene/services/home_handle.h"
#include "world/scene/stage_tables.h"

namespace {

// Returns a borrowed pointer that may be null; MsgSender keeps ownership, and callers test the
// result before each send.
Twb_MsgSender* WindowSender() {
  return MsgSender ? MsgSender.get() : nullptr;
}

// The chat rate limit guards the services that talk to the server at once.
bool TalkAllowed() {
  return wb_Role1 && wb_Role1->CanSendRequest();
}

// Post office, escort jobs, bank, bounties, skill deletion and the lottery.
std::optional<bool> PostAndBank(int32_t s) {
  // Fetched once for the whole switch. With no sender the windows still open and just the messages
  // are left out.
  Twb_MsgSender* sender = WindowSender();
  switch (s) {
    case 3:
      Reach<TradePort>().OpenPostOffice();
      if (sender) sender->SendScriptedService59();
      return true;
    case 4:
      // A request stopped by the rate limit still ends the service with true; it is neither queued
      // nor answered with a refusal.
      if (TalkAllowed()) Reach<TradePort>().ShowEscortGoods();
      return true;
    case 5:
      if (TalkAllowed()) Reach<TradePort>().SendEscortQuery();
      return true;
    case 6:
      Reach<TradePort>().OfferParcelJob();
      return true;
    case 11:
      Reach<TradePort>().HandInEscortGoods();
      return true;
    case 26:
      Reach<TradePort>().OfferEscortJob();
      return true;
    case 7:
      Reach<TradePort>().AskDeposit();
      return true;
    case 8:
    case 10:
      // Both services open the bank, but 10 alone is held to the rate limit. They differ again in
      // the view mode, 0 for service 8 and 1 for service 10.
      if (s == 10 && !TalkAllowed()) return true;
      if (sender) sender->SendBankOpen();
      Reach<TradePort>().SetViewMode(s == 8 ? 0 : 1);
      return true;
    case 9:
      if (TalkAllowed()) Reach<TradePort>().ShowItemForm();
      return true;
    case 40:
      Reach<TradePort>().AskTransferName();
      return true;
    case 12:
      Reach<TradePort>().HandInPostGoods();
      return true;
    case 15:
      Reach<TradePort>().AskTarget();
      return true;
    case 16:
      Reach<TradePort>().BuyLicence();
      return true;
    case 17:
      Reach<SkillsPort>().ShowSkillDeletion();
      return true;
    case 27:
      Reach<TradePort>().OpenLottery();
      return true;
    default:
      // Tells RunWindowService to try the next group.
      return std::nullopt;
  }
}

// Mercenaries, the jail list and the appearance window.
std::optional<bool> MercenariesAndJail(int32_t s, EffectSource source) {
  Twb_MsgSender* sender = WindowSender();
  switch (s) {
    case 23:
      if (!Reach<MenPort>().MercenaryWithYou()) return RefuseWith("目前无佣兵跟随,无法使用此指令");
      if (sender) sender->SendPetScripted2();
      return true;
    case 24:
      Reach<HousingPort>().OpenMercenaryList();
      if (sender) sender->SendPetScripted3();
      return true;
    case 32:
    case 34: {
      // The keeper's faction names the jail; without a keeper the list is asked for no jail.
      const Twb_NPC* npc = SourceNpc(source);
      const int32_t jail = npc ? JailMapOfFaction(npc->School) : 0;
      // Service 32 opens the list in mode 0 and 34 in mode 2.
      Reach<SocietyPort>().OpenJailList(s == 32 ? 0 : 2, jail);
      // The list opens with or without a keeper, but the rescue message needs one, since its jail
      // number comes from the keeper's faction.
      if (npc && sender) sender->SendRescue(uint16_t(jail));
      return true;
    }
    case 35:
      // Without an own man there is no role kind or look to pass on, so the service ends with no
      // window.
      if (const Twb_Man* own = GetOwnMan())
        Reach<ItemsPort>().OpenFaceOff(own->GetRoleKind(), own->GetLook());
      return true;
    default:
      return std::nullopt;
  }
}

// The pet shop and the pets' job skills.
bool PetShopOrSkill(int32_t s) {
  // Buying comes before the checks for an accompanying pet, because it demands the opposite: a
  // free slot and no pet along.
  if (s == 38) {
    if (Reach<RolePort>().Pets().allSlotsUsed)
      return RefuseWith("你目前拥有的Q宝已达最大数量,无法再雇用!");
    if (Reach<MenPort>().PetWithYou()) return RefuseWith("身上已有一只Q宝,无法再购买,请先寄养");
    Reach<ItemsPort>().OpenPetStore();
    return true;
  }
  if (s == 81) {
    // PetSender's result is used directly, so MsgSender is tested first.
    if (MsgSender) PetSender()->SendPetScriptedRequest();
    return true;
  }
  const Twb_Man* own = GetOwnMan();
  // From here on, services 79 and 80 need a pet that is present in three ways: attached to the own
  // man, not marked as away, and reported as being with the player.
  if (!own || !own->pet) return RefuseWith("目前无Q宝跟随,无法使用此指令");
  if (Reach<RolePort>().Pets().away) return RefuseWith("Q宝外出或修行去,无法使用此指令");
  if (!Reach<MenPort>().PetWithYou()) return RefuseWith("目前无Q宝跟随,无法使用此指令");
  // Stands in when the selection is outside 1 to 5 or there is no role, so the tests below have a
  // record to read. It must live as long as the reference to it.
  const RolePet none;
  const uint8_t selected = wb_Role1 ? wb_Role1->selectedPet : 0;
  const RolePet& pet = selected >= 1 && selected <= 5 ? wb_Role1->pets[selected] : none;
  constexpr const char* kNotReady = "Q宝成长值不足或修行学费不足也有可能太疲劳或情绪不好 无法修行";
  if (s == 80) {
    // Passing takes growth of 5000, 3000 money, a mood of 50 and fatigue below 200.
    if (pet.growth <= 4999 || OwnMoney() <= 2999 || pet.moodValue <= 49 || pet.fatigue >= 200) {
      return RefuseWith(kNotReady);
    }
    Reach<ItemsPort>().OpenPetSkillChoice();
    return true;
  }
  // Service 79 alone gets this far. It refuses one kind of pet and any pet that already has a job
  // skill, before it looks at the costs.
  if (pet.itemId == 52009) return RefuseWith("猫头鹰和蝙蝠不能开发职业技能");
  if (pet.jobSkill != 0) return RefuseWith("你的Q宝已开发过职业技能");
  // Growth and money must each reach 30000 here; the mood and fatigue limits equal those of
  // service 80.
  if (pet.growth < 30000 || OwnMoney() < 30000 || pet.moodValue < 50 || pet.fatigue > 199) {
    return RefuseWith(kNotReady);
  }
  if (MsgSender) PetSender()->SendPetSkill({});
  return true;
}

// The party sign-ups of the traditional-text edition.
std::optional<bool> PartyRaces(int32_t s) {
  if (s != 86 && s != 87 && s != 88 && s != 90) return std::nullopt;
  // Answers true rather than empty, so the service counts as handled and no later group is tried.
  if (IsSimplifiedChinese(0)) return true;
  // Service 88 is settled before the party checks, so a player without a party can use it.
  if (s == 88) {
    Reach<WarPort>().OpenNpcRace();
    return true;
  }
  if (!InParty()) return RefuseWith(s == 87 ? "你尚未组队无法取消报名" : "你尚未组队无法报名");
  if (!LeadsParty()) return RefuseWith("你不是队长");
  // 86 becomes command 11 and 87 becomes 12. The same subtraction would give 15 for service 90,
  // which needs 16, hence the separate case.
  if (MsgSender) MiscFamilySender()->SendRaceCommand(uint8_t(s == 90 ? 16 : s - 75));
  return true;
}

// The slot machines and their tickets.
struct SlotTicket {
  int32_t service;
  // The number passed to OpenSlotMachine. 4 and 5 are absent from the table because services 196
  // and 207 open those machines without a ticket.
  int32_t event;
  uint16_t ticket;
  const char* refusal;
};

constexpr SlotTicket kSlotTickets[] = {
    {101, 1, 58216, "身上无拉霸卷"}, {104, 2, 58240, "身上无拉霸卷"},
    {155, 3, 63055, "身上无游乐卷"}, {211, 6, 37287, "身上无拉霸卷"},
    {213, 7, 37293, "身上无天神币"},
};

std::optional<bool> SlotsAndPrizes(int32_t s) {
  // The ticket machines are looked up first; the switch below handles services that have no row.
  // Service 155, for example, asks for item 63055 and opens machine 3.
  for (const SlotTicket& t : kSlotTickets) {
    if (t.service != s) continue;
    // Holding the ticket is tested here, but this code does not take it from the bag.
    if (!RoleHolds(t.ticket)) return RefuseWith(t.refusal);
    Reach<TradePort>().OpenSlotMachine(t.event);
    return true;
  }
  switch (s) {
    case 196:
      if (OwnMoney() < 60000) return RefuseWith("钱不够");
      Reach<TradePort>().OpenSlotMachine(4);
      return true;
    case 207:
      Reach<RolePort>().ClearSlotFlag();
      SendLiteral({"\x31\xA9", 2});
      Reach<TradePort>().OpenSlotMachine(5);
      return true;
    case 160:
      if (EditionSC || EditionHK || EditionTD || EditionJF) return true;
      if (OnlinePassed()) Reach<TradePort>().FillPrizeLists();
      return true;
    // The number windows finish the effect when they close; without a window it ends now.
    case 99:
      return !Reach<TradePort>().ShowSelectNumForm();
    case 100:
      return !Reach<TradePort>().ShowNumGiftForm();
    default:
      return std::nullopt;
  }
}

// Going home: out of the street door of the house the own man is in.
bool GoHome(Twb_SceneCtrl& scene) {
  // A party member's request ends without a message, before anything about the scene is touched.
  if (InParty()) return true;
  Twb_Man* own = GetOwnMan();
  if (!own || !HomeHandle) return true;
  Tmev_homeHandle& home = *HomeHandle;
  // Both calls take the map the own man stands on now, so they have to come before the scene
  // change.
  home.LocateHouseMap(own->map);
  home.LoadExitPosition(own->map);
  if (MsgSender) ServiceSender()->SendFlag36Five(2);
  // The change is marked as pending and stamped with the current time before it is requested, and
  // the own man is stopped first as well.
  scene.sceneChangePending = true;
  scene.sceneChangeTime = wb_NowTime;
  own->StopAtCurrentPosition();
  Reach<ShellPort>().SdChangeScene(home.HouseMap, home.ExitX, home.ExitY, home.ExitFacing);
  return true;
}

// The ship command ends the running effect itself once sent; the service then must not finish
// again, or the effect queued behind it would be lost.
bool SendShip(uint8_t sub, std::string_view data = {}) {
  // With no sender no command goes out to end the effect, so true lets the service finish it the
  // normal way.
  if (!MsgSender) return true;
  RecreationSender()->SendShipCommand(sub, data);
  return false;
}

// The ship's name the player types goes to the game table.
void SendEffectTextAnswer(bool confirmed, const std::string& text) {
  const std::string name = TrimBlanks(text);
  // A cancelled box or a name of nothing but blanks sends nothing.
  if (confirmed && !name.empty() && MsgSender) RecreationSender()->SendGameTableCommand(12, name);
}

bool SeaHeadquartersMenu() {
  if (Reach<SeaPort>().SeaFlag()) return RefuseWith("你码帮帮忙!外面打得火热,您跑来里面乘凉...");
  const int32_t owner = Reach<SocietyPort>().HeadquartersOwner(9);
  // The test for 0 keeps an unowned headquarters from matching a role whose organisation id is
  // also 0.
  if (owner == 0 || !wb_Role1 || owner != wb_Role1->GetOrgId()) {
    return RefuseWith("你不是海上总坛组织人员");
  }
  ListMenu menu = ServiceMenu(MenuFrame::kTall, "海上总坛", 1344);
  menu.largeTitle = true;
  menu.lineLeft = 40;
  menu.lines = {"1.布置海上总坛", "2.蛟龙特殊合成", "3.圣兽喂养", "4.设定收购金额"};
  menu.mode = 2;
  menu.chosen = [](int32_t line) { Reach<EventsPort>().SeaHeadquartersMenuChosen(line); };
  Reach<ChatPort>().ShowSelectionList(menu);
  return true;
}

bool ConfessionBoard() {
  ListMenu menu = ServiceMenu(MenuFrame::kSmall, "您要使用下列哪一项功能", 1397);
  menu.lines = {"观赏告白功能", "我要刊登告白", "我要帮人加油", "我要删除告白"};
  menu.lineHeight = 30;
  menu.textTop = 70;
  menu.chosen = [](int32_t line) { Reach<SocietyPort>().ConfessionBoardChosen(line); };
  Reach<ChatPort>().ShowSelectionList(menu);
  Reach<SocietyPort>().ClearConfessionSelection();
  if (MsgSender) {
    MiscFamilySender()->SendMailCommand(1);
    MiscFamilySender()->SendMailCommand(3);
  }
  return true;
}

bool HeavenlyWeaponMenu() {
  ListMenu menu;
  menu.picture = "add004";
  // Placed by hand rather than by ServiceMenu. The box is centred on (400, 300): 302 + 196 / 2 and
  // 228 + 144 / 2.
  menu.left = 302, menu.top = 228, menu.width = 196, menu.height = 144;
  menu.lines = {"制作天勤武器", "强化天勤武器"};
  menu.lineHeight = 30;
  menu.textTop = 50;
  menu.chosen = [](int32_t line) { Reach<EventsPort>().HeavenlyWeaponChosen(line); };
  Reach<ChatPort>().ShowSelectionList(menu);
  return true;
}

// Sea, ships, home and the main selection window.
std::optional<bool> SeaAndHome(Twb_SceneCtrl& scene, int32_t s) {
  switch (s) {
    case 58:
      return GoHome(scene);
    case 59:
    case 60:
      // A ship of kind 7 gets no command, so the service finishes itself with true; otherwise
      // SendShip's false leaves that to the command.
      if (Reach<SeaPort>().CurrentShipKind() == 7) return true;
      return SendShip(50, s == 59 ? "\x01" : "\x02");
    case 61:
      // A landing already under way is not started twice.
      if (Reach<SeaPort>().ShipLanding() || Reach<SeaPort>().CurrentShipKind() == 7) return true;
      Reach<SeaPort>().StartLanding();
      return SendShip(50, "\x03");
    case 62:
      if (scene.mapNumber == 9857 && Reach<SeaPort>().SeaFlag()) return true;
      // The command follows just when RequestOwnBoat answers true; otherwise nothing was sent that
      // could end the effect, so the service finishes itself.
      return Reach<SeaPort>().RequestOwnBoat() ? SendShip(19) : true;
    case 78:
      // The service ends as soon as the box is open; the typed name arrives later through the
      // callback, which is a free function and needs nothing from this call.
      if (TextInputForm) TextInputForm->AskText("请输入船名", SendEffectTextAnswer);
      return true;
    case 133:
      if (OKCancelForm) {
        OKCancelForm->Ask(0, "要买爆炸船吗?(一艘2万)", [](bool confirmed, int32_t) {
          if (confirmed) Reach<ChatPort>().BombBoatConfirmed();
        });
      }
      return true;
    case 132:
      return SeaHeadquartersMenu();
    case 63:
    case 64:
    case 69:
      // Service 69 is not bound by the amusement hall check, but the party check below applies to
      // all three.
      if ((s == 63 || s == 64) && Reach<BoardGamesPort>().AmusementHallOpen())
        return RefuseWith("请先离开娱乐场");
      if (InParty()) return true;
      if (s == 63) Reach<SeaPort>().OpenMainSelection(1, 2);
      // The second number depends on the place: 5 on map 66 and 3 elsewhere.
      if (s == 64) Reach<SeaPort>().OpenMainSelection(2, scene.mapNumber == 66 ? 5 : 3);
      if (s == 69) Reach<SeaPort>().OpenMainSelection(2, 4);
      return true;
    case 209:
      Reach<HousingPort>().OpenGameBoard();
      return true;
    default:
      return std::nullopt;
  }
}

// Sharks, the mall and the other service windows.
std::optional<bool> OtherWindows(int32_t s, EffectSource source) {
  switch (s) {
    case 47:
      Reach<EventsPort>().OpenNpcTalk(SourceNpcId(source));
      return true;
    case 37:
      // As with the number windows, a form that was shown leaves the effect running, and a failure
      // to show it ends the effect now.
      return !Reach<TradePort>().ShowZoneStoreResForm();
    case 51:
    case 52:
    case 53:
      // Services 51, 52 and 53 select 1, 0 and 2, so the order does not follow the service
      // numbers.
      Reach<WarPort>().ShowChampionPage(3, s == 51 ? 1 : s == 52 ? 0 : 2);
      return true;
    case 102:
      Reach<ShellPort>().ConfirmDeleteRole(6);
      return true;
    case 123:
      if (InParty()) return RefuseWith("请解散队伍");
      Reach<WarPort>().OpenEminentFightChoice(2, 1);
      return true;
    case 146:
      if (OwnMoney() <= 9999) return RefuseWith("金钱不足！");
      // An id of 0 means no shark, and a player can keep just one. The 10000 money is checked here
      // but not deducted.
      if (Reach<ShellPort>().PetShark().id != 0) return RefuseWith("你已经有鲨鱼了！");
      if (MsgSender) MiscFamilySender()->SendSharkGameCommand("\x08");
      return true;
    case 147:
      if (Reach<ShellPort>().PetShark().id == 0) return RefuseWith("你没有鲨鱼了！");
      Reach<BoardGamesPort>().OpenSharkMenu();
      return true;
    case 148: {
      // One copy of the state serves both tests, so they judge the same moment. A fullness of 11
      // is the lowest that may race.
      const PetSharkState shark = Reach<ShellPort>().PetShark();
      if (shark.id == 0) return RefuseWith("你没有鲨鱼了！");
      if (shark.fullness <= 10) return RefuseWith("饱食度不足，无法参与比赛...");
      if (MsgSender) MiscFamilySender()->SendSharkGameCommand("\x13");
      Reach<BoardGamesPort>().OpenSharkRaceMenu();
      return true;
    }
    case 149:
      Reach<TradePort>().OpenMallStore();
      return true;
    case 150:
      Reach<ItemsPort>().OpenInlay();
      return true;
    case 152:
      Reach<ItemsPort>().ShowStrongBox(3);
      return true;
    case 156:
      // The store opens on map 17011; anywhere else the service ends without a message.
      if (const Twb_Man* own = GetOwnMan(); own && own->map == 17011)
        Reach<WarPort>().OpenDotaStore();
      return true;
    case 208:
      return ConfessionBoard();
    case 214:
      return HeavenlyWeaponMenu();
    case 223:
      // The ghost hunt's catch, prepared by the last click on a ghost keeper.
      if (NpcRules && MsgSender && !NpcRules->pendingGhostMessage.empty())
        MsgSender->SendRaw(NpcRules->pendingGhostMessage);
      return true;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Asks the groups in turn and returns the first answer. Each test is for the presence of an
// answer, not its value: a false, as SendShip gives, is passed on and leaves the effect running,
// while an empty result moves on to the next group. OtherWindows comes last, so its empty result
// means that no group knows the service.
std::optional<bool> RunWindowService(Twb_SceneCtrl& scene, int32_t s, EffectSource source) {
  if (std::optional<bool> r = PostAndBank(s)) return r;
  if (std::optional<bool> r = MercenariesAndJail(s, source)) return r;
  // PetShopOrSkill returns a plain bool and treats any number other than 38, 80 and 81 as the job
  // skill service, so its four services must be picked out here.
  if (s == 38 || s == 79 || s == 80 || s == 81) return PetShopOrSkill(s);
  if (std::optional<bool> r = PartyRaces(s)) return r;
  if (std::optional<bool> r = SlotsAndPrizes(s)) return r;
  if (std::optional<bool> r = SeaAndHome(scene, s)) return r;
  return OtherWindows(s, source);
}
