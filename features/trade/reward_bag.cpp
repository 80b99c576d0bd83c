/*
 * Holds the reward entries the server sent, asks it for new ones and drops those it has handed
 * over. ReadList replaces the places and EntryTaken removes from them; both then redraw the
 * window's lines through FillList. The occupied places stay together from place 0, since AddEntry
 * takes the first free one and RemoveEntry compacts, so the first EntryCount places are the list
 * and a line number leads straight to its place. Create must run before Open for a window to be
 * there.
 */
#include "features/trade/reward_bag.h"

#include <cstdio>
#include <string>

#include "base/item_table.h"
#include "base/file_log.h"
#include "features/trade/reward_bag_form.h"
#include "net/msg_sender.h"
#include "net/net_common.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_menu.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr uint8_t kRewardFamily = 193, kRewardSubFamily = 1, kRewardTake = 2, kRewardRefresh = 3;

void RewardNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

TNetCommon_Write& StartRewardRequest(uint8_t kind) {
  TNetCommon_Write& w = SharedNetWriter();
  w.Clear();
  w.WriteByte(kRewardFamily);
  w.WriteByte(kRewardSubFamily);
  w.WriteByte(kind);
  return w;
}

// The padding counts bytes, not characters: a name of 4 bytes gets 11 blanks before the " X ". A
// name over 63 bytes is cut to fit the buffer.
std::string RewardLine(const RewardEntry& entry) {
  char name[64];
  std::snprintf(name, sizeof name, "%-15s", ItemName(uint16_t(entry.item)).c_str());
  return std::string(name) + " X " + std::to_string(entry.pieces);
}

}  // namespace

NQV_BackHandle::NQV_BackHandle() = default;

// The window is taken out of the form list, the pending shows and hides and the modal state before
// it is deleted, so the menu handler keeps no pointer to it.
NQV_BackHandle::~NQV_BackHandle() {
  if (!Window) return;
  if (MenuHandler) {
    MenuHandler->RemoveForm(Window);
    MenuHandler->CancelShow(Window);
    MenuHandler->CancelHide(Window);
    if (MenuHandler->Modal == Window) MenuHandler->SetModal(0, nullptr);
  }
  delete Window;
}

// A repeated call keeps the window and only empties the places; with FirstOpen set again, the next
// Open tries a refresh.
void NQV_BackHandle::Create() {
  Reset();
  FirstOpen = 1;
  if (Window) return;
  Window = new NQV_BackFormReciveObj();
  if (MenuHandler) MenuHandler->AddForm(Window);
}

void NQV_BackHandle::Reset() {
  RefreshWatch.Reset();
  EntryCount = 0;
  Places.fill({});
}

void NQV_BackHandle::Open() {
  Reach<EventsPort>().HideTalkForm();
  if (Window && MenuHandler) {
    MenuHandler->ShowForm(Window, true);
    MenuHandler->SetFocus(Window);
    MenuHandler->SetModal(1, Window);
  }
  // The flag is cleared before the try, so a refused first refresh is not repeated by the next
  // Open. This path leaves the lines alone; they are filled once the list arrives in ReadList.
  if (FirstOpen) {
    FirstOpen = 0;
    return TryRefresh();
  }
  FillList();
}

void NQV_BackHandle::Close() {
  if (Window && MenuHandler) {
    MenuHandler->HideLater(Window);
    if (MenuHandler->Modal == Window) MenuHandler->SetModal(0, nullptr);
  }
  Reach<EventsPort>().HideTalkForm();
}

void NQV_BackHandle::ReadList(bool changed, const std::vector<BagEntry>& entries) {
  if (Window) Window->List->Clear();
  if (changed) {
    Places.fill({});
    EntryCount = 0;
    int32_t dropped = 0;
    for (const BagEntry& e : entries) {
      if (!AddEntry({e.key, e.second, e.item, e.count})) ++dropped;
    }
    if (dropped > 0) {
      WriteErrorLog("reward bag: " + std::to_string(dropped) + " of " +
                    std::to_string(entries.size()) + " entries free or beyond the 50 places, skipped");
    }
  }
  // An empty bag is told once, by FillList.
  FillList();
}

void NQV_BackHandle::EntryTaken(int32_t key) {
  if (key <= 0 || EntryCount == 0) return;
  const int32_t place = FindEntry(key);
  if (place < 0) return;
  if (ItemIndexOf(uint16_t(Places[size_t(place)].item)) == 0) return;
  // RemoveEntry copies the entry out, because the notice needs its item and pieces after the place
  // has been cleared.
  RewardEntry first;
  if (RemoveEntry(key, first) == 0) return;
  char text[160];
  std::snprintf(text, sizeof text, "恭喜您领取了%s*%d", ItemName(uint16_t(first.item)).c_str(),
                int(first.pieces));
  RewardNotice(text);
  FillList();
}

void NQV_BackHandle::FillList() {
  if (!Window) return;
  TradeLineList& list = *Window->List;
  list.Clear();
  if (EntryCount == 0) return RewardNotice("您没有任何物品");
  for (int32_t i = 0; i < EntryCount && i < kPlaces; ++i) list.AddLine(RewardLine(Places[size_t(i)]));
}

// Fewer than 20 free places means more than 30 entries, and that is refused before the time is
// looked at. The watch starts only after a send, so a refused try does not lengthen the wait.
void NQV_BackHandle::TryRefresh() {
  const int32_t free = FreePlaces();
  if (free < kRefreshMinFree) return RewardNotice("背包已有物品,暂时无法刷新");
  if (!RefreshWatch.Passed(kRefreshIntervalMs)) return RewardNotice("还未到刷新时间");
  SendRefresh(free);
  RefreshWatch.Start();
}

void NQV_BackHandle::SendRefresh(int32_t freePlaces) {
  TNetCommon_Write& w = StartRewardRequest(kRewardRefresh);
  w.WriteByte(freePlaces);
  QueueRequest(w.GetData());
}

void NQV_BackHandle::SendTake(int32_t key, int32_t line) {
  TNetCommon_Write& w = StartRewardRequest(kRewardTake);
  w.WriteSignedInt(key);
  w.WriteByte(line);
  QueueRequest(w.GetData());
}

bool NQV_BackHandle::AddEntry(const RewardEntry& entry) {
  // A free entry would be counted yet leave its place free; it is not taken at all.
  if (entry.Free()) return false;
  for (RewardEntry& place : Places) {
    if (!place.Free()) continue;
    place = entry;
    ++EntryCount;
    return true;
  }
  return false;
}

// Every place with the key is cleared and counted off, while only the first match is copied to
// `first`. With no match `first` is left as it was and 0 comes back.
int32_t NQV_BackHandle::RemoveEntry(int32_t key, RewardEntry& first) {
  int32_t removed = 0;
  for (RewardEntry& place : Places) {
    if (place.Free() || place.key != key) continue;
    if (removed++ == 0) first = place;
    place = {};
    --EntryCount;
  }
  Compact();
  return removed;
}

int32_t NQV_BackHandle::FindEntry(int32_t key) const {
  for (int32_t i = 0; i < kPlaces; ++i) {
    if (!Places[size_t(i)].Free() && Places[size_t(i)].key == key) return i;
  }
  return -1;
}

// From place 0: a first entry handed over leaves no gap at the head of the list.
void NQV_BackHandle::Compact() {
  // Each free place takes the next occupied one, which keeps the order: A, free, C, D becomes A,
  // C, free, D and then A, C, D, free.
  for (int32_t i = 0; i < kPlaces; ++i) {
    if (!Places[size_t(i)].Free()) continue;
    for (int32_t j = i + 1; j < kPlaces; ++j) {
      if (Places[size_t(j)].Free()) continue;
      Places[size_t(i)] = Places[size_t(j)];
      Places[size_t(j)] = {};
      break;
    }
  }
}
