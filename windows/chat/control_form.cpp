// The control bar's children, layout states and drawing. Every place is given from the bar's
// origin, the bottom-left corner of the screen, so most y values are negative.
#include "windows/chat/control_form.h"

#include <cstdio>

#include "base/now_time.h"
#include "base/text_tables.h"
#include "battle/stage/battle_screen.h"
#include "platform/clock.h"
#include "ui/kit_draw.h"
#include "ui/picture_label.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "windows/chat/control_buttons.h"
#include "windows/chat/event_counters.h"
#include "windows/chat/note_form.h"
#include "windows/chat/note_form2.h"
#include "windows/items/item_images.h"
#include "world/scene/events/event_display.h"

namespace {

// Builds the bar's child widgets and looks up its pictures once in the constructor, then draws
// from live state on each pass. Draw calls Paint for the backdrop, gauges and texts, then draws
// the children, then the hints and gauge readouts, so these come out on top. LayoutFlag,
// ShortcutRowsFlag and NoteForm2State are separate switches: the toggle methods change them and
// the drawing code reads them to choose its offsets. Role, battle, map and calendar values are
// fetched through ports at the time of drawing and not kept in the form.
constexpr uint16_t kBarTextColour = 0xFFFF, kHintBox = 0x001F;
// The rows' top strip and its button move by the same distance: -139 + 86 = -53. Those literals
// and this constant have to change together.
constexpr int32_t kRowsDrop = 86;  // how far the text line moves down with the rows hidden
constexpr int32_t kMaxInput = 84;

struct GaugeSpec {
  const char* label;
  int32_t valueCode, maximumCode;
  const char* full;
  int32_t fullX, fullY;
  const char* compact;
  int32_t compactX, compactY;
  uint16_t box;
};
// The position in this table is the gauge's identity: kQiGauge, the battle values in GaugeValues
// and the bar picture arrays rely on this order. The value code comes before the maximum's, and
// the last row has them the other way round in number (27, then 28).
constexpr GaugeSpec kGauges[4] = {{"精 ", 22, 21, "yu016", 13, -97, "yu020", 6, -24, 0x0540},
                                  {"气 ", 24, 23, "yu017", 13, -74, "yu021", 46, -24, 0xA800},
                                  {"神 ", 26, 25, "yu014", 13, -51, "yu018", 85, -24, 0xAD60},
                                  {"内力 ", 27, 28, "yu015", 13, -28, "yu019", 124, -24, 0x0015}};
constexpr int32_t kFullBarWidth = 136, kFullBarHeight = 15;
constexpr int32_t kCompactBarWidth = 31, kCompactBarHeight = 18;
// An index into kGauges, while the two constants below index the role's states.
constexpr int32_t kQiGauge = 1;
constexpr size_t kWoundedState = 23, kChilledState = 27;

constexpr int32_t kIconX[7] = {5, 28, 50, 71, 94, 115, 138};
constexpr int32_t kIconY = -131, kIconHintY = -149;

constexpr const char* kBranches[12] = {"子", "丑", "寅", "卯", "辰", "巳",
                                       "午", "未", "申", "酉", "戌", "亥"};
// Indexed directly by RemainingKind 1..4, so the empty entry 0 only keeps the numbering aligned.
constexpr const char* kRemainingNames[5] = {"", "盗贼", "妖物", "黄金猪", "鬼怪"};

// All four edges count as inside, so boxes that share an edge both match there. Callers with
// neighbouring boxes stop at the first hit.
bool InBox(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

// The kind is asked for only once a battle runs, and the hint width in DrawGaugeTexts depends on
// this test too.
bool BattleGaugeKind() {
  if (!Reach<BattlePort>().BattleRunning()) return false;
  const int32_t kind = Reach<BattlePort>().BattleKind();
  return kind == 11 || kind == 13 || kind == 15;
}

struct Gauge {
  int64_t value = 0, maximum = 0;
};

// The four gauges' values: the role's, or in the battle kinds that show their own, the
// battle's with 精 and 神 full.
std::array<Gauge, 4> GaugeValues(const ChatRole& role) {
  std::array<Gauge, 4> gauges{};
  const BattleGauges battle =
      BattleGaugeKind() ? Reach<BattlePort>().BattleGaugeValues() : BattleGauges{};
  // Being in one of those battle kinds is not enough: the battle must also mark its values as
  // shown, or the role's own are used.
  if (battle.shown) {
    // Equal value and maximum give a full strip, since GaugeLength(1000, 1000, 136) is 136. The
    // readout then says 1000/1000.
    gauges = {Gauge{1000, 1000}, Gauge{battle.qi, battle.qiMax}, Gauge{1000, 1000},
              Gauge{battle.inner, battle.innerMax}};
    return gauges;
  }
  for (size_t i = 0; i < gauges.size(); ++i) {
    gauges[i] = {role.attributes[size_t(kGauges[i].valueCode)],
                 role.attributes[size_t(kGauges[i].maximumCode)]};
  }
  return gauges;
}

std::string GaugeText(size_t gauge, const Gauge& values) {
  char text[64];
  std::snprintf(text, sizeof text, "%s%lld/%lld", kGauges[gauge].label,
                static_cast<long long>(values.value), static_cast<long long>(values.maximum));
  return text;
}

Twb_Button* MakeBarButton(Twb_GrBasic* parent, const char* picture, int32_t x, int32_t y, int32_t w,
                          int32_t h, TNotifyEvent action = nullptr) {
  auto* button = new Twb_Button(parent);
  button->SetBounds(x, y, w, h);
  button->Picture = FindKitPicture(picture);
  button->OnClick = std::move(action);
  return button;
}

void DrawWhite(int32_t x, int32_t y, const std::string& text) {
  DrawKitText(0, x, y, 1, text, 16, 200, 0, kBarTextColour, 0);
}

void DrawHint(int32_t x, int32_t y, const std::string& text, int32_t wrap, uint16_t box) {
  DrawKitText(0, x, y, 0, text, 20, wrap, box, kBarTextColour, 0);
}

std::string NumberText(int64_t value) {
  return std::to_string(value);
}

}  // namespace

// The maximum is tested first, which also keeps the division away from zero. The product is taken
// in 64 bits before dividing, and the result rounds down: 50 of 200 on a 136-pixel strip gives 34,
// while 1 of 1000 gives 0 and shows nothing.
int32_t GaugeLength(int64_t value, int64_t maximum, int32_t width) {
  if (maximum <= 0 || value <= 0) return 0;
  if (value >= maximum) return width;
  return int32_t(value * width / maximum);
}

Twb_ControlForm::Twb_ControlForm() {
  SetBounds(0, 600, 800, 170);
  SetBorderWidth(0);
  // The handlers capture the form itself, so a button must not be clicked after the form is gone.
  LayoutButton = MakeBarButton(this, "yu011", 20, -166, 19, 19, [this] { ToggleSideButton(); });
  ShortcutBarButton =
      MakeBarButton(this, "yu004", 344, -139, 21, 31, [this] { ToggleShortcutBar(); });
  LogWindowButton =
      MakeBarButton(this, "yu007", 761, -165, 19, 19, [this] { CycleNoteForm2Size(); });
  // Bird is read when the button is clicked and not here, which is why this handler can be set
  // before the bird is created further down.
  BirdToggle = MakeBarButton(this, "yu006", 743, -160, 18, 19, [this] { Bird->ToggleFlight(); });
  Input = new Twb_Editor(this);
  Input->SetBounds(259, -20, 277, 20);
  Input->SetMaxLength(kMaxInput);
  Input->OnEnter = [this] { SendChatLine(); };
  Input->OnPageUp = [this] { HistoryPrevious(); };
  Input->OnPageDown = [this] { HistoryNext(); };
  ChannelListButton = MakeBarButton(this, "yu026", 164, -20, 18, 18, [this] { OpenChannelPop(); });
  TagPageUp = MakeBarButton(this, "yu024", 528, -105, 17, 18, [this] { PreviousTagPage(); });
  TagPageDown = MakeBarButton(this, "yu025", 528, -85, 17, 18, [this] { NextTagPage(); });
  QuickPageBack =
      MakeBarButton(this, "yu027", 530, -60, 13, 11, [this] { PreviousShortcutPage(); });
  QuickPageForward = MakeBarButton(this, "yu028", 530, -38, 13, 11, [this] { NextShortcutPage(); });
  ChannelButton = new Twb_DlgButton(this);
  // Shortcuts are 36 wide on a 42-pixel step, so the last one starts at 190 + 42 * 7 = 484 and
  // ends at 520. The quick-use row below uses the same columns.
  for (int32_t i = 0; i < 8; ++i) {
    auto* tag = new Twb_TagButton(this);
    tag->SetBounds(190 + 42 * i, -102, 36, 36);
    tag->SetShowHint(true);
    tag->OnCommand = [this](int32_t command) { TagButtonClicked(command); };
    // The source is the tag that carries this handler, which makes the cast valid. The target may
    // be null or another kind of widget, so it is passed on as the base type and sorted out in the
    // drop method.
    tag->OnDrop = [this](Twb_GrBasic* source, Twb_GrBasic* target) {
      TagButtonDropped(*static_cast<Twb_TagButton*>(source), target);
    };
    Tags[size_t(i)] = tag;
  }
  for (int32_t i = 0; i < 8; ++i) {
    auto* slot = new Twb_ShortCutImage(this, i);
    slot->SetBounds(190 + 42 * i, -62, 36, 36);
    slot->OnDrop = [this](Twb_GrBasic* source, Twb_GrBasic* target) {
      ShortcutDropped(*static_cast<Twb_ShortCutImage*>(source), target);
    };
    QuickSlots[size_t(i)] = slot;
  }
  Bird = new Twb_BirdButton(this);
  Bird->SetBounds(668, -160, 132, 158);
  Bird->Picture = FindKitPicture("yu029");
  PagePicture = new TB_Image(this);
  PagePicture->SetBounds(169, 17, 26, 20);
  PagePicture->Picture = FindKitPicture("pagenum");

  background_ = FindKitPicture("yu009");
  top_ = FindKitPicture("yu010");
  frame_ = FindKitPicture("yu022");
  compactFrame_ = FindKitPicture("yu023");
  rowsTop_ = FindKitPicture("yu002");
  rowsMiddle_ = FindKitPicture("yu003");
  rowsBottom_ = FindKitPicture("yu001");
  clock_ = FindKitPicture("yu008");
  qiWounded_ = FindKitPicture("yu048");
  qiChilled_ = FindKitPicture("yu055");
  for (size_t i = 0; i < icons_.size(); ++i) {
    char name[8];
    // Gives yu041 for the first icon up to yu047 for the seventh, in the same order as kIconX and
    // the cases of IconHint.
    std::snprintf(name, sizeof name, "yu%03zu", 41 + i);
    icons_[i] = FindKitPicture(name);
  }
  for (size_t i = 0; i < 4; ++i) {
    fullBars_[i] = FindKitPicture(kGauges[i].full);
    compactBars_[i] = FindKitPicture(kGauges[i].compact);
  }
  LastSendTime = wb_NowTime;
}

// ---- Layout ----

void Twb_ControlForm::ToggleSideButton() {
  LayoutFlag = LayoutFlag == 0 ? 1 : 0;
  // The button moves down by 108, the same distance as the top strip in Paint (-174 to -66), so it
  // keeps its place on that strip.
  LayoutButton->Top = LayoutFlag == 0 ? -166 : -58;
}

void Twb_ControlForm::ToggleShortcutBar() {
  ShortcutRowsFlag = ShortcutRowsFlag == 0 ? 1 : 0;
  ShowShortcutRows(ShortcutRowsFlag == 0);
}

// Combining with Visible keeps the row widgets hidden while the whole form is hidden, even if the
// rows themselves are switched on. The toggle button only moves, so the rows can be brought back.
void Twb_ControlForm::ShowShortcutRows(bool shown) {
  ShortcutBarButton->Top = shown ? -139 : -53;
  for (Twb_Button* page : {TagPageUp, TagPageDown, QuickPageBack, QuickPageForward}) {
    page->SetVisible(shown && Visible);
  }
  for (Twb_TagButton* tag : Tags) tag->SetVisible(shown && Visible);
  for (Twb_ShortCutImage* slot : QuickSlots) slot->SetVisible(shown && Visible);
}

void Twb_ControlForm::CycleNoteForm2Size() {
  // States 1 and 2 both hide the second log. The state advances even when that form does not
  // exist.
  NoteForm2State = uint8_t((NoteForm2State + 1) % 3);
  if (NoteForm2) NoteForm2->SetVisible(NoteForm2State == 0);
  PlaceSecondLogButtons();
}

void Twb_ControlForm::PlaceSecondLogButtons() {
  const int32_t t = NoteForm2 ? NoteForm2->Top : 0;
  // The log's top is a screen coordinate while a child's is relative to the bar at 600, so 657 is
  // 600 + 57 and the button keeps the same 57-pixel lift as at rest. With the log at 492 this
  // gives -165, the place set in the constructor; the bird button gets -160 in the same way.
  LogWindowButton->Top = NoteForm2State == 0 ? t - 657 : -57;
  BirdToggle->Top = NoteForm2State == 0 ? t - 652 : -52;
}

void Twb_ControlForm::EscapeToggles() {
  ToggleSideButton();
  ToggleShortcutBar();
  // Moving 1 to 2 first lets the cycle below end at 0. From 0 it goes to 1 and from 2 to 0, so Esc
  // never leaves the bar in state 2.
  if (NoteForm2State == 1) NoteForm2State = 2;
  CycleNoteForm2Size();
}

std::string Twb_ControlForm::GetStateText() const {
  const ChatRole role = Reach<ShellPort>().OwnRoleState();
  std::string text;
  // Entry 0 is skipped, here and in HasStateFlags. Each name found adds a trailing space, which
  // separates it from the texts appended afterwards.
  for (size_t state = 1; state < role.states.size(); ++state) {
    if (role.states[state] != 0) text += std::string(StateNames[int32_t(state)]) + " ";
  }
  text += Reach<SkillsPort>().InfoStateTexts();
  if (role.pregnancy != 0) text += "怀孕中";
  return text.empty() ? "无" : text;
}

// Looks at the role's states alone. It can be false while GetStateText still returns something
// other than "无", because the info texts and the pregnancy are not counted.
bool Twb_ControlForm::HasStateFlags() const {
  const ChatRole role = Reach<ShellPort>().OwnRoleState();
  for (size_t state = 1; state < role.states.size(); ++state) {
    if (role.states[state] != 0) return true;
  }
  return false;
}

bool Twb_ControlForm::IsCountdownKind4Map() const {
  // The leading :: selects the free function; without it the name would find this member, which
  // takes no arguments.
  return ::IsCountdownKind4Map(RemainingKind, Reach<MenPort>().OwnMan().map);
}

// Changes only what is displayed: the page number drawn by Paint and the eight buttons. The stored
// page and its table row belong to the callers in control_shortcuts.cpp.
void Twb_ControlForm::SetCommandPage(int32_t page, const std::array<int16_t, 8>& commands) {
  CommandPage = page;
  for (size_t i = 0; i < Tags.size(); ++i) Tags[i]->SetCommand(commands[i]);
}

// The result is a screen coordinate, so callers must not add Top to it. State 0 without a second
// log also falls back to the bar.
int32_t Twb_ControlForm::ClockTop() const {
  return NoteForm2State == 0 && NoteForm2 ? NoteForm2->Top : Top;
}

// ---- Drawing ----

void Twb_ControlForm::Paint() {
  const bool full = LayoutFlag == 0;
  if (full) {
    DrawKitPicture(background_, Left, Top - 108, true);
    DrawKitPicture(top_, Left, Top - 174, true);
    for (size_t i = 0; i < 7; ++i) DrawKitPicture(icons_[i], Left + kIconX[i], Top + kIconY, true);
    // Frames sit at -100, -77, -54 and -31, each 3 pixels above its strip in kGauges (-97, -74,
    // -51, -28). A new spacing has to be made in both places.
    for (int32_t i = 0; i < 4; ++i) DrawKitPicture(frame_, Left + 8, Top - 100 + 23 * i, true);
  } else {
    DrawKitPicture(top_, Left, Top - 66, true);
    for (int32_t i = 0; i < 4; ++i)
      DrawKitPicture(compactFrame_, Left + 2 + 39 * i, Top - 27, true);
  }
  // Comes after the frames so that the strips are drawn over them.
  PaintGauges();

  const bool rowsShown = ShortcutRowsFlag == 0;
  if (rowsShown) {
    DrawKitPicture(rowsTop_, Left + 162, Top - 139, true);
    DrawKitPicture(rowsMiddle_, Left + 162, Top - 108, true);
    DrawWhite(Left + 169, Top - 96, NumberText(CommandPage));
  } else {
    DrawKitPicture(rowsTop_, Left + 162, Top - 53, true);
  }
  DrawKitPicture(rowsBottom_, Left + 162, Top - 22, true);

  const int32_t y = ClockTop();
  const platform::LocalTime now = platform::GetLocalTime();
  char clock[16];
  std::snprintf(clock, sizeof clock, "%02d:%02d", now.hour, now.minute);
  DrawKitPicture(clock_, Left + 548, y - 66, true);
  DrawWhite(Left + 690, y - 42, clock);

  PaintTexts(rowsShown ? 0 : kRowsDrop);
  // Applied again on every paint, so a visibility set on these widgets elsewhere lasts only until
  // the next one. It runs before Draw reaches the children, so a change takes effect in the same
  // pass.
  ShowShortcutRows(rowsShown);
  PaintRemainingCount();
  if (BattleState) DrawEventCounters();
}

std::vector<CounterText> Twb_ControlForm::EventCounters() const {
  return EventCounterTexts(platform::GetTickCount(), BirdToggle->Top);
}

void Twb_ControlForm::DrawEventCounters() {
  // The counters come with finished screen positions; unlike the rest of the bar, Left and Top are
  // not added.
  for (const CounterText& t : EventCounters())
    DrawKitText(t.large ? 2 : 0, t.x, t.y, 1, t.text, t.large ? 24 : 16, 800, 0, t.colour, 0);
}

void Twb_ControlForm::PaintGauges() {
  const ChatRole role = Reach<ShellPort>().OwnRoleState();
  const std::array<Gauge, 4> gauges = GaugeValues(role);
  const bool full = LayoutFlag == 0;
  for (size_t i = 0; i < 4; ++i) {
    const GaugeSpec& spec = kGauges[i];
    const int32_t width = full ? kFullBarWidth : kCompactBarWidth;
    const int32_t height = full ? kFullBarHeight : kCompactBarHeight;
    int32_t picture = full ? fullBars_[i] : compactBars_[i];
    // Wounded is tested before chilled and wins when both are set. Either picture replaces the
    // normal strip in both layouts and is cut to the current layout's size.
    if (i == kQiGauge && role.states[kWoundedState] != 0) {
      picture = qiWounded_;
    } else if (i == kQiGauge && role.states[kChilledState] != 0) {
      picture = qiChilled_;
    }
    const int32_t length = GaugeLength(gauges[i].value, gauges[i].maximum, width);
    if (length == 0) continue;
    const int32_t x = full ? spec.fullX : spec.compactX, y = full ? spec.fullY : spec.compactY;
    // The source is the right-hand end of the picture, drawn from the gauge's fixed left edge. At
    // 50 of 200 in the full layout the length is 34, so columns 102 to 136 appear at x 13 and the
    // strip's right tip stays visible at each value.
    DrawKitPictureRect(picture, Left + x, Top + y, Rect{width - length, 0, width, height}, true);
  }
}

// With the rows hidden rowsOffset is 86, which puts the line at -130 + 86 = -44, just under the
// lowered top strip.
void Twb_ControlForm::PaintTexts(int32_t rowsOffset) {
  const OwnManPlace own = Reach<MenPort>().OwnMan();
  const std::array<int32_t, 2> offsets = Reach<ScenePort>().CoordinateOffsets();
  char position[32];
  std::snprintf(position, sizeof position, "%5d,%5d", own.x + offsets[0], own.y + offsets[1]);
  DrawWhite(Left + 234, Top + rowsOffset - 130, position);
  DrawWhite(Left + 174, Top + rowsOffset - 130, MapName);

  const GameCalendarPoint date = Reach<ScenePort>().Calendar();
  char calendar[64];
  // Month and day are counted from zero, so month 0 prints as 1 and day 29 as 30. The hour is
  // folded into 0..11 even when negative: 13 becomes 1 and -1 becomes 11, which keeps the index
  // inside kBranches.
  std::snprintf(calendar, sizeof calendar, "%2d月 %2d日 %s时 %d刻", date.month % 12 + 1,
                date.day % 30 + 1, kBranches[(date.hour % 12 + 12) % 12], date.quarter);
  DrawWhite(Left + 386, Top + rowsOffset - 130, calendar);

  // These two lines lie in the area of the shortcut rows, so they are drawn only with the rows
  // shown and take no rowsOffset.
  if (Reach<ShellPort>().IsGmRole() && ShortcutRowsFlag == 0) {
    DrawKitText(0, Left + 192, Top - 90, 1, NumberText(Reach<ScenePort>().GmSceneNumber()), 16, 200,
                0, 0xF800, 0);
    DrawKitText(0, Left + 192, Top - 70, 1, "驹:" + Reach<ScenePort>().GmSceneText(), 16, 200, 0,
                0xF800, 0);
  }
}

void Twb_ControlForm::PaintRemainingCount() {
  // Guards the index into kRemainingNames below.
  if (RemainingKind < 1 || RemainingKind > 4) return;
  // Kind 4 ignores RemainingShown; the other kinds need it set.
  if (RemainingKind != 4 && !RemainingShown) return;
  const std::string text =
      std::string("剩余") + kRemainingNames[RemainingKind] + "：" + NumberText(RemainingCount);
  // The first three kinds move up 40 pixels while the second log is open. Kind 4 stays at -60,
  // leaving -40 free for the NPC count a privileged role sees.
  const int32_t y = RemainingKind != 4 && NoteForm2State == 0 ? -100 : -60;
  DrawKitText(2, Left + 570, Top + y, 1, text, 24, 400, 0, 0xFC00, 0);
  if (RemainingKind == 4 && Reach<ShellPort>().OwnRoleState().privileged) {
    DrawKitText(2, Left + 570, Top - 40, 1, NumberText(Reach<MenPort>().NpcCount()), 24, 400, 0,
                0xFC00, 0);
  }
}

void Twb_ControlForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t mx = handler.MouseX - Left, my = handler.MouseY - Top;
  // The claim covers the gaps between quick slots as well: the first slot ends at 226 and the next
  // starts at 232. It is made before the children get their turn in the loop below.
  if (ShortcutRowsFlag == 0 && InBox(mx, my, 190, -63, 518, -31)) handler.ClaimMouseOver(this);
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
  DrawHints(handler);
  DrawGaugeTexts(handler);
}

void Twb_ControlForm::DrawHints(Twb_MenuHandler& handler) {
  const int32_t mx = handler.MouseX - Left, my = handler.MouseY - Top;
  if (ShortcutRowsFlag == 0) {
    char page[8];
    std::snprintf(page, sizeof page, "%02d", QuickPage);
    DrawWhite(Left + 166, Top - 50, page);
    struct PageHint {
      int32_t left, top, right, bottom;
      const char* text;
    };
    static constexpr PageHint kPageHints[] = {{528, -105, 545, -88, "Ctrl+↑"},
                                              {528, -88, 570, -68, "Ctrl+↓"},
                                              {528, -63, 545, -42, "Ctrl+←"},
                                              {528, -46, 570, -26, "Ctrl+→"}};
    // The boxes overlap, so the order decides. At x 530, y -44 both the left and right arrow
    // entries match, and the earlier one, Ctrl+←, is shown.
    for (const PageHint& hint : kPageHints) {
      if (InBox(mx, my, hint.left, hint.top, hint.right, hint.bottom)) {
        DrawHint(Left + hint.left, Top + hint.top - 20, hint.text, 120, kHintBox);
        break;
      }
    }
  }

  const int32_t y = ClockTop();
  const bool secondLogShown = NoteForm2State == 0;
  // With the second log open the sensitive area is 14 pixels high, otherwise it reaches 43 pixels
  // down to just below the bar's top. This test uses raw screen coordinates, unlike the
  // bar-relative ones above.
  const int32_t clockBottom = secondLogShown ? y - 28 : y + 1;
  if (InBox(handler.MouseX, handler.MouseY, Left + 690, y - 42, Left + 730, clockBottom)) {
    const platform::LocalTime now = platform::GetLocalTime();
    char date[80];
    std::snprintf(date, sizeof date, "%d年%d月%d日Tarvel%d年", now.year, now.month, now.day,
                  Reach<ScenePort>().Calendar().year + 1);
    DrawHint(Left + 580, y - 42, date, 400, kHintBox);
  }
  if (secondLogShown) DrawWhite(Left + 765, y - 42, "英数");

  // Only icon hints may follow this return, because the compact layout draws no icons.
  if (LayoutFlag != 0) return;
  static constexpr int32_t kIconHintRanges[7][2] = {{7, 22},   {28, 45},   {50, 66},  {72, 88},
                                                    {94, 110}, {117, 132}, {138, 155}};
  for (size_t i = 0; i < 7; ++i) {
    if (!InBox(mx, my, kIconHintRanges[i][0], kIconY, kIconHintRanges[i][1], kIconY + 18)) {
      continue;
    }
    // The state list can hold many names, so icon 3 gets a wider wrap than the short number hints.
    DrawHint(Left + kIconX[i], Top + kIconHintY, IconHint(i), i == 3 ? 450 : 120, kHintBox);
    break;
  }
}

std::string Twb_ControlForm::IconHint(size_t icon) const {
  const ChatRole role = Reach<ShellPort>().OwnRoleState();
  switch (icon) {
    case 0:
      return "饮食 " + NumberText(role.attributes[52]);
    case 1:
      return "饮水 " + NumberText(role.attributes[54]);
    case 2:
      return "金钱 " + NumberText(role.attributes[60]);
    case 3:
      return "状态 " + GetStateText();
    case 4:
      return "善恶 " + NumberText(role.attributes[69]);
    case 5:
      return "学点 " + NumberText(role.attributes[40]);
    // Index 6 and anything above it end here.
    default:
      return "实战 " + NumberText(role.totalCombatExp);
  }
}

void Twb_ControlForm::DrawGaugeTexts(Twb_MenuHandler& handler) {
  const std::array<Gauge, 4> gauges = GaugeValues(Reach<ShellPort>().OwnRoleState());
  const bool full = LayoutFlag == 0;
  // Holding Ctrl labels all four gauges in place, and the return stops a second, hovering label.
  // In the compact layout Ctrl has no effect and hovering still works.
  if (full && CtrlHeld) {
    for (size_t i = 0; i < 4; ++i) {
      DrawHint(Left + kGauges[i].fullX, Top + kGauges[i].fullY, GaugeText(i, gauges[i]), 160,
               kGauges[i].box);
    }
    return;
  }
  const int32_t mx = handler.MouseX - Left, my = handler.MouseY - Top;
  static constexpr int32_t kCompactRanges[4][2] = {{6, 37}, {44, 76}, {83, 116}, {123, 156}};
  for (size_t i = 0; i < 4; ++i) {
    // The right edge 149 is the strip's left 13 plus its width 136. Full strips are 23 apart and
    // the box reaches 15 down, so at most one gauge matches.
    const bool over = full ? InBox(mx, my, 13, kGauges[i].fullY, 149, kGauges[i].fullY + 15)
                           : InBox(mx, my, kCompactRanges[i][0], -25, kCompactRanges[i][1], -4);
    if (!over) continue;
    DrawHint(handler.MouseX, handler.MouseY - 15, GaugeText(i, gauges[i]),
             BattleGaugeKind() ? 120 : 160, kGauges[i].box);
    break;
  }
}
