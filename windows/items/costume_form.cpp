/*
 * Shows a modal list of looks, marks the one clicked and sends the marked one when the player
 * confirms. OpenCostumeList creates and registers the window when needed, and Open turns the
 * source into a group and keeps the target and the item's origin, which Confirm needs for the
 * request and for removing the item. Names and preview figures lie in two parallel tables, read at
 * group - 1 and entry - 1, so an entry must hold the same place in both. Drawing and clicking both
 * ask PlaceOf, which keeps text and hit area together.
 */
#include "windows/items/costume_form.h"

#include <array>
#include <string>
#include <string_view>

#include "net/requests_table_games.h"
#include "ui/form_drop.h"
#include "ui/kit_clock.h"
#include "ui/kit_draw.h"
#include "world/role/own_role.h"

namespace {

// kEntries is the length of the longest row. Shorter name rows end in null pointers, which
// EntryCount takes as the end of the group.
constexpr int32_t kGroups = 7, kEntries = 13;
constexpr uint16_t kFemaleLooksItem = 48018, kFirstCostumeItem = 58011;
constexpr uint8_t kQuickSlotKindByte = 200;
constexpr uint32_t kPreviewMs = 150;
constexpr uint32_t kPreviewLastFrame = 6;

// The names of each group's looks, in entry order.
const std::array<std::array<const char*, kEntries>, kGroups> kCostumeNames = {{
    {"剑宗宗师", "刀门宗师", "拳派宗师", "枪门宗师", "掌门宗师", "棍门宗师"},
    {"青衫剑客", "白衣刀客", "红衣女侠", "紫衣女侠", "黑衣侠士", "金刀侠客", "蓝衣女侠", "银枪少侠",
     "绿衣女侠", "铁掌侠士", "灰袍剑客", "黄衫女侠"},
    {"一门长老", "二门长老", "三门长老", "四门长老", "五门长老", "六门长老", "七门长老", "八门长老",
     "九门长老", "十门长老", "东派长老", "西派长老", "南派长老"},
    {"魔君－赤焰", "魔君－黑风", "魔君－血影", "妖王－青鳞", "妖王－白骨", "妖王－紫电",
     "邪尊－幽冥", "邪尊－无常", "邪尊－夜叉", "恶煞－铁尸", "恶煞－毒蝎", "恶煞－鬼面",
     "恶煞－狂刀"},
    {"客栈掌柜", "药局老板", "捕快", "驿站长", "工具商", "守卫", "铁匠", "船夫", "说书人"},
    {"男主角1", "男主角2", "男主角3", "男主角4", "男主角5", "男主角6", "男主角7"},
    {"女主角1", "女主角2", "女主角3", "女主角4", "女主角5", "女主角6"},
}};

// Shorter rows are filled up with 0. Adding a look means adding its name and its figure at the
// same position.
constexpr uint16_t kPreviewFigures[kGroups][kEntries] = {
    {10416, 10179, 10532, 10102, 10049, 10271},
    {10534, 10216, 10369, 10086, 10533, 10387, 10274, 10109, 10177, 10141, 10411, 10375},
    {10102, 10272, 10023, 10217, 10162, 10163, 10280, 10070, 10240, 10235, 10178, 10316, 10317},
    {10115, 10389, 10113, 10114, 10337, 10336, 10338, 10410, 10334, 10333, 10330, 10088, 10089},
    {10390, 10372, 10134, 10399, 10398, 10357, 10001, 10023, 10367},
    {1, 2, 3, 4, 6, 7, 8},
    {128, 129, 130, 132, 133, 134}};

// Both arguments count from 1 and are not checked here; an unused place gives an empty name.
std::string_view NameOf(int32_t group, int32_t entry) {
  const char* name = kCostumeNames[size_t(group - 1)][size_t(entry - 1)];
  return name ? name : "";
}

}  // namespace

Tmev_CutBBInfoForm::Tmev_CutBBInfoForm() {
  SetBounds(100, 60, 599, 422);
  Picture = FindKitPicture("alf001");
  OKButton = new Twb_Button(this);
  OKButton->SetBounds(165, 350, 56, 30);
  OKButton->Picture = FindKitPicture("saf001");
  OKButton->OnClick = [this] { Confirm(); };
  CancelButton = new Twb_Button(this);
  CancelButton->SetBounds(365, 350, 56, 30);
  CancelButton->Picture = FindKitPicture("saf002");
  CancelButton->OnClick = [this] { Cancel(); };
}

void Tmev_CutBBInfoForm::Open(int32_t source, uint8_t target, uint8_t kindByte, int32_t quickSlot) {
  // 100 and 200 are picked out before the clamp, which would otherwise turn them into 5. Other
  // values are forced into 1..5, so 0 opens group 1 and 9 opens group 5.
  Group = uint8_t(source == 100 ? 6 : source == 200 ? 7 : std::clamp(source, 1, 5));
  Target = target;
  KindByte = kindByte;
  QuickSlot = quickSlot;
  ShowModalForm(this);
}

// Counts names up to the first null. The bound is tested before the table is read, so a full row
// of 13 ends without reading past it.
int32_t Tmev_CutBBInfoForm::EntryCount() const {
  int32_t count = 0;
  while (count < kEntries && kCostumeNames[size_t(Group - 1)][size_t(count)]) ++count;
  return count;
}

// Entries from 9 on go to a second column, except in group 5, which keeps a single one. Entry 10
// of group 3 stands at x 190, y 95 + 25 * 2 = 145. The hit width follows the name's length in
// bytes, not in characters.
Tmev_CutBBInfoForm::NamePlace Tmev_CutBBInfoForm::PlaceOf(int32_t entry) const {
  const int32_t bytes = int32_t(NameOf(Group, entry).size());
  const int32_t perByte = Group == 4 ? 9 : 12;
  if (Group == 5) return {80, 80 + 25 * entry, 80, 12 * bytes};
  if (entry <= 8) return {80, 95 + 25 * entry, 80, perByte * bytes};
  if (Group == 4) return {230, 95 + 25 * (entry - 8), 225, perByte * bytes};
  return {190, 95 + 25 * (entry - 8), 190, 12 * bytes};
}

// Works from the global mouse position, made relative to the window. All entries are tested, so
// where two areas overlap the later entry wins; a click beside them keeps the earlier choice.
void Tmev_CutBBInfoForm::MouseDown(TShiftState, int32_t, int32_t) {
  const int32_t x = ::MouseX - Left, y = ::MouseY - Top;
  for (int32_t entry = 1; entry <= EntryCount(); ++entry) {
    const NamePlace place = PlaceOf(entry);
    if (x >= place.hitX && x < place.hitX + place.hitWidth && y >= place.y && y < place.y + 16)
      Selected = uint8_t(entry);
  }
}

void Tmev_CutBBInfoForm::Confirm() {
  // Without a choice there is nothing to send, and the item must stay.
  if (Selected == 0) return;
  uint8_t group = Group, entry = Selected;
  // Both sets of looks of item 48018 are sent as group 6, the second numbered on after the seven
  // entries of the first. Group 7, entry 2 becomes group 6, entry 9.
  if (group == 7) {
    group = 6;
    entry = uint8_t(entry + 7);
  }
  // The group goes out one higher than it is kept here, so group 3 is sent as 4.
  const std::string body{char(group + 1), char(entry), char(KindByte)};
  if (Target == kChild) {
    if (auto* sender = TableGameSender()) sender->SendChildSkill(body);
  } else {
    if (auto* sender = TableGameSender()) sender->SendItemCommand152(body);
    if (wb_Role1) {
      const bool fromSlot = QuickSlot != kNoQuickSlot;
      if (fromSlot) wb_Role1->ClearQuickSlot(QuickSlot);
      // Group 6 stands for both halves of item 48018 by now. The other groups have an item each:
      // group 3 removes 58011 + 3 = 58014.
      if (group == 6) {
        wb_Role1->RemoveItem(kFemaleLooksItem, 0, fromSlot ? kQuickSlotKindByte : KindByte, 0);
      } else {
        wb_Role1->RemoveItem(uint16_t(kFirstCostumeItem + group), 0, kQuickSlotKindByte, 0);
      }
    }
  }
  Cancel();
}

void Tmev_CutBBInfoForm::Cancel() {
  DropForm(CutBBInfoForm);
}

void Tmev_CutBBInfoForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
}

void Tmev_CutBBInfoForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawKitText(2, Left + 240, Top + 50, 1, "变装列表", 20, 192, 0, 0x07E0, 0);
  const int32_t mx = ::MouseX - Left, my = ::MouseY - Top;
  for (int32_t entry = 1; entry <= EntryCount(); ++entry) {
    const NamePlace place = PlaceOf(entry);
    const bool over =
        mx >= place.hitX && mx < place.hitX + place.hitWidth && my >= place.y && my < place.y + 16;
    // An entry is lit while the mouse is over it or once it is chosen, using the same
    // 16-pixel-high area as MouseDown.
    const bool lit = over || entry == Selected;
    DrawKitText(0, Left + place.x, Top + place.y, 1, NameOf(Group, entry), 12, place.hitWidth, 0,
                lit ? 0xF800 : 0xFFE0, 0);
  }
  // The check for 0 also protects the table index, since Selected - 1 would be negative. The
  // animation moves on only while a look is chosen.
  if (Selected != 0) {
    Preview.Step(MainLoopClock, kPreviewMs, kPreviewLastFrame);
    DrawWindowFigure(kPreviewFigures[Group - 1][Selected - 1], 525, 300, 2, 4,
                     int32_t(Preview.frame));
  }
  DrawChildren(handler);
}

void OpenCostumeList(int32_t source, uint8_t target, uint8_t kindByte, int32_t quickSlot) {
  if (!CutBBInfoForm) {
    CutBBInfoForm.Create();
    // Registered only on creation; a window that already exists is reopened with the new values
    // and not added a second time.
    if (MenuHandler) MenuHandler->AddForm(CutBBInfoForm.get());
  }
  CutBBInfoForm->Open(source, target, kindByte, quickSlot);
}
