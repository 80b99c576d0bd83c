// What the NPC talk window draws each frame, and its countdown, whose end frees the window
// through the window manager since it runs inside the window's own drawing.
#include <algorithm>
#include <array>
#include <string>

#include "base/now_time.h"
#include "features/events/npc_talk.h"
#include "features/events/npc_talk_texts.h"
#include "gfx/back_surface.h"
#include "gfx/sprites/mainrole.h"
#include "net/msg_sender.h"
#include "ui/kit_draw.h"

namespace {

constexpr uint16_t kNpcTalkWhite = 0xFFFF, kNpcTalkRed = 0xF800;
constexpr int32_t kNpcTalkWrap = 348;
constexpr int32_t kFirstNpcPicture = 1000;

void DrawNpcTalkText(int32_t x, int32_t y, const std::string& text, int32_t lineHeight,
                     int32_t width, uint16_t colour) {
  DrawKitText(0, x, y, 1, text, lineHeight, width, 0, colour, 0);
}

}  // namespace

// A hidden window returns before Paint, so its countdown neither shows nor ends until it is drawn
// again.
void TVorn_NpcTalk::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (!Chapter()) {
    const int32_t line = HoveredLine(handler.MouseX, handler.MouseY);
    if (line >= 0) {
      DrawNpcTalkText(Left + 203, Top + 230 + 18 * line, Choices[size_t(line)], 16, kNpcTalkWrap,
                      kNpcTalkRed);
    }
  }
  DrawChildren(handler);
}

// The background goes first because all else lies on it, and the countdown last because it may
// give up the window.
void TVorn_NpcTalk::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  PaintSpeaker();
  DrawNpcTalkText(NameX, NameY, SpeakerName, 20, 200, kNpcTalkWhite);
  if (!Chapter()) {
    DrawNpcTalkText(Left + 203, Top + 46, Title, 18, kNpcTalkWrap, kNpcTalkWhite);
    for (size_t i = 0; i < Choices.size(); ++i) {
      DrawNpcTalkText(Left + 203, Top + 230 + 18 * int32_t(i), Choices[i], 18, kNpcTalkWrap,
                      kNpcTalkWhite);
    }
  } else if (Value < Choices.size()) {
    DrawNpcTalkText(Left + 203, Top + 248, Choices[Value], 18, kNpcTalkWrap, kNpcTalkWhite);
  }
  RunCountdown();
}

void TVorn_NpcTalk::PaintSpeaker() const {
  if (FacePicture >= 0) return DrawKitPicture(FacePicture, Left + 50, Top + 58, true);
  if (!MainRole || !BackSurface || FigureNumber < 0) return;
  const Rect clip{Left + 50, Top + 58, Left + 170, Top + 178};
  // Encounters use the role drawing for every figure number, chapters only below 1000: 999 is
  // drawn as a role, 1000 on the canvas like the figures of kinds 1 to 5.
  const bool roleFigure =
      Encounter() || (Chapter() && FigureNumber < kFirstNpcPicture);
  if (roleFigure) {
    std::array<uint16_t, 3> items{};
    MainRole->DrawRoleInRect(Left + 110, Top + 158, FigureNumber, 5, 7, 0, items, *BackSurface,
                             clip, 0, false);
  } else {
    MainRole->DrawRoleOnCanvas(Left + 110, Top + 158, FigureNumber, 2, 5, 0, *BackSurface, clip,
                               0);
  }
}

void TVorn_NpcTalk::RunCountdown() {
  if (!TimerRunning || TalkKind < 6) return;
  // Unsigned subtraction stays right when the 32-bit clock wraps: start 4294967000 and now 704
  // give 1000.
  const uint32_t elapsed = wb_NowTime - StartTime;
  DrawNpcTalkText(Left + 503, Top + 46, std::to_string(SecondsLeft(wb_NowTime)) + "秒", 18,
                  kNpcTalkWrap, kNpcTalkWhite);
  const uint32_t limit = Chapter() ? kChapterMs : kEncounterMs;
  // A chapter at exactly 180000 ms still stands; the first paint after that ends it.
  if (elapsed <= limit) return;
  // The chapter's end of time is reported by its story chapter; kind 27 reports nothing.
  if (Chapter() && TalkKind != 27 && MsgSender) {
    MsgSender->SendRaw(std::string{char(155), char(28), char(2), char(StoryChapterOf(TalkKind))});
  }
  // Stopping the timer first keeps a further paint from reporting twice. Modality is dropped
  // before the release so that the handler keeps no pointer to this window.
  TimerRunning = 0;
  if (MenuHandler && MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
  if (NpcTalkWindow.get() == this) NpcTalkWindow.FreeLater();
}
