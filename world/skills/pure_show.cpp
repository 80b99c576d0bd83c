/*
 * Draws art names and a flare over player fighters. DrawFighterCaptions picks the modes from the
 * fighter's two codes; Draw then finds or makes his entry in ShowState's progress table, lets
 * StepCaption advance it, and draws flare and text into FramePic. Entries are keyed by ManId
 * alone, so both modes of one fighter share a frame counter. Without ShowState there is no entry
 * and nothing is drawn.
 */
#include "world/skills/pure_show.h"

#include <algorithm>
#include <array>

#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_tpu_chin.h"
#include "ui/ports/battle_port.h"
#include "world/role/rules/battle_fighters.h"

namespace {

struct CodeText {
  uint8_t code;
  std::string_view text;
};

constexpr std::array<CodeText, 21> kSpecialArtTexts = {{
    {17, "乾坤大挪移"},   {18, "沾衣十八跌"}, {19, "葵花宝典"}, {20, "双手互搏"},
    {21, "金钢护体神功"}, {22, "浑沌一气"},   {23, "佛顶金光"}, {24, "魁星踢斗"},
    {25, "古墓清心诀"},   {26, "天外飞龙"},   {27, "菩萨印"},   {28, "浴血纵横"},
    {29, "绝顶化攻术"},   {30, "春风化雨"},   {31, "铁布衫"},   {32, "斗转星移"},
    {33, "圣火令神功"},   {59, "先天一阳功"}, {60, "东风绝技"}, {61, "迅雷疾电"},
    {62, "摄心术"},
}};

constexpr std::array<CodeText, 11> kInnerArtTexts = {{
    {34, "太玄经"},
    {35, "易筋经"},
    {36, "洗髓经"},
    {37, "神照经"},
    {38, "北冥神功"},
    {39, "先天功"},
    {40, "蛤蟆功"},
    {41, "小无相功"},
    {42, "龙象般若功"},
    {43, "逆行经脉"},
    {73, "真.九阴真经"},
}};

// A code without a row gives an empty view, which Draw takes as the sign to try the fighter's
// second code.
template <size_t N>
std::string_view TextOf(const std::array<CodeText, N>& table, uint8_t code) {
  const auto found = std::find_if(table.begin(), table.end(),
                                  [code](const CodeText& t) { return t.code == code; });
  return found == table.end() ? std::string_view() : found->text;
}

bool Between(uint8_t code, uint8_t low, uint8_t high) {
  return code >= low && code <= high;
}
// The special-art codes that keep a caption going.
bool CaptionedSpecialCode(uint8_t code) {
  // 20 is left out, so that code alone starts no caption, although it has a text.
  return Between(code, 17, 19) || Between(code, 21, 42) || Between(code, 59, 62);
}
// The special-art codes for which the battle screen asks for a caption.
bool ShownSpecialCode(uint8_t code) {
  // Narrower than CaptionedSpecialCode: 34-42 let Draw go on but have no text among the special
  // arts, so no special caption is asked for them.
  return Between(code, 17, 19) || Between(code, 21, 33) || Between(code, 59, 62);
}
bool InnerCode(uint8_t code) {
  return Between(code, 34, 43) || code == 73;
}

// The inner art whose caption also shows the flare.
constexpr uint8_t kFlaredInnerCode = 43;

// The text's colour by the caption frame (mod 4) and where it stands above the fighter.
struct CaptionLook {
  std::array<uint16_t, 4> colours;
  int32_t textRise;
};
constexpr CaptionLook kSpecialArtLook{{0xF800, 0, 0xFFFF, 0xFFE0}, 60};
constexpr CaptionLook kInnerArtLook{{0xA800, 0, 0xFFFF, 0xAD60}, 109};

Human* PlayerAt(int32_t slot) {
  BattleFighters* fighters = Reach<BattlePort>().Fighters();
  if (!fighters || slot < 0 || slot >= BattleFighters::kSlots) return nullptr;
  return &fighters->Players[size_t(slot)];
}

// Visits the progress table's entries until `stop` holds for one; that entry, or null.
template <class Stop>
CaptionProgress* FindEntry(Stop stop) {
  // Without the shared state callers get null, just as when no entry matches, so AddCaption then
  // does nothing.
  if (!ShowState) return nullptr;
  auto& entries = ShowState->Captions;
  const auto found = std::find_if(entries.begin(), entries.end(), stop);
  return found == entries.end() ? nullptr : &*found;
}

void DrawCaptionText(const CaptionLook& look, int32_t frame, std::string_view text, int32_t x,
                     int32_t y) {
  if (!TextRenderer || !FramePic) return;
  // The colour changes with each caption frame and repeats after four: frame 5 takes colour 5 % 4
  // = 1.
  const uint16_t colour = look.colours[size_t(frame % 4)];
  // Back colour 0 and a transparent cell: the text stands on no box.
  TextRenderer->DrawTextToPic(x - 35, y - look.textRise, 0, colour, 0, 200, 100, text, *FramePic,
                              1);
}

}  // namespace

TTAL_PureShow::TTAL_PureShow() : picture("048") {}

void TTAL_PureShow::StepCaption(CaptionProgress& entry) {
  captionWatch.Start();
  const int32_t top = entry.frame * kFlareSide;
  // The flare's frames stand one below the other, 150 apart: frame 2 runs from 300 to 449.
  picture.source = Rect{0, top, kFlareSide, top + kFlareSide - 1};
  // The frame moves on after the rectangle is taken, so the flare still shows the old frame while
  // the text, drawn later, takes its colour from the new one.
  if (captionWatch.Passed(kFrameMs)) ++entry.frame;
}

// Mind the argument order: the slot stands between x and y, and all four are int32_t, so a swap
// compiles silently.
void TTAL_PureShow::Draw(int32_t mode, int32_t x, int32_t slot, int32_t y) {
  Human* fighter = PlayerAt(slot);
  if (!fighter) return;
  if (!CaptionedSpecialCode(fighter->ShowKindA) && !InnerCode(fighter->ShowKindB)) return;
  if (!HasCaption(fighter->ManId)) AddCaption(fighter->ManId);
  // Looked up again after adding, because a full table or a ManId of 0 still leaves the fighter
  // without an entry.
  CaptionProgress* entry = CaptionOf(fighter->ManId);
  if (!entry) return;
  // What the mode shows: its look, its text, whether the flare plays, and its code, cleared
  // with the second special-art code when the caption has run.
  const CaptionLook* look = nullptr;
  std::string_view text;
  bool flare = false;
  uint8_t* code = nullptr;
  if (mode == kSpecialArtCaption) {
    look = &kSpecialArtLook;
    text = CaptionText(fighter->ShowKindA);
    // The first code may have no special-art text, such as 34-42; the name then comes from
    // EffectSecond.
    if (text.empty()) text = CaptionText(fighter->EffectSecond);
    flare = true;
    code = &fighter->ShowKindA;
  } else if (mode == kInnerArtCaption && InnerCode(fighter->ShowKindB)) {
    look = &kInnerArtLook;
    text = InnerCaptionText(fighter->ShowKindB);
    flare = fighter->ShowKindB == kFlaredInnerCode;
    code = &fighter->ShowKindB;
  } else {
    return;
  }
  // Tested before stepping, so the flare shows frames 0-16. Resetting the entry frees it for any
  // fighter. Only this mode's code is cleared along with EffectSecond; if the other mode's code is
  // still set, its next Draw takes a new entry and starts over.
  if (entry->frame >= kLastFrame) {
    *entry = {};
    *code = fighter->EffectSecond = 0;
    return;
  }
  StepCaption(*entry);
  if (flare && FramePic) {
    // Half of the flare's width of 150 is taken off x, which centres it on the fighter.
    FramePic->DrawAdditiveRectTo(x - 75, y - 120, picture.picture, picture.source, 0);
  }
  DrawCaptionText(*look, entry->frame, text, x, y);
}

bool TTAL_PureShow::HasCaption(int32_t fighterId) {
  return FindEntry([fighterId](const CaptionProgress& e) { return e.fighterId == fighterId; }) !=
         nullptr;
}

void TTAL_PureShow::AddCaption(int32_t fighterId) {
  CaptionProgress* free = FindEntry([](const CaptionProgress& e) { return e.fighterId == 0; });
  if (free) free->fighterId = fighterId;
}

CaptionProgress* TTAL_PureShow::CaptionOf(int32_t fighterId) {
  if (fighterId == 0) return nullptr;
  return FindEntry([fighterId](const CaptionProgress& e) { return e.fighterId == fighterId; });
}

std::string_view TTAL_PureShow::CaptionText(uint8_t code) {
  return TextOf(kSpecialArtTexts, code);
}

std::string_view TTAL_PureShow::InnerCaptionText(uint8_t code) {
  return TextOf(kInnerArtTexts, code);
}

void TTAL_PureShow::Release() {
  PureShow.Free();
}

void CreateShowCaption() {
  if (!PureShow) PureShow.Create();
}

void DrawFighterCaptions(int32_t slot, int32_t x, int32_t y) {
  const Human* fighter = PlayerAt(slot);
  // Ids from kNpcIdBase up are turned away here; Draw itself does not test for them.
  if (!PureShow || !fighter || fighter->ManId >= BattleFighters::kNpcIdBase) return;
  if (ShownSpecialCode(fighter->ShowKindA)) PureShow->Draw(kSpecialArtCaption, x, slot, y);
  if (InnerCode(fighter->ShowKindB)) PureShow->Draw(kInnerArtCaption, x, slot, y);
}
