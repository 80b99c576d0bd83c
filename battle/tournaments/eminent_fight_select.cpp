/*
 * Lets the player pick a role for a scripted duel and sends the choice to the server.
 * OpenEminentFightSelect makes the single window and sets a valid starting role before ShowMode
 * stores the side and mode. Mode then decides the record range, the headings and the form of the
 * request. Confirm reads Selected, sends the request and closes the window.
 */
#include "battle/tournaments/eminent_fight_select.h"

#include <string>

#include "battle/tournaments/famous_rosters.h"
#include "net/commute.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"

namespace {

constexpr uint8_t kEminentRaceFamily = 0x9B, kEminentChoice = 0x1A;
// The fixed duel's roles go out as 41 and 42.
constexpr int32_t kEminentFixedRoleShift = 19;
constexpr int32_t kEminentFirstFixedRole = kEminentTeamDuelRoles + 1;
constexpr uint16_t kEminentTitleColour = 0xFFE0, kEminentGreen = 0x07E0,
                   kEminentHeadingColour = 0xFD55;

// Font 0 goes with size 16 and the title font 1 with size 20; back colour 0 draws no box.
void EminentText(int32_t font, int32_t x, int32_t y, std::string_view text, uint16_t colour) {
  DrawKitText(font, x, y, 1, text, font == 0 ? 16 : 20, 600, 0, colour, 0);
}

}  // namespace

int32_t TEminentFight_SelectNpc::FirstRecord() const {
  return Mode == kFixedDuel ? kEminentFirstFixedRole : 1;
}

int32_t TEminentFight_SelectNpc::LastRecord() const {
  return Mode == kFixedDuel ? kEminentFighters : kEminentTeamDuelRoles;
}

std::optional<TRosterChooserForm::ShownRecord> TEminentFight_SelectNpc::Record(
    int32_t record) const {
  const EminentFighter* f = EminentFighterOf(record);
  if (!f) return std::nullopt;
  return ShownRecord{f->name, f->art, f->portrait, f->life};
}

std::string TEminentFight_SelectNpc::ColumnText(int32_t record) const {
  const EminentFighter* f = EminentFighterOf(record);
  // A record without a fighter gives an empty text, so the pointer is never followed when null.
  return f ? std::string(EminentTypeName(f->type)) : std::string();
}

void TEminentFight_SelectNpc::DrawHeadings() const {
  if (Mode == kFixedDuel) {
    EminentText(1, Left + 120, Top + 35, EminentFixedDuelTitle(), kEminentTitleColour);
  } else {
    const std::string title =
        std::string(EminentSideName(1)) + " VS " + std::string(EminentSideName(2));
    EminentText(1, Left + 180, Top + 50, title, kEminentTitleColour);
  }
  EminentText(0, Left + 420, Top + 60, "(请选择欲扮演的角色)", kEminentGreen);
  EminentText(0, Left + 182, Top + 90, "人物类型", kEminentHeadingColour);
}

void TEminentFight_SelectNpc::DrawSelectedExtras(int32_t record) const {
  const EminentFighter* f = EminentFighterOf(record);
  if (!f) return;
  const std::string line = "攻距:" + std::to_string(f->reach) + "速度:" + std::to_string(f->speed);
  EminentText(0, 530, 370, line, kEminentGreen);
}

void TEminentFight_SelectNpc::ShowMode(int32_t side, uint8_t mode) {
  Side = side;
  Mode = mode;
  ShowModalForm(this);
}

void TEminentFight_SelectNpc::Confirm() {
  // Five bytes go out. Role 5 on side 2 of the team duel gives 9B 1A 05 02 01; role 22 of the
  // fixed duel gives 9B 1A 29 01 02, since 22 + 19 = 41.
  std::string request{char(kEminentRaceFamily), char(kEminentChoice)};
  std::string notice;
  if (Mode == kFixedDuel) {
    request += {char(Selected + kEminentFixedRoleShift), 1, 2};
    const EminentFighter* f = EminentFighterOf(Selected);
    notice = "您扮演 " + std::string(f ? f->name : "");
  } else {
    request += {char(Selected), char(Side), 1};
    notice = "加入了《" + std::string(EminentSideName(Side)) + "》";
  }
  if (Commute) Commute->Send(request);
  Reach<ChatPort>().AddNotice(notice, 0);
  // Closing frees this window, so it comes last and no member may be used after it.
  CloseWindow();
}

void TEminentFight_SelectNpc::CloseWindow() {
  DropForm(EminentFightSelect);
}

void OpenEminentFightSelect(int32_t side, int32_t mode) {
  if (EminentFightSelect) return;
  TEminentFight_SelectNpc& window = RegisteredForm(EminentFightSelect);
  // The full number is compared before it is narrowed: 257 becomes the team duel, while a bare
  // cast to one byte would make it 1, the fixed duel.
  const uint8_t shownMode = mode == TEminentFight_SelectNpc::kFixedDuel
                                ? TEminentFight_SelectNpc::kFixedDuel
                                : TEminentFight_SelectNpc::kTeamDuel;
  // The selection must lie between FirstRecord and LastRecord of the mode; the team duel keeps the
  // one the window was built with.
  if (shownMode == TEminentFight_SelectNpc::kFixedDuel) window.Selected = kEminentFirstFixedRole;
  window.ShowMode(side, shownMode);
}
