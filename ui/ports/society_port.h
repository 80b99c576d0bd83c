// What Society answers for the code below it. Each operation waits with a default body
// (log once, or answer "none") until the subsystem installs its answer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/port.h"
#include "ui/kit_records.h"
#include "ui/ports/role_port.h"

struct BoxStoredItem;
class Twb_Form;
class Twb_GrBasic;
class TVorn_Form;
class Twb_Button;
class Twb_Man;

// One prisoner of the jail list.
struct JailEntry {
  int32_t id = 0;
  std::string name;  // at most 16 bytes
  int32_t time = 0;
};

struct HeadquartersBid {
  std::string organisation;
  int64_t price = 0;
};

// The own child's medicines for its parent: on while an own child is present, with the inner
// force at or below which it hands them.
struct ChildItemUse {
  bool on = false;
  int32_t innerForceLimit = 0;
};

class SocietyPort {
 public:
  virtual ~SocietyPort() = default;
  // The children's step in the scene's tick on maps with men.
  virtual void TickChildren() { NotBuilt("TickChildren"); }
  // The kid manager, the child manager and the child routes, made and freed with the scene's
  // world managers.
  virtual void CreateChildManagers() { NotBuilt("CreateChildManagers"); }
  virtual void FreeChildManagers() { NotBuilt("FreeChildManagers"); }
  // The windows the game stage makes on entry and frees on leaving: the group members'
  // portraits (TRusk_GroupPicForm), and the floating important notices (Tmev_ImportantMes,
  // shown, not made again after a server transfer).
  virtual void CreateGroupPicWindow() { NotBuilt("CreateGroupPicWindow"); }
  virtual void FreeGroupPicWindow() { NotBuilt("FreeGroupPicWindow"); }
  virtual void ShowImportantNotices() { NotBuilt("ShowImportantNotices"); }
  virtual void FreeImportantNotices() { NotBuilt("FreeImportantNotices"); }
  // The own child's foot point; false without an own child.
  virtual bool OwnChildFoot(int32_t& /*x*/, int32_t& /*y*/) const { return false; }
  // The own child put down beside the own man.
  virtual void FollowOwnMan(uint16_t /*map*/, int32_t /*x*/, int32_t /*y*/, uint8_t /*facing*/) {
    NotBuilt("FollowOwnMan");
  }
  // After a scene change the own child, when it exists and is not out working, walks at the
  // step the own man carried across it.
  virtual void SetOwnChildStep(int32_t /*step*/) { NotBuilt("SetOwnChildStep"); }

  // TVorn_IntegrationRankOrg, a new one every time.
  virtual void ShowRanking(const std::string& /*data*/) {}

  // Twb_AskJoinOrgForm: the inviter's name, "@#@", then the inviting organisation's record;
  // nothing while an invitation is shown.
  virtual void ShowOrgInvitation(const std::string& /*text*/) { NotBuilt("ShowOrgInvitation"); }
  // Twb_OrgRuleForm: message 89's rule records, shown when the rules window is not open.
  virtual void ShowRules(const std::string& /*payload*/) { NotBuilt("ShowRules"); }
  // Twb_ViewOrgRankForm: message 88's three figures and rank entries, shown when the rank tree
  // is not open.
  virtual void ShowRanks(uint16_t /*first*/, int64_t /*second*/, uint16_t /*third*/,
                         const std::string& /*entries*/) {
    NotBuilt("ShowRanks");
  }
  // Twb_OrgManOnLine: the members online; nothing while the window is open.
  virtual void ShowMembers(const std::string& /*records*/) { NotBuilt("ShowMembers"); }
  // TVorn_OrgsNews: made, registered and filled with the war news record.
  virtual void ShowNews(const std::string& /*news*/) { NotBuilt("ShowNews"); }
  // TVorn_ViewOrgFightDay, made when none is open, shows the headquarters' opening times.
  virtual bool ScheduleWindowOpen() const { return false; }
  virtual void ShowSchedule(const std::string& /*data*/) { NotBuilt("ShowSchedule"); }
  // TVorn_SetOrgFightDay: made, registered and filled with the offered date and the bookings.
  virtual bool BookingWindowOpen() const { return false; }
  virtual void ShowBooking(const std::string& /*data*/) { NotBuilt("ShowBooking"); }

  // TVorn_BookWedding, made when none is open, filled with message 174's bookings: mode 1
  // booking, 2 view only.
  virtual void LoadBookings(uint8_t /*mode*/, const std::string& /*list*/) {
    NotBuilt("LoadBookings");
  }
  virtual bool GiftWindowOpen() const { return false; }
  // TVorn_WedGift, made when none is open: mode 1 after a booking (no prizes), 2 changing the
  // prizes the server sent.
  virtual void OpenWedGift(uint8_t /*mode*/, const std::string& /*prizes*/) {
    NotBuilt("OpenWedGift");
  }
  // TVorn_RcvInvit: the names the invitations reached ([length:1][name] to the end), in a list
  // made and registered for them; the names they failed to reach join the open list (false
  // when none is open).
  virtual void LoadSuccesses(const std::string& /*names*/) { NotBuilt("LoadSuccesses"); }
  virtual bool AddFailures(const std::string& /*names*/) { return false; }
  // TVorn_AskMarry, made and registered when none is open, keeps the proposer and asks the
  // question (empty for a proposer the client does not know).
  virtual void OpenAskMarry(int32_t /*proposerId*/, const std::string& /*question*/) {
    NotBuilt("OpenAskMarry");
  }
  // TVorn_ReadInvit, made when none is open, loaded with the 36-byte wedding record.
  virtual void LoadInvitationCard(const std::string& /*record*/) {
    NotBuilt("LoadInvitationCard");
  }

  // TVorn_MyFactionFeature: kind 1-12 a new school's starting profile (no data), kind 0 the
  // points and values of the data; made only when none is open.
  virtual void FillMyFactionFeature(uint8_t /*kind*/, const std::string& /*data*/) {
    NotBuilt("FillMyFactionFeature");
  }
  // TVorn_FactionRule: the school's rules and punishments; mode 1 the leader edits, 2 reads.
  virtual void FillFactionRule(uint8_t /*mode*/, const std::string& /*data*/) {
    NotBuilt("FillFactionRule");
  }
  // The school command window is open and asked the server for the merge state.
  virtual bool WaitingForMerge() const { return false; }
  virtual void KeepMergeRecord(const std::string& /*record*/) { NotBuilt("KeepMergeRecord"); }
  // The school command window closes; its page goes back to the command panel.
  virtual void CloseWindow() { NotBuilt("CloseWindow"); }
  // The command panel's openings: the school command window on the page it remembers, and the
  // explanation pages whose closing OK runs the panel's remembered school action.
  virtual void OpenSchoolCommands() { NotBuilt("OpenSchoolCommands"); }
  virtual void OpenExplanationPages() { NotBuilt("OpenExplanationPages"); }
  // TVorn_MyFactionMember, mode 1 assigning duties, 2 viewing; nothing while one is open.
  virtual void FillMyFactionMember(uint8_t /*mode*/, const std::string& /*data*/) {
    NotBuilt("FillMyFactionMember");
  }
  // TVorn_MyFactionRecord: the school's fifteen notes; nothing while the window is open.
  virtual void FillFactionRecord(const std::string& /*data*/) { NotBuilt("FillFactionRecord"); }

  // ---- Children manager ----
  virtual void SetChildName(int32_t /*child*/, const std::string& /*name*/) {
    NotBuilt("SetChildName");
  }
  // The own child's 1777-byte detail record.
  virtual void LoadOwnChildDetail(const std::string& /*record*/) {
    NotBuilt("LoadOwnChildDetail");
  }
  // The own child's four skills, 24 bytes.
  virtual void SetOwnSkills(const std::string& /*table*/) { NotBuilt("SetOwnSkills"); }
  // The children on the map: whole records of 39 bytes.
  virtual void LoadChildList(const std::string& /*records*/) { NotBuilt("LoadChildList"); }
  virtual void RemoveChild(int32_t /*child*/) {}
  // A piece into the own child's bag for its class.
  virtual void AddItem(uint16_t /*item*/, uint16_t /*value*/, uint8_t /*kind*/) {
    NotBuilt("AddItem");
  }
  // Records [item 2][count 2]: count new pieces of each item.
  virtual void AddItemCounts(const std::string& /*records*/) { NotBuilt("AddItemCounts"); }
  // That piece out of the bags.
  virtual void FindChildItem(uint8_t /*mode*/, uint16_t /*item*/, uint16_t /*value*/,
                             uint8_t /*kind*/) {
    NotBuilt("FindChildItem");
  }
  // Records [item 2][value 2][kind 1]: the goods the child sold leave the bags.
  virtual void RemoveSoldList(const std::string& /*records*/) { NotBuilt("RemoveSoldList"); }
  virtual void SetItemKind(uint16_t /*item*/, uint16_t /*value*/, uint8_t /*newKind*/,
                           uint8_t /*oldKind*/) {
    NotBuilt("SetItemKind");
  }
  // The own child's piece of equipment slot 1..9 put on or taken off.
  virtual void Equip(int32_t /*child*/, uint16_t /*item*/, uint8_t /*slot*/, uint8_t /*kind*/,
                     uint16_t /*value*/) {
    NotBuilt("Equip");
  }
  virtual void Unequip(int32_t /*child*/, uint16_t /*item*/, uint8_t /*slot*/, uint8_t /*kind*/,
                       uint16_t /*value*/) {
    NotBuilt("Unequip");
  }
  // Another child's worn piece of slot 1, 3 or 6.
  virtual void SetWear(int32_t /*child*/, uint16_t /*item*/, uint8_t /*slot*/, uint8_t /*kind*/,
                       uint16_t /*value*/) {
    NotBuilt("SetWear");
  }
  virtual void SetKeepResources(uint8_t /*flag*/) { NotBuilt("SetKeepResources"); }
  virtual void SetPickUp(uint8_t /*flag*/) { NotBuilt("SetPickUp"); }
  // The own child's state byte, when the client holds an own child.
  virtual void SetOwnChildState(uint8_t /*state*/) { NotBuilt("SetOwnChildState"); }
  // A child by its slot: -1 when the manager does not hold it.
  virtual int32_t IndexOfChild(int32_t /*child*/) const { return -1; }
  virtual uint8_t ChildState(int32_t /*slot*/) const { return 0; }
  virtual void SetChildState(int32_t /*slot*/, uint8_t /*state*/) { NotBuilt("SetChildState"); }
  // The whirl of a child leaving on its trip (kind 1) or for good (3), or coming back (2).
  virtual void StartWhirl(int32_t /*slot*/, uint8_t /*kind*/) {
    NotBuilt("StartWhirl");
  }
  // The work at the child's spot starts (the spot busy) or stops (the spot free).
  virtual void StartWork(int32_t /*slot*/) { NotBuilt("StartWork"); }
  virtual void StopChildWork(int32_t /*slot*/) { NotBuilt("StopChildWork"); }
  // -1: brought in by the kid registry when not held. The slot, -1 when still not held.
  virtual int32_t PlaceNearOwner(int32_t /*child*/, int32_t slot) { return slot; }
  // The work mode ends: the manager's work-mode byte and the map drawer's two pick flags.
  virtual void EndChildWorkMode() { NotBuilt("EndChildWorkMode"); }
  // ---- Kid registry ----
  // A man joining the map, with his slot in the man manager (-1 to look him up): his child,
  // when it follows him, is put beside him.
  virtual void PlaceFollower(int32_t /*ownerId*/, int32_t /*ownerSlot*/) {
    NotBuilt("PlaceFollower");
  }
  virtual void SetKidState(int32_t /*child*/, uint8_t /*state*/) { NotBuilt("SetKidState"); }
  // A child away moved on to another route (route div 100: the city it walks through).
  virtual void RouteChanged(int32_t /*child*/, uint16_t /*route*/) { NotBuilt("RouteChanged"); }
  // Whole records of 35 bytes: the children away on trips.
  virtual void LoadAwayList(const std::string& /*records*/) { NotBuilt("LoadAwayList"); }
  // After entering a map: the children away in its city are put on their routes.
  virtual void PlaceAwayForScene() { NotBuilt("PlaceAwayForScene"); }
  // The player left the client's knowledge: the registry forgets his child.
  virtual void RemoveKid(int32_t /*child*/) { NotBuilt("RemoveKid"); }
  // ---- Child windows ----
  // The visit card (TVorn_ViewChild): made, registered and filled with the children in the
  // selection list's mode (1 visit, 2 take home); the parents' visits while it is open.
  virtual bool ChildCardOpen() const { return false; }
  virtual void LoadChildren(uint8_t /*mode*/, const std::string& /*data*/) {
    NotBuilt("LoadChildren");
  }
  virtual void LoadVisits(const std::string& /*data*/) { NotBuilt("LoadVisits"); }
  // 0 while the child window is closed, else the kind of page it shows.
  virtual uint8_t ChildMenuKind() const { return 0; }
  // The child window of the kind, made, registered and filled from the own child's record
  // unless one is open.
  virtual void OpenChildMenu(uint8_t /*kind*/) { NotBuilt("OpenChildMenu"); }
  // The equipment page moves a piece the server put on or took off the own child (slot index =
  // slot number - 1).
  virtual void EquipDone(uint16_t /*item*/, uint16_t /*value*/, uint8_t /*slotIndex*/,
                         uint8_t /*kind*/) {
    NotBuilt("EquipDone");
  }
  virtual void UnequipDone(uint8_t /*slotIndex*/, uint8_t /*kind*/) { NotBuilt("UnequipDone"); }

  // TVorn_OrgCompetePrice: made, registered and filled with the title and the numbered bids.
  virtual bool BidWindowOpen() const { return false; }
  virtual void ShowBids(const std::string& /*title*/,
                        const std::vector<HeadquartersBid>& /*bids*/) {
    NotBuilt("ShowBids");
  }
  // TVorn_ItemForm, the item transfer window: at most one, of any kind.
  virtual bool StockWindowOpen() const { return false; }
  // The open window takes the headquarters' stock: wood, stone, steel, charcoal, as many as came.
  virtual void UpdateStock(const std::vector<uint32_t>& /*amounts*/) { NotBuilt("UpdateStock"); }
  // The window of a kind (1 headquarters donation, with the stock; 2 poisons; 3 medicine chest;
  // 4 school store) made, registered and shown, unless one is open.
  virtual void OpenStockWindow(uint8_t /*kind*/, const std::vector<uint32_t>& /*amounts*/) {
    NotBuilt("OpenStockWindow");
  }

  // The child of that owner is aboard a ship (value not 0) or not.
  virtual void SetOnBoat(int32_t /*owner*/, int32_t /*value*/) { NotBuilt("SetOnBoat"); }

  // Tvwo_OrgMemberForm: the organisation's members, one line each, made once and refilled.
  virtual void ShowOrgMemberList(const std::vector<std::string>& /*lines*/) {
    NotBuilt("ShowOrgMemberList");
  }
  // The sky lantern window takes the line chosen in its theme or wish list.
  virtual void TakeLanternTheme(int32_t /*line*/) { NotBuilt("TakeLanternTheme"); }
  virtual void TakeLanternWish(int32_t /*line*/) { NotBuilt("TakeLanternWish"); }
  // The command panel's merge asks the other organisation's name in the name input.
  virtual void AskOrgMerge() { NotBuilt("AskOrgMerge"); }

  // A child (id + 30,000,000) in the guessing game: its shape flag and shape; false when the
  // child is not among the children.
  virtual bool SetChildShape(int32_t /*childId*/, bool /*on*/, uint16_t /*shape*/) { return false; }

  virtual bool JailListExists() const { return false; }
  virtual void CreateJailList() { NotBuilt("CreateJailList"); }
  // Set by whoever asked for the list: 0 to 2 the list's modes, 3 the escape.
  virtual uint8_t JailListMode() const { return 0; }
  virtual void HideJailListLater() { NotBuilt("HideJailListLater"); }
  virtual void SetJailEntries(const std::vector<JailEntry>& /*entries*/) {
    NotBuilt("SetJailEntries");
  }
  virtual void ShowJailList(uint8_t /*mode*/) { NotBuilt("ShowJailList"); }
  // The prisoner of the last confirmed rescue, and the jail whose list is shown, which a rescue
  // result asks for again.
  virtual std::string LastRescuedName() const {
    NotBuilt("LastRescuedName");
    return {};
  }
  virtual int32_t JailMap() const {
    NotBuilt("JailMap");
    return 0;
  }

  // The top-organisation ranking board on the shared selection list (text form).
  virtual void ShowOrgRanking(const std::vector<std::string>& /*lines*/) {}

  virtual void SetHqRequestFlag() { NotBuilt("SetHqRequestFlag"); }
  // All 310 records of the own child's bag 1..4, used ones from the start; none without a child.
  virtual std::vector<KitBagItem> ChildBag(int32_t /*bag*/) const { return {}; }
  // Whether the own role may hand out its school's goods.
  virtual bool MayHandOutSchoolGoods() const { return false; }
  // The child's current load and item count.
  virtual void ChildLoad(int32_t& load, int32_t& items) const { load = items = 0; }

  virtual bool ChildWithRole() const { return false; }
  virtual bool OwnIsGuardian() const { return false; }
  virtual bool ChildCarries(uint16_t /*item*/) const { return false; }
  // 1-6 while the child works.
  virtual uint8_t ChildWorkState() const { return 0; }
  // The children's route from the start map to the shops: the manager keeps the map and its
  // start point, resets its count of goods and the child walks the route.
  virtual void StartShoppingRoute(uint16_t /*map*/) { NotBuilt("StartShoppingRoute"); }
  // The work line's cursors, target picking and work kind.
  virtual void BeginChildWork(int32_t /*line*/) { NotBuilt("BeginChildWork"); }
  virtual void KeepPowerRefill(int32_t /*value*/) { NotBuilt("KeepPowerRefill"); }

  // ---- Organisations ----
  virtual void OpenFlowerWindow(uint16_t /*id*/) {
    NotBuilt("OpenFlowerWindow");
  }  // Tvwo_GiveFlowerForm
  virtual void OpenSkyLantern(uint16_t /*id*/) {
    NotBuilt("OpenSkyLantern");
  }  // Tvwo_AirLightForm, reset, first page

  // The text input window with the friends list, made once at the kit's setup.
  virtual Twb_Form* CreateFriendInputWindow() {
    NotBuilt("CreateFriendInputWindow");
    return nullptr;
  }

  // The own role is a trainee of its sect.
  virtual bool OwnTrainee() const { return false; }

  // Twb_OrgRankForm in its mode 2 asks for a member's name and a rank and gives "n@#@" + name +
  // rank to the continuation.
  virtual void AskNames(std::function<void(bool ok, const std::string& text)> /*continuation*/) {
    NotBuilt("AskNames");
  }

  virtual ChildItemUse ChildItems() const { return {}; }
  // The own child hands its parent medicines for the attribute `code`, now at `value`.
  virtual void FeedOwner(int32_t /*code*/, int32_t /*value*/, int32_t /*limit*/) {
    NotBuilt("FeedOwner");
  }

  // The child of the man in that slot of the man manager is placed beside him and takes the cart
  // (-1: the cart he rides, 0: none).
  virtual void BoardCart(int32_t /*ownerSlot*/, int32_t /*cart*/) { NotBuilt("BoardCart"); }
  // ---- A child following its owner ----
  // Another man's leg to (tx, ty) facing f: his child (id + 30,000,000) goes after him.
  virtual void FollowOwnerLeg(int32_t /*child*/, int32_t /*tx*/, uint8_t /*facing*/,
                              int32_t /*ty*/) {
    NotBuilt("FollowOwnerLeg");
  }
  // The own man's leg: the own child goes after him; at sea on its ship position.
  virtual void FollowOwnOwner(int32_t /*tx*/, int32_t /*ty*/, uint8_t /*facing*/) {
    NotBuilt("FollowOwnOwner");
  }
  virtual void FollowAtSea(int32_t /*tx*/, int32_t /*ty*/, uint8_t /*facing*/) {
    NotBuilt("FollowAtSea");
  }
  // The owner leaps to (tx, ty); his child leaps after him.
  virtual void JumpWithOwner(int32_t /*owner*/, int32_t /*tx*/, int32_t /*ty*/) {
    NotBuilt("JumpWithOwner");
  }
  // The owner's walking step changed.
  virtual void SetChildSpeed(int32_t /*owner*/, int32_t /*speed*/) { NotBuilt("SetChildSpeed"); }
  // The owner's child stands beside (x, y) on his ship, or (mode 1) walks there.
  virtual void PlaceOnShip(int32_t /*owner*/, int32_t /*x*/, int32_t /*y*/) {
    NotBuilt("PlaceOnShip");
  }
  virtual void MoveOnShip(uint8_t /*mode*/, int32_t /*owner*/, int32_t /*x*/, int32_t /*y*/,
                          uint8_t /*facing*/) {
    NotBuilt("MoveOnShip");
  }
  // The child that goes with a passenger joins the ride view's draw list at its foot point, when
  // it is shown.
  virtual void AddVisibleToDrawList(const Twb_Man& /*man*/) { NotBuilt("AddVisibleToDrawList"); }

  // The child manager's current selection, recorded when a ground object is picked for a child.
  virtual int32_t ChildSelection() const { return -1; }

  virtual bool HeadquartersAtWar(int32_t /*n*/) {
    NotBuilt("HeadquartersAtWar");
    return false;
  }
  virtual int32_t HeadquartersOwner(int32_t /*n*/) {
    NotBuilt("HeadquartersOwner");
    return 0;
  }
  // The faction manager's block flag: the schools' contests take no sign-ups.
  virtual bool FactionBlocked() {
    NotBuilt("FactionBlocked");
    return false;
  }
  virtual void ConfessionBoardChosen(int32_t /*line*/) { NotBuilt("ConfessionBoardChosen"); }
  virtual void ClearConfessionSelection() { NotBuilt("ClearConfessionSelection"); }
  // TVorn_billboard made, registered and set to its mode 1..3, unless a board or a top-ten list
  // is open.
  virtual void SetMode(uint8_t /*mode*/) { NotBuilt("SetMode"); }
  // The OK/cancel box of a school whose wedding makes the role leave it (layout 0 or 1).
  virtual void ConfirmLeaveSchoolForMarriage(int32_t /*layout*/) {
    NotBuilt("ConfirmLeaveSchoolForMarriage");
  }
  // A jail keeper's list: the window made when absent, set to the mode (0 rescue, 2 view) and
  // the jail whose prisoners it will show.
  virtual void OpenJailList(int32_t /*mode*/, int32_t /*jailMap*/) { NotBuilt("OpenJailList"); }
  // The organisation bid: its kind, and the price the number box gives.
  virtual void SetOrgBidKind(int32_t /*kind*/) { NotBuilt("SetOrgBidKind"); }
  virtual void SendOrgBid(bool /*confirmed*/, int32_t /*price*/) { NotBuilt("SendOrgBid"); }
  // ---- The wish lanterns of map 2808 (Tmev_WhishLightHandler) ----
  virtual bool WishLanternsExist() const { return false; }
  // A new, empty set in place of the one that exists.
  virtual void CreateWishLanterns() { NotBuilt("CreateWishLanterns"); }
  // ClearLights: the set emptied and freed.
  virtual void FreeWishLanterns() { NotBuilt("FreeWishLanterns"); }
  // Lantern 1..36 holds the wisher's name and wish.
  virtual void LightLantern(uint8_t /*lantern*/, const std::string& /*wisher*/,
                            const std::string& /*wish*/) {
    NotBuilt("LightLantern");
  }
  // A wish of the own man hangs on a lantern: he has wished today.
  virtual void SetOwnWish() { NotBuilt("SetOwnWish"); }
  // The granted lantern, then the write-a-wish window made, registered once and opened.
  virtual void OpenWishEditor(uint8_t /*lantern*/) { NotBuilt("OpenWishEditor"); }
  // A press on a wish lantern the map drew.
  virtual void ClickWishLight(void* /*lantern*/) { NotBuilt("ClickWishLight"); }
  // A battle begins, or the own role enters a scene: the flower-giving and sky-lantern windows
  // hide.
  virtual void HideWindowsForBattle() { NotBuilt("HideWindowsForBattle"); }
  // A child character right-clicked.
  virtual void RightClickChild(void* /*child*/) { NotBuilt("RightClickChild"); }
  // A child character clicked: the own child's command menu.
  virtual void ClickChild(void* /*child*/) { NotBuilt("ClickChild"); }
  // A change of map keeps only the own child.
  virtual void KeepOnlyOwnChild() { NotBuilt("KeepOnlyOwnChild"); }
  // The floating important-notice window, queued to be shown or hidden at the next widget tick:
  // with the system buttons, and hidden on war maps.
  virtual void QueueImportantNotice(bool /*shown*/) { NotBuilt("QueueImportantNotice"); }
  // The NPC whose organisation bid is asked for; the bid's answer reads it.
  virtual void SetTalkNpc(int32_t /*npc*/) { NotBuilt("SetTalkNpc"); }
};
