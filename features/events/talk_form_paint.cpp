// What the dialogue window draws each frame: its background, the speaker's portrait and name, the
// current line and, on the last line of a question, the numbered answers.
#include <string>

#include "features/events/talk_form.h"
#include "gfx/back_surface.h"
#include "gfx/cache_pic_db.h"
#include "gfx/sprites/mainrole.h"
#include "ui/kit_draw.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr uint16_t kTalkWhite = 0xFFFF, kTalkHover = 0xF800;
constexpr int32_t kTalkLineHeight = 20, kNameWidth = 200, kTextWidth = 335;
constexpr int32_t kAnswerLineHeight = 17, kAnswerTextShift = 18;
constexpr int32_t kPortraitX = 50, kPortraitY = 58;
// A figure stands in a three-quarter view toward the viewer.
constexpr int32_t kFigureStanding = 2, kFigureFacing = 5;

void DrawTalkText(int32_t x, int32_t y, const std::string& text, int32_t lineHeight,
                  int32_t width, uint16_t colour) {
  DrawKitText(0, x, y, 1, text, lineHeight, width, 0, colour, 0);
}

}  // namespace

std::optional<PresetPortrait> OwnTalkPortrait(uint8_t sex, uint8_t manKind, uint8_t face) {
  if (sex != 1 && sex != 2) return std::nullopt;
  // The set is 0 for sex 1 and 1 for sex 2. The looks below map to numbers in group 4: 13 to 18
  // and 140 to 145 both give 5 to 10.
  PresetPortrait pick{sex - 1, 4, 0};
  if (manKind == 11 || manKind == 138) {
    pick.number = 1;
  } else if (manKind == 12 || manKind == 139) {
    pick.number = 3;
  } else if (manKind >= 13 && manKind <= 18) {
    pick.number = manKind - 8;
  } else if (manKind >= 140 && manKind <= 145) {
    pick.number = manKind - 135;
  } else {
    pick.group = 0;
    // For sex 2 the faces 128 to 143 become 1 to 16; a lower face gives a number that the range
    // test below refuses.
    pick.number = sex == 2 ? face - 127 : face;
  }
  if (pick.number < 1 || pick.number > 16) return std::nullopt;
  return pick;
}

void Twb_TalkForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // The layout picks the current line, and AnswersOpen depends on it, so this has to come first.
  if (Relayout) LayOut();
  const bool answersOpen = AnswersOpen();
  for (int32_t i = 0; i < kMaxAnswers; ++i) {
    const Rect r = AnswerRect(i);
    const bool under = answersOpen && i < AnswerCount && MouseX >= r.left && MouseX < r.right &&
                       MouseY >= r.top && MouseY < r.bottom;
    // Every colour is set anew each frame, so an answer the mouse has left turns white again
    // without a leave event.
    AnswerColours[size_t(i)] = under ? kTalkHover : kTalkWhite;
  }
  PaintTalk(handler);
}

void Twb_TalkForm::PaintTalk(Twb_MenuHandler& handler) {
  DrawKitPicture(Picture, Left, Top, true);
  DrawPortrait();
  DrawName();
  DrawLine();
  if (AnswersOpen()) DrawAnswers();
  DrawChildren(handler);
}

void Twb_TalkForm::DrawPortrait() const {
  // An own-role line wins over whatever NPC portrait is set; then comes a picture, then the own
  // portrait that SetNpc chose for an object that is no NPC, and the figure is left for the rest.
  if (!NpcLine()) return DrawOwnPortrait();
  if (Portrait >= 0) return DrawKitPicture(Portrait, Left + kPortraitX, Top + kPortraitY, true);
  if (!SpeakerMode && Portrait == kOwnPortrait) return DrawOwnPortrait();
  DrawFigure();
}

void Twb_TalkForm::DrawOwnPortrait() const {
  if (!wb_Role1 || !CachePicDB) return;
  const Twb_Man* own = GetOwnMan();
  // Without an own man the look is 0, which falls through to the face number in group 0.
  const std::optional<PresetPortrait> pick =
      OwnTalkPortrait(wb_Role1->sex, own ? own->GetRoleKind() : 0, wb_Role1->roleKind);
  if (!pick) return;
  DrawKitPicture(CachePicDB->GetPresetPicture(pick->set, pick->group, pick->number),
                 Left + kPortraitX, Top + kPortraitY, true);
}

void Twb_TalkForm::DrawFigure() const {
  if (!MainRole || !BackSurface) return;
  // The clip is 120 by 120 pixels, and the figure is placed on its middle column: 110 lies halfway
  // between 50 and 170.
  const Rect clip{Left + kPortraitX, Top + kPortraitY, Left + 170, Top + 178};
  MainRole->DrawRoleOnCanvas(Left + 110, Top + 158, FigureLook, kFigureStanding, kFigureFacing, 0,
                             *BackSurface, clip, 0);
}

void Twb_TalkForm::DrawName() const {
  // The same conditions as in DrawPortrait, so that name and face belong to the same speaker;
  // change both together.
  const bool ownName = !NpcLine() || (!SpeakerMode && Portrait == kOwnPortrait);
  if (!ownName) {
    DrawTalkText(TitleX(), TitleY(), Title, kTalkLineHeight, kNameWidth, kTalkWhite);
    return;
  }
  const std::string name = wb_Role1 ? wb_Role1->GetName() : std::string();
  DrawTalkText(NameX(name.size()), TitleY(), name, kTalkLineHeight, kNameWidth, kTalkWhite);
}

void Twb_TalkForm::DrawLine() const {
  const bool question = AnswersShown;
  const std::string& line = Lines[size_t(question ? 0 : Current)];
  if (question || NpcLine()) {
    DrawTalkText(Left + 205, Top + 48, line, kTalkLineHeight, kTextWidth, kTalkWhite);
  } else {
    // The own role speaks from the place of the first answer, which is free here because a
    // question takes the other branch.
    DrawTalkText(Left + AnswerRects[0].left, Top + AnswerRects[0].top, line, kTalkLineHeight,
                 kTextWidth, kTalkWhite);
  }
}

void Twb_TalkForm::DrawAnswers() const {
  for (int32_t i = 0; i < AnswerCount; ++i) {
    const Rect r = AnswerRect(i);
    const uint16_t colour = AnswerColours[size_t(i)];
    // Shown numbers start at 1, while the callback gets the index from 0: the answer marked 3
    // arrives as 2.
    DrawTalkText(r.left, r.top, std::to_string(i + 1) + ".", kAnswerLineHeight, kTextWidth, colour);
    DrawTalkText(r.left + kAnswerTextShift, r.top, Answers[size_t(i)], kAnswerLineHeight,
                 kTextWidth, colour);
  }
}
