/*
 * Handles clicks in the sect's member lists: pardons, votes to expel and trainee expulsions. A
 * click checks the line and asks a question; the matching Confirm procedure reads the line number
 * back from the list, checks it again, sends the member's id and updates the list locally without
 * waiting for a reply. Each of these confirmations then makes the list modal again, whether the
 * answer was yes or no.
 */
#include "windows/chat/lists/sect_lists.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "net/byte_helpers.h"
#include "net/requests_org.h"
#include "net/requests_recreation.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/vorn_form.h"
#include "world/role/rules/text_checks.h"

namespace {

constexpr uint16_t kMarkText = 0xFFFF, kMarkBack = 2113;
// The vote count's place in a blacklist line: six bytes from byte 41.
constexpr size_t kVoteAt = 40, kVoteWidth = 6;

bool HasMemberLine(const TVorn_Form& list, int32_t line) {
  return line >= 1 && size_t(line) <= list.Lines.size();
}

// Gives 0 when no id is attached to the line.
int32_t MemberId(const TVorn_Form& list, int32_t line) {
  return line >= 1 && size_t(line) <= list.Values.size() ? list.Values[size_t(line) - 1] : 0;
}

// The name at the start of line `line`, its first `bytes` bytes normalised.
std::string MemberName(const TVorn_Form& list, int32_t line, size_t bytes) {
  return NormaliseGbText(std::string_view(list.Lines[size_t(line) - 1]).substr(0, bytes));
}

void KeepSectListModal(TVorn_Form& list) {
  if (MenuHandler) MenuHandler->SetModal(1, &list);
}

// The list is captured by reference and must still exist when the answer comes. The continuation
// gets no line number, so it has to find the line in the list itself.
void AskAboutMember(TVorn_Form& list, const std::string& question,
                    void (*continuation)(TVorn_Form&, bool)) {
  if (!OKCancelForm) return;
  OKCancelForm->Ask(0, question,
                    [&list, continuation](bool ok, int32_t) { continuation(list, ok); });
}

void SendMemberCommand(uint8_t sub, int32_t id) {
  if (auto* sender = OrgSender()) sender->SendFactionCommand(sub, PackLong(id));
}

}  // namespace

// Here Values holds the line numbers of the members online, counted from 1, while index counts
// from 0; index 4 is marked when Values contains 5.
void ShowOnlineMark(TVorn_Form& list, int32_t index) {
  if (std::find(list.Values.begin(), list.Values.end(), index + 1) == list.Values.end()) return;
  // The scroll position is taken off first: index 7 with the bar at 5 is drawn two line heights
  // below the top of the text.
  const int32_t y = list.Top + list.TextTop + (index - list.ScrollBar->Position) * list.LineHeight;
  DrawKitText(0, list.Left - 23, y, 1, "上线中", 18, 150, kMarkBack, kMarkText, 0);
}

void PardonMember(TVorn_Form& list, int32_t line) {
  if (!HasMemberLine(list, line)) return;
  // ConfirmPardon reads the line from HoverLine, unlike the other confirmations, which use
  // ChosenLine.
  list.HoverLine = int16_t(line);
  AskAboutMember(list, "确定要特赦" + MemberName(list, line, 16), ConfirmPardon);
}

void ConfirmPardon(TVorn_Form& list, bool confirmed) {
  const int32_t line = list.HoverLine;
  if (confirmed && HasMemberLine(list, line)) {
    // The id is found by line number, so it is read before the line is removed.
    SendMemberCommand(15, MemberId(list, line));
    list.RemoveLine(line);
  }
  KeepSectListModal(list);
}

void VoteExpel(TVorn_Form& list, int32_t line) {
  if (!HasMemberLine(list, line)) return;
  // Texts2 holds "1" for a member the player may still vote on; anything else, or no entry, is
  // refused with the notice.
  if (size_t(line) > list.Texts2.size() || list.Texts2[size_t(line) - 1] != "1") {
    Reach<ChatPort>().AddNotice("此人已投过或无权投票", 0);
    return;
  }
  AskAboutMember(list, "确定要投同意开除" + MemberName(list, line, 20), ConfirmVoteExpel);
}

void ConfirmVoteExpel(TVorn_Form& list, bool confirmed) {
  const int32_t line = list.ChosenLine;
  if (confirmed && HasMemberLine(list, line)) {
    SendMemberCommand(35, MemberId(list, line));
    // Marks the vote as used, so that VoteExpel refuses a second one on this line.
    if (size_t(line) <= list.Texts2.size()) list.Texts2[size_t(line) - 1] = "0";
    std::string& text = list.Lines[size_t(line) - 1];
    // Raises the displayed count inside its fixed field, and leaves lines too short to hold one
    // alone. The number is padded to six characters, so 12 becomes 13 with four spaces before it
    // and the columns after it stay in place.
    if (text.size() >= kVoteAt + kVoteWidth) {
      const int32_t votes = std::atoi(text.substr(kVoteAt, kVoteWidth).c_str()) + 1;
      char field[16];
      std::snprintf(field, sizeof field, "%6d", votes);
      text.replace(kVoteAt, kVoteWidth, std::string(field).substr(0, kVoteWidth));
    }
  }
  KeepSectListModal(list);
}

void ConfirmPunishList(TVorn_Form& list) {
  list.CloseList();
  if (auto* sender = OrgSender()) sender->SendFactionCommand(5, {});
}

void ExpelTrainee(TVorn_Form& list, int32_t line) {
  if (!HasMemberLine(list, line)) return;
  AskAboutMember(list, "确定要开除" + MemberName(list, line, 20), ConfirmExpelTrainee);
}

// Works like ConfirmPardon, but the command goes through the recreation sender, with the code 0x2A
// in front of the packed id.
void ConfirmExpelTrainee(TVorn_Form& list, bool confirmed) {
  const int32_t line = list.ChosenLine;
  if (confirmed && HasMemberLine(list, line)) {
    if (auto* sender = RecreationSender())
      sender->SendCartCommand(std::string(1, char(0x2A)) + PackLong(MemberId(list, line)));
    list.RemoveLine(line);
  }
  KeepSectListModal(list);
}
