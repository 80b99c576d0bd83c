/*
 * Shows who is speaking in a dialogue battle and what is said. CurrentTalkView works out, without
 * drawing, whether there is a line to show and which portrait, name and text id belong to it.
 * DrawTalkWindow then paints that view from back to front: the window picture, the portrait, the
 * name and the line. The stage's step runs this on the current battle, with GaugesHeld deciding
 * whether a line is shown.
 */
#include "battle/stage/talk_window.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/battle_text.h"
#include "gfx/back_surface.h"
#include "gfx/cache_pic_db.h"
#include "gfx/sprites/mainrole.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/npc_table.h"

namespace {

constexpr std::array<uint8_t, 5> kDialogueKinds{3, 6, 9, 18, 32};
constexpr uint16_t kPlayerSpeaker = 38520;  // the NPC number that stands for the player
// A line with this text id shows the player's own face whoever speaks it; the name still follows
// the speaker's record.
constexpr uint32_t kOwnFaceText = 50475;
constexpr Rect kFigureClip{0, 470, 120, 590};
constexpr int32_t kFigureX = 60, kFigureY = 570;
// A speaker's figure stands facing the viewer, the pose every figure's sprites hold.
constexpr int32_t kStanding = 2, kFacingViewer = 4;
// Counted in bytes with the colon included: a 20-byte name keeps its colon, a longer one is cut.
constexpr size_t kNameWithColonMax = 21;

// Gives -1 without a picture database, which DrawWholePicture takes as nothing to draw, so callers
// need no check between the two.
int32_t PictureByName(const std::string& name) {
  return CachePicDB ? CachePicDB->FindPicture(name) : -1;
}

void DrawWholePicture(int32_t index, int32_t x, int32_t y) {
  if (index >= 0 && CachePicDB && BackSurface)
    CachePicDB->DrawPicture(index, *BackSurface, x, y, true);
}

// The preset face of the own role: group 3 by sex and face number; none outside the table.
void DrawOwnFace() {
  if (!wb_Role1 || !CachePicDB) return;
  const int32_t set = wb_Role1->sex - 1;
  // Sex 2 has its kinds 127 higher: kind 128 is face 1 and 143 is face 16, as 1 and 16 are for sex
  // 1.
  const int32_t number = wb_Role1->roleKind - (wb_Role1->sex == 2 ? 127 : 0);
  if (set < 0 || set > 1 || number < 1 || number > 16) return;
  DrawWholePicture(CachePicDB->GetPresetPicture(set, 3, number), 0, 400);
}

// The figures need the role painter; the pictures do not.
void DrawPortrait(const TalkView& view) {
  const bool figures = MainRole && BackSurface;
  switch (view.portrait) {
    case TalkPortrait::kOwnFace:
      DrawOwnFace();
      break;
    case TalkPortrait::kOwnFigure:
      if (const Twb_Man* own = GetOwnMan(); own && figures) {
        std::array<uint16_t, 3> items = own->WornEffectItems();
        MainRole->DrawRoleInRect(kFigureX, kFigureY, own->GetRoleKind(), kStanding, kFacingViewer,
                                 0, items, *BackSurface, kFigureClip, 0, false);
      }
      break;
    case TalkPortrait::kNpcPicture:
      DrawWholePicture(PictureByName("f" + std::to_string(view.number)), 0, 400);
      break;
    case TalkPortrait::kNpcFigure:
      if (figures)
        MainRole->DrawRoleOnCanvas(kFigureX, kFigureY, view.number, kStanding, kFacingViewer, 0,
                                   *BackSurface, kFigureClip, 0);
      break;
  }
}

}  // namespace

std::optional<TalkView> CurrentTalkView(const TLUMEK_Fight& fight, bool lineShown) {
  if (!lineShown || std::ranges::find(kDialogueKinds, fight.BattleKind) == kDialogueKinds.end())
    return std::nullopt;
  if (fight.TalkIndex >= fight.TalkLines.size()) return std::nullopt;
  const TalkLine& line = fight.TalkLines[fight.TalkIndex];
  // Index 0 counts as not found. The record then stays null, and the line gets the own face and
  // the own name.
  const uint16_t p = NpcTable ? NpcTable->FindNpcRecord(line.Speaker) : 0;
  const NpcRecord* record = p != 0 && NpcTable->Holds(p) ? &NpcTable->Record(p) : nullptr;
  TalkView view;
  view.textId = line.TextId;
  // The order matters: the special text wins over the player's figure, and an NPC's portrait
  // picture over its figure.
  if (!record || line.TextId == kOwnFaceText)
    view.portrait = TalkPortrait::kOwnFace;
  else if (line.Speaker == kPlayerSpeaker)
    view.portrait = TalkPortrait::kOwnFigure;
  else if (record->Portrait() > 0)
    view = TalkView{TalkPortrait::kNpcPicture, record->Portrait(), {}, line.TextId};
  else
    view = TalkView{TalkPortrait::kNpcFigure, record->Picture(), {}, line.TextId};
  // Set last, because the NPC branches above replace the whole view and leave its name empty.
  view.name =
      !record || record->Number() == kPlayerSpeaker ? fight.Players[0].Name : record->Name();
  return view;
}

void DrawTalkWindow(const TLUMEK_Fight& fight, bool lineShown) {
  const std::optional<TalkView> view = CurrentTalkView(fight, lineShown);
  if (!view) return;
  DrawWholePicture(PictureByName("TalkWin1"), 0, 460);
  DrawPortrait(*view);
  std::string line;
  if (Rusk_Event) Rusk_Event->GetText(int32_t(view->textId), line);
  std::string label = view->name + ":";
  if (label.size() > kNameWithColonMax) label.resize(kNameWithColonMax);
  DrawBattleText(220, 500, label, 0xFFE0, 2, 22);
  // The line starts 10 pixels further right per byte of the name: after 6 bytes, at x 280.
  DrawBattleText(220 + 10 * int32_t(view->name.size()), 500, line, 0xFFE0, 2, 22);
}

void TLUMEK::DrawTalkWindowStep() {
  if (BattleState) DrawTalkWindow(*BattleState, GaugesHeld != 0);
}
