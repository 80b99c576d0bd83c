/*
 * Shows the organisation's ranks as a four-level tree and reports the user's next step to a
 * continuation. Open stores the figures, sends the requests that depend on held territories and
 * passes the raw entries to ShowRanks, which parses them and aligns the name and figure labels.
 * Each Draw of the visible window then calls Paint, which rewrites the captions before the
 * children are drawn. Rules, change and close all end in Leave, which tells the continuation and
 * then unregisters and frees the window. Open does nothing while a tree is up, so the old one must
 * be gone before new data can show.
 */
#include "features/society/org_rank_tree.h"

#include <utility>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/port.h"
#include "features/society/org_pictures.h"
#include "features/trade/unregister_window.h"
#include "net/msg_fields.h"
#include "net/msg_sender.h"
#include "net/requests_family_misc.h"
#include "net/requests_services.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_label.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kSlotWidth = 140, kCell = 8;
constexpr int32_t kTreeLabelLeft = 266, kTreeLabelWidth = 144;
constexpr int32_t kFiguresRight = 615;
constexpr uint16_t kWhite = 0xFFFF, kDark = 0x0841;
constexpr uint16_t kFeedingText = 2016, kFeedingBack = 0xF800;
constexpr int32_t kSeaHeadquarters = 9, kHeadquarters = 8;

struct SlotPlace {
  int32_t left, top;
};
// Slots 1..15: one of level 1, two of level 2, four of level 3, eight of level 4.
constexpr SlotPlace kSlotPlaces[Twb_ViewOrgRankForm::kSlots] = {
    {266, 128}, {194, 198}, {346, 198}, {194, 268}, {346, 268}, {194, 294}, {346, 294}, {42, 366},
    {194, 366}, {346, 366}, {498, 366}, {42, 392},  {194, 392}, {346, 392}, {498, 392}};
struct LevelSlots {
  int32_t first, last;
};
// Indexed by level - 1. The ranges have to follow the order of kSlotPlaces, so level 3 owns slots
// 4 to 7.
constexpr LevelSlots kLevelSlots[] = {{1, 1}, {2, 3}, {4, 7}, {8, 15}};

template <class Label>
Label* NewRankLabel(Twb_GrBasic* parent, int32_t left, int32_t top, int32_t width,
                    uint16_t colour) {
  auto* label = new Label(parent);
  label->SetBounds(left, top, width, 20);
  label->SetFontColor(colour);
  return label;
}

template <class Button>
Button* NewRankButton(Twb_GrBasic* parent, int32_t picture, int32_t left, int32_t top,
                      int32_t width, int32_t height) {
  auto* button = new Button(parent);
  button->Picture = picture;
  button->SetBounds(left, top, width, height);
  return button;
}

int32_t RightAlignedLeft(const std::string& figure) {
  return kFiguresRight - kCell * int32_t(figure.size());
}

uint16_t OwnOrgId() {
  return wb_Role1 ? wb_Role1->GetOrgId() : 0;
}

}  // namespace

// An entry is added only after all three of its fields were read, so a RangeError loses just the
// one being read, which the log numbers from 1. Entries with empty names still count towards the
// fifteen.
std::vector<OrgRankEntry> ReadRankEntries(std::string_view data) {
  std::vector<OrgRankEntry> entries;
  MsgFieldReader reader(data);
  try {
    while (!reader.AtEnd() && entries.size() < size_t(Twb_ViewOrgRankForm::kSlots)) {
      OrgRankEntry entry;
      entry.name = CentredRankName(reader.TextL1());
      entry.level = reader.Byte();
      entry.hint = reader.TextL1();
      entries.push_back(std::move(entry));
    }
  } catch (const RangeError&) {
    WriteClientLog("rank tree: entry " + std::to_string(entries.size() + 1) + " cut short");
  }
  return entries;
}

// Pads with whole blanks only: 6 bytes are 48 pixels, the 92 left over give 46 a side and so 5
// blanks, or 40 pixels. From 16 bytes on no blank is added.
std::string CentredRankName(std::string_view name) {
  if (name.empty()) return {};  // an empty place stays out of the tree
  const int32_t width = kCell * int32_t(name.size());
  const size_t blanks = width < kSlotWidth ? size_t((kSlotWidth - width) / 2 / kCell) : 0;
  return std::string(blanks, ' ') + std::string(name);
}

// 10 bytes are 80 pixels wide, leaving 64 of the 144, so the text starts at 266 + 32 = 298. From
// 18 bytes on it starts at the label's own edge.
int32_t CentredOrgNameLeft(size_t bytes) {
  const int32_t width = kCell * int32_t(bytes);
  return width >= kTreeLabelWidth ? kTreeLabelLeft : kTreeLabelLeft + (kTreeLabelWidth - width) / 2;
}

std::string OwnOrgName() {
  const Twb_Man* own = GetOwnMan();
  return own && own->player ? own->player->orgName : std::string();
}

int32_t OwnOrgRank() {
  const Twb_Man* own = GetOwnMan();
  return own && OrgManager ? OrgManager->GetOwnRank(own->Id(), OwnOrgId()) : -1;
}

Twb_ViewOrgRankForm::Twb_ViewOrgRankForm() {
  SetBounds(65, 37, 692, 500);
  SetBorderWidth(8);
  Enabled = true;
  Background = OrgPicture("org004");
  RulesButton = NewRankButton<Twb_ModalButton>(this, OrgPicture("org005"), 183, 426, 148, 28);
  RulesButton->OnClick = [this] { ViewRules(); };
  ChangeButton = NewRankButton<Twb_ModalButton>(this, OrgPicture("org006"), 353, 426, 148, 28);
  ChangeButton->OnClick = [this] { ChangeRank(); };
  CloseButton = NewRankButton<Twb_CloseButton>(this, FindKitPicture("cls002"), 640, 28, 16, 16);
  CloseButton->OnClick = [this] { CloseClicked(); };
  NameLabel = NewRankLabel<Twb_FixedLabel>(this, kTreeLabelLeft, 40, kTreeLabelWidth, kWhite);
  FirstLabel = NewRankLabel<Twb_FixedLabel>(this, kTreeLabelLeft, 63, kTreeLabelWidth, kDark);
  SecondLabel = NewRankLabel<Twb_FixedLabel>(this, kTreeLabelLeft, 80, kTreeLabelWidth, kDark);
  // Shares the array with the ranks but is a figure label, so loops over the ranks have to start
  // at 1.
  Slots[0] = NewRankLabel<Twb_FixedLabel>(this, kTreeLabelLeft, 97, kTreeLabelWidth, kDark);
  for (int32_t s = 1; s <= kSlots; ++s) {
    const SlotPlace& place = kSlotPlaces[s - 1];
    Twb_FixedLabel* slot = NewRankLabel<TVorn_Label>(this, place.left, place.top, 140, kWhite);
    slot->SetBackColor(0);
    slot->SetShowHint(true);
    Slots[size_t(s)] = slot;
  }
  for (Twb_FixedLabel* label : {NameLabel, FirstLabel, SecondLabel, Slots[0]}) {
    label->SetBackColor(0);
  }
}

void Twb_ViewOrgRankForm::Open(uint16_t first, int64_t second, uint16_t third,
                               std::string_view entries, OrgFormResult continuation) {
  if (ViewOrgRankForm || !MenuHandler) return;
  Twb_ViewOrgRankForm& window = ViewOrgRankForm.Create();
  MenuHandler->AddForm(&window);
  window.FirstFigure = first;
  window.SecondFigure = second;
  window.ThirdFigure = third;
  // The sea headquarters' beast value is asked for once; a held city headquarters asks for its
  // feeding price, which the tree then shows.
  const uint16_t own = OwnOrgId();
  if (OrgManager && own != 0) {
    if (Reach<ShellPort>().BeastValue() == -1 && OrgManager->territories[kSeaHeadquarters] == own) {
      if (auto* sender = MiscFamilySender()) sender->SendSeaZoneCommand(4);
    }
    // The first headquarters held ends the loop, so the price is asked for once however many are
    // held.
    for (int32_t n = 1; n <= kHeadquarters; ++n) {
      if (OrgManager->territories[size_t(n)] != own) continue;
      if (MsgSender) MsgSender->SendRaw(std::string{char(155), char(33)});
      window.Feeding = true;
      break;
    }
  }
  // The figures have to be stored by now, as ShowRanks measures their texts to align the labels.
  window.ShowRanks(entries, std::move(continuation));
}

// Left edges are worked out here and captions in Paint, so whoever changes a figure afterwards has
// to realign its label too.
void Twb_ViewOrgRankForm::ShowRanks(std::string_view entries, OrgFormResult continuation) {
  if (MenuHandler) {
    MenuHandler->ShowForm(this, true);
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(1, this);
  }
  continuation_ = std::move(continuation);
  Entries = ReadRankEntries(entries);
  NameLabel->SetLeft(CentredOrgNameLeft(OwnOrgName().size()));
  FirstLabel->SetLeft(RightAlignedLeft(std::to_string(FirstFigure)));
  SecondLabel->SetLeft(RightAlignedLeft(std::to_string(SecondFigure)));
  Slots[0]->SetLeft(RightAlignedLeft(std::to_string(ThirdFigure)));
}

// Runs on every Paint. A slot counts as free while its caption is empty, so all rank slots have to
// be cleared first; otherwise each Paint would enter the same people again in the slots still
// free. With three entries of level 2, the first two go to slots 2 and 3 and the third is not
// shown.
void Twb_ViewOrgRankForm::PlaceEntries() {
  for (int32_t s = 1; s <= kSlots; ++s) {
    Slots[size_t(s)]->SetCaption(std::string());
    Slots[size_t(s)]->SetHint(std::string());
  }
  for (const OrgRankEntry& entry : Entries) {
    // The level check also keeps the index into kLevelSlots within its four elements.
    if (entry.name.empty() || entry.level < 1 || entry.level > 4) continue;
    // A level whose slots are all taken drops the entry.
    const LevelSlots& slots = kLevelSlots[entry.level - 1];
    for (int32_t s = slots.first; s <= slots.last; ++s) {
      Twb_FixedLabel* slot = Slots[size_t(s)];
      if (!slot->Caption.empty()) continue;
      slot->SetCaption(entry.name);
      slot->SetHint(entry.hint);
      break;
    }
  }
}

void Twb_ViewOrgRankForm::DrawFeeding() const {
  const std::string amount = std::to_string(Reach<ShellPort>().FeedingPerUnit());
  // The amount is placed to end at x 688, before the unit at 694: "250" is 24 pixels wide and
  // starts at 664.
  DrawKitText(0, 546, Top + 124, 1, "圣兽每单位喂养金额", 15, 200, kFeedingBack, kFeedingText, 0);
  DrawKitText(0, 688 - kCell * int32_t(amount.size()), Top + 140, 1, amount, 15, 200, kFeedingBack,
              kFeedingText, 0);
  DrawKitText(0, 694, Top + 140, 1, "两", 15, 50, kFeedingBack, kFeedingText, 0);
}

void Twb_ViewOrgRankForm::Paint() {
  DrawKitPicture(Background, Left, Top, true);
  NameLabel->SetCaption(OwnOrgName());
  FirstLabel->SetCaption(std::to_string(FirstFigure));
  SecondLabel->SetCaption(std::to_string(SecondFigure));
  Slots[0]->SetCaption(std::to_string(ThirdFigure));
  if (Feeding) DrawFeeding();
  PlaceEntries();
}

void Twb_ViewOrgRankForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}

void Twb_ViewOrgRankForm::Leave(bool flag, const std::string& choice) {
  // The continuation may open the next window; this one goes after it has been told.
  const OrgFormResult continuation = std::move(continuation_);
  // ViewOrgRankForm still holds this window during the call, so an Open of the same tree from
  // inside the continuation is ignored.
  if (continuation) continuation(flag, choice);
  UnregisterWindow(this);
  if (ViewOrgRankForm.get() == this) ViewOrgRankForm.FreeLater();
}

void Twb_ViewOrgRankForm::ViewRules() {
  Leave(true, "ViewRule");
}

// Only rank 1 goes on to the change; any other result, the -1 for unknown included, brings the
// notice and closes the window as a cancel. Leave may already have given the window up for
// freeing, so the code after it uses no member.
void Twb_ViewOrgRankForm::ChangeRank() {
  if (OwnOrgRank() == 1) {
    Leave(true, "ChangeRank");
  } else {
    Reach<ChatPort>().AddNotice("第一位阶才能修改", 0);
    Leave(false, std::string());
  }
  if (auto* sender = ServiceSender()) sender->SendFlag36(5, 1);
}

void Twb_ViewOrgRankForm::CloseClicked() {
  Leave(false, std::string());
  if (auto* sender = ServiceSender()) sender->SendFlag36(5, 1);
}
