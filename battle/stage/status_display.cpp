/*
 * Draws the battle's command bar and the item menu that belongs to a chosen command. HudTick
 * passes the battle to StatusDisplayTick, which opens the bar when the own fighter becomes ready
 * and then calls both drawers. CommandArmed gates the two, and CommandStage picks between them: 1
 * for the bar, 2 for the menu. RequestedCommand links them, being the highlighted button in the
 * bar and the command whose items the menu lists. CommandButtonLook and ItemMenuEntries work out
 * what to show without changing the battle.
 */
#include "battle/stage/status_display.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/command_checks.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/battle_text.h"
#include "battle/stage/kill_panel.h"
#include "gfx/back_surface.h"
#include "gfx/cache_pic_db.h"
#include "gfx/simplified_chinese.h"
#include "gfx/wb_tpu_chin.h"
#include "ui/ports/chat_port.h"
#include "world/role/rules/match_battle.h"
#include "world/skills/kf_manager.h"

namespace {

constexpr uint8_t kInnerPowerCommand = 17;
constexpr uint8_t kTacticsCommand = 21;
constexpr uint8_t kUniqueArtCommand = 27;
constexpr uint8_t kPeaceCommand = 34;
constexpr uint16_t kGreyed = 0x001F;
constexpr uint32_t kTooltipDelayMs = 500;

// Commands first..last share a picture and cell size; x is trad./simp. + step x (n - first).
// A button under the pointer moves down to pointerY (and right by pointerDX).
struct ButtonRow {
  uint8_t first, last;
  std::string_view picture;
  int32_t width, height, tradX, simpX, step, normalY, pointerY, pointerDX;
};
// Searched from the top, and the first row holding the command wins: the rows for 6 and 8 must
// stay ahead of 1..14, which covers them too.
constexpr std::array<ButtonRow, 13> kButtonRows{{
    {6, 6, "Table2", 50, 48, 240, 720, 0, 48, 96, 0},
    {8, 8, "Table2", 50, 48, 336, 672, 0, 48, 96, 0},
    {1, 14, "Table2", 50, 48, 0, 0, 48, 48, 96, 0},
    {15, 15, "Table4", 50, 48, 0, 48, 0, 48, 97, 0},
    {16, 16, "Table4", 50, 48, 96, 144, 0, 48, 97, 0},
    {17, 19, "Table7", 50, 48, 0, 48, 96, 48, 97, 0},
    {20, 20, "Table8", 50, 48, 0, 48, 0, 48, 97, 0},
    {21, 21, "Table9", 50, 48, 0, 48, 0, 48, 97, 0},
    {27, 27, "Table10", 50, 48, 0, 48, 0, 48, 97, 0},
    {30, 33, "Table30s", 44, 48, 0, 0, 44, 48, 96, 0},
    {34, 34, "m9_004", 82, 33, 0, 0, 0, 0, 0, 82},
    {22, 26, "", 0, 0, 0, 0, 0, 0, 0, 0},  // never offered
    {28, 29, "", 0, 0, 0, 0, 0, 0, 0, 0},  // no button of their own
}};

constexpr std::array<std::string_view, 9> kInnerPowerTexts{
    "   内力逼毒   ", "   内力冲穴   ", "    传内力    ", "   内力攻击   ", "   吸取内力   ",
    "   化去内力   ", "   菩提结界   ", "   大地之力   ", "     取消     "};
constexpr std::string_view kCancelText = "     取消     ";
constexpr std::array<std::string_view, 10> kTacticTexts{
    "   主动攻击   ", "   弱点攻击   ", "   台柱攻击   ", "   回避攻击   ", "   完全防御   ",
    "   保护雇主   ", "   退后防御   ", "   走为上策   ", "   玩家控制   ", "     取消     "};
// Sealed acupoints grey these inner-power items (the execution refuses them).
constexpr std::array<bool, 9> kSealedGreys{true, false, true, true, true, true, false, false,
                                           false};

// A pending continue or repeat hides both the bar and the menu even while the command is still
// armed.
bool Shown(const TLUMEK_Fight& f) {
  return f.CommandArmed != 0 && f.ContinuePending == 0 && f.RepeatPending == 0;
}

// A picture set drawn by its index in the named picture database; an absent set draws nothing.
int32_t PictureIndexOf(std::string_view name) {
  // The database and the surface are tested here, so callers may dereference both once the index
  // is not negative.
  if (!BattleScreen || !CachePicDB || !BackSurface) return -1;
  const TMyImage* set = BattleScreen->FightPicture(name);
  return set ? set->PictureIndex : -1;
}

std::string SkillName(int32_t skill) {
  return SkillData().GetKFName(skill);
}

void DrawTooltip(const TableStructure& c, uint8_t command) {
  if (!TextRenderer || !BackSurface) return;
  // Shifts left 2 pixels for each byte of the name: 4 bytes start at ButtonX + 7.
  const int32_t x = c.ButtonX + 15 - 2 * int32_t(c.Name.size());
  // Command 28 has its name above its point; the others have it 48 pixels below, just under a
  // button of the usual height.
  if (command == 28)
    TextRenderer->DrawText(x, c.ButtonY - 15, 0, 0xFFFF, 0x0540, 100, 15, c.Name, *BackSurface, 0);
  else
    TextRenderer->DrawText(x, c.ButtonY + 48, 0, 0x0000, 0xFFE0, 100, 15, c.Name, *BackSurface, 0);
}

}  // namespace

void DrawSetCell(std::string_view set, int32_t x, int32_t y, const Rect& source) {
  const int32_t index = PictureIndexOf(set);
  if (index >= 0) CachePicDB->DrawPictureRect(index, *BackSurface, x, y, source, true);
}

void DrawWholeSet(std::string_view set, int32_t x, int32_t y) {
  const int32_t index = PictureIndexOf(set);
  if (index >= 0) CachePicDB->DrawPicture(index, *BackSurface, x, y, true);
}

// An empty result means that no button is drawn, even for an enabled command: its row has no
// picture, or the battle does not allow the unique art or school effect behind it.
std::optional<ButtonLook> CommandButtonLook(const TLUMEK_Fight& fight, uint8_t command,
                                            bool pointer, bool simplified, uint8_t attackMode) {
  const auto row = std::find_if(kButtonRows.begin(), kButtonRows.end(), [&](const ButtonRow& r) {
    return command >= r.first && command <= r.last;
  });
  if (row == kButtonRows.end() || row->picture.empty()) return std::nullopt;
  if (command == kUniqueArtCommand && !fight.UniqueSkillAllowed()) return std::nullopt;
  // Commands 30..33 stand for school effects 1..4.
  if (command >= 30 && command <= 33 && !fight.SchoolEffectAllowed(command - 29))
    return std::nullopt;
  // Command 18 in simplified Chinese lies in row 17..19, so x = 48 + 96 * 1 = 144.
  int32_t x = (simplified ? row->simpX : row->tradX) + row->step * (command - row->first);
  int32_t y = pointer ? row->pointerY : row->normalY;
  if (pointer) x += row->pointerDX;
  // The picture stacks one cell for each attack mode: mode 1 starts at y 33, mode 2 and above at y
  // 66.
  if (command == kPeaceCommand) y += row->height * std::min<int32_t>(attackMode, 2);
  return ButtonLook{row->picture, Rect{x, y, x + row->width, y + row->height}};
}

// Builds the menu's lines in skill order, so entry i belongs to Skills[i] and to item number i +
// 1. An invalid command gives an empty list.
std::vector<MenuItem> ItemMenuEntries(const TLUMEK_Fight& fight, uint8_t command) {
  std::vector<MenuItem> items;
  if (command == 0 || command >= kCommandEntries) return items;
  const TableStructure& c = fight.Commands[command];
  const size_t count = std::min<size_t>(c.SkillCount, 16);
  // The first skill alone decides which inner-power items are allowed; other commands never read
  // the mask.
  const int32_t mask = command == kInnerPowerCommand ? InnerPowerMask(c.Skills[0].SkillId) : 0;
  const bool sealed = fight.Players[0].Statuses[6] != 0;
  for (size_t i = 0; i < count; ++i) {
    MenuItem item;
    if (command == kInnerPowerCommand) {
      // The last item always cancels, whatever the count; items past the table keep their
      // skill's name.
      if (i + 1 == count)
        item.text = kCancelText;
      else if (i + 1 < kInnerPowerTexts.size())
        item.text = kInnerPowerTexts[i];
      else
        item.text = SkillName(c.Skills[i].SkillId);
      // InnerPowerAllows counts items from 1. The closing cancel item is exempt, so the player can
      // always back out.
      if (i + 1 < count && !InnerPowerAllows(int32_t(i + 1), mask)) {
        item.usable = false;
        item.colour = item.pointerColour = kGreyed;
      }
      // Unlike the mask, sealing changes only the colours and leaves usable as it was.
      if (sealed && i < kSealedGreys.size() && kSealedGreys[i])
        item.colour = item.pointerColour = kGreyed;
    } else if (command == kTacticsCommand && i < kTacticTexts.size()) {
      // Tactics are named by position, so cancel is fixed as the tenth text here, not tied to the
      // last item as for inner power.
      item.text = kTacticTexts[i];
    } else {
      item.text = SkillName(c.Skills[i].SkillId);
    }
    items.push_back(std::move(item));
  }
  return items;
}

void StatusDisplayTick(TLUMEK_Fight& fight) {
  // Without a granted turn a match battle neither opens nor draws anything; ReadyPrompt stays set
  // and is taken up on a later tick.
  if (IsInMatchBattle() && fight.Players[0].TurnGranted == 0) return;
  // Clearing ReadyPrompt makes this happen once for each prompt; otherwise the next tick would set
  // CommandStage back to 1 and close an open item menu.
  if (fight.ReadyPrompt != 0 && fight.OwnFighterReady()) {
    fight.CommandArmed = 1;
    fight.CommandStage = 1;
    fight.ReadyPrompt = 0;
    // A command hot key needs Ctrl pressed while the bar is open.
    fight.CtrlHeld = 0;
  }
  DrawCommandBar(fight);
  DrawItemMenu(fight);
}

void DrawCommandBar(TLUMEK_Fight& fight) {
  if (fight.BattleKind == 19 || !Shown(fight) || fight.CommandStage != 1) return;
  if (fight.Players[0].Statuses[10] != 0) return;  // confused
  const bool simplified = IsSimplifiedChinese(0);
  const uint8_t attackMode = Reach<ChatPort>().AttackMode();
  // The kill panel belongs ahead of every enabled command's button; drawn once, ahead of the last
  // one, it leaves the same pixels: each earlier button ends under it, the last over it.
  uint8_t last = 0;
  for (uint8_t n = 1; n < kCommandEntries; ++n)
    if (fight.Commands[n].Enabled != 0) last = n;
  for (uint8_t n = 1; n < kCommandEntries; ++n) {
    TableStructure& c = fight.Commands[n];
    if (c.Enabled == 0) continue;
    if (n == last) DrawKillPanelPictures(fight);
    const bool pointer = n == fight.RequestedCommand;
    // The timer starts on the first tick the button is requested and is not restarted while the
    // pointer rests there. Leaving clears the flag, so the next visit waits the full delay again.
    if (pointer && c.HoverStarted == 0) {
      c.Timer.Reset();
      c.HoverStarted = 1;
    } else if (!pointer) {
      c.HoverStarted = 0;
    }
    if (const auto look = CommandButtonLook(fight, n, pointer, simplified, attackMode))
      DrawSetCell(look->picture, c.ButtonX, c.ButtonY, look->source);
  }
  DrawKillPanelText(fight);
  // Last, so that no later button covers it: a top-row tooltip lies under the next row's
  // buttons (48 pixels below its own button, which is 50 apart from the next row).
  const uint8_t r = fight.RequestedCommand;
  // TooltipDue rejects 0 and numbers past the table, so it has to be tested before Commands[r] is
  // read.
  if (TooltipDue(fight, r) && fight.Commands[r].Enabled != 0) DrawTooltip(fight.Commands[r], r);
}

bool TooltipDue(const TLUMEK_Fight& fight, uint8_t command) {
  if (command == 0 || command >= kCommandEntries || command != fight.RequestedCommand) return false;
  const TableStructure& c = fight.Commands[command];
  // HoverStarted is tested first because the timer only counts for the present visit once the bar
  // has reset it. Dragging a button suppresses the tooltip.
  return c.HoverStarted != 0 && c.Timer.ElapsedMs() > kTooltipDelayMs && fight.ButtonDragMode == 0;
}

void DrawItemMenu(TLUMEK_Fight& fight) {
  if (!Shown(fight) || fight.CommandStage != 2) return;
  fight.RequestedItem = fight.ItemAtPointer();
  const uint8_t command = fight.RequestedCommand;
  if (command == 0 || command >= kCommandEntries) return;
  const TableStructure& c = fight.Commands[command];
  // Moves the menu back when the button is near the right or bottom edge: at ButtonX 650 only 150
  // pixels remain, so the menu starts at 500 and its 178 pixels fit.
  fight.ItemMenuShiftX = 800 - c.ButtonX < 170 ? -150 : 0;
  fight.ItemMenuShiftY = 480 - c.ButtonY < 220 ? -200 : 0;
  const int32_t mx = c.ButtonX + fight.ItemMenuShiftX;
  const int32_t my = c.ButtonY + fight.ItemMenuShiftY;
  DrawSetCell("TalkWin2", mx, my, Rect{0, 0, 178, 227});
  const std::vector<MenuItem> items = ItemMenuEntries(fight, command);
  for (size_t i = 0; i < items.size(); ++i) {
    const MenuItem& item = items[i];
    // RequestedItem counts from 1, as the menu's items do.
    const bool under = fight.RequestedItem == i + 1;
    // Centres by length, 4 pixels left for each byte: a 14-byte text starts at mx + 29.
    const int32_t x = mx + 85 - 4 * int32_t(item.text.size());
    const int32_t y = my + 15 + 20 * int32_t(i);
    // An unusable item keeps its plain look even under the pointer.
    if (under && item.usable)
      DrawBattleText(x, y, item.text, item.pointerColour, 3, 15);
    else
      DrawBattleText(x, y, item.text, item.colour, 2, 15);
  }
}

uint16_t BlinkColour(const TLUMEK_Fight& fight) {
  static constexpr std::array<uint16_t, 4> kBlink{0xF800, 0xFFFF, 0xFFE0, 0xFFFF};
  // The low two bits of the frame counter cycle through the four entries, so every second frame is
  // 0xFFFF.
  return kBlink[size_t(fight.AnimFrameCount & 3)];
}

uint16_t CampColour(const TLUMEK_Fight& fight, uint8_t camp) {
  // Camp 2 in battle kind 5 blinks, two frames in each colour, and so never reaches the table.
  if (camp == 2 && fight.BattleKind == 5) return (fight.AnimFrameCount & 3) < 2 ? 0xF800 : 0xFC00;
  static constexpr std::array<uint16_t, 3> kCamps{0x07FF, 0xFFE0, 0xFC00};
  if (camp < kCamps.size()) return kCamps[camp];
  // Camps past the table are coloured by side: the own camp like camp 0, the rest 0x001F.
  return camp == fight.Players[0].Camp ? 0x07FF : 0x001F;
}

void TLUMEK::HudTick() {
  if (BattleState) StatusDisplayTick(*BattleState);
}
