/*
 * Shows the holy beast of the own man's zone and sends feeding requests, by item or by money.
 * OpenNewHoly checks that the zone has an upgraded beast before opening its window; the feed
 * button there swaps that window for the item list, where a right click leads through the shared
 * number prompt to SendFeed. The money prompt stands apart and sends from Confirm. The windows are
 * held in form globals, and a Close drops the form only when the global holds that very window.
 * Requests go out as message 155, and the code does not wait for a reply.
 */
#include "features/events/holy_beast.h"

#include <cstdio>
#include <string>

#include "base/item_table.h"
#include "base/now_time.h"
#include "gfx/simplified_chinese.h"
#include "net/msg_sender.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/items/compose/holy_zone.h"
#include "windows/items/compose/special_armor.h"
#include "windows/items/picture_button.h"
#include "windows/skills/holy_menu.h"
#include "world/men/man_manager.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr int32_t kFullExperience = 375000;
constexpr int32_t kFullBar = 229;
constexpr const char* kCities[] = {"破军城", "贪狼城", "天魁城", "艮山城",
                                   "巽风城", "光明顶", "大燕城", "五毒城"};
constexpr const char* kBeasts[] = {"玄武圣兽", "朱雀圣兽", "白虎圣兽", "麒麟圣兽",
                                   "青龙圣兽", "青龙圣兽", "白虎圣兽", "麒麟圣兽"};
constexpr const char* kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
constexpr const char* kScales[] = {"0                     1500", "0                     7500",
                                   "0                    75000", "0                   375000",
                                   "375000"};

// Figure ranges, both ends included, that share one screen position. The initializer_list only
// refers to its elements; they stay alive because the table below is a static object initialised
// in place, so a FigurePlace must not be built in a function and returned.
struct FigurePlace {
  std::initializer_list<std::pair<int32_t, int32_t>> figures;
  int32_t x, y;
};

const FigurePlace kFigurePlaces[] = {
    {{{41391, 41391},
      {41393, 41394},
      {41396, 41396},
      {44001, 44004},
      {44006, 44009},
      {44012, 44014}},
     320,
     340},
    {{{41392, 41392}, {41395, 41395}, {44005, 44005}, {44010, 44011}, {44015, 44015}}, 320, 370},
    {{{44022, 44030}}, 280, 430},
    {{{44031, 44031},
      {44035, 44036},
      {44040, 44041},
      {44045, 44046},
      {44048, 44049},
      {44051, 44051},
      {44053, 44054},
      {44056, 44056},
      {44058, 44059}},
     320,
     400},
    {{{44032, 44032},
      {44037, 44037},
      {44042, 44042},
      {44050, 44050},
      {44055, 44055},
      {44060, 44075}},
     350,
     400},
    {{{44033, 44033}, {44038, 44038}, {44043, 44043}}, 340, 420},
    {{{44034, 44034}, {44039, 44039}, {44044, 44044}}, 330, 420},
    {{{44047, 44047}, {44052, 44052}, {44057, 44057}}, 340, 400},
};

// Where the figure stands; figures outside the table stand where most do.
std::pair<int32_t, int32_t> FigureAt(int32_t figure) {
  // The first matching range wins, and the ranges do not overlap. Figure 44023 falls in 44022 to
  // 44030 and stands at 280, 430; 44018 is in no range and gets 320, 400.
  for (const FigurePlace& place : kFigurePlaces) {
    for (const auto& [first, last] : place.figures) {
      if (figure >= first && figure <= last) return {place.x, place.y};
    }
  }
  return {320, 400};
}

// Without a sender the message is dropped silently, and callers carry on as if it had gone out.
void SendRaw(const std::string& message) {
  if (MsgSender) MsgSender->SendRaw(message);
}

// Callers treat a result below 1 as a map without a beast slot.
int32_t HolyCurrentSlot() {
  return HolyZoneSlot(OwnManMap());
}

}  // namespace

// ---- The beast window ----

Ttal_NewHoly::Ttal_NewHoly() {
  SetBounds(160, 60, 522, 397);
  SetBorderWidth(8);
  Picture = FindKitPicture("market01");
  auto* close = new Twb_CloseButton(this);
  close->SetBounds(470, 10, 16, 16);
  close->Picture = FindKitPicture("cls002");
  close->OnClick = [this] { Close(); };
  Slot = HolyCurrentSlot();
  Beast = Reach<ShellPort>().HolyBeast(Slot);
  // Starts the animation clock at opening, so the first step is measured from now and not from the
  // initial value.
  Frame.time = wb_NowTime;
}

void Ttal_NewHoly::ShowModal() {
  ShowModalForm(this);
}

// Integer division by the level's scale, then doubling, so the length grows in steps of two
// pixels. At level 2 a total of 3250 gives 3250 / 65 = 50, so 100 pixels; the full 7500 gives 115,
// doubled to 230 and cut to 229. A total of zero or less, or a level outside 1 to 5, gives an
// empty bar.
int32_t Ttal_NewHoly::BarLength() {
  const int32_t e = Beast.feedingTotal;
  static constexpr int32_t kScale[] = {13, 65, 652, 3260};
  int32_t length = e > 0 && Beast.level >= 1 && Beast.level <= 4 ? e / kScale[Beast.level - 1] : 0;
  // This changes the window's copy of the record, which DrawContents prints afterwards; BarLength
  // therefore has to run before the Exp text is built.
  if (Beast.level == 5) Beast.feedingTotal = kFullExperience;
  length *= 2;
  return length > kFullBar || Beast.level == 5 ? kFullBar : length;
}

void Ttal_NewHoly::DrawContents() {
  // Pictures 44016 to 44030 animate at half the pace of the others.
  FrameInterval = Beast.picture >= 44016 && Beast.picture <= 44030 ? 200 : 100;
  Frame.Step(wb_NowTime, FrameInterval, 9);
  const int32_t length = BarLength();
  // A slot outside 1 to 8 falls back to the first names, which keeps both table lookups in range.
  const size_t index = size_t(Slot >= 1 && Slot <= 8 ? Slot - 1 : 0);
  DrawKitText(2, Left + 280, Top + 70, 1, kCities[index], 12, 200, 0, 63488, 0);
  DrawKitText(2, Left + 280, Top + 100, 1, kBeasts[index], 12, 200, 0, 63488, 0);
  const std::string numeral =
      Beast.level >= 1 && Beast.level <= 10 ? kNumerals[Beast.level - 1] : "";
  DrawKitText(2, Left + 280, Top + 130, 1, "等级：" + numeral + "级", 12, 200, 0, 63488, 0);
  // The feed button is painted, not a child control. Its 86 by 30 picture at 400, 400 must match
  // the click area in MouseDown, and both are screen positions that do not follow Left and Top.
  DrawKitPictureRect(FindKitPicture("lote01"), 400, 400, Rect{86, 0, 172, 30}, true);
  DrawKitText(2, 410, 402, 1, "喂 养", 12, 150, 0, 65028, 1);
  DrawKitPicture(FindKitPicture("gstove1"), 400, 340, true);
  if (length > 0)
    DrawKitPictureRect(FindKitPicture("gstove2"), 406, 346, Rect{0, 0, length, 26}, true);
  char exp[32];
  std::snprintf(exp, sizeof exp, "Exp:%d", Beast.feedingTotal);
  DrawKitText(0, 486, 326, 1, exp, 12, 200, 0, 2016, 0);
  const auto [x, y] = FigureAt(Beast.picture);
  DrawWindowFigure(Beast.picture, x, y, 4, 3, int32_t(Frame.frame));
}

void Ttal_NewHoly::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
}

void Ttal_NewHoly::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawContents();
  // Modality is claimed again on each drawn frame, not just at opening.
  ShowModal();
  // The level test also guards the index into the five scale texts.
  if (handler.MouseX >= 406 && handler.MouseX < 634 && handler.MouseY >= 346 &&
      handler.MouseY < 371 && Beast.level >= 1 && Beast.level <= 5) {
    DrawKitText(0, 406, 380, 1, kScales[Beast.level - 1], 12, 300, 0, 31, 0);
  }
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  // Children come last so that the close button lies on top of the picture.
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}

void Ttal_NewHoly::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (x < 400 || x >= 486 || y < 400 || y >= 430) return;
  if (!HolyGrowItem) {
    HolyGrowItem.Create();
    if (MenuHandler) MenuHandler->AddForm(HolyGrowItem.get());
  }
  // Close stays the last step, as it drops the form this method is running in.
  Close();
}

void Ttal_NewHoly::Close() {
  if (NewHoly.get() == this) DropForm(NewHoly);
}

void OpenNewHoly() {
  const int32_t slot = HolyCurrentSlot();
  if (slot < 1) return;
  if (Reach<ShellPort>().HolyBeast(slot).series == 0)
    return Reach<ChatPort>().AddNotice("圣兽尚未升级", 0);
  // Sent before the test for an open window, so choosing the menu line again repeats the request.
  // A new window copies the record as it stands at that moment, without waiting for the answer.
  SendRaw(std::string{char(155), char(33)});
  if (NewHoly) return;
  NewHoly.Create();
  if (MenuHandler) MenuHandler->AddForm(NewHoly.get());
  NewHoly->ShowModal();
}

// ---- Feeding ----

Ttal_HolyGrowItem::Ttal_HolyGrowItem() {
  SetBounds(277, 24, 483, 363);
  Picture = FindKitPicture("psn001");
  Visible = true;
  MakePictureButton(this, FindKitPicture("advskl01"), 200, 385, 70, 30, [this] { Close(); });
  Grid = MakeSlotGrid(*this, 64, 131, 272, 50, 0, 0, 0, nullptr);
  Grid->OnCellRightClick = [this](uint16_t id, uint16_t value, uint8_t, uint8_t, uint16_t,
                                  const std::string&) { AskFeedCount(id, value); };
}

// Index 0 from the item table means the id is unknown. A beast of series 2 accepts attribute codes
// 8002 and 8004; 8004 suits every series.
bool Ttal_HolyGrowItem::IsFeedItem(uint16_t id) {
  const int32_t slot = HolyCurrentSlot();
  if (slot < 1) return false;
  uint16_t index = 0;
  const ItemDef& def = GetItemDef(id, index);
  if (index == 0) return false;
  const int32_t code = def.AttrCode(1);
  return code == 8000 + Reach<ShellPort>().HolyBeast(slot).series || code == 8004;
}

// Runs on each Paint, so the list follows changes in the bag and the own man's map while the
// window is open.
void Ttal_HolyGrowItem::FillGrid() {
  // The list's set-up loaded the whole bags; off a zone map it offers nothing.
  EmptyGrid(*Grid);
  if (!IsHolyZoneMap(OwnManMap()) || !wb_Role1) return;
  // Section 3 gets as many cells as bag 4 has slots; the three sections before it are one-cell
  // fillers that keep the index right.
  Grid->Sections.assign(4, std::vector<GridCell>(1));
  Grid->Sections[3].assign(size_t(wb_Role1->bagLen[4]), GridCell{});
  PutBagItems(*Grid, 4, 4, [](uint16_t id, int32_t) { return IsFeedItem(id); });
}

// Counts matching slots, not amounts within a slot: three slots with the same id and value give 3.
// Without a role the result is 0.
int32_t Ttal_HolyGrowItem::CountInBag(uint16_t id, uint16_t value) const {
  int32_t n = 0;
  for (int32_t k = 0; wb_Role1 && k < wb_Role1->bagLen[4]; ++k) {
    const ItemSlot& slot = wb_Role1->bags[4][size_t(k)];
    if (slot.id == id && slot.value == value) ++n;
  }
  return n;
}

void Ttal_HolyGrowItem::AskFeedCount(uint16_t id, uint16_t value) {
  // The limit is fixed when the prompt opens; SendFeed checks the answer against this number and
  // does not count the bag again.
  FeedMax = CountInBag(id, value);
  char range[32];
  std::snprintf(range, sizeof range, "(1..%d)", FeedMax);
  const std::string prompt = "请输入要喂养「" + ItemName(id) + "」物品的数量" + range;
  FeedItemId = id;
  if (!TextInputForm) return;
  // The prompt is shared with other users, so SendFeed has to set the length back to 16.
  if (TextInputForm->TextEditor) TextInputForm->TextEditor->SetMaxLength(5);
  // Hides this window while the number is asked, since Draw returns early. It is set only after
  // the check for the prompt, or a missing prompt would leave the window hidden.
  Asking = true;
  // The callback looks the window up through its global instead of capturing this, because the
  // window may be closed before the answer arrives.
  TextInputForm->AskNumber(prompt, 0, [](bool ok, int32_t count) {
    if (HolyGrowItem) HolyGrowItem->SendFeed(ok, count);
  });
}

void Ttal_HolyGrowItem::SendFeed(bool ok, int32_t count) {
  if (TextInputForm && TextInputForm->TextEditor) TextInputForm->TextEditor->SetMaxLength(16);
  // Reset before the checks, so that the list shows again after a refused count or a cancel.
  Asking = false;
  if (count < 1 || count > FeedMax) return Reach<ChatPort>().AddNotice("请输入正确数量", 0);
  if (!ok) return;
  // [155][34][item id:2][count:2], low byte first. Item 44001 is 0xABE1 and goes out as 225, 171;
  // a count of 3 as 3, 0.
  SendRaw(std::string{char(155), char(34), char(FeedItemId & 0xFF), char(FeedItemId >> 8),
                      char(count & 0xFF), char(count >> 8 & 0xFF)});
  Close();
}

void Ttal_HolyGrowItem::Close() {
  if (HolyGrowItem.get() == this) DropForm(HolyGrowItem);
}

void Ttal_HolyGrowItem::Paint() {
  FillGrid();
  Grid->Paint();
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitPictureRect(Picture, 374, 344, Rect{100, 34, 260, 130}, true);
  DrawKitText(2, Left + 132, Top + 58, 1, "圣兽喂养", 18, 180, 0, 65028, 0);
}

void Ttal_HolyGrowItem::Draw(Twb_MenuHandler& handler) {
  if (!Visible || Asking) return;
  Paint();
  handler.SetModal(1, this);
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}

// ---- The money-feeding prompt ----

TInputEditForm::TInputEditForm() {
  SetBounds(300, 200, 194, 133);
  SetBorderWidth(8);
  Picture = FindKitPicture("add004");
  Editor = new Twb_Editor(this);
  Editor->SetBounds(18, 45, 140, 32);
  Editor->Picture = FindKitPicture("yes003");
  Editor->SetMaxLength(5);
  Editor->SetFontColor(65504);
  Editor->SetBackColor(0);
  // The handlers call the virtual Confirm and Close when they fire, so a derived prompt gets its
  // own versions even though they are set in this constructor.
  Editor->OnEnter = [this] { Confirm(); };
  const bool simplified = IsSimplifiedChinese(0);
  OkButton = MakePictureButton(this, FindKitPicture(simplified ? "flw002s" : "flw002"), 30, 102, 48,
                               20, [this] { Confirm(); });
  CancelButton = MakePictureButton(this, FindKitPicture(simplified ? "flw003s" : "flw003"), 112,
                                   102, 48, 20, [this] { Close(); });
}

void TInputEditForm::FocusEditor() {
  if (!MenuHandler) return;
  MenuHandler->SetFocus(Editor);
  MenuHandler->SetModal(1, this);
}

void TInputEditForm::Confirm() {
  const std::string text = Editor->RawText;
  if (text.empty()) {
    Reach<ChatPort>().AddNotice("请输入正确数字", 2);
    return FocusEditor();
  }
  // Digits only, so signs and spaces are refused too. Nine digits at most keep the value within
  // int32_t, so std::stoi cannot throw here.
  if (text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9) {
    Editor->Clear();
    return FocusEditor();
  }
  const int32_t value = std::stoi(text);
  // Zero sends nothing and leaves the prompt open with its text.
  if (value == 0) return;
  if (value > 10000) {
    Reach<ChatPort>().AddNotice("喂养单位值不可大于 1 万", 2);
    Editor->Clear();
    return FocusEditor();
  }
  // [155][32][amount:4], low byte first. The limit of 10000 fits two bytes, so the upper two are
  // zero: 10000 goes out as 16, 39, 0, 0. The braces build the string from single characters,
  // which keeps the zero bytes.
  SendRaw(
      std::string{char(155), char(32), char(value & 0xFF), char(value >> 8 & 0xFF), '\0', '\0'});
  Close();
}

void TInputEditForm::Close() {
  // A derived prompt held by another global is not dropped here and needs its own Close.
  if (HolyFeedPrompt.get() == this) DropForm(HolyFeedPrompt);
}

void TInputEditForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitText(0, Left + 20, Top + 20, 1, "请输入一单位喂养金额", 12, 240, 0, 31, 0);
}

void TInputEditForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  Paint();
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}

void OpenHolyFeedPrompt() {
  if (HolyFeedPrompt) return;
  HolyFeedPrompt.Create();
  if (MenuHandler) MenuHandler->AddForm(HolyFeedPrompt.get());
  // Focus comes after registration with the menu handler; without a handler FocusEditor does
  // nothing.
  HolyFeedPrompt->FocusEditor();
}
