/*
 * Puts the society windows and managers behind the SocietyPort interface, so that callers reach
 * organisations, children, schools, weddings, lanterns and the jail list without including their
 * headers. The answering class keeps no data: state lives in global holders such as ChildManager,
 * MyFactionForm and PureListForm, which can be empty. Calls that update or query therefore test
 * their holder and, when it is empty, do nothing or return a neutral value, while calls that open
 * a window create what they need. The child calls take effect only between CreateChildManagers and
 * FreeChildManagers, and InstallSocietyAnswers must run before the port can answer through this
 * class.
 */
#include "features/society/society_answers.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/port.h"
#include "features/events/event_service_lists.h"
#include "features/events/holy_beast.h"
#include "features/housing/services/jail_list_form.h"
#include "features/society/ask_join_org_form.h"
#include "features/society/children/child_command_menu.h"
#include "features/society/children/child_kids.h"
#include "features/society/children/child_manager.h"
#include "features/society/children/child_menu.h"
#include "features/society/children/child_routes.h"
#include "features/society/children/child_visit_card.h"
#include "features/society/confession_board.h"
#include "features/society/group_pic_form.h"
#include "features/society/hq_schedule_windows.h"
#include "features/society/important_notices.h"
#include "features/society/item_transfer/item_form.h"
#include "features/society/lanterns/air_light_form.h"
#include "features/society/lanterns/edit_wish_msg.h"
#include "features/society/lanterns/wish_light_handler.h"
#include "features/society/name_input_form.h"
#include "features/society/org_compete_price.h"
#include "features/society/org_fight_day.h"
#include "features/society/org_man_online.h"
#include "features/society/org_member_form.h"
#include "features/society/org_rank_input.h"
#include "features/society/org_rank_tree.h"
#include "features/society/org_ranking_board.h"
#include "features/society/org_rule_form.h"
#include "features/society/orgs_news.h"
#include "features/society/rankings_board.h"
#include "features/society/schools/faction_records.h"
#include "features/society/schools/faction_rule.h"
#include "features/society/schools/my_faction_feature.h"
#include "features/society/schools/my_faction_form.h"
#include "features/society/schools/my_faction_member.h"
#include "features/society/schools/simulate_form.h"
#include "features/society/weddings/ask_marry.h"
#include "features/society/weddings/book_wedding.h"
#include "features/society/weddings/give_flower_form.h"
#include "features/society/weddings/invitation_card.h"
#include "features/society/weddings/invitation_results.h"
#include "features/society/weddings/wed_gift.h"
#include "gfx/wb_file.h"
#include "ui/form_drop.h"
#include "ui/ports/society_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/choice_lists.h"
#include "windows/chat/lists/panel_answers.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/server_lists.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/chat/note_form.h"
#include "windows/chat/sys_button.h"
#include "windows/items/box_store_list.h"
#include "windows/items/carts/cart_schedule.h"
#include "windows/items/carts/cart_ticket.h"
#include "windows/items/equipment_choice.h"
#include "windows/items/face_off_forms.h"
#include "windows/items/inlay_form.h"
#include "windows/items/pets/pet_skill_form.h"
#include "windows/items/pets/pet_store_form.h"
#include "windows/items/strongbox_dialog.h"
#include "world/men/followers/hunter_manager.h"
#include "world/men/man_manager.h"
#include "world/men/managers/org_commands.h"
#include "world/men/managers/org_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/pet_load.h"
#include "world/scene/battle_setup.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/service_records.h"

namespace {

class SocietyAnswers final : public SocietyPort {
 public:
  void ShowOrgRanking(const std::vector<std::string>& lines) override {
    ShowOrgRankingBoard(lines);
  }

  void ConfessionBoardChosen(int32_t line) override {
    // The handler takes the selection list by reference, so a choice that arrives after the list
    // has gone is dropped.
    if (SelectionList) ConfessionMenuChosen(*SelectionList, line);
  }
  void ClearConfessionSelection() override { ClearConfessionLists(); }
  // The organisation manager keeps the owners of the headquarters 1 to 9; 0 none.
  int32_t HeadquartersOwner(int32_t n) override {
    // The range is tested before the cast, since a negative n would become a huge index. The
    // number is used as it is, without subtracting 1: headquarters 1 is entry 1, and entry 0 is
    // not read. With no manager, or for n = 0 or 10, the answer is 0, the same as for a
    // headquarters without an owner.
    return OrgManager && n >= 1 && n <= 9 ? OrgManager->territories[size_t(n)] : 0;
  }

  // ---- The organisation rank tree, rules and war news ----
  // The rank tree leads on to the rules or to the member input; the rules lead back to it.
  void ShowRanks(uint16_t first, int64_t second, uint16_t third,
                 const std::string& entries) override {
    // The continuation ignores its flag and passes on only the choice. It captures nothing, so the
    // window may call it long after this method has returned.
    Twb_ViewOrgRankForm::Open(first, second, third, entries,
                              [](bool, const std::string& choice) { OrgRuleMenu(choice); });
  }
  void ShowRules(const std::string& payload) override {
    Twb_OrgRuleForm::Open(payload, [](bool, const std::string& choice) { OrgRankMenu(choice); });
  }
  void AskNames(std::function<void(bool, const std::string&)> continuation) override {
    // The continuation is moved into the window, which from then on holds the only copy this
    // method had.
    Twb_OrgRankForm::Open(Twb_OrgRankForm::kRankMode, std::move(continuation));
  }

  // ---- end of the organisation rank tree, rules and war news ----

  // ---- Invitations, members online, list pop-ups, text input and expelling ----
  void ShowOrgInvitation(const std::string& text) override { ShowOrgInvitationWindow(text); }
  void ShowMembers(const std::string& records) override { ShowOrgMembersOnline(records); }
  // The leading :: here and in the similar methods below is essential: the free function has the
  // same name as the method, and without it the method would call itself without end.
  void ShowOrgMemberList(const std::vector<std::string>& lines) override {
    ::ShowOrgMemberList(lines);
  }
  // The window belongs to the FriendInputForm holder; the caller gets a plain pointer and must not
  // delete it.
  Twb_Form* CreateFriendInputWindow() override { return &FriendInputForm.Create(); }
  void AskOrgMerge() override { ::AskOrgMerge(); }

  // ---- end of invitations, members online, list pop-ups, text input and expelling ----

  // ---- Headquarters bids, siege booking, schedule and points ranking ----

  bool BidWindowOpen() const override { return bool(OrgCompetePrice); }
  void ShowBids(const std::string& title, const std::vector<HeadquartersBid>& bids) override {
    // Bids that arrive while the window is open are ignored, so the window keeps the list it was
    // opened with. ShowRanking and ShowNews do the opposite and replace the open window.
    if (!OrgCompetePrice) RegisteredForm(OrgCompetePrice).ShowBids(title, bids);
  }
  bool ScheduleWindowOpen() const override { return bool(ViewOrgFightDay); }
  // The NPC talk shows the schedule in the open window too.
  void ShowSchedule(const std::string& data) override {
    RegisteredForm(ViewOrgFightDay).ShowSchedule(data);
  }
  bool BookingWindowOpen() const override { return bool(SetOrgFightDay); }
  void ShowBooking(const std::string& data) override {
    // An open booking window is left alone, so a second answer can't overwrite what the player is
    // choosing in it.
    if (SetOrgFightDay) return;
    // RegisteredForm fills the holder before ShowBooking reads the data, so when the data is
    // refused the new window is already there and has to be closed again.
    if (!RegisteredForm(SetOrgFightDay).ShowBooking(data)) SetOrgFightDay->Close();
  }
  // A new ranking or news window takes the place of an open one (closing empties the global).
  void ShowRanking(const std::string& data) override {
    if (IntegrationRankOrg) IntegrationRankOrg->Close();
    RegisteredForm(IntegrationRankOrg).ShowRanking(data);
  }
  void ShowNews(const std::string& news) override {
    if (OrgsNews) OrgsNews->Close();
    RegisteredForm(OrgsNews).ShowNews(news);
  }

  // ---- end of headquarters bids, siege booking, schedule and points ranking ----

  // ---- The notice strip, group portraits and rankings board ----
  void CreateGroupPicWindow() override { ::CreateGroupPicWindow(); }
  void FreeGroupPicWindow() override { ::FreeGroupPicWindow(); }
  void ShowImportantNotices() override { ::ShowImportantNotices(); }
  void FreeImportantNotices() override { ::FreeImportantNotices(); }
  void QueueImportantNotice(bool shown) override { ::QueueImportantNotice(shown); }
  // Despite its name this opens the rankings board, in the given mode.
  void SetMode(uint8_t mode) override { OpenRankingBoard(mode); }

  // ---- end of the notice strip, group portraits and rankings board ----

  // ---- Children: manager and records ----
  static TVorn_ChildMan* OwnChild() { return ChildManager ? ChildManager->OwnChild : nullptr; }
  void CreateChildManagers() override {
    // The managers are created with ChildManager last and freed in the reverse order, so within
    // this pair of methods ChildManager never stands without the routes and the registry of kids.
    // Keep the two lists mirrored when adding a manager.
    ChildRoutes.Create();
    KidManager.Create();
    ChildManager.Create();
  }
  void FreeChildManagers() override {
    ChildManager.Free();
    KidManager.Free();
    ChildRoutes.Free();
  }
  void LoadChildList(const std::string& records) override {
    // Records that come before the managers exist are dropped, not kept for later; the same holds
    // for the other loading calls in this section.
    if (ChildManager) ChildManager->LoadChildList(records);
  }
  void LoadOwnChildDetail(const std::string& record) override {
    if (ChildManager) ChildManager->LoadOwnChildDetail(record);
  }
  void SetOwnSkills(const std::string& table) override {
    if (ChildManager) ChildManager->SetOwnSkills(table);
  }
  void SetChildName(int32_t child, const std::string& name) override {
    if (ChildManager) ChildManager->SetChildName(child, name);
  }
  void RemoveChild(int32_t child) override {
    if (ChildManager) ChildManager->RemoveChild(child);
  }
  void KeepOnlyOwnChild() override {
    if (ChildManager) ChildManager->KeepOnlyOwnChild();
  }
  int32_t PlaceNearOwner(int32_t child, int32_t slot) override {
    // -1 stands for no manager, the same value IndexOfChild gives below.
    return ChildManager ? ChildManager->PlaceNearOwner(child, slot) : -1;
  }
  void FollowOwnMan(uint16_t map, int32_t x, int32_t y, uint8_t facing) override {
    if (ChildManager) ChildManager->PlaceOwnChildOnEntry(map, x, y, facing);
  }
  // A child out working keeps its pace.
  void SetOwnChildStep(int32_t step) override {
    TVorn_ChildMan* own = OwnChild();
    // Only the working state blocks the change; in any other state the new pace is taken over at
    // once.
    if (own && own->State != kChildWorking) own->Speed = step;
  }
  int32_t IndexOfChild(int32_t child) const override {
    return ChildManager ? ChildManager->IndexOfChild(child) : -1;
  }
  uint8_t ChildState(int32_t slot) const override {
    // The slot is a position in the manager's list, as IndexOfChild returns it, not a child's id.
    // A missing child gives 0, so a 0 does not prove that a child stands in the slot.
    const TVorn_ChildMan* child = ChildManager ? ChildManager->GetChild(slot) : nullptr;
    return child ? child->State : 0;
  }
  void SetChildState(int32_t slot, uint8_t state) override {
    // This writes the state field alone; starting or stopping work goes through StartWork and
    // StopChildWork, which call the child's own methods.
    if (TVorn_ChildMan* child = ChildManager ? ChildManager->GetChild(slot) : nullptr)
      child->State = state;
  }
  void SetOwnChildState(uint8_t state) override {
    if (TVorn_ChildMan* own = OwnChild()) own->State = state;
  }
  void SetKeepResources(uint8_t flag) override {
    if (ChildManager) ChildManager->KeepAll = flag;
  }
  void SetPickUp(uint8_t flag) override {
    if (ChildManager) ChildManager->PickAll = flag;
  }
  bool SetChildShape(int32_t child, bool on, uint16_t shape) override {
    // Switching the costume off is sent as shape 0, whatever shape was passed. Without a manager
    // the answer is false.
    return ChildManager && ChildManager->SetCostume(child, on ? shape : 0);
  }
  bool OwnChildFoot(int32_t& x, int32_t& y) const override {
    const TVorn_ChildMan* own = OwnChild();
    // On false, x and y keep the caller's values, so they may be used only after a true answer.
    if (!own) return false;
    x = own->X;
    y = own->Y;
    return true;
  }
  bool ChildWithRole() const override { return OwnChild() != nullptr; }
  bool OwnIsGuardian() const override {
    // OwnChild returns null when there is no manager, so testing it first also covers the use of
    // ChildManager on the right.
    return OwnChild() && ChildManager->GuardianId == OwnRoleId();
  }
  // ---- end of children: manager and records ----

  // ---- Children: window, status, equipment and selling ----
  uint8_t ChildMenuKind() const override { return ::ChildMenuKind(); }
  void OpenChildMenu(uint8_t kind) override { ::OpenChildMenu(kind); }
  void EquipDone(uint16_t item, uint16_t value, uint8_t slotIndex, uint8_t kind) override {
    // This informs only the open child window; Equip, further down, goes to ChildManager instead.
    // With the window closed the call has no effect.
    if (ChildMenu) ChildMenu->EquipDone(item, value, slotIndex, kind);
  }
  void UnequipDone(uint8_t slotIndex, uint8_t kind) override {
    if (ChildMenu) ChildMenu->UnequipDone(slotIndex, kind);
  }
  // ---- end of children: window, status, equipment and selling ----

  // ---- Children: bags and work ----
  void AddItem(uint16_t item, uint16_t value, uint8_t kind) override {
    if (ChildManager) ChildManager->AddItem(item, value, kind);
  }
  void AddItemCounts(const std::string& records) override {
    if (ChildManager) ChildManager->AddItemCounts(records);
  }
  void FindChildItem(uint8_t mode, uint16_t item, uint16_t value, uint8_t kind) override {
    if (ChildManager) ChildManager->FindChildItem(mode, item, value, kind);
  }
  void RemoveSoldList(const std::string& records) override {
    if (ChildManager) ChildManager->RemoveSoldList(records);
  }
  void SetItemKind(uint16_t item, uint16_t value, uint8_t newKind, uint8_t oldKind) override {
    if (ChildManager) ChildManager->SetItemKind(item, value, newKind, oldKind);
  }
  void Equip(int32_t child, uint16_t item, uint8_t slot, uint8_t kind, uint16_t value) override {
    if (ChildManager) ChildManager->Equip(child, item, slot, kind, value);
  }
  void Unequip(int32_t child, uint16_t item, uint8_t slot, uint8_t kind, uint16_t value) override {
    if (ChildManager) ChildManager->Unequip(child, item, slot, kind, value);
  }
  void SetWear(int32_t child, uint16_t item, uint8_t slot, uint8_t kind, uint16_t value) override {
    if (ChildManager) ChildManager->SetWear(child, item, slot, kind, value);
  }
  // The grids take the used entries from the front of each bag.
  std::vector<KitBagItem> ChildBag(int32_t bag) const override {
    // Bags are counted from 1, so bag 1 is Bags[0]; 0 or anything above kBags gives an empty list.
    // The own child must be present as well, even though the bags are stored in the manager.
    if (!ChildManager || !ChildManager->OwnChild || bag < 1 || bag > TVorn_ChildManager::kBags)
      return {};
    std::vector<KitBagItem> items;
    for (const ChildBagEntry& e : ChildManager->Bags[size_t(bag - 1)])
      items.push_back({e.item, e.value, e.kind, e.state});
    // Empty entries have id 0 and are moved behind the used ones, not removed, so the list keeps
    // the full size of the bag. The stable version keeps the used items in order: ids 0, 5, 0, 7
    // become 5, 7, 0, 0. As the list is a copy, a position in it can differ from the position in
    // the manager's bag.
    std::stable_partition(items.begin(), items.end(),
                          [](const KitBagItem& r) { return r.id != 0; });
    return items;
  }
  void ChildLoad(int32_t& load, int32_t& items) const override {
    // Both outputs are written in every case, so the caller does not have to set them first.
    load = ChildManager ? ChildManager->TotalWeight() : 0;
    items = ChildManager ? ChildManager->ItemCount() : 0;
  }
  bool ChildCarries(uint16_t item) const override {
    return ChildManager && ChildManager->HasItem(1, item, 0, 0) > 0;
  }
  ChildItemUse ChildItems() const override {
    if (!ChildManager) return {};
    // The second value is the limit that KeepPowerRefill stores below, so a change made there
    // shows at the next call here.
    return {ChildManager->OwnChild != nullptr, ChildManager->MinInnerForce};
  }
  void FeedOwner(int32_t code, int32_t value, int32_t limit) override {
    if (ChildManager) ChildManager->FeedOwner(code, value, limit);
  }
  void KeepPowerRefill(int32_t value) override {
    if (ChildManager) ChildManager->MinInnerForce = value;
  }
  // The own child's state: 1 to 6 while it is busy or away.
  uint8_t ChildWorkState() const override {
    // A child in state 0 and no child at all both give 0; ChildWithRole tells them apart.
    return ChildManager && ChildManager->OwnChild ? ChildManager->OwnChild->State : 0;
  }
  void BeginChildWork(int32_t line) override {
    if (ChildManager) ChildManager->BeginWorkPick(line);
  }
  void StartWork(int32_t slot) override {
    // An empty slot gives null and the call is dropped, so a late answer for a child that has left
    // does no harm to the others.
    if (TVorn_ChildMan* child = ChildManager ? ChildManager->GetChild(slot) : nullptr)
      child->StartWork();
  }
  void StopChildWork(int32_t slot) override {
    if (TVorn_ChildMan* child = ChildManager ? ChildManager->GetChild(slot) : nullptr)
      child->StopWork();
  }
  void EndChildWorkMode() override {
    if (ChildManager) ChildManager->EndWorkMode();
  }
  // The ground drawer keeps the work kind chosen when the cursor rests on a spot.
  int32_t ChildSelection() const override { return ChildManager ? ChildManager->WorkKind : -1; }
  // ---- end of children: bags and work ----

  // ---- Children: on the map ----
  void TickChildren() override {
    if (ChildManager) ChildManager->Tick();
  }
  void StartWhirl(int32_t slot, uint8_t kind) override {
    if (ChildManager) ChildManager->StartWhirl(slot, kind);
  }
  void AddVisibleToDrawList(const Twb_Man& man) override {
    // A child's id is its owner's id plus kIdOffset, so the child of man 1 is looked up as 1 +
    // kIdOffset. That id is turned into a slot and the slot into the child, since GetChild takes
    // slots.
    TVorn_ChildMan* child =
        ChildManager ? ChildManager->GetChild(
                           ChildManager->IndexOfChild(man.Id() + TVorn_ChildMan::kIdOffset))
                     : nullptr;
    // Visible has to be exactly 1; other non-zero values are not drawn. The child is added at its
    // own position, not at that of the man it belongs to.
    if (child && child->Visible == 1 && MapCtrl)
      MapCtrl->AddDrawItem(child, 0, child->X, child->Y);
  }
  // ---- end of children: on the map ----

  // ---- Children: registry and routes ----
  void PlaceFollower(int32_t ownerId, int32_t ownerSlot) override {
    // The calls in this section go to KidManager, not to ChildManager. RemoveKid and SetKidState
    // are thus separate from RemoveChild and SetChildState, and calling one does not, from here,
    // call the other.
    if (KidManager) KidManager->PlaceFollower(ownerId, ownerSlot);
  }
  void SetKidState(int32_t child, uint8_t state) override {
    if (KidManager) KidManager->SetKidState(child, state);
  }
  void RouteChanged(int32_t child, uint16_t route) override {
    if (KidManager) KidManager->RouteChanged(child, route);
  }
  void LoadAwayList(const std::string& records) override {
    if (KidManager) KidManager->LoadAwayList(records);
  }
  void PlaceAwayForScene() override {
    if (KidManager) KidManager->PlaceAwayForScene();
  }
  void RemoveKid(int32_t child) override {
    if (KidManager) KidManager->RemoveKid(child);
  }
  // ---- end of children: registry and routes ----

  // ---- Children: following and trips ----
  void FollowOwnerLeg(int32_t child, int32_t tx, uint8_t facing, int32_t ty) override {
    // The facing stands between the two coordinates here but after them in FollowOwnOwner and
    // FollowAtSea. Integers convert silently, so the compiler may not stop a mixed-up order.
    if (ChildManager) ChildManager->FollowOwnerLeg(child, tx, facing, ty);
  }
  void FollowOwnOwner(int32_t tx, int32_t ty, uint8_t facing) override {
    if (ChildManager) ChildManager->FollowOwnOwner(tx, ty, facing);
  }
  void FollowAtSea(int32_t tx, int32_t ty, uint8_t facing) override {
    if (ChildManager) ChildManager->FollowAtSea(tx, ty, facing);
  }
  void JumpWithOwner(int32_t owner, int32_t tx, int32_t ty) override {
    // The first argument changes its meaning within this section: FollowOwnerLeg takes the child,
    // JumpWithOwner the owner and BoardCart the owner's slot. All are int32_t, so the types do not
    // catch a wrong one.
    if (ChildManager) ChildManager->JumpWithOwner(owner, tx, ty);
  }
  void SetChildSpeed(int32_t owner, int32_t speed) override {
    if (ChildManager) ChildManager->SetChildSpeed(owner, speed);
  }
  void BoardCart(int32_t ownerSlot, int32_t cart) override {
    if (ChildManager) ChildManager->BoardCart(ownerSlot, cart);
  }
  void SetOnBoat(int32_t owner, int32_t value) override {
    if (ChildManager) ChildManager->SetOnBoat(owner, value);
  }
  void PlaceOnShip(int32_t owner, int32_t x, int32_t y) override {
    if (ChildManager) ChildManager->PlaceOnShip(owner, x, y);
  }
  void MoveOnShip(uint8_t mode, int32_t owner, int32_t x, int32_t y, uint8_t facing) override {
    if (ChildManager) ChildManager->MoveOnShip(mode, owner, x, y, facing);
  }
  // The selection list sends the own child shopping: its trip's routes from that map.
  void StartShoppingRoute(uint16_t map) override {
    if (!ChildManager) return;
    // A trip base that is already set is kept; 0 means none yet. The base is settled before the
    // routes are built. Without a scene this step is skipped and the routes are still set.
    if (SceneCtrl && SceneCtrl->tripBaseMap == 0) ChildManager->SetTripCityBase();
    ChildManager->SetTripRoutes(map);
  }
  // ---- end of children: following and trips ----


  // ---- Children: visit card and command menu ----
  bool ChildCardOpen() const override { return bool(ViewChild); }
  void LoadChildren(uint8_t mode, const std::string& data) override { OpenChildCard(mode, data); }
  void LoadVisits(const std::string& data) override {
    // The visits go only into a card that is already open, so LoadChildren has to come first;
    // otherwise they are lost.
    if (ViewChild) ViewChild->LoadVisits(data);
  }
  void ClickChild(void* object) override {
    // The object arrives untyped, so DrawnAs has to confirm that it is a child before it is used
    // as one. Anything else gives null and the click is ignored.
    if (const auto* child = DrawnAs<TVorn_ChildMan>(object, MapObjectKind::kChild))
      ::ClickChild(*child);
  }
  // ---- end of children: visit card and command menu ----

  // ---- Schools: command window and explanation pages ----
  bool WaitingForMerge() const override { return MyFactionForm && MyFactionForm->MergeCheck; }
  void KeepMergeRecord(const std::string& record) override {
    // The record is handed to the command window itself, so it is lost if that window is closed;
    // WaitingForMerge tells beforehand whether the window is expecting one.
    if (MyFactionForm) MyFactionForm->KeepMergeRecord(record);
  }
  void CloseWindow() override {
    // The port's name is general, but only the school command window is closed here.
    if (MyFactionForm) MyFactionForm->CloseWindow();
  }
  void OpenSchoolCommands() override { TVorn_MyFactionForm::Open(); }
  void OpenExplanationPages() override {
    // DataRoot is read at each call and must not end in a separator, since the path adds its own.
    TVorn_Simulate::Open(DataRoot + "\\dat\\Simulate.dat");
  }
  // ---- end of schools: command window and explanation pages ----

  // ---- Schools: members and specialities ----
  void FillMyFactionFeature(uint8_t kind, const std::string& data) override {
    ::FillMyFactionFeature(kind, data);
  }
  void FillMyFactionMember(uint8_t mode, const std::string& data) override {
    ::FillMyFactionMember(mode, data);
  }
  // ---- end of schools: members and specialities ----

  // ---- Schools: rules and notes ----
  void FillFactionRule(uint8_t mode, const std::string& data) override {
    // Filling also opens the window here, so no separate call to open it is needed.
    TVorn_FactionRule::Open(mode, data);
  }
  void FillFactionRecord(const std::string& data) override { TVorn_MyFactionRecord::Open(data); }
  // ---- end of schools: rules and notes ----

  // ---- Item transfer window ----
  bool StockWindowOpen() const override { return bool(ItemTransferForm); }
  void UpdateStock(const std::vector<uint32_t>& amounts) override {
    // New amounts refresh an open window but never open one; that is left to OpenStockWindow.
    if (ItemTransferForm) ItemTransferForm->UpdateStock(amounts);
  }
  void OpenStockWindow(uint8_t kind, const std::vector<uint32_t>& amounts) override {
    OpenItemForm(kind, amounts);
  }
  // ---- end of item transfer window ----

  // ---- Weddings: booking and prizes ----
  void LoadBookings(uint8_t mode, const std::string& list) override { OpenBookWedding(mode, list); }
  bool GiftWindowOpen() const override { return bool(WedGift); }
  void OpenWedGift(uint8_t mode, const std::string& prizes) override {
    OpenWedGiftWindow(mode, prizes);
  }
  // ---- end of weddings: booking and prizes ----

  // ---- Weddings: proposal, invitations and cards ----
  void OpenAskMarry(int32_t proposerId, const std::string& question) override {
    ::OpenAskMarry(proposerId, question);
  }
  void LoadSuccesses(const std::string& names) override { LoadInvitationSuccesses(names); }
  bool AddFailures(const std::string& names) override { return AddInvitationFailures(names); }
  void LoadInvitationCard(const std::string& record) override { ::LoadInvitationCard(record); }
  // ---- end of weddings: proposal, invitations and cards ----

  // ---- Flowers and sky lanterns ----
  void OpenFlowerWindow(uint16_t id) override { ::OpenFlowerWindow(id); }
  void OpenSkyLantern(uint16_t id) override { ::OpenSkyLantern(id); }
  void TakeLanternTheme(int32_t line) override {
    // The theme or wish picked from a list matters only to the open lantern window; if it was
    // closed in the meantime, the choice is dropped.
    if (AirLightForm) AirLightForm->TakeTheme(line);
  }
  void TakeLanternWish(int32_t line) override {
    if (AirLightForm) AirLightForm->TakeWish(line);
  }
  // Also on entering a scene: the windows hide, each when shown.
  void HideWindowsForBattle() override {
    // The casts give both pointers one common type, which the braced list needs to be deduced. A
    // window that does not exist comes through as null and is skipped. The windows are hidden, not
    // freed, so their holders stay filled.
    for (Twb_Form* window : {static_cast<Twb_Form*>(GiveFlowerForm.get()),
                             static_cast<Twb_Form*>(AirLightForm.get())}) {
      if (window && window->Visible && MenuHandler) MenuHandler->HideLater(window);
    }
  }
  // ---- end of flowers and sky lanterns ----

  // ---- Wish lanterns ----
  bool WishLanternsExist() const override { return bool(WhishLightHandler); }
  void CreateWishLanterns() override { Tmev_WhishLightHandler::Create(); }
  void FreeWishLanterns() override { Tmev_WhishLightHandler::ClearLights(); }
  void LightLantern(uint8_t lantern, const std::string& wisher,
                    const std::string& wish) override {
    if (WhishLightHandler) WhishLightHandler->LightLantern(lantern, wisher, wish);
  }
  void SetOwnWish() override {
    if (WhishLightHandler) WhishLightHandler->wishedToday = 1;
  }
  void OpenWishEditor(uint8_t lantern) override {
    if (!WhishLightHandler) return;
    // Open takes no argument, so the lantern being written on has to be noted in the handler
    // first.
    WhishLightHandler->writing = lantern;
    Tmev_EditWishMsg::Open();
  }
  void ClickWishLight(void* object) override {
    // As with the children, an object of another kind gives null and the click goes no further.
    if (const auto* lantern = DrawnAs<Tmev_WishLight>(object, MapObjectKind::kWishLight))
      ::ClickWishLight(*lantern);
  }
  // ---- end of wish lanterns ----

  // ---- The jail list (a housing window the jail keepers open) ----
  bool JailListExists() const override { return bool(PureListForm); }
  // JailListForm is called only for its effect of making the window when there is none; the
  // reference it returns is not needed. SetJailEntries and ShowJailList use the same function and
  // so work without a CreateJailList before them, while the queries here leave a missing window
  // missing.
  void CreateJailList() override { JailListForm(); }
  uint8_t JailListMode() const override { return PureListForm ? PureListForm->Mode : 0; }
  void HideJailListLater() override {
    if (MenuHandler && PureListForm) MenuHandler->HideLater(PureListForm.get());
  }
  void SetJailEntries(const std::vector<JailEntry>& entries) override {
    // The whole list is replaced, so entries from an earlier answer do not remain.
    JailListForm().Prisoners = entries;
  }
  void ShowJailList(uint8_t mode) override { JailListForm().ShowList(mode); }
  std::string LastRescuedName() const override {
    // An empty string covers both no window and nobody rescued so far.
    return PureListForm ? PureListForm->LastRescuedName : std::string();
  }
  int32_t JailMap() const override { return PureListForm ? PureListForm->JailMap : 0; }
  void OpenJailList(int32_t mode, int32_t jailMap) override { ::OpenJailList(mode, jailMap); }
  // ---- end of the jail list ----
};

}  // namespace

void InstallSocietyAnswers() {
  // Ownership of the object passes to the port's registry. The class sits in the unnamed
  // namespace, so other files can reach it only through the port, after this call.
  AdoptAnswer<SocietyPort>(std::make_unique<SocietyAnswers>());
}
