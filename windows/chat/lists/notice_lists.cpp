/*
 * Fills a list form with death notices or with a pending role deletion, and turns a chosen line
 * number into a two-byte request. SendQuery carries all the requests and drops them when no sender
 * is installed. Choosing a line outside the expected ones does nothing.
 */
#include "windows/chat/lists/notice_lists.h"

#include <string>
#include <vector>

#include "net/msg_sender.h"
#include "ui/ports/shell_port.h"
#include "windows/chat/lists/vorn_form.h"

namespace {

constexpr uint16_t kNoticeRed = 63488, kNoticeLineColour = 31, kDeletionTitleColour = 2113;
constexpr uint8_t kQueryCode = 0x31;

void SendQuery(uint8_t sub) {
  if (MsgSender) MsgSender->SendRaw(std::string{char(kQueryCode), char(sub)});
}

}  // namespace

void DeathNoticeKindChosen(TVorn_Form& list, int32_t line) {
  if (line != 1 && line != 2) return;
  const bool killer = line == 2;
  list.SetBounds(150, 120, 500, 400);
  list.BackPictureName = "ash005";
  list.Subtitle = "注:此公告只纪录最近期死亡资讯";
  list.SubtitleColor = kNoticeRed;
  list.SubtitleLeft = 15;
  list.TitleColor = kNoticeRed;
  list.LargeTitle = true;
  list.LineColor = kNoticeLineColour;
  list.LineLeft = 15;
  list.HoverHighlight = false;
  list.MoveScrollBar(0, 10);
  list.Title = std::string("死亡公告查询-") + (killer ? "杀人公告" : "被杀公告");
  for (const std::string& text : Reach<ShellPort>().DeathNoticeTexts(killer)) list.AddLine(text);
  list.ShowForm(2);
}

void ChooseTimeQuery(int32_t line) {
  if (line == 1) SendQuery(0x85);
  if (line == 2) SendQuery(0xB5);
}

void ShowRoleDeletionList(TVorn_Form& list, const std::string& date) {
  list.SetBounds(280, 140, 295, 326);
  list.BackPictureName = "cwugon2";
  list.Title = "您的角色将于下列时间被删除";
  list.TitleColor = kDeletionTitleColour;
  list.TitleTop = 60;
  list.Subtitle = date;
  list.SubtitleColor = kDeletionTitleColour;
  list.SubtitleTop = 90;
  // Centres the date by counting 8 pixels a byte, so half of that is 4: at width 295 a 10-byte
  // date starts at 147 - 40 = 107. A negative result becomes 0 first, because the cast to uint8_t
  // would wrap it to a large offset.
  const int32_t left = list.Width / 2 - 4 * int32_t(date.size());
  list.SubtitleLeft = uint8_t(left < 0 ? 0 : left);
  list.LineColor = kNoticeLineColour;
  list.OnChoose = RoleDeletionChosen;
  // The two empty lines also set the numbering: the cancelling text is the fourth line, the number
  // RoleDeletionChosen tests.
  for (const char* text : {"", "", "1.我已了解角色即将被删除", "2.我要取消删角设定", "", ""}) {
    list.AddLine(text);
  }
  list.ShowForm(1);
}

void RoleDeletionChosen(int32_t line) {
  if (line == 4) SendQuery(0xC3);
}
