// The NPCs on screen: which of them join the frame's draw list, their figures, and their
// bubbles, chatter lines and labels in the map's overlay passes.
#include <array>
#include <string>

#include "base/now_time.h"
#include "gfx/mouse_over.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/sprites/sprite_canvas.h"
#include "gfx/wb_tpu_chin.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/managers/name_colours.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/rank_union.h"
#include "world/scene/client_switches.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/map_text.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kLabelWidth = 200;
constexpr int32_t kBubbleLineHeight = 18, kBubbleWidth = 160;
constexpr uint16_t kCounterColour = 0x001F;
// Counted from huntBlinkTime: the NPC is hidden while less than 60000 ms have passed, then shown
// until more than 63000 ms have, about three seconds a round.
constexpr uint32_t kBlinkHiddenMs = 60000, kBlinkCycleMs = 63000;

bool OnHomeMap(int32_t map) {
  return map >= 21000 && map <= 22999;
}
bool GoldenPig(uint16_t npcNo) {
  return npcNo >= 60028 && npcNo <= 60063;
}
bool GroupSign(uint16_t npcNo) {
  return npcNo >= 56660 && npcNo <= 56665;
}
// Value 2 suppresses the school title, name, number and sign recommendation in DrawLabel, and the
// figures drawn through DrawSpritePart. Figures drawn through DrawSpritePart2, the statue lines
// and the name's hit area do not depend on it.
bool Disguised() {
  return NpcRuleValues().disguise == 2;
}

// The champion statues' words by rank: champion, runner-up, third.
constexpr const char* kChampionWords[3] = {"冠军", "亚军", "季军"};
// The training ground's six group signs recommend their spots by strength.
constexpr const char* kSignRecommendations[6] = {"适合实战10万玩家",  "适合实战500万玩家",
                                                 "适合实战1千万玩家", "适合实战5千万玩家",
                                                 "适合实战1亿玩家",   "适合实战1亿5千万玩家"};

struct SchoolTitleEntry {
  uint8_t school;
  const char* title;
};
// The numbers jump from 37 to 52, so entries are searched by value, not indexed. The array size
// must match the rows: a spare entry would have school 0 and a null title, and SchoolTitle(0)
// would build a string_view from null.
constexpr std::array<SchoolTitleEntry, 31> kSchoolTitles = {{
    {10, "少林派"},   {11, "武当派"}, {12, "峨嵋派"},   {13, "逍遥派"}, {14, "昆仑派"},
    {15, "华山派"},   {16, "衡山派"}, {17, "嵩山派"},   {18, "泰山派"}, {19, "恒山派"},
    {20, "崆峒派"},   {21, "桃花岛"}, {22, "明教"},     {23, "全真教"}, {24, "青城派"},
    {25, "古墓派"},   {26, "丐帮"},   {27, "大理段氏"}, {28, "白驼山"}, {29, "姑苏慕容"},
    {30, "日月神教"}, {31, "红花会"}, {32, "血刀门"},   {33, "星宿派"}, {34, "大轮寺"},
    {35, "雪山派"},   {36, "灵鹫宫"}, {37, "神龙教"},   {52, "天地会"}, {53, "朝廷"},
    {54, "五毒教"},
}};

}  // namespace

void Twb_NPCManager::CollectDrawItems(int32_t viewX, int32_t viewY) {
  const uint8_t mode = NpcSceneMode();
  if ((mode != 0 && mode != 1) || !MapCtrl) return;
  const int32_t margin = mode == 0 ? 45 : 60;
  const int32_t left = viewX - margin, right = viewX + 800 + margin;
  // Foot points are tested and labels start 100 pixels above them, so there is slack below the
  // view but none above. With viewY 1000 in mode 0, a foot at 1629 passes and one at 1630 does
  // not.
  const int32_t top = viewY, bottom = viewY + (mode == 0 ? 630 : 660);
  const int32_t map = NpcOwnMap();
  const uint32_t now = wb_NowTime;
  for (int32_t i = 0; i < Used; ++i) {
    Twb_NPC* npc = Items[size_t(i)].get();
    if (!npc) continue;
    // Outside game hour 6 this NPC is only left out of the draw list; its Visible flag stays as it
    // was.
    if (npc->NpcNo == 17019 && map == 2801 && (!SceneCtrl || SceneCtrl->gameHour != 6)) continue;
    // This must come before the Visible test below, or an NPC hidden here would not reach the
    // branch that shows it again.
    if (npc->NpcNo == 60457 && map == 2496 && NpcRules) {
      uint32_t& blink = NpcRules->huntBlinkTime;
      if (now < blink + kBlinkHiddenMs) {
        // The next line clears Visible, so the notice is added on the pass that hides the NPC and
        // not repeated while it stays hidden.
        if (npc->Visible) Reach<ChatPort>().AddNotice("留拔...", 0);
        SetNpcVisible(*npc, 0);
      } else {
        SetNpcVisible(*npc, 1);
      }
      if (now > blink + kBlinkCycleMs) blink = now;
    }
    if (!npc->Visible) continue;
    if (npc->X < left || npc->X >= right || npc->Y < top || npc->Y >= bottom) continue;
    MapCtrl->AddDrawItem(npc, 0, npc->X, npc->Y);
  }
}

std::string_view Twb_NPC::SchoolTitle(uint8_t school) {
  for (const SchoolTitleEntry& entry : kSchoolTitles)
    if (entry.school == school) return entry.title;
  return {};
}

uint16_t Twb_NPC::LabelColour() const {
  // NameColour is a number on the good-evil scale, not an RGB565 value: 400 gives white, 350
  // yellow, -351 cyan. The killer argument 0 rules out red.
  return NameColourOf(0, NameColour);
}

void Twb_NPC::DrawFigure(int32_t viewX, int32_t viewY) {
  const uint8_t mode = NpcSceneMode();
  if (mode != 0 && mode != 1 && mode != 6 && mode != 8) return;
  HitTestX = MouseX;
  HitTestY = MouseY;
  const int32_t sx = X - viewX, sy = Y - viewY;
  const int32_t action = WalkState == 1 ? 1 : 2;
  MapDrawable* owner = this;
  if (MainRole && FramePic) {
    // This branch draws the plain Picture, so the pig and ghost looks and the disguise apply only
    // in the other one.
    if (mode == 0 || OnHomeMap(NpcOwnMap())) {
      MainRole->DrawSpritePart2(sx, sy, owner, Picture, action, Facing, Frame, *FramePic, 0, 0, 1,
                                1, 0, 0);
    } else if (!Disguised()) {
      const NpcRuleState& rules = NpcRuleValues();
      const bool pig = rules.huntKind == 3 && GoldenPig(NpcNo);
      // The pig look wins over the ghost look. AltPicture starts equal to Picture in
      // LoadTableRecord, so an NPC given no ghost figure when the map was loaded keeps its table
      // look in ghost mode.
      const uint16_t look = pig ? 20435 : rules.ghostMode ? AltPicture : Picture;
      MainRole->DrawSpritePart(sx, sy, owner, look, action, Facing, Frame, *FramePic, 0, 0, 1, 1, 0,
                               0);
    }
  }
  // Kept outside the figure's branches, so the battle mark still appears when a disguise
  // suppresses the figure.
  if (mode != 0 && InBattle == 1 && TextRenderer && FramePic)
    TextRenderer->DrawTextToPic(sx - 40, sy - 60, 1, kNameRed, 0, 300, kMapLabelLineHeight,
                                "战役进行中", *FramePic, 1);
}

void Twb_NPC::DrawTexts(int32_t viewX, int32_t viewY) {
  DrawBubble(viewX, viewY);
  DrawChatter(viewX, viewY);
}

void Twb_NPC::DrawBubble(int32_t viewX, int32_t viewY) {
  DrawMapText(X + BubbleDX - viewX + 20, Y + BubbleDY - viewY + 10, kNameYellow, kBubbleWidth,
              kBubbleLineHeight, BubbleText);
}

void Twb_NPC::DrawChatter(int32_t viewX, int32_t viewY) {
  DrawMapText(X - viewX - 80, Y - viewY - 170, kNameYellow, kBubbleWidth, kBubbleLineHeight,
              ChatterLine);
  if (!GroupSign(NpcNo)) return;
  const uint16_t counter = TrainingCounterAt(NpcRuleValues(), CounterIndex);
  // Drawing also sets the sign's visibility: a counter of 0 hides it, and CollectDrawItems then
  // passes it over. It is set before the renderer check, so it follows the counter even when
  // nothing can be drawn.
  SetNpcVisible(*this, counter > 0 ? 1 : 0);
  if (counter == 0 || !TextRenderer || !BackSurface) return;
  TextRenderer->DrawText(X - viewX - 15, Y - viewY - 20, 0, kCounterColour, kTitleGreen,
                         kBubbleWidth, kBubbleLineHeight, std::to_string(counter), *BackSurface, 1);
}

void Twb_NPC::DrawName() {
  if (MapCtrl) DrawLabel(MapCtrl->ViewX, MapCtrl->ViewY);
}

// The rank from ChampionRank indexes both the words and the champions, so it must stay within 0 to
// 2. An organisation statue takes up 36 pixels even when its ranking is not filled in, so what
// follows keeps its height; other NPCs get `top` back unchanged.
int32_t Twb_NPC::DrawStatueLines(int32_t left, int32_t top) const {
  if (NpcNo != kStatueNpc) return top;
  const int32_t rank = ChampionRank(ObjectId);
  if (rank >= 0) {
    DrawMapText(left, top, kNameYellow, kBubbleWidth, kBubbleLineHeight, kChampionWords[rank]);
    DrawMapText(left, top + 18, kNameYellow, kBubbleWidth, kBubbleLineHeight,
                NpcRuleValues().champions[size_t(rank)].name);
    return top + 36;
  }
  if (!OrgStatueObject(ObjectId)) return top;
  if (RankUnion && !RankUnion->OrgName.empty() && !RankUnion->Name.empty() && RankUnion->Value != 0)
    DrawMapText(left, top, LabelColour(), 300, 50, RankUnion->OrgName + "-" + RankUnion->Name);
  return top + 36;
}

void Twb_NPC::DrawLabel(int32_t viewX, int32_t viewY) {
  const int32_t left = X - viewX - 40;
  int32_t top = Y - viewY - 100;
  const bool disguised = Disguised();
  // The own role's game-master switch shows the hunt signs' old numbers; the NPC numbers only to
  // the game-master roles.
  const bool gmSwitch = GmSwitch != 0;
  const bool showNumber = gmSwitch && Reach<ShellPort>().IsGmRole();
  if (!disguised)
    DrawMapText(left, top, kTitleGreen, kLabelWidth, kMapLabelLineHeight, SchoolTitle(School));
  // The row is used up even without a school title, which keeps names at one height: with the foot
  // at screen y 300 the title row is 200 and the name row 218.
  top += 18;
  const uint16_t colour = LabelColour();
  // Width is estimated at 8 pixels per byte of the name, not per character; it places the number
  // after the name and bounds the mouse area.
  const int32_t width = 8 * int32_t(Name.size());
  if (!disguised) {
    if (NpcRuleValues().huntKind == 3 && GoldenPig(NpcNo)) {
      DrawMapText(left, top, colour, kLabelWidth, kMapLabelLineHeight, "黄金猪");
    } else if (showNumber) {
      DrawMapText(left + width, top, colour, kLabelWidth, kMapLabelLineHeight,
                  std::to_string(NpcNo));
    }
    DrawMapText(left, top, colour, kLabelWidth, kMapLabelLineHeight, Name);
  }
  top = DrawStatueLines(left, top);
  // A click on the name reaches the NPC.
  if (MouseX >= left && MouseX < left + width && MouseY >= top &&
      MouseY < top + kMapLabelLineHeight)
    MouseOver = static_cast<MapDrawable*>(this);
  top += 18;
  if (gmSwitch && (NpcNo == 41073 || NpcNo == 41074 || NpcNo == 41231))
    DrawMapText(left, top, colour, kLabelWidth, kMapLabelLineHeight,
                "原先编号:" + std::to_string(ObjectId));
  // GroupSign also guards the array index: 56660 to 56665 give 0 to 5, so widening its range needs
  // more recommendations.
  if (GroupSign(NpcNo) && !disguised)
    DrawMapText(X - viewX - 60, Y - viewY - 60, kNameYellow, kBubbleWidth, kBubbleLineHeight,
                kSignRecommendations[NpcNo - 56660]);
}
