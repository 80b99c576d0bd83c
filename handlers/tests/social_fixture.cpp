/*
 * Builds the client state that social handler tests run against. SetUp layers recorders over the
 * UI, trade and event ports, creates the role, the managers and the shared boxes, and puts the own
 * man on the map. The recorders take their answers from one SocialRecord and write what they are
 * told back into it. A test therefore sets fields, dispatches a message and compares what the Take
 * methods return.
 */
#include "handlers/tests/social_fixture.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "tests/support/bytes.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/assistant_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_dialogs.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/faction_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/party_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The int64_t parameter lets bools, bytes and 32-bit ids share one helper: true gives "1" and the
// byte 65 gives "65", not the letter A.
std::string Num(int64_t n) {
  return std::to_string(n);
}

// Each recorder writes its calls as "Name a b ..." into the shared record.
class Recorder {
 public:
  explicit Recorder(SocialRecord& r) : r_(r) {}

 protected:
  // Appending works in a const method because constness does not reach through the reference r_.
  // Recorders built on the same record share this list, so it keeps the order of calls across
  // them; the record has to outlive them.
  void Call(const std::string& call) const { r_.calls.push_back(call); }
  SocialRecord& r_;
};

// Recorder is a private base here and in the classes below: their methods can use Call and r_,
// while code holding the object sees only the ports. The inherited constructor takes the record
// and default-constructs the ports.
class SocialLink : public ChatPort, public SkillsPort, Recorder {
 public:
  using Recorder::Recorder;
  // Notices get a list of their own, so they do not appear among the calls. The second argument is
  // dropped and cannot be checked.
  void AddNotice(const std::string& text, int32_t) { r_.notices.push_back(text); }
  void AddLogLine(const std::string& text, int32_t channel, int32_t, int32_t) override {
    r_.lines.push_back(text + "@" + Num(channel));
  }
  bool StudyWindowOpen() const override { return r_.studyOpen; }
};

class SocialScene : public ShellPort, Recorder {
 public:
  using Recorder::Recorder;
  // Option 11 is the only one a test can set, and it starts at 1 in the record; any other number
  // answers 0.
  uint8_t RoleOption(int32_t n) const override { return n == 11 ? r_.roleOption11 : 0; }
};

class PanelRecorder : public ChatPort, Recorder {
 public:
  using Recorder::Recorder;
  // The state is stored without a recorded call, so SparState afterwards returns what the handler
  // set, and a test checks record.sparState instead of the call list.
  void SetSparState(uint8_t state) override { r_.sparState = state; }
  uint8_t SparState() const override { return r_.sparState; }
  void CloseSelectionList() override { Call("CloseSelectionList"); }
  bool SelectionListVisible() const override { return r_.listVisible; }
  uint32_t SelectionListTag() const override { return r_.listTag; }
  // A listMarker of 0 means no mark at all: with 0 in the record even a question about marker 0
  // answers false, while 5 in the record answers true for 5 alone.
  bool SelectionListMarked(int32_t marker) const override {
    return r_.listMarker != 0 && r_.listMarker == marker;
  }
  void AnswerDuelChallenge(bool ok, int32_t id) override {
    Call("AnswerDuelChallenge " + Num(ok) + " " + Num(id));
  }
  void AnswerPartyInvitation(bool ok, int32_t id) override {
    Call("AnswerPartyInvitation " + Num(ok) + " " + Num(id));
  }
  void AnswerOrgDiplomacy(bool ok, int32_t kind) override {
    Call("AnswerOrgDiplomacy " + Num(ok) + " " + Num(kind));
  }
  void AnswerDivorceRequest(bool ok, int32_t id) override {
    Call("AnswerDivorceRequest " + Num(ok) + " " + Num(id));
  }
  void AnswerDieForLove(bool ok) override { Call("AnswerDieForLove " + Num(ok)); }
  std::string EvaluatedName() const override { return r_.evaluatedName; }
  void SetDiplomacyPartner(const std::string& name) override {
    Call("SetDiplomacyPartner " + name);
  }
  uint8_t OrgWarRequest() const override { return r_.orgWarRequest; }
  void SetOrgWarRequest(uint8_t state) override { r_.orgWarRequest = state; }
  bool OwnWeddingBooked() const override { return r_.weddingBooked; }
  uint8_t SectManageFlag() const override { return r_.sectManage; }
};

class OrgRecorder : public SocietyPort, Recorder {
 public:
  using Recorder::Recorder;
  void ShowOrgInvitation(const std::string& text) override { Call("ShowOrgInvitation " + text); }
  void ShowRules(const std::string& records) override { Call("ShowRules " + records); }
  void ShowRanks(uint16_t a, int64_t b, uint16_t c, const std::string& records) override {
    Call("ShowRanks " + Num(a) + " " + Num(b) + " " + Num(c) + " " + records);
  }
  void ShowMembers(const std::string& records) override { Call("ShowMembers " + records); }
  void ShowNews(const std::string& news) override { Call("ShowNews " + news); }
};

class WeddingRecorder : public SocietyPort, public ItemsPort, Recorder {
 public:
  using Recorder::Recorder;
  void LoadBookings(uint8_t mode, const std::string& list) override {
    Call("LoadBookings " + Num(mode) + " " + list);
  }
  bool GiftWindowOpen() const override { return r_.giftOpen; }
  void OpenWedGift(uint8_t mode, const std::string& list) override {
    Call("OpenWedGift " + Num(mode) + " " + list);
  }
  void LoadSuccesses(const std::string& names) override { Call("LoadSuccesses " + names); }
  bool AddFailures(const std::string& names) override {
    Call("AddFailures " + names);
    return r_.invitationsOpen;
  }
  void OpenAskMarry(int32_t id, const std::string& text) override {
    Call("OpenAskMarry " + Num(id) + " " + text);
  }
  void LoadInvitationCard(const std::string& record) override {
    Call("LoadInvitationCard " + record);
  }
  // Returns false when the record says the form is already open. The call does not set bonusOpen,
  // so two calls in a row give the same answer.
  bool OpenBonusForm(uint8_t mode) override {
    Call("OpenBonusForm " + Num(mode));
    return !r_.bonusOpen;
  }
  void EnterReferrerAccount(bool ok, const std::string& text) override {
    Call("EnterReferrerAccount " + Num(ok) + " " + text);
  }
  void EnterReferrerName(bool ok, const std::string& text) override {
    Call("EnterReferrerName " + Num(ok) + " " + text);
  }
};

class SectRecorder : public SocietyPort, Recorder {
 public:
  using Recorder::Recorder;
  void FillMyFactionFeature(uint8_t kind, const std::string& data) override {
    Call("FillMyFactionFeature " + Num(kind) + " " + data);
  }
  void FillFactionRule(uint8_t mode, const std::string& data) override {
    Call("FillFactionRule " + Num(mode) + " " + data);
  }
  bool WaitingForMerge() const override { return r_.waitingForMerge; }
  // Only the length is written: a record of 40 bytes gives "KeepMergeRecord 40". A test sees how
  // much was handed over, not which bytes.
  void KeepMergeRecord(const std::string& record) override {
    Call("KeepMergeRecord " + Num(int64_t(record.size())));
  }
  void CloseWindow() override { Call("CloseWindow"); }
  void FillMyFactionMember(uint8_t mode, const std::string& data) override {
    Call("FillMyFactionMember " + Num(mode) + " " + data);
  }
  void FillFactionRecord(const std::string& data) override {
    Call("FillFactionRecord " + data);
  }
};

// Models a small children manager besides recording: childIds and childStates are parallel vectors
// indexed by slot and filled by the test. Several methods write only a byte count, so different
// records of equal length look the same in the list.
class ChildRecorder : public SocietyPort, Recorder {
 public:
  using Recorder::Recorder;
  void SetChildName(int32_t child, const std::string& name) override {
    Call("SetChildName " + Num(child) + " " + name);
  }
  void LoadOwnChildDetail(const std::string& record) override {
    Call("LoadOwnChildDetail " + Num(int64_t(record.size())));
  }
  void SetOwnSkills(const std::string& table) override {
    Call("SetOwnSkills " + Num(int64_t(table.size())));
  }
  void LoadChildList(const std::string& records) override {
    Call("LoadChildList " + Num(int64_t(records.size())));
  }
  void RemoveChild(int32_t child) override { Call("RemoveChild " + Num(child)); }
  void AddItem(uint16_t item, uint16_t value, uint8_t kind) override {
    Call("AddItem " + Num(item) + " " + Num(value) + " " + Num(kind));
  }
  void AddItemCounts(const std::string& records) override {
    Call("AddItemCounts " + Num(int64_t(records.size())));
  }
  void FindChildItem(uint8_t mode, uint16_t item, uint16_t value, uint8_t kind) override {
    Call("FindChildItem " + Num(mode) + " " + Num(item) + " " + Num(value) + " " + Num(kind));
  }
  void RemoveSoldList(const std::string& records) override {
    Call("RemoveSoldList " + Num(int64_t(records.size())));
  }
  void SetItemKind(uint16_t item, uint16_t value, uint8_t newKind, uint8_t oldKind) override {
    Call("SetItemKind " + Num(item) + " " + Num(value) + " " + Num(newKind) + " " + Num(oldKind));
  }
  void Equip(int32_t child, uint16_t item, uint8_t slot, uint8_t kind, uint16_t value) override {
    Call("Equip " + Num(child) + " " + Num(item) + " " + Num(slot) + " " + Num(kind) + " " +
         Num(value));
  }
  void Unequip(int32_t child, uint16_t item, uint8_t slot, uint8_t kind, uint16_t value) override {
    Call("Unequip " + Num(child) + " " + Num(item) + " " + Num(slot) + " " + Num(kind) + " " +
         Num(value));
  }
  void SetWear(int32_t child, uint16_t item, uint8_t slot, uint8_t kind, uint16_t value) override {
    Call("SetWear " + Num(child) + " " + Num(item) + " " + Num(slot) + " " + Num(kind) + " " +
         Num(value));
  }
  void SetKeepResources(uint8_t flag) override { Call("SetKeepResources " + Num(flag)); }
  void SetPickUp(uint8_t flag) override { Call("SetPickUp " + Num(flag)); }
  void SetOwnChildState(uint8_t state) override { Call("SetOwnChildState " + Num(state)); }
  // Linear search that gives the first match: with childIds {7, 9}, child 9 is slot 1 and child 8
  // gives -1.
  int32_t IndexOfChild(int32_t child) const override {
    for (size_t i = 0; i < r_.childIds.size(); ++i)
      if (r_.childIds[i] == child) return int32_t(i);
    return -1;
  }
  // The slot is not range-checked. A test must make childStates at least as long as childIds, and
  // the -1 of IndexOfChild must not be passed in, because it would turn into a huge index.
  uint8_t ChildState(int32_t slot) const override { return r_.childStates[size_t(slot)]; }
  // Stores the state before recording, so a later ChildState already sees it. The slot rule of
  // ChildState applies here too.
  void SetChildState(int32_t slot, uint8_t state) override {
    r_.childStates[size_t(slot)] = state;
    Call("SetChildState " + Num(slot) + " " + Num(state));
  }
  void StartWhirl(int32_t slot, uint8_t kind) override {
    Call("StartWhirl " + Num(slot) + " " + Num(kind));
  }
  void StartWork(int32_t slot) override { Call("StartWork " + Num(slot)); }
  void StopChildWork(int32_t slot) override { Call("StopChildWork " + Num(slot)); }
  // A slot of 0 or more is returned as it came; a negative one is looked up from the child. With
  // childIds {7, 9}, child 9 and slot -1 give 1, and an unknown child gives -1.
  int32_t PlaceNearOwner(int32_t child, int32_t slot) override {
    Call("PlaceNearOwner " + Num(child) + " " + Num(slot));
    return slot >= 0 ? slot : IndexOfChild(child);
  }
  void EndChildWorkMode() override { Call("EndChildWorkMode"); }
  void SetKidState(int32_t child, uint8_t state) override {
    Call("SetKidState " + Num(child) + " " + Num(state));
  }
  void RouteChanged(int32_t child, uint16_t route) override {
    Call("RouteChanged " + Num(child) + " " + Num(route));
  }
  void LoadAwayList(const std::string& records) override {
    Call("LoadAwayList " + Num(int64_t(records.size())));
  }
  bool ChildCardOpen() const override { return r_.cardOpen; }
  void LoadChildren(uint8_t mode, const std::string& data) override {
    Call("LoadChildren " + Num(mode) + " " + data);
  }
  void LoadVisits(const std::string& data) override { Call("LoadVisits " + data); }
  uint8_t ChildMenuKind() const override { return r_.childPage; }
  void OpenChildMenu(uint8_t kind) override { Call("OpenChildMenu " + Num(kind)); }
  void EquipDone(uint16_t item, uint16_t value, uint8_t slotIndex, uint8_t kind) override {
    Call("EquipDone " + Num(item) + " " + Num(value) + " " + Num(slotIndex) + " " + Num(kind));
  }
  void UnequipDone(uint8_t slotIndex, uint8_t kind) override {
    Call("UnequipDone " + Num(slotIndex) + " " + Num(kind));
  }
};

class ErrandRecorder : public TradePort, public EventsPort, Recorder {
 public:
  using Recorder::Recorder;
  bool StoreWindowOpen() const override { return r_.storeOpen; }
  void SetStoreReady() override { Call("SetStoreReady"); }
  // Returns the flag and clears it in one step: with escortHandle set, the first call answers true
  // and the next false. Both calls are recorded.
  bool FreeEscortHandle() override {
    Call("FreeEscortHandle");
    return std::exchange(r_.escortHandle, false);
  }
  bool FreePostHandle() override {
    Call("FreePostHandle");
    return std::exchange(r_.postHandle, false);
  }
  void HideTalkForm() override { Call("HideTalkForm"); }
};

class ListRecorder : public ChatPort, Recorder {
 public:
  using Recorder::Recorder;
  void ShowChoiceList(int32_t kind, const std::string& data) override {
    Call("ShowChoiceList " + Num(kind) + " " + data);
  }
  void ShowServerList(uint8_t code, uint8_t sub, const std::string& data) override {
    Call("ShowServerList " + Num(code) + " " + Num(sub) + " " + data);
  }
};

class AssistantRecorder : public AssistantPort, Recorder {
 public:
  using Recorder::Recorder;
  void StopAutoCompose() override { Call("StopAutoCompose"); }
  void CountComposeSuccess() override { Call("CountComposeSuccess"); }
};

}  // namespace

// The base fixture goes first, then the port layers, then the world, so the recorders are in place
// before a manager is created. Several recorders answer the same port: ChatPort has three and
// SocietyPort four, each overriding different methods.
void SocialTest::SetUp() {
  HandlerTest::SetUp();
  RelayNotices(LayerAnswer<ChatPort, SkillsPort>(std::make_unique<SocialLink>(record)));
  LayerAnswer<ShellPort>(std::make_unique<SocialScene>(record));
  LayerAnswer<ChatPort>(std::make_unique<PanelRecorder>(record));
  LayerAnswer<SocietyPort>(std::make_unique<OrgRecorder>(record));
  LayerAnswer<SocietyPort, ItemsPort>(std::make_unique<WeddingRecorder>(record));
  LayerAnswer<SocietyPort>(std::make_unique<SectRecorder>(record));
  LayerAnswer<SocietyPort>(std::make_unique<ChildRecorder>(record));
  LayerAnswer<TradePort, EventsPort>(std::make_unique<ErrandRecorder>(record));
  LayerAnswer<ChatPort>(std::make_unique<ListRecorder>(record));
  LayerAnswer<AssistantPort>(std::make_unique<AssistantRecorder>(record));
  wb_Role1.Create().SetRoleId(kOwnId);
  PlayerManager.Create();
  PartyManager.Create();
  GroupManager.Create();
  OrgManager.Create();
  FactionManager.Create();
  SceneCtrl.Create();
  MapCtrl.Create();
  ManManager.Create(kOwnId).AddOwnMan();
  Twb_Man& own = *ManManager->ownMan;
  own.SetMap(kMap);
  // AddMan defaults to the same map and the point 100, 100, so men added without coordinates stand
  // exactly where the own man is.
  own.SetX(100);
  own.SetY(100);
  own.SetPlayerName("Me");
  OKCancelForm.Create();
  TimedOKCancelForm.Create();
  TextInputForm.Create();
  // The boxes must have been created before get() is called here. BoxAsks later compares
  // MenuHandler->Modal with the first of these pointers.
  for (Twb_Form* form : std::initializer_list<Twb_Form*>{
           OKCancelForm.get(), TimedOKCancelForm.get(), TextInputForm.get()}) {
    MenuHandler->AddForm(form);
  }
}

// Adding gives back an index, which GetPlayer turns into the object. ManManager is not touched;
// use AddMan when the handler needs somebody on the map.
Twb_Player& SocialTest::AddPlayer(int32_t id, const std::string& name) {
  Twb_Player& player = *PlayerManager->GetPlayer(PlayerManager->AddPlayer(id));
  SetPlayerName(player, name);
  return player;
}

Twb_Man& SocialTest::AddMan(int32_t id, const std::string& name, uint16_t map, int32_t x,
                            int32_t y) {
  Twb_Man& man = *ManManager->GetMan(ManManager->AddMan(id));
  man.SetMap(map);
  man.SetX(x);
  man.SetY(y);
  man.SetPlayerName(name);
  return man;
}

Twb_Player* SocialTest::Player(int32_t id) const {
  return PlayerManager->GetPlayer(PlayerManager->GetIndexById(id));
}

Strings SocialTest::TakeNotices() {
  return std::exchange(record.notices, {});
}

// Moves the list out and leaves an empty one, so the next check sees only what came after this
// one.
Strings SocialTest::TakeCalls() {
  return std::exchange(record.calls, {});
}

Strings SocialTest::TakeRequests() {
  return TakeQueuedRequests();
}

// Presses the button without looking whether the box is showing; check BoxAsks first to prove that
// the question was asked.
void SocialTest::AnswerBox(bool confirmed) {
  if (confirmed)
    OKCancelForm->Confirm();
  else
    OKCancelForm->Cancel();
}

// Both conditions must hold: a box with the right prompt that is not the modal form counts as not
// asking.
bool SocialTest::BoxAsks(const std::string& text) const {
  return MenuHandler->Modal == OKCancelForm.get() && OKCancelForm->Prompt == text;
}
