/*
 * Shows the gifts for consecutive login days and asks for today's. The role's stored state and
 * claim day go through DisplayedStreak to find the day that Paint highlights. ClaimReward works on
 * the stored values, checks weight and space, and sends a request without changing the role.
 */
#include "features/events/day_login.h"

#include <cstdio>
#include <string>

#include "base/day_login_table.h"
#include "base/item_table.h"
#include "battle/tournaments/prize_images.h"
#include "net/msg_sender.h"
#include "platform/clock.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialog_buttons.h"
#include "world/role/own_role.h"

namespace {

constexpr int64_t kUnixEpochDay = 25569;  // 1970-01-01 counted from 1899-12-30
// Paint starts its list at most 15 below the highest day, so these 16 rows can reach the last
// gift.
constexpr int32_t kListedDays = 16;
constexpr int32_t kCarryLimit = 300;
constexpr const char* kClaimFailed = "领取失败，请确认空间负重。";
constexpr uint16_t kGiftPictures[] = {37435, 37473, 37474};

int32_t HighestGiftDay() {
  return DayLoginItemTable ? DayLoginItemTable->MaxDay() : 0;
}

const TDayLoginItem* GiftOfDay(int32_t day) {
  return DayLoginItemTable ? DayLoginItemTable->FindByDay(day) : nullptr;
}

// Joins the gifts as "AX2+BX1". Entries without an item or count are skipped, and the plus sign is
// added only between entries.
std::string GiftLine(const TDayLoginItem& record) {
  std::string line;
  for (const TDayLoginGift& gift : record.gifts) {
    if (gift.item == 0 || gift.count == 0) continue;
    uint16_t index = 0;
    char text[96];
    std::snprintf(text, sizeof text, "%sX%d", GetItemDef(gift.item, index).Name().c_str(),
                  int(gift.count));
    if (!line.empty()) line += "+";
    line += text;
  }
  return line;
}

}  // namespace

// The low byte of word is the day and a nonzero high byte means claimed; diff is the days since
// the claim day. For 0x0105 (day 5, claimed), diff 0 keeps it, diff 1 gives day 6 unclaimed, and
// diff 3 starts over at day 1.
LoginStreak DisplayedStreak(uint16_t word, int64_t diff, int32_t highestDay) {
  LoginStreak streak{word & 0xFF, (word >> 8) != 0};
  if (diff == 1) {
    if (streak.claimed) {
      streak = {streak.day + 1, false};
      // Past the last gift the count begins again: with a highest day of 5, day 6 becomes 1.
      if (streak.day > highestDay) streak.day = 1;
    } else {
      // A day that passed unclaimed breaks the streak.
      streak = {1, false};
    }
  } else if (diff != 0) {
    streak = {1, false};
  }
  return streak;
}

// Uses local time, so the number changes at local midnight. It must count from the same day as
// dailyLoginClaimDay, since the two are subtracted.
int64_t TodayDayNumber() {
  const platform::LocalTime now = platform::GetLocalTime();
  return platform::DaysFromCivil(now.year, now.month, now.day) + kUnixEpochDay;
}

TDay_Login::TDay_Login() {
  SetBounds(160, 35, 500, 450);
  SetBorderWidth(8);
  background_ = FindKitPicture("cser_1");
  panel_ = FindKitPicture("cser_3");
  underline_ = FindKitPicture("Life07");
  auto* close = new Twb_CloseButton(this);
  close->SetBounds(470, 0, 16, 16);
  close->Picture = FindKitPicture("cls002");
  close->OnClick = [this] { CloseWindow(); };
  for (int32_t i = 0; i < 3; ++i) {
    auto* picture = new Twb_OrderImage(this);
    picture->SetBounds(200 + 40 * i, 387, 36, 36);
    picture->SetItem(kGiftPictures[i]);
  }
  Visible = true;
}

void TDay_Login::ShowForm() {
  ShowModalForm(this);
}

void TDay_Login::CloseWindow() {
  if (DayLogin.get() == this) DropForm(DayLogin);
}

void TDay_Login::MouseDown(TShiftState, int32_t x, int32_t y) {
  // The claim text is no widget; this area matches where Paint draws it and its underline.
  if (x >= Left + 355 && x < Left + 455 && y >= Top + 400 && y < Top + 425) ClaimReward();
}

void TDay_Login::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}

void TDay_Login::Paint() {
  const int32_t L = Left, T = Top;
  DrawKitPicture(background_, L, T, true);
  DrawKitPicture(panel_, L + 24, T + 40, true);
  DrawKitText(2, L + 170, T + 15, 1, "每日登入好礼", 16, 200, 0, 2047, 0);
  DrawKitText(0, L + 70, T + 50, 1, "连续登入天数", 16, 160, 0, 0xFFE0, 0);
  DrawKitText(0, L + 230, T + 50, 1, "奖励内容", 16, 160, 0, 0xFFE0, 0);
  if (wb_Role1) {
    const int32_t highest = HighestGiftDay();
    const LoginStreak streak =
        DisplayedStreak(wb_Role1->dailyLoginState,
                        TodayDayNumber() - int64_t(wb_Role1->dailyLoginClaimDay), highest);
    // The list starts at the current day unless that would leave rows past the highest: with a
    // highest day of 30, day 4 lists 4 to 19, and day 28 lists 15 to 30.
    const int32_t first = highest - 15 < streak.day ? highest - 15 : streak.day;
    int32_t k = 0;
    for (int32_t j = 0; j < kListedDays; ++j) {
      const TDayLoginItem* record = GiftOfDay(first + j);
      if (!record) continue;
      // k advances only for days that have a record, so missing days leave no gap.
      const int32_t rowTop = T + 70 + 19 * k++;
      uint16_t colour = 0xFFFF;
      if (record->day == streak.day) {
        // A run of spaces lays a coloured bar under the current day; it has to be drawn before the
        // row's texts.
        DrawKitText(0, L + 70, rowTop, 0, std::string(46, ' '), 16, 400, 0xF800, 0xF800, 0);
        colour = streak.claimed ? 0xFC00 : 0xFFE0;
      }
      char head[48];
      // The precision pads to two digits: day 5 reads "05".
      std::snprintf(head, sizeof head, "第 %0.2d 天可得到：", int(record->day));
      DrawKitText(0, L + 70, rowTop, 1, head, 16, 160, 0, colour, 0);
      DrawKitText(0, L + 230, rowTop, 1, GiftLine(*record), 16, 260, 0, colour, 0);
    }
  }
  DrawKitText(0, L + 24, T + 400, 1, "奖励限当天领取", 16, 200, 0, 0xFC00, 0);
  DrawKitText(0, L + 24, T + 420, 1, "登入以凌晨0点为基准", 16, 200, 0, 0xFC00, 0);
  DrawKitText(2, L + 355, T + 400, 1, "领取奖励", 16, 100, 0, 0xFFE0, 0);
  DrawKitPictureRect(underline_, L + 355, T + 425, Rect{0, 0, 100, 2}, true);
}

void TDay_Login::ClaimReward() {
  if (!wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  const uint16_t word = role.dailyLoginState;
  const int64_t diff = TodayDayNumber() - int64_t(role.dailyLoginClaimDay);
  // Only a claim made today blocks; a claimed mark from an earlier day does not.
  if (diff == 0 && (word >> 8) != 0) return Reach<ChatPort>().AddNotice("今日奖励已经领取!", 0);
  const TDayLoginItem* record = GiftOfDay(word & 0xFF);
  if (!record) return Reach<ChatPort>().AddNotice(kClaimFailed, 0);
  int64_t weight = 0, pieces = 0;
  for (const TDayLoginGift& gift : record->gifts) {
    uint16_t index = 0;
    // Summed in 64 bits, so large counts times weights do not overflow.
    weight += int64_t(GetItemDef(gift.item, index).Weight()) * gift.count;
    pieces += gift.count;
  }
  // Both limits are strict: a gift of 10 pieces passes with 289 carried and fails with 290.
  if (int64_t(role.GetCarryWeight()) > weight + role.GetItemsWeight() &&
      pieces + role.CountCarriedPieces(false) < kCarryLimit) {
    if (MsgSender) MsgSender->SendRaw(std::string{char(193), char(4), char(2)});
    return;
  }
  Reach<ChatPort>().AddNotice(kClaimFailed, 0);
}

void OpenDayLogin() {
  if (DayLogin) DayLogin->CloseWindow();
  DayLogin.Create();
  // Registered with the menu handler before it is shown as modal.
  if (MenuHandler) MenuHandler->AddForm(DayLogin.get());
  DayLogin->ShowForm();
}
