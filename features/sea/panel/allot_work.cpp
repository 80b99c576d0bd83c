/*
 * Lets the captain hand out the ship's posts and sends the result. OpenAllotWork creates and
 * registers the window, and Fill derives Posts from the ship's part list and the row texts from
 * the crew's post codes. Choices is then rebuilt from Posts after each pick, less what the rows
 * hold. A row's button opens the drop-down, whose click comes back through Choose for the row kept
 * in OpenRow. Confirm packs the rows and the captain's own posts into one request, and Close ends
 * the window.
 */
#include "features/sea/panel/allot_work.h"

#include <algorithm>

#include "base/file_log.h"
#include "base/text_tables.h"
#include "features/sea/boat_manager.h"
#include "features/sea/panel/cannon_part_name.h"
#include "features/sea/panel/ctrl_boat.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/panel/panel_requests.h"
#include "ui/add_button.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"

namespace {

constexpr const char* kAllotStandby = "待命";
constexpr const char* kAllotMast = "桅杆";
constexpr const char* kAllotCannon = "炮舱";
constexpr const char* kAllotRepair = "修复室";
constexpr uint8_t kAllotPostsSub = 15, kAllotSailSub = 18;
// The one-byte answers to the set-sail question.
constexpr uint8_t kAllotSail = 1, kAllotStayInPort = 2;
constexpr int32_t kAllotMostCabins = 7;
constexpr uint16_t kAllotTitleColour = 0xFFE0, kAllotTextColour = 0xFFFF;
constexpr uint16_t kAllotHotBack = 0x0010, kAllotHotText = 0xFFE0;
// A post name: "第", a two-byte numeral, then the kind word.
constexpr size_t kAllotNumeralAt = 2, kAllotNumeralBytes = 2, kAllotKindAt = 4;

// The kinds of post: the part category that gives them, their word and the code of number 1.
struct AllotKind {
  // Compared with a part's number divided by ten: part 23 has category 2.
  int32_t category;
  const char* word;
  uint8_t firstCode;
  // Fill offers no post numbered above this.
  int32_t most;
};
constexpr AllotKind kAllotKinds[] = {{1, kAllotMast, 1, 10},
                                     {2, kAllotCannon, 10, kAllotMostCabins},
                                     {5, kAllotRepair, 20, kAllotMostCabins}};

// The result points into kAllotKinds, which lets BuildCaptainPosts turn it into an index by
// subtraction.
const AllotKind* KindOfWord(std::string_view word) {
  for (const AllotKind& kind : kAllotKinds) {
    if (word == kind.word) return &kind;
  }
  return nullptr;
}

// The number counts from 1, because PostCodeOfName takes numeral index 0 as unknown.
std::string AllotPostName(const AllotKind& kind, int32_t number) {
  return "第" + std::string(NumeralNames[number]) + kind.word;
}

// The crew entry (2..7) of the panel; nullptr without a panel.
const CrewEntry* AllotCrew(int32_t row) {
  // Crew entries count from 1, so entry 2 is Crew[1].
  return CtrlBoat ? &CtrlBoat->Crew[size_t(row - 1)] : nullptr;
}

bool AllotHoldsMan(int32_t row) {
  const CrewEntry* entry = AllotCrew(row);
  return entry && entry->manId != 0;
}

// Records are joined without a count or separator: the man's id, then one code byte.
std::string AllotRecord(int32_t man, uint8_t code) { return LeIntToBytes(man) + char(code); }

// Visible entry j of the drop-down, relative to it.
Rect AllotEntryRect(int32_t j) { return {4, 22 + 20 * j, 85, 38 + 20 * j}; }

}  // namespace

// Cuts the name by bytes: two for "第", two for the numeral, the rest for the kind word. "第二修复室"
// gives 20 + 2 - 1 = 21.
uint8_t PostCodeOfName(const std::string& name) {
  // A name this short has no kind word; the test also keeps the substr calls within the string.
  if (name.size() <= kAllotKindAt) return 0;
  const AllotKind* kind = KindOfWord(std::string_view(name).substr(kAllotKindAt));
  const int32_t number = NumeralIndex(std::string_view(name).substr(kAllotNumeralAt, kAllotNumeralBytes));
  if (!kind || number == 0) return 0;
  return uint8_t(kind->firstCode + number - 1);
}

std::string PostNameOfCode(uint8_t code) {
  // Masts are offered up to the number of mast parts; codes 1..5 name them.
  if (code >= 1 && code <= 5) return AllotPostName(kAllotKinds[0], code);
  // The inverse of PostCodeOfName: code 12 is cannon cabin 12 - 9 = 3.
  if (code >= 10 && code <= 16) return AllotPostName(kAllotKinds[1], code - 9);
  if (code >= 20 && code <= 26) return AllotPostName(kAllotKinds[2], code - 19);
  return {};
}

// ---- TVorn_AllotWorkPop ----

TVorn_AllotWorkPop::TVorn_AllotWorkPop(TVorn_AllotWork& owner)
    : TVorn_TextInputPop(nullptr, 101, 85), allot_(owner) {
  SetLeft(185);
  SetTop(127);
}

void TVorn_AllotWorkPop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // The 101-pixel width is put together from two slices of one picture, 80 pixels from its left
  // and 21 from its right part.
  DrawKitPictureRect(Picture, Left, Top, Rect{0, 0, 80, 199}, false);
  DrawKitPictureRect(Picture, Left + 80, Top, Rect{119, 0, 140, 199}, false);
  DrawKitPictureRect(TrackPicture, Left + 88, Top + 20, Rect{0, 0, 10, 150}, false);
  DrawKitPictureRect(TrackPicture, Left + 88, Top + 170, Rect{0, 286, 10, 296}, false);
  const std::vector<std::string>& choices = allot_.Choices;
  for (int32_t j = FirstRow; j < ShownRows; ++j) {
    const int64_t entry = int64_t(Offset) + j;
    if (entry < 0 || entry >= int64_t(choices.size())) break;
    const std::string& text = choices[size_t(entry)];
    // MouseDown tests the same rectangle, so the highlighted entry is the one a click takes.
    // Entries are 16 pixels high at a spacing of 20, and the gaps between them hit nothing.
    const bool hot = AllotEntryRect(j).Contains(handler.MouseX - Left, handler.MouseY - Top);
    const int32_t y = Top + 22 + 20 * j;
    DrawKitText(0, Left + 5, y, hot ? 0 : 1, text, 16, 80, hot ? kAllotHotBack : 0,
                hot ? kAllotHotText : kAllotTextColour, 0);
    if (hot && text.size() > kAllotKindAt &&
        std::string_view(text).substr(kAllotKindAt) == kAllotCannon) {
      // Turns the code back into the cabin number: code 12 is number 3.
      const int32_t number = PostCodeOfName(text) - kAllotKinds[1].firstCode + 1;
      DrawKitText(0, Left + 75, y, 1, CannonPartName(number), 16, 128, 0, kAllotHotText, 0);
    }
  }
  DrawChildren(handler);
}

void TVorn_AllotWorkPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int32_t j = FirstRow; j < ShownRows; ++j) {
    // A click on a blank line below the last choice is passed on too; Choose turns it down by its
    // range check.
    if (AllotEntryRect(j).Contains(x - Left, y - Top)) return allot_.Choose(Offset + j);
  }
}

// ---- TVorn_AllotWork ----

TVorn_AllotWork::TVorn_AllotWork(uint8_t mode) : Mode(mode) {
  SetBounds(230, 25, 330, 489);
  background_ = FindKitPicture("seaf07");
  rowFrame_ = FindKitPicture("yes003");
  const auto button = [this](Twb_Button* made, const char* picture, int32_t left, int32_t top,
                             int32_t width, int32_t height) {
    made->Picture = FindKitPicture(picture);
    made->SetBounds(left, top, width, height);
    made->Visible = made->Enabled = true;
    return made;
  };
  button(new Twb_Button(this), "seaf11", 80, 387, 64, 28)->OnClick = [this] { Confirm(); };
  button(new Twb_Button(this), "seaf12", 190, 387, 64, 28)->OnClick = [this] { Reset(); };
  if (mode == 2) {
    button(new Twb_CloseButton(this), "seaf08", 306, 1, 23, 23)->OnClick = [this] { Close(); };
  }
  for (int32_t row = kFirstRow; row <= kLastRow; ++row) {
    // Buttons are made only here, so the panel's crew must be filled in before the window is
    // created; a man who joins later gets none.
    if (!AllotHoldsMan(row)) continue;
    auto* choose = new Twb_AddButton(this);
    button(choose, "ivt005", 264, 20 + 40 * row, 17, 20);
    // The tag carries the crew entry to OpenChoices.
    choose->Tag = uint32_t(row);
    choose->OnTagClick = [this](uint32_t tag, int32_t) { OpenChoices(int32_t(tag)); };
  }
  Pop = std::make_unique<TVorn_AllotWorkPop>(*this);
  if (MenuHandler) MenuHandler->AddForm(Pop.get());
  Visible = Enabled = true;
}

// Freed with the other windows (without Close), it still takes its drop-down out of the manager.
TVorn_AllotWork::~TVorn_AllotWork() { UnregisterPop(); }

// Also runs from the destructor after Close, where Pop is already empty if a window manager took
// it over, so nothing is removed twice.
void TVorn_AllotWork::UnregisterPop() {
  if (Pop && MenuHandler) MenuHandler->RemoveForm(Pop.get());
}

// Numbers the posts by runs of equal kind in the part list: parts 11, 12, 21 give mast one, mast
// two, cannon cabin one.
void TVorn_AllotWork::Fill() {
  Posts.clear();
  if (CtrlBoat) {
    const AllotKind* last = nullptr;
    int32_t count = 0;
    for (const std::string& part : CtrlBoat->PartList) {
      // Text that is no number yields category 0, which matches no kind.
      const int32_t category = std::atoi(part.c_str()) / 10;
      const AllotKind* kind = nullptr;
      for (const AllotKind& k : kAllotKinds) {
        if (k.category == category) kind = &k;
      }
      if (!kind) continue;
      // The count restarts when the kind changes, so parts of one kind must stand together. Parts
      // of other categories are skipped before this and do not break a run.
      count = kind == last ? count + 1 : 1;
      last = kind;
      if (count <= kind->most) Posts.push_back(AllotPostName(*kind, count));
    }
  }
  // Standby must stay the last entry: Confirm recognises it by that place.
  Posts.push_back(kAllotStandby);
  for (int32_t row = kFirstRow; row <= kLastRow; ++row) {
    const CrewEntry* entry = AllotCrew(row);
    RowTexts[size_t(row - kFirstRow)] = entry ? PostNameOfCode(entry->post) : std::string();
  }
  RefillChoices();
  ShowModalForm(this);
}

// Starts again from Posts each time, so a post that a row has given up becomes free by itself.
// With two masts and a row on the first, the second mast and standby remain.
void TVorn_AllotWork::RefillChoices() {
  Choices = Posts;
  for (int32_t row = kFirstRow; row <= kLastRow; ++row) {
    const std::string& text = RowText(row);
    if (!AllotHoldsMan(row) || text == kAllotStandby) continue;
    const auto held = std::find(Choices.begin(), Choices.end(), text);
    // Removes one entry per row. An empty row text matches no post and takes nothing away.
    if (held != Choices.end()) Choices.erase(held);
  }
}

void TVorn_AllotWork::OpenChoices(int32_t row) {
  if (row < kFirstRow || row > kLastRow) return;
  // The drop-down reports only an entry number, so Choose needs the row from here.
  OpenRow = uint8_t(row);
  Pop->SetItemCount(int32_t(Choices.size()));
  // Lands on the lower edge of the row's button: for entry 2 the button spans 100 to 120 and the
  // list opens at 120.
  Twb_PopForm::PopupAt(*Pop, Left + 185, Top + 120 + 40 * (row - kFirstRow));
}

void TVorn_AllotWork::Choose(int32_t entry) {
  if (entry < 0 || entry >= int32_t(Choices.size())) {
    WriteClientLog("crew allotment: entry " + std::to_string(entry) + " is not offered");
    return;
  }
  // Copied before RefillChoices, which rebuilds the list that entry indexes.
  RowTexts[size_t(OpenRow - kFirstRow)] = Choices[size_t(entry)];
  RefillChoices();
  // The list has changed, so it scrolls back to its top.
  Pop->Offset = 0;
  Pop->PlaceThumb();
  Pop->SetItemCount(int32_t(Choices.size()));
}

// Sends nothing. The blank rows count as standby once Confirm runs.
void TVorn_AllotWork::Reset() {
  Choices = Posts;
  for (std::string& text : RowTexts) text.clear();
}

// Walks the free choices in order and gives the captain the first of each kind. With mast two,
// cannon cabins one and two and standby left, he gets codes 2 and 10.
std::string TVorn_AllotWork::BuildCaptainPosts(int32_t captainId) const {
  std::string records;
  std::array<bool, std::size(kAllotKinds)> taken{};
  for (const std::string& choice : Choices) {
    const uint8_t code = PostCodeOfName(choice);
    if (code == 0) continue;
    // Not null here: a code other than 0 is returned only for a known kind word.
    const AllotKind* kind = KindOfWord(std::string_view(choice).substr(kAllotKindAt));
    bool& done = taken[size_t(kind - kAllotKinds)];
    if (done) continue;
    done = true;
    records += AllotRecord(captainId, code);
  }
  return records;
}

// Men on standby, or on a post the ship does not offer, get no record. The request goes out even
// when no records were gathered.
void TVorn_AllotWork::Confirm() {
  std::string records;
  for (int32_t row = kFirstRow; row <= kLastRow; ++row) {
    if (!AllotHoldsMan(row)) continue;
    std::string& text = RowTexts[size_t(row - kFirstRow)];
    if (text.empty()) text = kAllotStandby;
    const auto k = std::find(Posts.begin(), Posts.end(), text);
    if (k == Posts.end() || k == Posts.end() - 1) continue;
    records += AllotRecord(AllotCrew(row)->manId, PostCodeOfName(text));
  }
  // The captain's records carry ownShipId in the place of a man's id.
  if (BoatManager && BoatManager->ownShipId != 0) {
    records += BuildCaptainPosts(BoatManager->ownShipId);
  }
  SendPanelRequest(kAllotPostsSub, records);
  if (Mode != 1) return Close();
  // In mode 1 the window stays open until the question is answered; without a question box it
  // simply remains.
  if (!OKCancelForm) {
    WriteClientLog("crew allotment: no question box to ask whether to set sail");
    return;
  }
  OKCancelForm->Ask(0, "确定要出海吗？", [](bool ok, int32_t) {
    // The window may be gone by the time the answer comes, so it is looked up again instead of
    // being captured.
    if (AllotWork) AllotWork->SailConfirmed(ok);
  });
}

void TVorn_AllotWork::SailConfirmed(bool confirmed) {
  // Close may free this window, so only the parameter is used after it.
  Close();
  SendPanelRequest(kAllotSailSub, std::string(1, char(confirmed ? kAllotSail : kAllotStayInPort)));
}

void TVorn_AllotWork::Close() {
  UnregisterPop();
  // The window manager takes over ownership, which leaves Pop empty for the destructor.
  if (MenuHandler) MenuHandler->FreeLater(Pop.release());
  Posts.clear();
  Choices.clear();
  // Must come last, since no member may be used once the window has been dropped.
  if (AllotWork.get() == this) DropForm(AllotWork);
}

void TVorn_AllotWork::Paint() {
  DrawKitPicture(background_, Left, Top, true);
  for (int32_t row = kFirstRow; row <= kLastRow; ++row) {
    if (!AllotHoldsMan(row)) continue;
    const int32_t y = Top + 95 + 40 * (row - kFirstRow);
    DrawKitPictureRect(rowFrame_, Left + 185, y, Rect{0, 0, 70, 32}, true);
    DrawKitPictureRect(rowFrame_, Left + 255, y, Rect{127, 0, 158, 32}, true);
    DrawKitText(0, Left + 194, y + 8, 1, RowText(row), 16, 64, 0, kAllotTextColour, 0);
  }
  DrawKitText(0, Left + 132, Top + 70, 1, "分配工作", 16, 80, 0, kAllotTitleColour, 0);
}

void TVorn_AllotWork::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  for (int32_t row = kFirstRow; row <= kLastRow; ++row) {
    if (!AllotHoldsMan(row)) continue;
    // AllotCrew is not null here, because AllotHoldsMan has just found a man in that entry.
    DrawKitText(0, Left + 55, Top + 105 + 40 * (row - kFirstRow), 1, AllotCrew(row)->name, 16,
                128, 0, kAllotTextColour, 0);
  }
  DrawChildren(handler);
}

void OpenAllotWork(uint8_t mode) {
  if (AllotWork) return;
  if (!CtrlBoat || (mode != 1 && mode != 2)) {
    WriteClientLog("crew allotment: mode " + std::to_string(mode) + " without a sailing panel");
    return;
  }
  AllotWork.Create(mode);
  if (MenuHandler) MenuHandler->AddForm(AllotWork.get());
  // Fill ends by making the window modal, so it comes after the registration.
  AllotWork->Fill();
}
