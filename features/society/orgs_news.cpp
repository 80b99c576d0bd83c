/*
 * Turns one fixed-layout news record into the parallel columns Names and Seconds. ShowNews checks
 * that a field's bytes are there before it reads them, lets AddWar word the war by the part the
 * own organisation plays in it, and appends the allies before ShowRows. A row is the same index in
 * both columns, so each step that adds to one has to add to the other.
 */
#include "features/society/orgs_news.h"

#include "base/byte_order.h"
#include "base/file_log.h"
#include "features/trade/unregister_window.h"
#include "gfx/simplified_chinese.h"
#include "ui/kit_draw.h"
#include "world/men/managers/org_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kQuartersYear = 34560, kQuartersMonth = 2880, kQuartersDay = 96;
constexpr const char* kDoubleHours[] = {"子", "丑", "寅", "卯", "辰", "巳",
                                        "午", "未", "申", "酉", "戌", "亥"};
constexpr size_t kNameWidth = 21, kAllies = 30;
// Thirty names of 21 bytes fill bytes 0 to 629, the three war names start 23 apart, and the four
// bytes of the end time at 699 complete the 703.
constexpr size_t kDeclarerAt = 630, kDeclaredAt = 653, kHelperAt = 676, kEndAt = 699;
constexpr size_t kStateWrap = 192;

std::string NewsName(std::string_view news, size_t at) {
  return news.size() >= at + kNameWidth ? LoadFieldText(news.data() + at, kNameWidth)
                                        : std::string();
}

}  // namespace

std::string FormatGameTime(int32_t value) {
  if (value <= 0) return {};
  // The year is dropped, and months and days count from 1. For 3000, one month leaves 120 and one
  // day leaves 24, which is 3 * 8 + 0: 2月2日卯时0刻.
  const int32_t inYear = value % kQuartersYear;
  const int32_t month = inYear / kQuartersMonth + 1;
  const int32_t day = inYear % kQuartersMonth / kQuartersDay + 1;
  const int32_t quarter = inYear % kQuartersMonth % kQuartersDay;
  return std::to_string(month) + "月" + std::to_string(day) + "日" + kDoubleHours[quarter / 8] +
         "时" + std::to_string(quarter % 8) + "刻";
}

TVorn_OrgsNews::TVorn_OrgsNews() {
  TitlePicture = FindKitPicture(IsSimplifiedChinese(0) ? "alf004s" : "alf004");
}

void TVorn_OrgsNews::ShowNews(std::string_view news) {
  if (news.size() < kRecordSize) {
    WriteErrorLog("message 173/10: a news record of " + std::to_string(news.size()) +
                  " bytes, the cut part dropped");
  }
  const std::string own = OwnOrganisationName();
  // A missing end time becomes 0, for which FormatGameTime gives an empty text, so the war is
  // still listed.
  const int32_t end = news.size() >= kEndAt + 4 ? LoadLeI32(news.data() + kEndAt) : 0;
  // The war needs its three names whole; without them it is dropped with the cut.
  if (!own.empty() && news.size() >= kHelperAt + kNameWidth) {
    AddWar(own, NewsName(news, kDeclarerAt), NewsName(news, kDeclaredAt), NewsName(news, kHelperAt),
           "，战争结束时间：" + FormatGameTime(end));
  }
  if (!Seconds.empty()) {
    // Blank rows keep the wrapped first state clear of the next row.
    const size_t width = 8 * Seconds.front().size();
    // The width counts 8 for each byte: a state of 50 bytes is 400 wide, over 2 * 192, and gets
    // two blank rows.
    const size_t blanks = width > 3 * kStateWrap   ? 3
                          : width > 2 * kStateWrap ? 2
                          : width > kStateWrap     ? 1
                                                   : 0;
    Names.insert(Names.end(), blanks, std::string());
    Seconds.insert(Seconds.end(), blanks, std::string());
  }
  for (size_t i = 0; i < kAllies; ++i) {
    const std::string name = NewsName(news, kNameWidth * i);
    if (name.empty()) continue;
    Names.push_back(name);
    Seconds.push_back("结盟");
  }
  ShowRows();
}

void TVorn_OrgsNews::AddWar(const std::string& own, const std::string& a, const std::string& b,
                            const std::string& c, const std::string& tail) {
  if (a.empty()) return;
  // The left column names the other party and what it did or suffered. If the own organisation is
  // none of the three, no row is added.
  if (a == own) {
    Names.push_back(b + "(被宣战)");
    Seconds.push_back("本组织向" + b + "宣战" + (c.empty() ? "" : "_而" + b + "向" + c + "求援") +
                      tail);
  } else if (b == own) {
    Names.push_back(a + "(宣战)");
    Seconds.push_back(a + "向我方宣战" + (c.empty() ? "" : "_本组织向" + c + "求援") + tail);
  } else if (c == own) {
    Names.push_back(a + "(求援)");
    Seconds.push_back(a + "向" + b + "宣战_" + b + "向我方求援" + tail);
  }
}

int32_t TVorn_OrgsNews::SecondColumnX(const std::string&) const {
  return 312;
}

void TVorn_OrgsNews::Paint() {
  PaintFrame("----------状态----------");
  DrawKitPicture(TitlePicture, Left + 121, Top + 26, true);
}

void TVorn_OrgsNews::Close() {
  // Only the window held by the global is unregistered and freed.
  if (OrgsNews.get() != this) return;
  UnregisterWindow(this);
  OrgsNews.FreeLater();
}
