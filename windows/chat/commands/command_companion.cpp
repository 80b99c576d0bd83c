// The companion, servant and home commands of the action page: the Q-pet and the mercenary,
// porters, servants and book boys, the inlay choice, the amusement hall, the refused-mail list,
// the home's card and tax, and the couple's affection.
#include "base/globals.h"
#include "battle/tournaments/qpet_trade_pick.h"
#include "net/requests_facilities.h"
#include "net/requests_home.h"
#include "net/requests_pets.h"
#include "net/requests_recreation.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/kit_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "windows/chat/commands/command_actions.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/item_form.h"
#include "windows/items/pets/pet_form.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/scene/battle_setup.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/service_records.h"

namespace {

constexpr int32_t kEdgeMargin = 150;

bool MerchantFigure() {
  return wb_Role1 && IsMerchantKind(wb_Role1->look);
}

// The pet checks of 2017 and 2018; true when the pet may be used.
bool PetFollowing() {
  const Twb_Man* own = GetOwnMan();
  if (!own || !own->pet) return PanelNotice("目前无Q宝跟随,无法使用此指令"), false;
  if (Reach<RolePort>().Pets().away) return PanelNotice("Q宝外出或修行去,无法使用此指令"), false;
  if (!Reach<ShellPort>().World().petFollows)
    return PanelNotice("目前无Q宝跟随,无法使用此指令"), false;
  return true;
}

void ShowListChoice(int32_t left, int32_t top, int32_t width, int32_t height, const char* picture,
                    const char* title) {
  TVorn_Form& list = *SelectionList;
  list.SetBounds(left, top, width, height);
  list.BackPictureName = picture;
  list.Title = title;
}

void HirePorter() {
  const PanelWorld world = Reach<ShellPort>().World();
  if (MerchantFigure()) {
    if (world.servantHired) return PanelNotice("已经有雇用仆人了");
    if (auto* sender = FacilitySender()) sender->SendHireServant();
    Reach<SkillsPort>().SetServantHired(true);
    return PanelNotice("已经成功雇用仆人了");
  }
  if (world.porterState != 0) return PanelNotice("脚夫雇用中...");
  const uint16_t map = SceneMap();
  if (map == 2885 || InRangeOf(map, 9116, 9124) || map == 9134 || map == 9140 || map == 9141 ||
      InRangeOf(map, 9801, 9825) || InRangeOf(map, 10100, 10109) || map == 10200 || map == 10201 ||
      InRangeOf(map, 10300, 10311) || InRangeOf(map, 10400, 10404)) {
    return PanelNotice("此处不可使用脚夫指令");
  }
  if (SceneMode() == 2 || OwnPartyOf().inParty || world.aboardShip ||
      (wb_Role1 && wb_Role1->FGetOnCartID != 0) || world.onHorse) {
    return PanelNotice("目前状态无法使用");
  }
  if (SelectionList) {
    ShowListChoice(300, 200, 194, 133, "add009", "请选择要存放的方式");
    TVorn_Form& list = *SelectionList;
    list.TitleColor = 0x001F;
    list.LineColor = 0x0841;
    list.LineLeft = 25;
    list.AddLine("1.存放钱庄");
    list.AddLine("2.存放保险箱");
    list.OnChoose = [](int32_t line) {
      if (line == 2 && !Reach<ShellPort>().World().ownsStrongBox)
        return PanelNotice("你没有保险箱");
      if (line != 1 && line != 2) return;
      Reach<SkillsPort>().SetPorterState(uint8_t(line));
      Reach<ShellPort>().OpenPanelWindow(PanelWindow::kPorterStorage, line);
    };
    list.ShowTextRows(56, 30);
  }
  if (auto* sender = HomeSender()) sender->SendWorkCommand37();
}

void DismissPorter() {
  if (MerchantFigure()) {
    if (Reach<ShellPort>().World().servantHired) PanelNotice("脚夫功能已取消");
    Reach<SkillsPort>().SetServantHired(false);
    if (auto* sender = FacilitySender()) sender->SendDismissServant();
    return;
  }
  if (Reach<ShellPort>().World().porterState == 0) return;
  Reach<SkillsPort>().ClearPorter();
  if (auto* sender = HomeSender()) sender->SendDepositToPorter();
  PanelNotice("成功取消雇用脚夫");
}

void ChooseInlay() {
  if (!SelectionList) return;
  ShowListChoice(280, 120, 238, 130, "add005", "镶嵌强化");
  TVorn_Form& list = *SelectionList;
  list.LargeTitle = true;
  list.TitleColor = 0x0841;
  list.TitleTop = 30;
  list.LineColor = 0x001F;
  list.AddLine("武防镶嵌");
  list.AddLine("石头强化");
  list.OnChoose = [](int32_t line) {
    if (line == 1 || line == 2) Reach<ShellPort>().OpenPanelWindow(PanelWindow::kInlay, line + 2);
  };
  list.ShowTextRows(75, 30);
}

void Affection() {
  if (ItemForm && ItemForm->GetActionBlock(2) != 0) return PanelNotice("请勿携带非相关者");
  if (wb_Role1 && wb_Role1->FGetOnCartID != 0) return PanelNotice("目前状态，无法使用此指令");
  if (wb_Role1 && wb_Role1->sex == 1 && wb_Role1->jing < 50) return PanelNotice("精不足,无法使用");
  if (wb_Role1 && wb_Role1->sex == 2 && wb_Role1->shen < 50) return PanelNotice("神不足,无法使用");
  if (wb_Role1 && wb_Role1->conditions[9] >= 31) return PanelNotice("昏迷中......");
  const PanelWorld world = Reach<ShellPort>().World();
  const Twb_Man* own = GetOwnMan();
  const int32_t x = world.aboardShip ? world.shipX : own ? own->GetX() : 0;
  const int32_t y = world.aboardShip ? world.shipY : own ? own->GetY() : 0;
  if (x < kEdgeMargin || y < kEdgeMargin || world.mapWidth - x < kEdgeMargin ||
      world.mapHeight - y < kEdgeMargin) {
    return PanelNotice("此位置不行");
  }
  if (auto* sender = RecreationSender()) sender->SendGunCommand(13, {});
}

void HomeState() {
  const uint16_t map = OwnManMap();
  if (!InRangeOf(map, 23001, 23946) && !InRangeOf(map, 24001, 24644)) {
    return PanelNotice("目前你不在家里面或没有任何房子 无法使用此指令");
  }
  const PanelWorld world = Reach<ShellPort>().World();
  const int32_t own = OwnRoleId();
  if (world.homeTenant == 0 && own != world.homeOwner)
    return PanelNotice("你不是屋主 无法使用此指令");
  if (world.homeTenant != 0 && own != world.homeTenant) {
    return PanelNotice("此屋已出租...你不是租贷人 无法使用此指令");
  }
  Reach<ShellPort>().OpenPanelWindow(PanelWindow::kHouseCard, 0);
}

void AmusementHall() {
  if (ReservedManId()) return;
  if (OwnPartyOf().inParty) return PanelNotice("组队中 无法进入小游戏");
  if (Reach<ShellPort>().World().aboardShip || (wb_Role1 && wb_Role1->FGetOnCartID != 0)) {
    return PanelNotice("目前状态无法使用");
  }
  Reach<KitPort>().EndToolModes();
  Reach<ShellPort>().OpenPanelWindow(PanelWindow::kAmusementHall, 1);
}

void PetTrade() {
  if (ReservedManId()) return;
  const PanelWorld world = Reach<ShellPort>().World();
  if (world.competition) return PanelNotice("比赛中无法使用本指令");
  if (Reach<RolePort>().Pets().holdsGoods || world.porterState != 0) {
    return PanelNotice("目前Q宝还有金钱或物品,无法进行Q宝交易");
  }
  if (!PetFollowing()) return;
  if (!world.petTradeSwitch) return PanelNotice("请先打开Q宝交易开关");
  BeginPanelPick(6, PickQPetTradePartner);
}

}  // namespace

void RunCompanionCommand(int32_t command) {
  switch (command) {
    case 2017:
      if (ReservedManId() || !PetFollowing()) return;
      if (auto* sender = PetSender()) sender->SendPetListRequest();
      return OpenPetForm();
    case 2018:
      return PetTrade();
    case 2019:
      if (ReservedManId()) return;
      if (!Reach<ShellPort>().World().mercenaryFollows)
        return PanelNotice("目前无佣兵跟随,无法使用此指令");
      Reach<ShellPort>().OpenPanelWindow(PanelWindow::kMercenary, SceneMode() == 2 ? 1 : 0);
      if (auto* sender = PetSender()) sender->SendMercenaryCommand();
      return;
    case 2022:
      return HomeState();
    case 2023:
      if (auto* sender = HomeSender()) sender->SendLandCommand();
      return Reach<HousingPort>().SetTaxWait();
    case 2024:
      return AmusementHall();
    case 2025:
      if (auto* sender = RecreationSender()) sender->SendGunCommand(3, {});
      return;
    case 2027:
      return Affection();
    case 2033:
      return HirePorter();
    case 2034:
      return DismissPorter();
    case 2035:
      return ChooseInlay();
    case 2036:
      if (wb_Role1 && wb_Role1->money < 1000) return PanelNotice("金钱不足 无法雇用书僮");
      if (wb_Role1 && wb_Role1->bookBoyHired) return PanelNotice("已经有雇用书僮了");
      if (auto* sender = FacilitySender()) sender->SendHireBookBoy(1);
      if (wb_Role1) wb_Role1->bookBoyHired = 1;
      return;
    case 2037:
      if (!wb_Role1 || !wb_Role1->bookBoyHired) return;
      if (auto* sender = FacilitySender()) sender->SendHireBookBoy(2);
      wb_Role1->bookBoyHired = 0;
      return;
    default:
      return;
  }
}
