/*
 * Runs one post-office visit through a handler that holds the offered rewards and a job window
 * that lists them. Rewards has to be filled before ShowJobs, because a window line and its reward
 * share one index. Choosing a line or closing the window frees the handler, and the handler's
 * destructor takes the window away with it. HandInWorkItem is the other end of the work and looks
 * for the carried piece in bag 3 itself.
 */
#include "features/trade/post_office.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "features/events/talk_form.h"
#include "features/trade/body_guard_forms.h"
#include "features/trade/body_guard_handle.h"
#include "features/trade/escort_list_box.h"
#include "net/msg_sender.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialog_buttons.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kPostJobKind = 1;
// Both ends of a pair belong to the range: 47139 to 47146 covers eight ids, and the last pair
// covers 47162 alone.
constexpr std::pair<uint16_t, uint16_t> kPostWorkItems[] = {
    {47073, 47084}, {47139, 47146}, {47162, 47162}};

// The window and the handler leave together; the window is freed at the next widget tick.
void EndPostVisit() {
  PostOfficeHandle.Free();
}

}  // namespace

// The reference is good only until the visit ends, since EndPostVisit frees the handler; ask again
// instead of keeping it.
NQV_PostOfficeHandle& GetPostOfficeHandle() {
  if (!PostOfficeHandle) PostOfficeHandle.Create();
  return *PostOfficeHandle;
}

// ---- The job window ----

NQV_PostOfficeWorkForm::NQV_PostOfficeWorkForm() {
  SetBounds(250, 100, 411, 368);
  Visible = true;
  Enabled = true;
  background_ = FindKitPicture("get003");
  List = new NQV_PostOfficeListBox(this, [this](int32_t line) { JobChosen(line); });
  List->SetBounds(38, 44, 320, 280);
  auto* close = new Twb_CloseButton(this);
  close->SetBounds(378, 17, 16, 20);
  close->Picture = FindKitPicture("cls002");
  close->Visible = true;
  close->Enabled = true;
  close->OnClick = [this] { CloseClick(); };
}

void NQV_PostOfficeWorkForm::Paint() {
  DrawKitPicture(background_, Left, Top, true);
}

void NQV_PostOfficeWorkForm::JobChosen(int32_t line) {
  const std::vector<uint32_t>* rewards = PostOfficeHandle ? &PostOfficeHandle->Rewards : nullptr;
  if (rewards && line >= 0 && size_t(line) < rewards->size() && (*rewards)[size_t(line)] != 0 &&
      MsgSender) {
    MsgSender->SendPostJob(kPostJobKind, int32_t((*rewards)[size_t(line)]));
  }
  EndPostVisit();
}

void NQV_PostOfficeWorkForm::CloseClick() {
  EndPostVisit();
}

// ---- The handler ----

NQV_PostOfficeHandle::NQV_PostOfficeHandle() {
  TakeVisitWindow(PostOfficeWorkForm);
  PostOfficeWorkForm.Create();
}

NQV_PostOfficeHandle::~NQV_PostOfficeHandle() {
  TakeVisitWindow(PostOfficeWorkForm);
}

bool NQV_PostOfficeHandle::IsPostWorkItem(uint16_t item) {
  return std::any_of(std::begin(kPostWorkItems), std::end(kPostWorkItems),
                     [item](const auto& r) { return item >= r.first && item <= r.second; });
}

bool NQV_PostOfficeHandle::FindWorkItem() {
  if (!wb_Role1) return false;
  const int32_t used = std::min(wb_Role1->bagLen[3], Twb_Role::kBagSlots);
  for (int32_t slot = 0; slot < used; ++slot) {
    const ItemSlot& piece = wb_Role1->bags[3][size_t(slot)];
    // The first match wins, and WorkItem keeps its former value when the search finds nothing.
    if (piece.id == 0 || !IsPostWorkItem(piece.id)) continue;
    WorkItem = {piece.id, piece.value, piece.variant};
    return true;
  }
  return false;
}

void NQV_PostOfficeHandle::ShowJobs() {
  if (FindWorkItem()) return Reach<ChatPort>().AddNotice("您的身上已经有打工物品", 0);
  if (!PostOfficeWorkForm) return;
  NQV_PostOfficeWorkForm& window = *PostOfficeWorkForm;
  // A repeated call would otherwise append to the old lines and break the match between line and
  // reward.
  window.List->Clear();
  if (TalkForm && MenuHandler) MenuHandler->HideLater(TalkForm.get());
  if (MenuHandler) {
    // The constructor only makes the window, so it is registered at its first showing and not
    // twice.
    if (!MenuHandler->IsRegistered(&window)) MenuHandler->AddForm(&window);
    MenuHandler->ShowForm(&window, true);
  }
  // A reward of 0 gets a line too; leaving it out would shift the later lines against Rewards,
  // which JobChosen indexes by line.
  for (const uint32_t reward : Rewards) window.List->AddLine(NQV_BodyGaurdHandle::JobLine(reward));
}

void NQV_PostOfficeHandle::HandInWorkItem() {
  // The search also fills WorkItem, which the request below reads, so it has to come first.
  if (!FindWorkItem()) {
    Reach<ChatPort>().AddNotice("您的身上没有打工物品", 0);
    return EndPostVisit();
  }
  if (MsgSender) MsgSender->SendPostDeliver(WorkItem.id, WorkItem.value, WorkItem.variant);
}
