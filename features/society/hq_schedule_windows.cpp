/*
 * Turns two server messages into tables drawn in a common frame. ShowSchedule and ShowRanking
 * parse the raw bytes into members and then show the window modally; on each draw the frame asks
 * Texts for the lines, so organisation names and holders are looked up afresh while times and
 * points stay as received. In the ranking ThumbMoved turns the thumb's place into the first rank
 * shown, and SeatThumb turns that rank back into a place on release.
 */
#include "features/society/hq_schedule_windows.h"

#include <cstdio>
#include <optional>

#include "base/byte_order.h"
#include "base/display_text.h"
#include "base/file_log.h"
#include "features/society/headquarters_names.h"
#include "features/trade/unregister_window.h"
#include "net/msg_fields.h"
#include "ui/kit_draw.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"
#include "windows/chat/colours.h"
#include "world/men/managers/org_manager.h"

namespace {

constexpr size_t kScheduleRecord = 9, kRankRecord = 8;
// All eight opening times are read, but the table shows headquarters 1 to 5.
constexpr int32_t kShownHeadquarters = 5;
constexpr int32_t kRowTop = 132, kRowStep = 30;

// The organisation's name; nothing when the organisation manager does not know it.
std::optional<std::string> OrganisationName(int32_t id) {
  // The lookup takes 16 bits: without the range test id 65537 would be cut to 1 and give another
  // organisation's name.
  if (!OrgManager || id < 0 || id > 0xFFFF) return std::nullopt;
  const Twb_Organization* org = OrgManager->GetOrganisation(OrgManager->GetIndexById(uint16_t(id)));
  if (!org) return std::nullopt;
  return org->name;
}

// "yyyy/mm/dd , hh:mm:ss"; empty for 0 or a value outside the calendar.
std::string OpeningTimeText(double days) {
  // 0 gives an empty text without a log entry, unlike a value that cannot be converted.
  if (days == 0) return {};
  const std::optional<platform::LocalTime> t = DateTimeParts(days);
  if (!t) {
    WriteErrorLog("message 181/9: an opening time outside the calendar, left empty");
    return {};
  }
  char text[48];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d , %02d:%02d:%02d", t->year, t->month, t->day,
                t->hour, t->minute, t->second);
  return text;
}

}  // namespace

// ---- The frame ----

TVorn_HqFrame::TVorn_HqFrame() {
  SetBounds(105, 65, 599, 422);
  Picture = FindKitPicture("alf001");
  Enabled = true;
  CloseButton = new Twb_CloseButton(this);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->SetBounds(555, 27, 16, 16);
  CloseButton->OnClick = [this] { Close(); };
  // The frame gives the thumb its range but no callbacks; the ranking sets its own and the
  // schedule leaves it without.
  Thumb = new Twb_ScrollButton(this);
  Thumb->Picture = FindKitPicture("scr005");
  Thumb->Orientation = 1;
  Thumb->SetBounds(520, kThumbTop, 10, 10);
  Thumb->SetMin(kThumbTop);
  Thumb->SetMax(kThumbBottom);
}

void TVorn_HqFrame::ShowModal() {
  if (!MenuHandler) return;
  MenuHandler->ShowForm(this, true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

void TVorn_HqFrame::AddHeaders(std::vector<OrgListText>& texts, const char* first,
                               const char* third) {
  // The columns at x 80, 145 and 300 are repeated in both Texts methods and must move together
  // with these.
  texts.push_back({80, 95, first, colour::kYellow, 0});
  texts.push_back({145, 95, "组      织", colour::kYellow, 0});
  texts.push_back({300, 95, third, colour::kYellow, 0});
  texts.push_back({80, 107, "------", colour::kYellow, 0});
  texts.push_back({145, 107, "----------", colour::kYellow, 0});
  texts.push_back({300, 107, "------------", colour::kYellow, 0});
}

void TVorn_HqFrame::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  DrawKitPicture(Picture, Left, Top, true);
  for (const OrgListText& text : Texts()) DrawOrgText(*this, text, 20, 300);
  DrawChildren(handler);
}

// ---- The schedule ----

void TVorn_ViewOrgFightDay::ShowSchedule(std::string_view data) {
  // Short data is logged and still read: 20 bytes hold two whole records, and the other six times
  // become empty.
  if (data.size() < kScheduleRecord * Times.size()) {
    WriteErrorLog("message 181/9 of " + std::to_string(data.size()) +
                  " bytes: the cut records dropped");
  }
  for (size_t i = 0; i < Times.size(); ++i) {
    // Skips the record's separator byte: record 2 begins at byte 18 and its time fills bytes 19 to
    // 26.
    const size_t at = kScheduleRecord * i + 1;
    // Cleared before the size test, so a time from an earlier message does not outlast a shorter
    // one.
    Times[i].clear();
    if (at + 8 <= data.size())
      Times[i] = OpeningTimeText(MsgFieldReader(data.substr(at, 8)).Real());
  }
  ShowModal();
}

std::vector<OrgListText> TVorn_ViewOrgFightDay::Texts() const {
  std::vector<OrgListText> texts;
  AddHeaders(texts, "总  坛", "开放攻坛时间");
  for (int32_t n = 1; n <= kShownHeadquarters; ++n) {
    const int32_t y = kRowTop + kRowStep * (n - 1);
    // territories is indexed by the headquarters number itself, Times from 0, hence n - 1 below.
    const int32_t holder = OrgManager ? OrgManager->territories[size_t(n)] : 0;
    texts.push_back({80, y, HeadquartersName(n), colour::kWhite, 0});
    texts.push_back({145, y, OrganisationName(holder).value_or("无"), colour::kWhite, 0});
    texts.push_back({300, y, Times[size_t(n - 1)], colour::kWhite, 0});
  }
  return texts;
}

void TVorn_ViewOrgFightDay::Close() {
  if (ViewOrgFightDay.get() != this) return;
  UnregisterWindow(this);
  ViewOrgFightDay.FreeLater();
}

// ---- The points ranking ----

TVorn_IntegrationRankOrg::TVorn_IntegrationRankOrg() {
  Thumb->OnMove = [this] { ThumbMoved(); };
  Thumb->OnRelease = [this] { SeatThumb(); };
}

void TVorn_IntegrationRankOrg::ShowRanking(std::string_view data) {
  // Checked before the loop eats the data: 20 bytes give two ranks and a logged remainder of 4.
  if (data.size() % kRankRecord != 0)
    WriteErrorLog("message 181/34: a ranking record cut short, dropped");
  RankCount = 0;
  while (RankCount < kRanks && data.size() >= kRankRecord) {
    const int32_t id = LoadLeI32(data.data()), points = LoadLeI32(data.data() + 4);
    data.remove_prefix(kRankRecord);
    if (id < 0 || points < 0) {
      WriteErrorLog("message 181/34: a negative id or points at rank " +
                    std::to_string(RankCount + 1) + ", left empty");
    } else {
      Ranks[size_t(RankCount)] = {id, points};
    }
    // A refused record is counted too, so the records after it keep their ranks.
    ++RankCount;
  }
  ShowModal();
}

void TVorn_IntegrationRankOrg::ThumbMoved() {
  if (RankCount <= kPageRanks) return;
  // Multiplied before dividing, since the integer quotient alone would stay 0 until the very end.
  // With 50 ranks there are 41 steps, and a thumb at 202 gives 41 * 102 / 205 = 20.
  TopRank = (RankCount - kPageRanks) * (Thumb->Top - kThumbTop) / (kThumbBottom - kThumbTop);
}

void TVorn_IntegrationRankOrg::SeatThumb() {
  // The reverse of ThumbMoved: TopRank 20 of 41 steps seats the thumb at 100 + 205 * 20 / 41 =
  // 200. The test for a single page also keeps the divisor above 0.
  Thumb->Top = RankCount <= kPageRanks
                   ? kThumbTop
                   : kThumbTop + (kThumbBottom - kThumbTop) * TopRank / (RankCount - kPageRanks);
}

std::vector<OrgListText> TVorn_IntegrationRankOrg::Texts() const {
  std::vector<OrgListText> texts;
  texts.push_back({260, 50, "总坛巅峰榜", colour::kYellow, 0});
  AddHeaders(texts, "名次", "积分统计");
  for (int32_t row = 0; row < kPageRanks && TopRank + row < kRanks; ++row) {
    const auto [id, points] = Ranks[size_t(TopRank + row)];
    // An empty rank leaves its row blank; the rows below do not move up.
    if (id == 0) continue;
    const int32_t y = kRowTop + kRowStep * row;
    const std::optional<std::string> name = OrganisationName(id);
    texts.push_back({80, y, std::to_string(TopRank + row + 1), colour::kWhite, 0});
    texts.push_back({145, y, name.value_or("无"), colour::kWhite, 0});
    // Points are shown only beside a known organisation; an unknown one gets "无" in both columns.
    texts.push_back({300, y, name ? std::to_string(points) : "无", colour::kWhite, 0});
  }
  return texts;
}

void TVorn_IntegrationRankOrg::Close() {
  if (IntegrationRankOrg.get() != this) return;
  UnregisterWindow(this);
  // The close button's callback runs inside this window, hence FreeLater and not Free.
  IntegrationRankOrg.FreeLater();
}
