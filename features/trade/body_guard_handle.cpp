/*
 * Runs a visit to the escort agency: consigning own items, collecting consigned ones, and taking
 * or handing in escort work. Consigning passes through ChooseItem, QuantityEntered when a count is
 * asked, AskFee, FeeAnswer, NameEntered and SendConsignment, with the pieces waiting in
 * ConsignList between the steps. The questions' callbacks look the global handler up again, since
 * it may be gone by the time an answer comes. EndVisit and several refusals free the handler,
 * whose destructor takes the visit's windows along, so a method must not touch its members after
 * such a call.
 */
#include "features/trade/body_guard_handle.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <utility>

#include "base/file_log.h"
#include "base/item_table.h"
#include "features/events/talk_form.h"
#include "features/trade/body_guard_forms.h"
#include "features/trade/escort_list_box.h"
#include "net/msg_sender.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/scene_port.h"
#include "ui/text_input_form.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/commands/command_form.h"
#include "windows/items/item_rules.h"
#include "world/men/followers/car.h"
#include "world/men/man.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr uint16_t kAgencyBossNpc = 39009;
constexpr uint16_t kHighCargoItem = 50522, kValuableCargoItem = 51321;
constexpr size_t kReceiveNameWidth = 25, kReceiveSenderWidth = 10;
constexpr uint8_t kFriendsList = 2;

// The items that show the role holds escort work.
constexpr std::pair<uint16_t, uint16_t> kEscortWorkItems[] = {
    {47001, 47072}, {47085, 47138}, {47147, 47162}, {51019, 51054},
    {51204, 51209}, {51283, 51320}, {51501, 51501}};

void AgencyNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// The results are not in order of size: for x = 100, holding 99 gives 0, exactly 100 gives 1 and
// 250 gives 2. Only 0 means too little.
int32_t CompareWithRole(uint32_t x, uint32_t held) {
  if (x == held) return 1;
  return x < held ? 2 : 0;
}

// The first slot of the bag holding one of the items.
const ItemSlot* FindInBag(int32_t bag, const std::function<bool(uint16_t)>& wanted) {
  // The result points into the role's live bag, so callers read or copy what they need at once.
  if (!wb_Role1) return nullptr;
  const int32_t used = std::min(wb_Role1->bagLen[size_t(bag)], Twb_Role::kBagSlots);
  for (int32_t slot = 0; slot < used; ++slot) {
    const ItemSlot& piece = wb_Role1->bags[size_t(bag)][size_t(slot)];
    if (piece.id != 0 && wanted(piece.id)) return &piece;
  }
  return nullptr;
}

// The agency boss asks in the dialogue window; its answer goes to the handler that exists then.
void AskAgencyQuestion(const std::string& text, const std::vector<std::string>& answers,
                       bool portrait, void (NQV_BodyGaurdHandle::*answer)(int32_t)) {
  // Without the dialogue window no question is asked and no answer will come.
  if (!TalkForm) return;
  TalkForm->SetTitle("镖局老板");
  if (portrait) TalkForm->SetNpcById(kAgencyBossNpc);
  TalkForm->SetText(text);
  TalkForm->SetAnswers(answers);
  TalkForm->ShowWithCallback(
      [answer](int32_t chosen) {
        if (BodyGaurdHandle) (BodyGaurdHandle.get()->*answer)(chosen);
      },
      false);
}

// The hiding is deferred because this is also called from inside the dialogue's own answer
// callback.
void HideAgencyTalk() {
  if (TalkForm && MenuHandler) MenuHandler->HideLater(TalkForm.get());
}

void FreeAgencyHandle() {
  BodyGaurdHandle.Free();
}

// Registers, shows and then makes the window modal; TakeVisitWindow undoes the modality and the
// registration.
void ShowVisitWindowModal(Twb_Form& window) {
  if (!MenuHandler) return;
  MenuHandler->AddForm(&window);
  MenuHandler->ShowForm(&window, true);
  MenuHandler->SetModal(1, &window);
}

}  // namespace

// The mode counts only when a handler is made here; an existing one keeps the VisitMode it has.
NQV_BodyGaurdHandle& GetBodyGaurdHandle(uint8_t mode) {
  if (!BodyGaurdHandle) BodyGaurdHandle.Create(mode);
  return *BodyGaurdHandle;
}

void SetCommandPanelReady(bool ready) {
  if (CommandForm) CommandForm->Ready = ready;
}

NQV_BodyGaurdHandle::NQV_BodyGaurdHandle(uint8_t mode) : VisitMode(mode) {}

// Windows that were never opened are skipped by TakeVisitWindow. The others are only marked to be
// freed later, which lets this run from a click inside one of them.
NQV_BodyGaurdHandle::~NQV_BodyGaurdHandle() {
  TakeVisitWindow(BodyGaurdItemForm);
  TakeVisitWindow(BodyGaurdReciveObjForm);
  TakeVisitWindow(BodyGaurdListCanSendForm);
}

bool NQV_BodyGaurdHandle::IsEscortWorkItem(uint16_t item) {
  // Both ends of a range belong to it: 47072 is escort work, 47073 is not.
  return std::any_of(std::begin(kEscortWorkItems), std::end(kEscortWorkItems),
                     [item](const auto& r) { return item >= r.first && item <= r.second; });
}

// ---- Consigning ----

void NQV_BodyGaurdHandle::OpenConsignWindow() {
  ConsignList.clear();
  TakeVisitWindow(BodyGaurdItemForm);
  NQV_BodyGaurdItemForm& window = BodyGaurdItemForm.Create();
  ShowVisitWindowModal(window);
  // A new window starts with empty scroll ranges, so they are worked out from the bags once it
  // exists.
  window.RefreshScrollRanges();
}

// Works on ConsignMode, which the cell click sets just before. Mode 1 queues one piece and goes
// straight to the fee; any other mode gathers the matching pieces and asks for a number first.
void NQV_BodyGaurdHandle::ChooseItem(int32_t bag, uint16_t item, uint8_t kind, uint16_t value) {
  if (!IsItemKindStorable(item, 0)) return AgencyNotice("此物品不可托送");
  Chosen = {item, value, kind};
  if (RefuseActivatedItem(item, value, kind)) return;
  // A choice refused later (money, a count of 0) must not ride along with the next one.
  ConsignList.clear();
  if (ConsignMode == 1) {
    Count = 1;
    ConsignList.push_back({item, value, kind});
    AskFee(item);
    return;
  }
  // The cast loses nothing, as CollectMatchingItems returns at most 255.
  Count = uint8_t(CollectMatchingItems(bag, item, value));
  if (!TextInputForm) return;
  char range[16];
  // Twelve matching pieces give "1-12"; the longest text, "1-255", fits the buffer easily.
  std::snprintf(range, sizeof range, "1-%d", int(Count));
  TextInputForm->AskNumber("请输入要托" + ItemName(item) + "的数量" + range, 0,
                           [](bool ok, int32_t count) {
                             if (BodyGaurdHandle) BodyGaurdHandle->QuantityEntered(ok, count);
                           });
}

// Pieces match by id and value, and their kinds may differ. Only the returned number is capped:
// 300 matching pieces all enter ConsignList while the result is 255, so the number sent must be
// taken from Count and not from the list alone.
int32_t NQV_BodyGaurdHandle::CollectMatchingItems(int32_t bag, uint16_t item, uint16_t value) {
  if (!wb_Role1 || bag < 1 || bag > Twb_Role::kBags) return 0;
  int32_t found = 0;
  const int32_t used = std::min(wb_Role1->bagLen[size_t(bag)], Twb_Role::kBagSlots);
  for (int32_t slot = 0; slot < used; ++slot) {
    const ItemSlot& piece = wb_Role1->bags[size_t(bag)][size_t(slot)];
    if (piece.id != item || piece.value != value) continue;
    InsertConsignEntry(piece.id, piece.value, piece.variant);
    ++found;
  }
  return std::min(found, 255);
}

// Keeps the lowest kind at the front and puts everything else in second place. Kinds 3, 1, 2 end
// as 1, 2, 3, but 1, 2, 3 end as 1, 3, 2, so callers may rely on the first entry only and not on a
// sorted list.
void NQV_BodyGaurdHandle::InsertConsignEntry(uint16_t item, uint16_t value, uint8_t kind) {
  const ConsignEntry entry{item, value, kind};
  if (ConsignList.empty()) {
    ConsignList.push_back(entry);
  } else {
    ConsignList.insert(ConsignList.begin() + (kind < ConsignList.front().Kind ? 0 : 1), entry);
  }
}

void NQV_BodyGaurdHandle::QuantityEntered(bool ok, int32_t count) {
  // The bag window gets the modality back before the answer is looked at, so a cancelled prompt
  // returns there too.
  if (BodyGaurdItemForm && MenuHandler) MenuHandler->SetModal(1, BodyGaurdItemForm.get());
  if (!ok) {
    ConsignList.clear();
    return;
  }
  if (count <= 0) return;
  // The answer can only lower the number: with 12 pieces, 5 gives 5 and 99 leaves 12.
  if (count < Count) Count = uint8_t(count);
  AskFee(Chosen.id);
}

// Five percent of the price, with halves rounded to the even number and a floor of 100. A price of
// 2050 gives 102.5 and so 102, 2070 gives 103.5 and so 104, and 500 gives 25, which is raised to
// 100.
int64_t NQV_BodyGaurdHandle::FeeOf(int64_t price) {
  const int64_t twentieths = price * 5;
  int64_t fee = twentieths / 100;
  const int64_t rest = twentieths % 100;
  if (rest > 50 || (rest == 50 && fee % 2 != 0)) ++fee;
  return std::max<int64_t>(fee, 100);
}

void NQV_BodyGaurdHandle::AskFee(uint16_t item) {
  uint16_t index = 0;
  const int64_t fee = FeeOf(GetItemDef(item, index).Price());
  if (!wb_Role1 || int64_t(wb_Role1->money) < fee) return AgencyNotice("您的钱不够喔");
  // For a single piece this runs inside a click on a cell of that window, which works because the
  // window is freed later.
  TakeVisitWindow(BodyGaurdItemForm);
  char text[96];
  // The fee is per piece: 104 for each of 3 pieces is shown as 312.
  std::snprintf(text, sizeof text, "总共要%lld元请问您愿意托镖吗?",
                static_cast<long long>(fee * Count));
  AskAgencyQuestion(text, {"是", "否"}, true, &NQV_BodyGaurdHandle::FeeAnswer);
}

void NQV_BodyGaurdHandle::FeeAnswer(int32_t answer) {
  // Answer 0 is yes; anything else ends the visit. Freeing the handler comes last because this
  // method runs on it.
  if (answer != 0) {
    SetCommandPanelReady(true);
    HideAgencyTalk();
    return FreeAgencyHandle();
  }
  // A name prompt that is already open is left as it is and not asked a second time.
  if (!ListTextInputForm) {
    TVorn_TextInputForm& form = ListTextInputForm.Create(kFriendsList);
    if (MenuHandler) MenuHandler->AddForm(&form);
    form.AskText("请输入对方姓名", [](uint8_t ok, const std::string& name) {
      if (BodyGaurdHandle) BodyGaurdHandle->NameEntered(ok != 0, name);
    });
  }
  HideAgencyTalk();
}

void NQV_BodyGaurdHandle::NameEntered(bool ok, const std::string& name) {
  // The command panel is released for both answers, before the handler can be freed.
  SetCommandPanelReady(true);
  if (ok) return SendConsignment(name);
  FreeAgencyHandle();
}

void NQV_BodyGaurdHandle::SendConsignment(const std::string& name) {
  if (name.empty()) {
    AgencyNotice("姓名不可为空白");
    return FreeAgencyHandle();
  }
  if (ConsignList.empty()) return FreeAgencyHandle();
  if (TalkForm && TalkForm->Visible) HideAgencyTalk();
  // Count may be lower than the number of gathered pieces, and then only the first ones in the
  // list go out.
  const size_t sent = std::min<size_t>(Count, ConsignList.size());
  // One message goes out for each run of equal kinds. Kinds 1, 1, 3, 3, 3 with Count 4 send two
  // pieces of kind 1 and two of kind 3. Count is at most 255, so the length of a run fits its
  // byte.
  for (size_t first = 0; first < sent;) {
    size_t end = first + 1;
    while (end < sent && ConsignList[end].Kind == ConsignList[first].Kind) ++end;
    const ConsignEntry& entry = ConsignList[first];
    if (MsgSender) {
      MsgSender->SendEscortConsign(name, entry.Item, entry.Value, entry.Kind, uint8_t(end - first));
    }
    first = end;
  }
  EndVisit();
}

// ---- Collecting ----

void NQV_BodyGaurdHandle::AskConsignedItems() {
  if (MsgSender) MsgSender->SendEscortListAsk();
  // In this mode EndVisit frees the handler.
  VisitMode = kCollect;
}

// Names are padded to 25 bytes so that the senders line up, and a longer name pushes its sender to
// the right. A sender over 10 bytes is cut: ABCDEFGHIJKL becomes "ABCDEFGHIJ..".
std::string NQV_BodyGaurdHandle::ReceiveLine(const NQV_BodyGaurdSelfBoj& object) {
  std::string line = ItemName(object.Item);
  if (line.size() < kReceiveNameWidth) line.append(kReceiveNameWidth - line.size(), ' ');
  if (object.Sender.size() <= kReceiveSenderWidth) return line + object.Sender;
  return line + object.Sender.substr(0, kReceiveSenderWidth) + "..";
}

void NQV_BodyGaurdHandle::ShowConsignedItems(std::vector<NQV_BodyGaurdSelfBoj> objects) {
  if (objects.size() > size_t(NQV_BodyGaurdListBox::kMaxLines)) {
    WriteClientLog("escort consignments: " + std::to_string(objects.size()) +
                   " listed, the first " + std::to_string(NQV_BodyGaurdListBox::kMaxLines) +
                   " kept");
    // The records are cut to what the list can hold, so every kept record has a line.
    objects.resize(size_t(NQV_BodyGaurdListBox::kMaxLines));
  }
  TakeVisitWindow(BodyGaurdReciveObjForm);
  NQV_BodyGaurdReciveObjForm& window = BodyGaurdReciveObjForm.Create();
  window.ListFlag = true;
  window.List->Clear();
  // Lines are added in the order of Consigned, and the window's hover uses the line number as an
  // index into it, so neither may be reordered alone.
  Consigned = std::move(objects);
  for (const NQV_BodyGaurdSelfBoj& object : Consigned) window.List->AddLine(ReceiveLine(object));
  HideAgencyTalk();
  ShowVisitWindowModal(window);
}

// ---- Escort work ----

void NQV_BodyGaurdHandle::OfferJobs() {
  if (FindWorkItem()) {
    AgencyNotice("您的身上已经有打工物品");
    return EndVisit();
  }
  AskAgencyQuestion("请问您要从事甚么类型的工作", {"镖局包裹", "镖局镖车", "镖局护卫", "取消"},
                    false, &NQV_BodyGaurdHandle::JobAnswer);
}

void NQV_BodyGaurdHandle::OfferValuableJobs() {
  if (FindWorkItem()) return AgencyNotice("您的身上已经有打工物品");
  AskAgencyQuestion("请问您要从事甚么类型的工作", {"镖局镖车", "镖局护卫", "取消"}, false,
                    &NQV_BodyGaurdHandle::ValuableJobAnswer);
}

void NQV_BodyGaurdHandle::JobAnswer(int32_t answer) {
  // Answers 0 to 2 stand for job kinds 2 to 4, so answer 1 asks for kind 3.
  if (answer >= 0 && answer <= 2) RequestJobs(uint8_t(answer + 2));
}

void NQV_BodyGaurdHandle::ValuableJobAnswer(int32_t answer) {
  // The kinds run against the order of the answers, 6 for the first and 5 for the second, so the
  // answer list and these tests must change together.
  if (answer == 0) return RequestJobs(6);
  if (answer == 1) return RequestJobs(5);
  if (answer == 2) FreeAgencyHandle();
}

void NQV_BodyGaurdHandle::RequestJobs(uint8_t kind) {
  // Kept because JobChosen sends the kind again with the chosen reward.
  JobKind = kind;
  if (MsgSender) MsgSender->SendEscortJob(kind);
}

std::string NQV_BodyGaurdHandle::JobLine(uint32_t reward) {
  char line[48];
  // Rewards up to 1000 get one more space in front than those from 1001 on.
  std::snprintf(line, sizeof line, "报酬%s%u 元的工作", reward < 1001 ? " " : "", reward);
  return line;
}

void NQV_BodyGaurdHandle::ShowJobs() {
  TakeVisitWindow(BodyGaurdListCanSendForm);
  NQV_BodyGaurdListCanSendForm& window = BodyGaurdListCanSendForm.Create();
  window.List->Clear();
  HideAgencyTalk();
  ShowVisitWindowModal(window);
  // Rewards must be filled before this runs. Zero rewards get a line as well, which keeps line
  // numbers equal to indexes; JobChosen turns those lines down.
  for (const uint32_t reward : Rewards) window.List->AddLine(JobLine(reward));
}

void NQV_BodyGaurdHandle::JobChosen(int32_t line) {
  if (line < 0 || size_t(line) >= Rewards.size() || Rewards[size_t(line)] == 0) return;
  if (MsgSender) MsgSender->SendPostJob(JobKind, int32_t(Rewards[size_t(line)]));
  EndVisit();
}

// Bag 3 is searched before bag 5, and the first hit is copied to WorkItem. After false, WorkItem
// still holds its earlier content, so it may be read only after true.
bool NQV_BodyGaurdHandle::FindWorkItem() {
  for (const int32_t bag : {3, 5}) {
    if (const ItemSlot* piece = FindInBag(bag, IsEscortWorkItem)) {
      WorkItem = {piece->id, piece->value, piece->variant};
      return true;
    }
  }
  return false;
}

void NQV_BodyGaurdHandle::HandInWorkItem() {
  // The search runs anew at each hand-in, so the message names a piece that is in the bag now.
  if (!FindWorkItem()) {
    AgencyNotice("您的身上没有打工物品");
    return FreeAgencyHandle();
  }
  if (MsgSender) MsgSender->SendEscortDeliver(WorkItem.id, WorkItem.value, WorkItem.variant);
}

// ---- Tests of the own role ----

int32_t NQV_BodyGaurdHandle::HasCombatExperience(uint32_t x) const {
  // Without a role the held amount counts as 0, so every x above 0 comes out as too little.
  return CompareWithRole(x, wb_Role1 ? wb_Role1->combatExp : 0);
}

int32_t NQV_BodyGaurdHandle::HasFame(uint32_t x) const {
  return CompareWithRole(x, wb_Role1 ? wb_Role1->fame : 0);
}

int32_t NQV_BodyGaurdHandle::HasSeasoning(uint32_t x) const {
  return CompareWithRole(x, wb_Role1 ? wb_Role1->worldExp : 0);
}

// Kind 0 looks through the bags and gives 2 or 1 depending on which cargo item is found first;
// kind 1 looks at the carriage of the man under the mouse and gives 2 for two of the car classes.
// Everything else gives 0.
uint8_t NQV_BodyGaurdHandle::EscortCargoKind(int32_t kind) const {
  if (kind == 0) {
    for (const int32_t bag : {3, 5}) {
      const ItemSlot* piece = FindInBag(
          bag, [](uint16_t id) { return id == kHighCargoItem || id == kValuableCargoItem; });
      if (piece) return piece->id == kHighCargoItem ? 2 : 1;
    }
    return 0;
  }
  if (kind != 1 || !MenuHandler) return 0;
  void* hovered = MenuHandler->MouseOverObject();
  // The hovered object is an untyped pointer, so its kind has to be confirmed before the cast to a
  // man.
  if (!hovered || Reach<ScenePort>().SceneObjectKindOf(hovered) != SceneObjectKind::kMan) return 0;
  const Twb_Car* vehicle = static_cast<Twb_Man*>(hovered)->Carriage(1);
  return vehicle && (vehicle->carClass == 0 || vehicle->carClass == 6) ? 2 : 0;
}

// The tests run in turn and the first that fails gives the only notice. Holding exactly the
// required amount passes, since only a result of 0 counts as short.
bool NQV_BodyGaurdHandle::CanCarryValuables() const {
  if (HasCombatExperience(kValuableCombatExperience) == 0) {
    AgencyNotice("实战经验不足100000,无法运送贵重镖");
  } else if (HasFame(kValuableFame) == 0) {
    AgencyNotice("名声不足100,无法运送贵重镖");
  } else if (HasSeasoning(kValuableSeasoning) == 0) {
    AgencyNotice("江湖历练不足100,无法运送贵重镖");
  } else if (EscortCargoKind(0) == 1) {
    AgencyNotice("目前没有贵重镖可供运送...");
  } else {
    return true;
  }
  return false;
}

void NQV_BodyGaurdHandle::EndVisit() {
  // The window outlives the handler for a moment, so its flag is cleared while it can still be
  // reached.
  if (BodyGaurdReciveObjForm) BodyGaurdReciveObjForm->ListFlag = false;
  switch (VisitMode) {
    case kConsign:
      ConsignList.clear();
      break;
    case kCollect:
    case kWork:
      break;
    default:
      // Any other mode keeps the handler and only releases the command panel.
      return SetCommandPanelReady(true);
  }
  // The handler's windows go with it.
  FreeAgencyHandle();
  // The handler is gone by now; this is allowed because the function uses none of its members.
  SetCommandPanelReady(true);
}
