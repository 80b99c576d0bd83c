/*
 * Shows a guardian deity's record and turns the player's choices into server requests.
 * OpenGuardianWindow finds the slot of the used tablet's deity and stores it as the current one in
 * StageTables; both windows fetch the record through that slot at each paint and press. The
 * buttons check their conditions against the record, then give a notice, open another window or
 * list, or send a request. The guardian records are never written here. The point window keeps its
 * own plan until the player confirms it, and the two selection lists work on both slots, whichever
 * is current.
 */
#include "windows/skills/guardian_forms.h"

#include <numeric>

#include "base/now_time.h"
#include "gfx/simplified_chinese.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/choice_list_steps.h"
#include "windows/chat/lists/choice_lists.h"
#include "windows/chat/lists/choice_tables.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr uint16_t kOfferItemA = 44093, kOfferItemB = 44091, kFlowerOffering = 37185;
constexpr uint16_t kPietyItem = 37284, kLevelItem = 37338, kFirstTablet = 37186;
constexpr int32_t kEffects = 6, kPointLimit = 69, kPietyToPossess = 80, kTopLevel = 10;
constexpr int32_t kMaxFlowers = 9, kBarWidth = 152, kFrames = 7, kFrameMs = 150;
constexpr uint16_t kHeaderBack = 2016, kRowBack = 63488, kWhiteText = 65535, kNameColour = 65028;

// The shown value is factor times points. With percent set, that product is in tenths of a
// percent; otherwise it is shown as it is.
struct EffectLook {
  const char* name;
  int32_t factor;
  bool percent;
};
constexpr EffectLook kEffectLooks[kEffects] = {
    {"增加物理攻击力", 7, false}, {"增加物理防御力", 11, false}, {"增加反击率", 4, true},
    {"增加爆击率", 4, true},      {"提高合成率", 3, true},       {"合成物品变２倍", 3, true}};

// One row per deity kind, in order from kind 1, so a kind indexes it as kind - 1. The position is
// where the deity window draws the figure.
struct DeityFigure {
  int32_t figure, x, y;
};
constexpr DeityFigure kFigures[] = {{10786, 380, 245}, {10789, 380, 245}, {10792, 380, 245},
                                    {10787, 380, 245}, {10785, 380, 245}, {10793, 380, 275}};

// Gives 0 without the stage tables, which the callers treat as no slot.
uint8_t CurrentSlot() {
  return StageTables ? StageTables->currentGuardian : 0;
}

// The record the buttons act on; null for none or a record shown without contents.
const GuardianRecord* ActiveRecord() {
  const GuardianRecord* record = CurrentGuardianRecord();
  return record && !record->Hidden() ? record : nullptr;
}

// The own man's deity bytes: 1 the deity that follows him, 2 the one that possesses him.
uint8_t OwnManGuardian(size_t which) {
  const Twb_Man* man = GetOwnMan();
  return man ? man->eventDisplay[which] : 0;
}

void DrawLabel(int32_t x, int32_t y, const std::string& text, uint16_t back, uint16_t colour,
               bool large = false, int32_t lineHeight = 18, int32_t width = 250) {
  DrawKitText(large ? 2 : 1, x, y, back == 0 ? 1 : 0, text, lineHeight, width, back, colour, 0);
}

// The two headers, then the six effects' names with the value of each in the second column.
template <class ValueText>
void EffectRows(int32_t nameX, int32_t headerX, const char* valueHeader, int32_t valueX,
                ValueText valueOf) {
  DrawLabel(nameX, 120, "效果", kHeaderBack, 0, true);
  DrawLabel(headerX, 120, valueHeader, kHeaderBack, 0, true);
  for (int32_t i = 1; i <= kEffects; ++i) {
    const int32_t y = 140 + 24 * i;
    DrawLabel(nameX, y, kEffectLooks[i - 1].name, kRowBack, kWhiteText);
    DrawLabel(valueX, y, valueOf(i), kRowBack, kWhiteText);
  }
}

int32_t RoleHolds(uint16_t id) {
  return wb_Role1 ? wb_Role1->CountItemById(id) : 0;
}

// A request of three bytes: 49, the action and the current slot. Following uses 143, ending it 144
// and possession 145.
void SendSlotRequest(uint8_t sub) {
  choice::Send(choice::Bytes({49, sub, CurrentSlot()}));
}

// The piety or level list of the two slots.
void ShowGuardianList(bool piety) {
  if (!SelectionList || !StageTables) return;
  TVorn_Form& list = *SelectionList;
  list.BackPictureName = "cwugon1";
  list.SetBounds(290, 115, 274, 184);
  list.TitleTop = 35;
  list.SubtitleTop = 64;
  list.SubtitleLeft = 64;
  list.LineLeft = 72;
  list.TitleColor = choice::kBlue;
  list.SubtitleColor = choice::kRed;
  list.LineColor = choice::kDark;
  list.Title = "请选择守护神";
  list.Subtitle = piety ? " 守护神    虔诚度" : " 守护神    等级";
  // Counts the lines really added, apart from the slot number: when slot 1 is empty, the deity of
  // slot 2 stands on the first line and its kind must go into the first word.
  size_t line = 0;
  for (int32_t slot = 1; slot <= 2; ++slot) {
    const GuardianRecord& record = StageTables->guardians[size_t(slot)];
    if (record.kind == 0) continue;
    const char* name = choice::DeityName(record.kind);
    const std::string value =
        piety ? std::to_string(record.piety) + "/100" : std::to_string(record.level) + "/10";
    // The slot travels as the line's value. The choose procedures read it back from there, because
    // the line number alone does not tell the slot once an empty one was skipped.
    choice::AddLine(list, std::string(name ? name : "") + "    " + value, slot);
    list.LineWords[line++] = record.kind;
  }
  list.OnChoose = piety ? ChooseGuardianPiety : ChooseGuardianLevel;
  list.ShowForm(choice::kTextMode);
  list.SetTextTop(93);
  list.SetLineHeight(25);
}

// The bytes 49 and 172, the item as a word, then the slot that receives it.
void SendItemForSlot(uint16_t item, int32_t slot) {
  choice::Send(choice::Bytes({49, 172}) + choice::Word(item) + choice::Bytes({slot}));
}

}  // namespace

const GuardianRecord* CurrentGuardianRecord() {
  const uint8_t slot = CurrentSlot();
  // The range check also guards the pointer: CurrentSlot gives 0 when StageTables is null, so the
  // tables are not touched then.
  return slot >= 1 && slot <= 2 ? &StageTables->guardians[slot] : nullptr;
}

std::string GuardianEffectText(int32_t effect, int32_t points) {
  if (effect < 1 || effect > kEffects) return {};
  const EffectLook& look = kEffectLooks[effect - 1];
  // Effect 1 with 13 points gives 7 * 13 = 91, shown as "91". Effect 3 with 13 points gives 4 * 13
  // = 52 tenths, shown as "5.2%".
  const int32_t v = look.factor * points;
  if (!look.percent) return std::to_string(v);
  // Without this, no points would read "0.0%".
  if (points == 0) return "0%";
  return std::to_string(v / 10) + "." + std::to_string(v % 10) + "%";
}

int32_t GuardianExperienceBar(int32_t experience) {
  // Multiplying first keeps the precision of the whole-number division: 50 gives 7600 / 100 = 76
  // pixels and 100 gives the full 152, while 50 / 100 first would give 0.
  return experience * kBarWidth / 100;
}

bool OpenGuardianWindow(uint16_t tablet) {
  if (!StageTables) return false;
  // The tablets are numbered in the order of the kinds: 37186 is kind 1 and 37188 is kind 3.
  const int32_t kind = tablet - kFirstTablet + 1;
  for (uint8_t slot = 1; slot <= 2; ++slot) {
    const GuardianRecord& record = StageTables->guardians[slot];
    if (record.kind != kind) continue;
    // True although no window opens: the tablet's deity was found and the notice is the answer.
    // The current slot stays as it was.
    if (record.depositTime > 0) return choice::Tell("守护神寄祀中..."), true;
    // Set before the window is shown, since its painting and its buttons find their record through
    // this slot. An existing window is used again and simply shows the new slot.
    StageTables->currentGuardian = slot;
    if (!GodAngelForm) {
      GodAngelForm.Create();
      if (MenuHandler) MenuHandler->AddForm(GodAngelForm.get());
    }
    GodAngelForm->ShowModal();
    return true;
  }
  return false;
}

// ---- The deity window ----

TTal_God_Angel::TTal_God_Angel() {
  SetBounds(250, 60, 445, 410);
  BorderWidth = 8;
  Picture = FindKitPicture("m9_005");
  struct ButtonPlace {
    const char* picture;
    bool simplified;
    int32_t x, y, width;
    void (TTal_God_Angel::*action)();
  };
  // Three buttons change their picture name with this setting. The choice is already made in the
  // table, so the flag passed on to MakePetButton stays false in each row.
  const bool simplified = IsSimplifiedChinese(0);
  const ButtonPlace places[] = {
      {"m9_006", false, 30, 280, 77, &TTal_God_Angel::Offer},
      {"m9_007", false, 110, 280, 77, &TTal_God_Angel::OfferFlowers},
      {"m9_008", false, 30, 312, 77, &TTal_God_Angel::Follow},
      {simplified ? "m9_010" : "m9_009", false, 110, 312, 77, &TTal_God_Angel::Unfollow},
      {simplified ? "m9_012" : "m9_011", false, 30, 344, 77, &TTal_God_Angel::Possess},
      {"m9_013", false, 110, 344, 77, &TTal_God_Angel::ReleasePossession},
      {simplified ? "m9_015" : "m9_014", false, 332, 282, 50, &TTal_God_Angel::OpenPoints}};
  for (const ButtonPlace& p : places) {
    // Copied out of the table so that the click handler holds the member pointer itself; the table
    // is local to the constructor and gone by the time a button is pressed.
    auto action = p.action;
    MakePetButton(this, p.picture, p.simplified, p.x, p.y, p.width, 29,
                  [this, action] { (this->*action)(); });
  }
  MakePetButton(this, "cls002", false, 415, 5, 16, 16, [this] { Close(); });
}

void TTal_God_Angel::ShowModal() {
  Visible = true;
  ShowModalForm(this);
}

// Gives up the window through its global. The button methods make this their last step and touch
// no member afterwards.
void TTal_God_Angel::Close() {
  DropForm(GodAngelForm);
}

void TTal_God_Angel::Offer() {
  if (!ActiveRecord()) return;
  // Either of the two items will do; the notice appears when the role has neither.
  if (RoleHolds(kOfferItemA) == 0 && RoleHolds(kOfferItemB) == 0)
    return choice::Tell("无物品可供奉");
  ShowChoiceList(32, {});
  Close();
}

void TTal_God_Angel::OfferFlowers() {
  const GuardianRecord* record = ActiveRecord();
  if (!record) return;
  // With a limit of 9, a record showing 8 flowers may still receive one and a record showing 9 may
  // not.
  if (record->flowers >= kMaxFlowers) return choice::Tell("已超过供奉次数");
  if (RoleHolds(kFlowerOffering) == 0) return choice::Tell("无物品可供花");
  ShowChoiceList(33, {});
  Close();
}

void TTal_God_Angel::Follow() {
  if (!ActiveRecord()) return;
  // A deity of either slot that already follows blocks the request, not just the current one.
  if (OwnManGuardian(1) != 0) return choice::Tell("已有守护神跟随中");
  SendSlotRequest(143);
  Close();
}

void TTal_God_Angel::Unfollow() {
  const GuardianRecord* record = ActiveRecord();
  if (!record) return;
  // Compares kinds, so the request goes out when the deity following the own man is the one this
  // window shows.
  if (record->kind != OwnManGuardian(1)) return choice::Tell("非跟随之守护神");
  SendSlotRequest(144);
  Close();
}

void TTal_God_Angel::Possess() {
  const GuardianRecord* record = ActiveRecord();
  if (!record) return;
  // A piety of exactly 80 is enough. Too little piety gives a notice, while a possession already
  // running ends the press silently.
  if (record->piety < kPietyToPossess) return choice::Tell("虔诚度不足，神力附体失败。");
  if (record->possession != 0) return;
  SendSlotRequest(145);
  Close();
}

void TTal_God_Angel::ReleasePossession() {
  const GuardianRecord* record = ActiveRecord();
  // Both signs must agree: the own man shows this deity as possessing him, and the record has a
  // possession set. Otherwise nothing happens, and no notice is given.
  if (!record || record->kind != OwnManGuardian(2) || record->possession == 0) return;
  // Unlike the other requests this one carries no slot.
  choice::Send(choice::Bytes({49, 146}));
  Close();
}

void TTal_God_Angel::OpenPoints() {
  if (!ActiveRecord()) return;
  // A point window that still exists is shown again with its plan, because the free points are
  // read in its constructor and not here.
  if (!GodAngelPointForm) {
    GodAngelPointForm.Create();
    if (MenuHandler) MenuHandler->AddForm(GodAngelPointForm.get());
  }
  GodAngelPointForm->ShowModal();
  Close();
}

// Without a usable record the background alone is drawn. The texts and the figure stand at fixed
// positions that do not follow Left and Top, so moving the window means changing them too.
void TTal_God_Angel::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  const GuardianRecord* record = ActiveRecord();
  if (!record) return;
  EffectRows(483, 590, "影响", 610,
             [record](int32_t i) { return GuardianEffectText(i, record->points[size_t(i - 1)]); });
  DrawLabel(483, 356, "经验值", kRowBack, kWhiteText);
  DrawLabel(535, 356, std::to_string(record->experience) + "/100", kRowBack, kWhiteText);
  DrawLabel(483, 395, "虔诚度", kRowBack, kWhiteText);
  DrawLabel(586, 395, std::to_string(record->piety) + "/100", kRowBack, kWhiteText);
  if (record->experience > 0) {
    const int32_t bar = FindKitPicture("Life07");
    const Rect source{0, 0, GuardianExperienceBar(record->experience), 33};
    // The same strip is drawn twice, two pixels apart, with its width cut to the experience
    // reached.
    DrawKitPictureRect(bar, 485, 330, source, true);
    DrawKitPictureRect(bar, 485, 332, source, true);
  }
  Animation.Step(wb_NowTime, kFrameMs, kFrames - 1);
  // The kind indexes the figure table, so a kind outside 1 to 6 must not get through; such a
  // record is shown without figure and name.
  if (record->kind >= 1 && record->kind <= 6) {
    const DeityFigure& f = kFigures[record->kind - 1];
    DrawWindowFigure(f.figure, f.x, f.y, 4, 1, int32_t(Animation.frame));
    DrawLabel(306, 313, choice::DeityName(record->kind), 0, kNameColour, true);
  }
  DrawLabel(416, 313, std::to_string(record->level), 0, kNameColour, true);
}

void TTal_God_Angel::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  ShowModal();
  DrawChildren(handler);
}

// ---- The point window ----

TTal_God_Angel_Point::TTal_God_Angel_Point() {
  SetBounds(300, 60, 298, 354);
  BorderWidth = 8;
  Picture = FindKitPicture("m9_022");
  // Read once, when the window is made. From then on Available plus the sum of Planned stays equal
  // to this number, because AddPoint and RemovePoint move one point at a time between them.
  if (const GuardianRecord* record = CurrentGuardianRecord()) Available = record->freePoints;
  // Each handler captures its own copy of the effect number, 1 to 6; the planned points are stored
  // at that number minus 1.
  for (int32_t i = 1; i <= kEffects; ++i) {
    MakePetButton(this, "lottery2", false, 198, 74 + 24 * i, 11, 11, [this, i] { AddPoint(i); });
    MakePetButton(this, "lottery3", false, 236, 74 + 24 * i, 11, 11, [this, i] { RemovePoint(i); });
  }
  MakePetButton(this, "saf001", false, 110, 277, 56, 30, [this] { Confirm(); });
  MakePetButton(this, "cls002", false, 260, 5, 16, 16, [this] { Close(); });
}

void TTal_God_Angel_Point::ShowModal() {
  Visible = true;
  ShowModalForm(this);
}

void TTal_God_Angel_Point::Close() {
  DropForm(GodAngelPointForm);
}

void TTal_God_Angel_Point::AddPoint(int32_t effect) {
  const GuardianRecord* record = ActiveRecord();
  if (!record || effect < 1 || effect > kEffects) return;
  int32_t& planned = Planned[size_t(effect - 1)];
  // The limit covers points already given and points planned: 65 given and 4 planned make 69, so
  // another is refused. It is tested before the free points, so the notice also appears when none
  // are left.
  if (record->points[size_t(effect - 1)] + planned >= kPointLimit)
    return choice::Tell("已达投点上限..");
  if (Available <= 0) return;
  ++planned;
  --Available;
}

void TTal_God_Angel_Point::RemovePoint(int32_t effect) {
  if (!ActiveRecord() || effect < 1 || effect > kEffects) return;
  int32_t& planned = Planned[size_t(effect - 1)];
  // Takes back planned points alone; points the record already holds cannot be removed here.
  if (planned < 1) return;
  --planned;
  ++Available;
}

void TTal_God_Angel_Point::Confirm() {
  if (!ActiveRecord()) return;
  // The request is 49, 147 and the slot, followed by one byte for each effect in order, zeros
  // included, since the position tells which effect is meant. AddPoint keeps each plan within 69,
  // so a byte holds it.
  std::string request = choice::Bytes({49, 147, CurrentSlot()});
  int32_t sum = 0;
  for (int32_t p : Planned) {
    request += char(p & 0xFF);
    if (p > 0) sum += p;
  }
  // With nothing planned there is nothing to ask, and the window closes without a request.
  if (sum == 0) return Close();
  Visible = false;
  if (!OKCancelForm) return;
  // The finished request goes along with the question and comes back with the answer, so what is
  // sent is the plan as it stood when the question was asked.
  OKCancelForm->AskWithString(request, "确定点数分配？", [](bool ok, const std::string& data) {
    // The window may have gone before the answer comes, and then nothing is sent. Otherwise it is
    // shown again first; a refusal leaves it open with the plan unchanged, a consent sends the
    // request and closes it.
    if (!GodAngelPointForm) return;
    GodAngelPointForm->ShowModal();
    if (!ok) return;
    choice::Send(data);
    GodAngelPointForm->Close();
  });
}

void TTal_God_Angel_Point::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  // Widens the background: columns 150 to 248 of the same picture are 98 pixels, and placed at 200
  // they end at 298, the width of the form.
  DrawKitPictureRect(Picture, Left + 200, Top, Rect{150, 0, 248, 354}, true);
  DrawKitPictureRect(FindKitPicture("Life07"), 350, 308, Rect{0, 0, 200, 3}, true);
  const GuardianRecord* record = ActiveRecord();
  if (!record) return;
  EffectRows(350, 488, "配点", 480,
             [record](int32_t i) { return std::to_string(record->points[size_t(i - 1)]); });
  // The planned points stand in a column of their own beside those the record holds, on the same
  // rows.
  for (int32_t i = 1; i <= kEffects; ++i) {
    DrawLabel(521, 140 + 24 * i, std::to_string(Planned[size_t(i - 1)]), kWhiteText, 0);
  }
  DrawLabel(350, 318, "可分配点数", kRowBack, kWhiteText);
  DrawLabel(520, 318, std::to_string(Available), 0, kNameColour, true, 32, 476);
}

void TTal_God_Angel_Point::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  ShowModal();
  DrawChildren(handler);
}

// ---- The two selection lists ----

void ShowGuardianPietyList() {
  ShowGuardianList(true);
}

void ShowGuardianLevelList() {
  ShowGuardianList(false);
}

void ChooseGuardianPiety(int32_t line) {
  if (!SelectionList) return;
  // The list counts its lines from 1 and its values from 0. A value other than slot 1 or 2 sends
  // nothing.
  const int32_t slot = choice::ValueAt(SelectionList->Values, line - 1);
  if (slot < 1 || slot > 2) return;
  SendItemForSlot(kPietyItem, slot);
}

void ChooseGuardianLevel(int32_t line) {
  if (!SelectionList || !StageTables) return;
  const int32_t slot = choice::ValueAt(SelectionList->Values, line - 1);
  if (slot < 1 || slot > 2) return;
  // A deity at level 10 is refused here, before the item is sent; the piety list has no such
  // limit.
  if (StageTables->guardians[size_t(slot)].level >= kTopLevel)
    return choice::Tell("守护神等级已达上限");
  SendItemForSlot(kLevelItem, slot);
}
