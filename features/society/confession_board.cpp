#include "features/society/confession_board.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "net/msg_sender.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/chat/mail/confession_tables.h"
#include "windows/chat/mail/mail_write.h"
#include "windows/chat/note_pop.h"
#include "world/role/own_role.h"

namespace {

constexpr uint16_t kConfessionTitleColour = 1344, kConfessionHeaderColour = 2113,
                   kBoardLineColour = 31;
constexpr uint8_t kBoardCode = 49, kBoardSub = 170;
constexpr uint8_t kSendRanking = 1, kSendCheers = 3, kDeleteOwn = 4, kCheer = 5;
constexpr uint16_t kConfessionToken = 37280, kConfessedMark = 64588, kCheerToken = 64589;
constexpr uint32_t kPublishMoney = 100000, kBoardFee = 9999;
constexpr size_t kNoteLineBytes = 25;

int32_t RecordInt32At(std::string_view record, size_t at) {
  if (record.size() < at + 4) return 0;
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value |= uint32_t(uint8_t(record[at + i])) << (8 * i);
  return int32_t(value);
}

// A length byte and its text in a field of `width` bytes.
std::string RecordShortText(std::string_view record, size_t at, size_t width) {
  if (record.size() <= at) return {};
  const std::string_view field = record.substr(at, width);
  const size_t length = std::min<size_t>(uint8_t(field[0]), field.size() - 1);
  return std::string(field.substr(1, length));
}

void SendBoard(uint8_t action, std::string_view data = {}) {
  if (!MsgSender) return;
  std::string message{char(kBoardCode), char(kBoardSub), char(action)};
  MsgSender->SendRaw(message + std::string(data));
}

void BoardNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

std::string BoardPadded(const std::string& text, int width) {
  char line[64];
  std::snprintf(line, sizeof line, "%-*s", width, text.c_str());
  return line;
}

std::string BoardLine(const std::string& confessor, const std::string& target, int32_t popularity) {
  return BoardPadded(confessor, 12) + BoardPadded(target, 11) + std::to_string(popularity);
}

void LayOutBoardList(TVorn_Form& list, int32_t left, const char* title) {
  list.SetBounds(left, 140, 295, 280);
  list.BackPictureName = "cwugon2";
  list.LargeTitle = true;
  list.Title = title;
  list.TitleColor = kConfessionTitleColour;
  list.TitleTop = 30;
  list.LineColor = kBoardLineColour;
  list.LineLeft = 40;
  list.Subtitle = "告白者      对象      人气";
  list.SubtitleColor = kConfessionHeaderColour;
  list.SubtitleLeft = 40;
  list.ScrollBar->SetBounds(272, 70, 15, 230);
}

void ShowBoardList(TVorn_Form& list) {
  list.ShowForm(2);
  list.SetLineHeight(20);
  list.TextTop = 80;
}

CheerRecord CheerAt(size_t index) {
  if (!Confessions || index >= Confessions->received.size()) return {};
  return ReadCheerRecord(Confessions->received[index]);
}

bool BoardHolds(uint16_t id) {
  return wb_Role1 && wb_Role1->HasItem(id, 0, 1);
}

uint32_t BoardMoney() {
  return wb_Role1 ? wb_Role1->money : 0;
}

void ShowRanking(TVorn_Form& list) {
  SendBoard(kSendRanking);
  if (!Confessions || Confessions->listings.empty()) return BoardNotice("目前没有任何告白");
  LayOutBoardList(list, 170, "告白排行榜");
  list.OnHover = [&list](int32_t index) { ShowConfessionNote(list, index); };
  for (const std::string& record : Confessions->listings) {
    const ConfessionListing listing = ReadConfessionListing(record);
    if (listing.entry == 0 || list.Lines.size() == ConfessionTables::kMaxListings) break;
    list.AddLine(BoardLine(listing.confessor, listing.target, listing.popularity));
  }
  ShowBoardList(list);
}

void Publish() {
  const size_t cheers = Confessions ? Confessions->received.size() : 0;
  if (cheers >= 999) return BoardNotice("『告白名额已满，请等待有空的名额，再告白。』");
  const int32_t own = Reach<MenPort>().OwnMan().id;
  for (size_t i = 0; i < cheers; ++i) {
    if (CheerAt(i).id == own) return BoardNotice("您已经告白过了");
  }
  if (!BoardHolds(kConfessionToken) || BoardHolds(kConfessedMark) || BoardMoney() < kPublishMoney) {
    return BoardNotice("您的条件不符合，请参考月老的刊登告白教学。");
  }
  OpenConfessionMail();
}

void ShowCheers(TVorn_Form& list) {
  SendBoard(kSendCheers);
  if (!Confessions || Confessions->received.empty()) return BoardNotice("目前没有任何告白");
  LayOutBoardList(list, 230, "告白名单");
  list.OnChoose = [&list](int32_t line) { CheerLineChosen(list, line); };
  for (size_t i = 0; i < Confessions->received.size() && i < ConfessionTables::kMaxReceived; ++i) {
    const CheerRecord cheer = CheerAt(i);
    if (cheer.id == 0) break;
    list.AddLine(BoardLine(cheer.confessor, cheer.target, cheer.popularity));
  }
  ShowBoardList(list);
}

}  // namespace

ConfessionListing ReadConfessionListing(std::string_view record) {
  ConfessionListing listing;
  listing.popularity = RecordInt32At(record, 0);
  listing.entry = RecordInt32At(record, 4);
  listing.confessor = RecordShortText(record, 8, 8);
  listing.content = RecordShortText(record, 16, 254);
  listing.target = RecordShortText(record, 270, 8);
  listing.reply = RecordShortText(record, 278, 250);
  listing.title = RecordShortText(record, 528, 30);
  return listing;
}

CheerRecord ReadCheerRecord(std::string_view record) {
  CheerRecord cheer;
  cheer.id = RecordInt32At(record, 0);
  cheer.confessor = RecordShortText(record, 4, 12);
  cheer.target = RecordShortText(record, 16, 8);
  if (record.size() >= 26)
    cheer.popularity = uint16_t(uint8_t(record[24]) | uint8_t(record[25]) << 8);
  return cheer;
}

std::vector<std::string> CutNoteLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    // Walk the characters to see whether byte 25 starts a double-byte character.
    size_t at = 0;
    while (at < kNoteLineBytes && at < text.size()) at += uint8_t(text[at]) >= 0x81 ? 2 : 1;
    const size_t cut = std::min(at, text.size());
    lines.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
  }
  return lines;
}

void ClearConfessionLists() {
  if (!Confessions) return;
  Confessions->listings.clear();
  Confessions->received.clear();
}

void ConfessionMenuChosen(TVorn_Form& list, int32_t line) {
  switch (line) {
    case 1:
      return ShowRanking(list);
    case 2:
      return Publish();
    case 3:
      return ShowCheers(list);
    case 4:
      if (TimedOKCancelForm) {
        TimedOKCancelForm->AskTimed(0, "确定要删除告白？ 需要手续费1万两。", 0,
                                    [](bool ok, int32_t) { DeleteConfessionConfirmed(ok); });
      }
      return;
    default:
      return;
  }
}

void ShowConfessionNote(TVorn_Form& list, int32_t index) {
  TValentNotePop* pop = list.NotePop.get();
  if (!pop) return;
  if (index < 0 || index >= int32_t(ConfessionTables::kMaxListings) || !Confessions) {
    pop->SetVisible(false);
    return;
  }
  pop->Notes.clear();
  pop->Position = 0;
  pop->PlaceThumb();
  if (size_t(index) < Confessions->listings.size()) {
    const ConfessionListing listing = ReadConfessionListing(Confessions->listings[size_t(index)]);
    if (listing.entry != 0) {
      std::vector<std::string>& notes = pop->Notes;
      notes.push_back("");
      notes.push_back("告白者：" + listing.confessor);
      notes.push_back("对象 ： " + listing.target);
      notes.push_back("标题：" + listing.title);
      for (std::string& text : CutNoteLines("内容：" + listing.content)) notes.push_back(text);
      notes.push_back("");
      if (!listing.reply.empty()) {
        for (std::string& text : CutNoteLines(listing.target + " 的回覆：" + listing.reply)) {
          notes.push_back(text);
        }
      }
    }
  }
  pop->SetItemCount(int32_t(pop->Notes.size()));
  pop->PopupAt(460, 150);
  pop->SetVisible(true);
}

void CheerLineChosen(TVorn_Form& list, int32_t line) {
  if (line < 1 || line > int32_t(ConfessionTables::kMaxReceived)) return;
  const CheerRecord cheer = CheerAt(size_t(line) - 1);
  if (cheer.id != 0 && !cheer.confessor.empty() && TimedOKCancelForm) {
    TimedOKCancelForm->AskTimed(cheer.id, "确定要为" + cheer.confessor + "加油？需要手续费1万两", 0,
                                [](bool ok, int32_t id) { CheerConfirmed(ok, id); });
  }
  list.CloseList();
}

void CheerConfirmed(bool ok, int32_t id) {
  if (!ok) return;
  if (!BoardHolds(kCheerToken)) return BoardNotice("您今日已经加油过了。");
  if (BoardMoney() <= kBoardFee) return BoardNotice("身上金钱不足");
  std::string data(4, '\0');
  for (size_t i = 0; i < 4; ++i) data[i] = char(uint32_t(id) >> (8 * i));
  SendBoard(kCheer, data);
}

void DeleteConfessionConfirmed(bool ok) {
  if (!ok) return;
  if (BoardMoney() <= kBoardFee) return BoardNotice("身上金钱不足。");
  SendBoard(kDeleteOwn);
}
