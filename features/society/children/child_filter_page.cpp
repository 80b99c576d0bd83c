// The resource filter pages of the child window: kind 7 edits the child's kept resources on the
// server (at most ten, or all), kind 9 the per-role material filter (no limit). Also the rows of
// names with check boxes and their scroll bar, which the pick-up page shares.
#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "base/id_ranges.h"
#include "features/society/children/child_manager.h"
#include "features/society/children/child_mark_rows.h"
#include "features/society/children/child_menu.h"
#include "net/msg_sender.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_scroll.h"
#include "windows/chat/lists/server_lists.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr int32_t kCategories = 4;
constexpr int32_t kKeptLimit = 10;
// Size of each category's block in the two flag arrays: the base flags of category 3 start at 100,
// its extra flags at 200. A category's id list must stay within its block, or its flags would run
// into the next category's.
constexpr int32_t kBaseFlagsPerCategory = 50, kExtraFlagsPerCategory = 100;
constexpr uint16_t kHintColour = 2113;
constexpr uint8_t kKeepMode = 25, kKeepList = 18;

// Both ends of a range belong to it, so {44169, 44169} is a single id. Kind 9 stores its flags by
// position in these lists, so an id inserted in the middle would shift the flags of those after
// it.
constexpr IdRange kLumberBase[] = {{44151, 44156}, {44169, 44169}};
constexpr IdRange kMiningBase[] = {
    {44001, 44007}, {44023, 44023}, {44026, 44026}, {44022, 44022}, {44035, 44035}};
constexpr IdRange kFarmingBase[] = {
    {44206, 44210}, {44212, 44217}, {44223, 44225}, {44230, 44230}, {55701, 55717}};
constexpr IdRange kFishingServerBase[] = {
    {44051, 44056}, {44061, 44067}, {28197, 28198}, {40937, 40939}};
constexpr IdRange kFishingLocalBase[] = {
    {44051, 44067}, {58249, 58249}, {28197, 28198}, {40937, 40939}};
constexpr IdRange kLumberExtra[] = {{61724, 61744}, {36041, 36050}};
constexpr IdRange kMiningExtra[] = {{61745, 61765}, {36011, 36020}};
constexpr IdRange kFarmingExtra[] = {{59601, 59607}, {59634, 59640}, {59667, 59673}};
constexpr IdRange kFishingExtra[] = {{59501, 59507}};

// Kind 9's fishing list is longer; only kind 9 has extra entries.
std::span<const IdRange> BaseIds(int32_t category, uint8_t kind) {
  switch (category) {
    case 1:
      return kLumberBase;
    case 2:
      return kMiningBase;
    case 3:
      return kFarmingBase;
    default:
      return kind == 9 ? std::span<const IdRange>(kFishingLocalBase) : kFishingServerBase;
  }
}

// The category must be 1 to 4, since it indexes the table unchecked. The returned span views the
// arrays above, so it stays valid after the call.
std::span<const IdRange> ExtraIds(int32_t category) {
  constexpr std::span<const IdRange> kExtras[] = {kLumberExtra, kMiningExtra, kFarmingExtra,
                                                  kFishingExtra};
  return kExtras[size_t(category - 1)];
}

void AppendIds(std::span<const IdRange> ranges, std::vector<uint16_t>& ids) {
  for (const IdRange& r : ranges) {
    // The counter is wider than an id, so a range that ended at 65535 would still finish; a 16-bit
    // counter would wrap to 0 and never pass the end.
    for (int32_t id = r.first; id <= r.last; ++id) ids.push_back(uint16_t(id));
  }
}

// Adds one per range because both ends count: the lumber base ids give 6 + 1 = 7.
size_t CountOf(std::span<const IdRange> ranges) {
  size_t n = 0;
  for (const IdRange& r : ranges) n += size_t(r.last - r.first + 1);
  return n;
}

// The per-role flag of an entry of a category: base entries by their position, extra entries by
// theirs after the base ones.
uint8_t& FilterFlag(MaterialFilter& filter, int32_t category, size_t entry, uint8_t kind) {
  // For category 2 there are 11 base entries, so entry 10 is base[50 + 10], while entry 12 is
  // extra[100 + 12 - 11], that is extra[101].
  const size_t bases = CountOf(BaseIds(category, kind));
  return entry < bases
             ? filter.base[size_t((category - 1) * kBaseFlagsPerCategory) + entry]
             : filter.extra[size_t((category - 1) * kExtraFlagsPerCategory) + entry - bases];
}

// Entries of kind 7's hot texts past the four tabs.
constexpr int32_t kKeepAllText = 4, kPlaceText = 5;

// Page 0 becomes category 1 and pages above 4 become category 4, so the result minus one is always
// a valid index into the category arrays.
int32_t CurrentCategory(uint16_t page) {
  return std::clamp<int32_t>(page, 1, kCategories);
}

}  // namespace

void TVorn_ChildMenu::CreateFilterPage() {
  CreateMarkRows();
  FillCategory();
  // Kind is read at the click. Both savers close the window, while Cancel just clears the marks of
  // the current tab and leaves the window open.
  OkButton->OnClick = [this] {
    if (Kind == 9) {
      SaveLocalFilter();
    } else {
      KeepListOk();
    }
  };
  CancelButton->OnClick = [this] { ClearCategory(); };
}

// Runs on opening and on every change of tab. The names are rebuilt each time, but the ids and
// marks are loaded once, so edits on one tab survive a visit to another.
void TVorn_ChildMenu::FillCategory() {
  const int32_t category = CurrentCategory(Page);
  ShownNames.clear();
  // The names come from the base ids, which also come first in CategoryIds. Row i and mark i
  // therefore stand for the same resource.
  std::vector<uint16_t> base;
  AppendIds(BaseIds(category, Kind), base);
  for (uint16_t id : base) ShownNames.push_back(ItemName(id));
  ResetRows();
  // Filled ids mean that the marks are loaded too; loading them again would throw away what the
  // player has changed since.
  if (!CategoryIds[0].empty()) return;
  for (int32_t c = 1; c <= kCategories; ++c) {
    std::vector<uint16_t>& ids = CategoryIds[size_t(c - 1)];
    AppendIds(BaseIds(c, Kind), ids);
    if (Kind == 9) AppendIds(ExtraIds(c), ids);
    CategoryMarks[size_t(c - 1)].assign(ids.size(), 0);
  }
  if (Kind == 9) {
    MaterialFilter filter = Reach<ShellPort>().MaterialFilterFlags();
    for (int32_t c = 1; c <= kCategories; ++c) {
      std::vector<uint8_t>& marks = CategoryMarks[size_t(c - 1)];
      // A flag of 0 keeps the resource: the settings' kept list is built from those.
      for (size_t i = 0; i < marks.size(); ++i) marks[i] = FilterFlag(filter, c, i, Kind) == 0;
    }
    return;
  }
  // Entry 0 of the list is not used, hence the searches from begin() + 1. Without a manager the
  // list is all zeros and nothing is marked.
  const std::array<uint16_t, 11> kept = ChildManager ? ChildManager->KeepList
                                                     : std::array<uint16_t, 11>{};
  for (int32_t c = 0; c < kCategories; ++c) {
    for (size_t i = 0; i < CategoryIds[size_t(c)].size(); ++i) {
      const uint16_t id = CategoryIds[size_t(c)][i];
      const bool held = std::find(kept.begin() + 1, kept.end(), id) != kept.end();
      CategoryMarks[size_t(c)][i] = held ? 1 : 0;
    }
  }
  MarkCount = int32_t(std::count_if(kept.begin() + 1, kept.end(), [](uint16_t id) { return id; }));
}

// Counts across all four categories, not just the shown tab, because the limit of ten and the
// number on the page apply to the whole list.
void TVorn_ChildMenu::CountMarks() {
  MarkCount = 0;
  for (const std::vector<uint8_t>& marks : CategoryMarks)
    MarkCount += int32_t(std::count_if(marks.begin(), marks.end(), [](uint8_t m) { return m; }));
}

// On refusal the window takes the modal state back and stays open. On consent just the mode goes
// out, and the stored KeepList is left as it is.
void TVorn_ChildMenu::KeepAllAnswered(bool ok) {
  if (!ok) {
    if (MenuHandler) MenuHandler->SetModal(1, this);
    return;
  }
  if (MsgSender) MsgSender->SendChildCommand(kKeepMode, std::string(1, char(1)));
  CloseWindow();
}

void TVorn_ChildMenu::KeepListOk() {
  std::vector<uint16_t> ids;
  for (int32_t c = 0; c < kCategories; ++c)
    AppendTenIds(ids, CategoryIds[size_t(c)], CategoryMarks[size_t(c)]);
  // TenIdsBody fills stored along with the message body, so the list sent and the list remembered
  // come from the same ids.
  std::array<uint16_t, 11> stored{};
  const std::string body = TenIdsBody(ids, stored);
  if (MsgSender) {
    // Mode 2 goes with a list of chosen ids, where KeepAllAnswered sends mode 1 and no list.
    MsgSender->SendChildCommand(kKeepMode, std::string(1, char(2)));
    MsgSender->SendChildCommand(kKeepList, body);
  }
  // Kept locally because FillCategory reads the marks from here when the page is next opened.
  if (ChildManager) ChildManager->KeepList = stored;
  CloseWindow();
}

// Affects the current tab and nothing outside the window: the cleared marks take effect when OK is
// pressed.
void TVorn_ChildMenu::ClearCategory() {
  std::vector<uint8_t>& marks = CategoryMarks[size_t(CurrentCategory(Page) - 1)];
  std::fill(marks.begin(), marks.end(), 0);
  CountMarks();
}

void TVorn_ChildMenu::SaveLocalFilter() {
  // Starts from the present flags, so positions that no entry uses keep their values when the
  // whole filter is stored.
  MaterialFilter filter = Reach<ShellPort>().MaterialFilterFlags();
  for (int32_t c = 1; c <= kCategories; ++c) {
    const std::vector<uint8_t>& marks = CategoryMarks[size_t(c - 1)];
    // The reverse of the loading in FillCategory: a marked resource is stored as 0, an unmarked
    // one as 1. The two must change together.
    for (size_t i = 0; i < marks.size(); ++i) FilterFlag(filter, c, i, Kind) = marks[i] ? 0 : 1;
  }
  Reach<ShellPort>().StoreMaterialFilter(filter);
  Reach<ChatPort>().AddNotice("设定技能要保留的资源 完成", 0);
  CloseWindow();
}

void TVorn_ChildMenu::PaintFilterPage() {
  PaintListFrame(Left, Top);
  const std::span<const HotText> texts = PageHotTexts(Kind);
  for (size_t t = 0; t < texts.size(); ++t) {
    // Hot text t belongs to page t + 1, so text 0 is highlighted on page 1.
    const bool current = int32_t(t) + 1 == Page;
    DrawPageText(Left + texts[t].x, Top + texts[t].y, texts[t].text, current ? kListHot : kListText);
  }
  if (Kind == 9) {
    DrawPageText(Left + 46, Top + 75, "(设定做技能时获得资源的筛选)", kHintColour);
    DrawPageText(Left + 46, Top + 95, "(黑方块->保留,白方块->舍弃)", kHintColour);
  } else {
    DrawPageText(Left + 46, Top + 95, "(设定做技能时获得资源的筛选)", kHintColour);
    DrawPageText(Left + 46, Top + 115, "共已设定   项(最多10项)", kHintColour);
    char count[8];
    // Two places wide to sit in the gap left in the line above: 3 is drawn as " 3" and 10 fills
    // it.
    std::snprintf(count, sizeof count, "%2d", int(MarkCount));
    DrawPageText(Left + 110, Top + 115, count, kHintColour);
  }
  PaintRows(CategoryMarks[size_t(CurrentCategory(Page) - 1)]);
}

void TVorn_ChildMenu::FilterMouseDown(int32_t x, int32_t y) {
  const int32_t text = HotTextAt(PageHotTexts(Kind), Left, Top, x, y);
  // Kind 7's two extra texts are handled before the tabs; further down they would be taken for
  // pages 5 and 6.
  if (Kind == 7 && text == kPlaceText) {
    ShowServerList(255, 120, {});
    return;
  }
  if (Kind == 7 && text == kKeepAllText) {
    if (OKCancelForm) {
      OKCancelForm->Ask(0, "确定小孩做技能时，开采系所获得的资源全部保留",
                        [this](bool ok, int32_t) {
                          // The answer comes later, when this window may have been closed or
                          // replaced. Comparing the pointers does not touch the old window, and
                          // the answer is dropped unless this is still the current one.
                          if (ChildMenu.get() == this) KeepAllAnswered(ok);
                        });
    }
    return;
  }
  if (text >= 0) {
    Page = uint16_t(text + 1);
    FillCategory();
    return;
  }
  const int32_t entry = EntryAt(x, y);
  if (entry < 0) return;
  // Kind 7 passes its limit of ten, kind 9 passes 0 for no limit. The count is renewed afterwards
  // from the marks themselves.
  ToggleMark(CategoryMarks[size_t(CurrentCategory(Page) - 1)], entry, Kind == 7 ? kKeptLimit : 0);
  CountMarks();
}
