/*
 * Draws a pop-up of five commands and runs the one clicked. MouseDown asks ItemAtMouse for the row
 * under the mouse and passes its number to RunItem, which hands the work to the note window, the
 * colour window or InviteSpeaker. The speaker is not kept here: it is read from NoteForm when a
 * command needs it.
 */
#include "windows/chat/name_pop.h"

#include <algorithm>
#include <array>

#include "ui/kit_draw.h"
#include "ui/kit_records.h"
#include "ui/ports/men_port.h"
#include "ui/wb_cursor.h"
#include "windows/chat/colours.h"
#include "windows/chat/mail/mail_widgets.h"
#include "windows/chat/note_colours.h"
#include "windows/chat/note_form.h"
#include "windows/items/spar_invite.h"
#include "world/ports/board_games_port.h"
#include "world/scene/map/map_rules.h"

namespace {

constexpr int32_t kItemLeft = 7, kItemTop = 12, kItemStep = 18, kItemRight = 87;
constexpr std::array<const char*, 5> kLabels = {"设成拒听者", "设成好友", "设定字型颜色",
                                                "邀请对方切磋", "复制"};
// Entry i of kLabels and of kLabelWidths belongs to item i + 1 in RunItem, so the three must be
// changed together.
constexpr std::array<int32_t, 5> kLabelWidths = {80, 64, 96, 128, 128};
constexpr int32_t kPopLabelHeight = 16;
constexpr uint16_t kPopText = 0x0841;

constexpr int32_t kSparAction = 2;
constexpr int32_t kSpecialMaps[] = {1741, 1742, 1743, 6457};
constexpr int32_t kNoSparMaps[] = {1206, 2106, 2206, 2446, 2505, 3102, 4103, 4306,
                                   4385, 5102, 5202, 6460, 6461, 6462, 17108};

template <size_t N>
bool OneOf(const int32_t (&maps)[N], int32_t map) {
  return std::find(std::begin(maps), std::end(maps), map) != std::end(maps);
}

// Gives -1 when there is no note window. The callers test for values above 0, so 0 counts as no
// speaker too.
int32_t Speaker() {
  return NoteForm ? NoteForm->RightClickedSpeaker : -1;
}

}  // namespace

TVorn_NotePop::TVorn_NotePop() {
  SetBounds(50, 150, 105, 109);
  Picture = FindKitPicture("org009");
}

int32_t TVorn_NotePop::ItemAtMouse() const {
  if (!MenuHandler) return 0;
  const int32_t x = MenuHandler->MouseX - Left, y = MenuHandler->MouseY - Top;
  // The test of y against kItemTop has to come before the division, which rounds toward zero: y =
  // 5 would give -7 / 18 = 0 and so item 1.
  if (x < kItemLeft || x >= kItemRight || y < kItemTop) return 0;
  const int32_t item = (y - kItemTop) / kItemStep + 1;
  // y = 35 gives 23 / 18 + 1 = 2; from y = 102 on the result is 6 or more and counts as none.
  return item <= kItems ? item : 0;
}

void TVorn_NotePop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  DrawKitPicture(Picture, Left, Top, true);
  const int32_t x = handler.MouseX - Left, y = handler.MouseY - Top;
  for (int32_t i = 0; i < kItems; ++i) {
    const int32_t top = kItemTop + kItemStep * i;
    const bool hot = x >= kItemLeft && x < kItemLeft + kLabelWidths[size_t(i)] && y >= top &&
                     y < top + kPopLabelHeight;
    DrawKitText(0, Left + kItemLeft, Top + top, hot ? 0 : 1, kLabels[size_t(i)], kPopLabelHeight,
                kLabelWidths[size_t(i)], hot ? colour::kRed : 0, hot ? colour::kGreen : kPopText,
                0);
  }
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
}

void TVorn_NotePop::MouseDown(TShiftState, int32_t, int32_t) {
  const int32_t item = ItemAtMouse();
  // In the cursor's command mode items 1 and 2 still run, while 3 to 5 do nothing.
  if (Cursor && Cursor->CommandMode && item > 2) return;
  RunItem(item);
}

void TVorn_NotePop::RunItem(int32_t item) {
  // Guards the cases below that use NoteForm directly, and stops items 3 and 4 as well when there
  // is no note window.
  if (!NoteForm) return;
  switch (item) {
    case 1:
      if (Speaker() > 0) NoteForm->RefuseSpeaker();
      break;
    case 2:
      if (Speaker() > 0) NoteForm->SaveFriendList();
      break;
    case 3:
      OpenNoteColours();
      break;
    case 4:
      InviteSpeaker();
      break;
    case 5:
      NoteForm->CopyMessage();
      break;
    default:
      break;
  }
}

// Refusals by place come before the look at the speaker, so a forbidden map shows its notice even
// when no speaker is set.
void TVorn_NotePop::InviteSpeaker() {
  const int32_t map = Reach<MenPort>().OwnMan().map;
  if (OneOf(kSpecialMaps, map)) return ShowNotice("特殊场景不能使用此指令");
  if (OneOf(kNoSparMaps, map)) return ShowNotice("此场景不能使用此指令");
  // The map's own refusal shows its notice; the hall lobby and the shark-race menus say nothing.
  if (CheckMapRestriction(uint16_t(map), kSparAction) ||
      Reach<BoardGamesPort>().SparRefusedByScene())
    return;
  const int32_t speaker = Speaker();
  if (speaker <= 0) return;
  const SparParty party = Reach<MenPort>().Party();
  if (party.inParty) {
    if (!party.leader) return ShowNotice("你不是队长");
    if (Reach<MenPort>().IsMerchantInView(speaker)) return ShowNotice("无法与商人进行切磋");
    // A leader with a memberCount above 0 invites by name through SparNameEntered, with an empty
    // name if the speaker is not found. With memberCount 0 the code falls through to the single
    // invitation, as for a man without a party.
    if (party.memberCount > 0) {
      KitPlayer player;
      SparNameEntered(
          true, Reach<MenPort>().FindPlayerById(speaker, player) ? player.name : std::string());
      return;
    }
  }
  InviteSingleSpar(speaker);
}

void OpenNamePop(int32_t x, int32_t y) {
  if (!NotePop) {
    // Later calls find the pop-up and skip this block, so it is not added to the handler again.
    NotePop.Create();
    if (MenuHandler) MenuHandler->AddForm(NotePop.get());
  }
  Twb_PopForm::PopupAt(*NotePop, x, y);
}
