/*
 * Turns a chosen line of the selection list into a book, material or survey request. Lines count
 * from 1; the binding and combining choices work out the book from the line number, while
 * restoring and doubling read the word stored with the line. ChooseBindingBookType sets up the
 * shared list for BindBook and passes the kind of book in Context3. The combining and restoring
 * requests add the piece that item use left in the command panel.
 */
#include "windows/skills/book_lists.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/globals.h"
#include "base/item_numbers.h"
#include "net/requests_recreation.h"
#include "ui/ports/men_port.h"
#include "ui/ports/skills_port.h"
#include "windows/chat/lists/choice_list_steps.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/vorn_form.h"

namespace {

constexpr size_t kFirstManual = 9, kManuals = 245, kFirstTreasureBook = 255, kTreasureBooks = 243;
constexpr int32_t kManualFragments = 20, kTreasureFragments = 15, kManualsNeeded = 5;

struct SurveyBase {
  std::array<uint16_t, 3> tools;
  uint16_t base;
};
constexpr SurveyBase kSurveyBases[] = {
    {{45201, 45256, 45308}, 59000}, {{45202, 45257, 45309}, 59033}, {{45203, 45258, 45310}, 59066},
    {{45206, 45261, 45313}, 59300}, {{45207, 45262, 45314}, 59333}, {{45208, 45263, 45315}, 59366},
    {{45210, 45265, 45317}, 59500}, {{45221, 45276, 45328}, 59600}, {{45222, 45277, 45329}, 59633},
    {{45223, 45278, 45330}, 59666}};

// The bytes [id:2][value:2][byte] of the piece in use, which item use left in the command panel.
std::string UsedPieceBytes() {
  const CommandPanelValues& panel = Panel();
  return choice::Word(panel.lastItem) + choice::Word(panel.lastItemValue) +
         choice::Bytes({panel.lastItemByte});
}

// Gives 0 without a list or for a line outside it, which the callers take as nothing chosen.
uint16_t LineWord(int32_t line) {
  if (!SelectionList || line < 1 || size_t(line) > SelectionList->LineWords.size()) return 0;
  return SelectionList->LineWords[size_t(line - 1)];
}

// The book of a line of the manual (mode 1) or treasure-book (mode 2) list; 0 outside it.
uint16_t BookOfLine(uint32_t mode, int32_t line) {
  if (line < 1) return 0;
  const size_t count = mode == 1 ? kManuals : kTreasureBooks;
  if (size_t(line) > count) return 0;
  return BookId((mode == 1 ? kFirstManual : kFirstTreasureBook) + size_t(line - 1));
}

void SendBinding(uint8_t kind, uint16_t book) {
  if (auto* sender = RecreationSender())
    sender->SendGunCommand(19, choice::Bytes({kind}) + choice::Word(book));
}

}  // namespace

uint16_t BookId(size_t entry) {
  // The table's first five entries, then runs of consecutive ids.
  static constexpr uint16_t kHead[] = {57001, 57004, 57007, 57008, 57009};
  if (entry < std::size(kHead)) return kHead[entry];
  // Entries 5 to 8 give 57010 to 57013; entries 9 to 253 then give 57014 to 57258, and entry 254
  // alone gives 57700.
  if (entry < kFirstManual) return uint16_t(57010 + entry - std::size(kHead));
  if (entry < kFirstManual + kManuals) return uint16_t(57014 + entry - kFirstManual);
  if (entry < kFirstTreasureBook) return 57700;
  if (entry < kBookTableSize) return uint16_t(57710 + entry - kFirstTreasureBook);
  return 0;
}

void AddBookLines(TVorn_Form& list, int32_t mode) {
  const size_t count = mode == 1 ? kManuals : kTreasureBooks;
  // Sized for the manuals, the longer list at 245 against 243, so it holds either.
  std::array<uint16_t, kManuals> ids{};
  for (size_t i = 0; i < count; ++i) {
    ids[i] = BookOfLine(uint32_t(mode), int32_t(i + 1));
    choice::AddLine(list, choice::ItemName(ids[i]), ids[i]);
  }
  Reach<SkillsPort>().KeepBookList(mode, ids.data(), count);
}

void ChooseBindingBookType(int32_t line) {
  if (!SelectionList || (line != 1 && line != 2)) return;
  TVorn_Form& list = *SelectionList;
  list.BackPictureName = "cwugon2";
  list.SetBounds(280, 140, 295, 326);
  // A line number alone does not name a book, so BindBook needs the kind kept here to read the
  // next choice.
  list.Context3 = uint32_t(line);
  list.Title = line == 1 ? "选 择 欲 合 定 的 秘 本" : "选 择 欲 合 定 的 宝 典";
  list.TitleColor = choice::kDark;
  list.TitleTop = 42;
  list.LineColor = choice::kBlue;
  AddBookLines(list, line);
  list.OnChoose = BindBook;
  list.ShowForm(choice::kListMode);
  list.SetLineHeight(20);
}

void BindBook(int32_t line) {
  if (!SelectionList) return;
  const uint32_t mode = SelectionList->Context3;
  const uint16_t book = BookOfLine(mode, line);
  if (book == 0) return;
  if (mode == 1) {
    // An excluded manual is passed over without a notice.
    if (IsExcludedBook(book)) return;
    if (Reach<SkillsPort>().BookFragments() < kManualFragments)
      return choice::Tell("你身上要有20本以上的残章才能换秘本");
    return SendBinding(1, book);
  }
  // 0 means that the treasure book has no manual to be made from; otherwise binding needs 15
  // fragments and 5 of that manual.
  const uint16_t manual = RequiredBookOf(book);
  if (manual == 0) return choice::Tell("无法合成此宝典");
  // The refusal names both needs; the five manuals are those the book is made from, counted
  // next with their own refusal.
  if (Reach<SkillsPort>().BookFragments() < kTreasureFragments)
    return choice::Tell("你身上要有15本以上的残章加相关秘本5本");
  if (Reach<SkillsPort>().ManualsHeld(manual) < kManualsNeeded) {
    char text[128];
    std::snprintf(text, sizeof text, "需要5本以上的[%s],才可以制作!",
                  choice::ItemName(manual).c_str());
    return choice::Tell(text);
  }
  SendBinding(2, book);
}

void ChooseManualToCombine(int32_t line) {
  // The line is read as one of the treasure-book list, whatever Context3 holds.
  const uint16_t book = BookOfLine(2, line);
  if (book == 0) return;
  if (RequiredBookOf(book) == 0) return choice::Tell("无法合成此宝典");
  choice::Send(choice::Bytes({158, 83}) + choice::Word(book) + UsedPieceBytes());
}

void ChooseManualToRestore(int32_t line) {
  const uint16_t book = LineWord(line);
  if (book == 0) return;
  choice::Send(choice::Bytes({158, 84}) + choice::Word(book) + UsedPieceBytes());
}

void ChooseDoublingMaterial(int32_t line) {
  const uint16_t material = LineWord(line);
  if (material == 0) return;
  // The callback looks the material up again from the line number, so the list must keep its lines
  // until the question is answered.
  choice::Confirm(line, "确定要加倍吗?(" + choice::ItemName(material) + ")", [](int32_t n) {
    choice::Send(choice::Bytes({158, 79}) + choice::Word(LineWord(n)));
  });
}

void ChooseSurveyResource(int32_t line) {
  const uint16_t tool = Panel().lastItem;
  for (const SurveyBase& s : kSurveyBases) {
    if (std::find(s.tools.begin(), s.tools.end(), tool) == s.tools.end()) continue;
    return choice::Send(choice::Bytes({160, 1}) + UsedPieceBytes() + choice::Word(s.base + line));
  }
  // A tool outside the table sends the two command bytes alone, without the piece or a resource.
  choice::Send(choice::Bytes({160, 1}));
}
