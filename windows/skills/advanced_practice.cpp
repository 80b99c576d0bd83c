// Practice of the advanced and life skills: skill books, life-skill manuals, third-rank books and
// skill training; the tick's repeat of a running practice, the server's practice result and the
// bag counters of the manual-fragment exchange.
#include <algorithm>
#include <cstdio>
#include <string>

#include "base/now_time.h"
#include "net/requests_advanced_work.h"
#include "net/requests_facilities.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_cursor.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/skills/advanced_records.h"
#include "windows/skills/practice_books.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"
#include "windows/skills/high_level_skill_ops.h"

namespace {

// Book practice refuses below 40 jing, life manuals and skill training at 39 or less, so those
// three need 40; third-rank books refuse at 24 and start at 25.
constexpr int32_t kBookJing = 40, kManualJing = 39, kCraftJing = 24, kLifeSkillCap = 400;
constexpr uint8_t kPracticeCursor = 88, kPractising = 2, kIdle = 0;
constexpr uint8_t kBookPractice = 0, kSkillTraining = 1, kManualPractice = 2;
constexpr uint32_t kPracticeRepeatMs = 8000;
constexpr int32_t kTopPracticeLevel = 100;
constexpr size_t kReceivedTextLimit = 69;
constexpr char kNoJing[] = "精不足 无法修炼";
constexpr char kLevelMismatch[] = "修练书的等级不符";
constexpr char kTopReached[] = "技能等级已是最高级，无需再练习";

void TellPractice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// A start time of 0 means that no practice runs; the next TickPractice then puts back the plain
// cursor and the idle role.
void EndPractice(Tmev_HighLevelSkill& skill) {
  skill.resumable.trainingStart = 0;
}

// The tick repeats book practice and skill training through their starting methods, so a refusal
// must also stop a running repeat, not just show the notice.
void RefusePractice(Tmev_HighLevelSkill& skill, const char* text) {
  EndPractice(skill);
  TellPractice(text);
}

// The practice cursor (88) in command mode, and the role busy.
void BeginPractising() {
  if (wb_Role1) wb_Role1->trainMode = kPractising;
  if (Cursor) Cursor->LoadCursorFile(0, kPracticeCursor, "cursor\\Cur29_02.ani");
}

int32_t PracticeJing() {
  return wb_Role1 ? wb_Role1->jing : 0;
}

// "得到 <name>", cut as the notice line takes it.
void TellReceived(uint16_t item) {
  std::string text = "得到 " + ItemName(item);
  if (text.size() > kReceivedTextLimit) text.resize(kReceivedTextLimit);
  TellPractice(text);
}

// Serves both the first use of a third-rank book and its repeat. A failed check stops the
// practice; quiet also forgets the book and leaves out the level notice, while low jing is told
// either way.
bool FitsThirdRank(Tmev_HighLevelSkill& skill, uint16_t book, bool quiet) {
  if (PracticeJing() <= kCraftJing) {
    EndPractice(skill);
    if (quiet) skill.resumable.bookId = 0;
    TellPractice(kNoJing);
    return false;
  }
  const auto third = ThirdRankBookOf(book);
  // lifeSkill counts from 1, so a book of life skill 3 reads thirdRankSkills[2]. An unknown book
  // gives level 0 here and is refused below.
  const int32_t level =
      third && wb_Role1 ? wb_Role1->thirdRankSkills[size_t(third->lifeSkill - 1)].level : 0;
  if (third && ThirdRankBookFits(*third, level)) return true;
  EndPractice(skill);
  if (quiet) {
    skill.resumable.bookId = 0;
  } else {
    TellPractice(kLevelMismatch);
  }
  return false;
}

template <class Request>
void SendFacility(Request request) {
  if (FacilitySender()) request(*FacilitySender());
}

// The used slots of bag 3 (tools, books and seeds) whose item passes the test.
template <class Test>
int32_t CountInBag3(Test test) {
  constexpr size_t kToolBag = 3;
  if (!wb_Role1) return 0;
  const auto& bag = wb_Role1->bags[kToolBag];
  int32_t count = 0;
  for (int32_t i = 0; i < wb_Role1->bagLen[kToolBag]; ++i) count += test(bag[size_t(i)].id) ? 1 : 0;
  return count;
}

}  // namespace

void HighLevelSkillOps::PractiseWithBook(uint16_t book) {
  Tmev_HighLevelSkill& skill = s_;
  const auto found = SkillBookOf(book);
  // An unknown book and a role without the record both end as -1, so one refusal covers them. Past
  // it, found holds a book and a role exists, which the code below relies on.
  const int32_t slot = found ? FindAdvancedRecord(found->grade, found->lifeSkill) : -1;
  if (slot < 0) return RefusePractice(skill, "你尚无此进阶技能");
  skill.practisedRecord = uint8_t(slot + 1);
  if (!BookFitsLevel(*found, AdvancedRecordAt(slot).word)) return RefusePractice(skill, kLevelMismatch);
  if (PracticeJing() < kBookJing) return RefusePractice(skill, kNoJing);
  // The kind a manual or training left would make the tick repeat the wrong practice.
  skill.resumable.trainingMode = kBookPractice;
  BeginPractising();
  if (AdvancedWorkSender()) AdvancedWorkSender()->SendPracticeBook(found->grade, found->lifeSkill);
}

void HighLevelSkillOps::PractiseLifeSkill(uint16_t item) {
  Tmev_HighLevelSkill& skill = s_;
  if (ThirdRankBookOf(item)) return PractiseCraftBook(item);
  // Life manuals and third-rank books share kManualPractice, and the tick tells them apart by
  // bookId. An id left here would make it repeat the earlier book.
  skill.resumable.bookId = 0;
  if (PracticeJing() <= kManualJing) return RefusePractice(skill, kNoJing);
  if (wb_Role1 && wb_Role1->GetLifeSkillTotal() >= kLifeSkillCap)
    return RefusePractice(skill, "已超过技能修练等级");
  // Besides testing the level, this fills bookByte and trainingLevel, which the request below
  // sends, so it has to run first.
  if (!CheckLifeManual(item)) return RefusePractice(skill, "修练技能等级不符");
  skill.resumable.trainingMode = kManualPractice;
  BeginPractising();
  SendFacility([&](FacilityRequests& s) {
    s.SendTrainSkill(skill.resumable.bookByte, skill.resumable.trainingLevel);
  });
}

bool HighLevelSkillOps::CheckLifeManual(uint16_t manual) {
  Tmev_HighLevelSkill& skill = s_;
  const auto found = LifeManualOf(manual);
  if (!found || !wb_Role1) return false;
  if (!ManualFitsLevel(*found, wb_Role1->lifeSkills[found->index].level)) return false;
  skill.resumable.bookByte = found->index;
  skill.resumable.trainingLevel = found->range;
  return true;
}

void HighLevelSkillOps::PractiseCraftBook(uint16_t book) {
  Tmev_HighLevelSkill& skill = s_;
  if (!FitsThirdRank(skill, book, false)) return;
  skill.resumable.trainingMode = kManualPractice;
  skill.resumable.bookId = book;
  BeginPractising();
  SendFacility([&](FacilityRequests& s) { s.SendStudyBook(book); });
}

bool HighLevelSkillOps::CanPractiseCraftBook(uint16_t book) {
  return FitsThirdRank(s_, book, true);
}

void HighLevelSkillOps::PractiseSkill() {
  Tmev_HighLevelSkill& skill = s_;
  if (PracticeJing() <= kManualJing) {
    skill.resumable.trainingMode = kBookPractice;
    return RefusePractice(skill, kNoJing);
  }
  skill.resumable.trainingMode = kSkillTraining;
  BeginPractising();
  // Skill training's request is empty: the server is told nothing of it.
  if (AdvancedWorkSender()) AdvancedWorkSender()->SendWorkCursor();
}

// trainingStart says whether a practice runs and from when the interval counts; trainingMode says
// which request to repeat.
void HighLevelSkillOps::TickPractice() {
  AdvancedSkillState& state = s_.resumable;
  if (state.trainingStart == 0) {
    if (!Cursor || Cursor->Kind != kPracticeCursor) return;
    Cursor->SetCursorKind(0);
    Cursor->SetCommandMode(false);
    if (wb_Role1) wb_Role1->trainMode = kIdle;
    return;
  }
  const uint32_t elapsed = wb_NowTime - state.trainingStart;
  switch (state.trainingMode) {
    case kManualPractice:
      if (const auto third = ThirdRankBookOf(state.bookId)) {
        // The interval is tested first because the check has side effects: run earlier, it could
        // stop the practice between two repeats. When it fails, trainingStart stays 0 and the next
        // tick restores the cursor.
        if (elapsed > third->repeatMs && CanPractiseCraftBook(state.bookId)) {
          SendFacility([&](FacilityRequests& s) { s.SendBookPractice(state.bookId); });
          state.trainingStart = wb_NowTime;
        }
        return;
      }
      // At 8000 ms the tick still waits, at 8001 it sends. This repeat goes out without a new jing
      // or level check.
      if (elapsed > kPracticeRepeatMs) {
        SendFacility([&](FacilityRequests& s) { s.SendSkillPractice(state.bookByte); });
        state.trainingStart = wb_NowTime;
      }
      state.bookId = 0;
      return;
    case kBookPractice:
    case kSkillTraining:
      if (elapsed <= kPracticeRepeatMs) return;
      if (state.trainingMode == kBookPractice) {
        PractiseWithBook(Panel().lastItem);
      } else {
        PractiseSkill();
      }
      // A refused repeat has set the start to 0. Stamping the time regardless would revive the
      // practice that was just stopped.
      if (state.trainingStart != 0) state.trainingStart = wb_NowTime;
      return;
    default:
      return;
  }
}

// The payload is [item:2][value:2][count][grade][life skill][level][proficiency:4], low byte
// first. Fewer than 5 bytes are skipped whole, 5 carry the item alone, and 6 to 11 still apply the
// item but drop the record part.
void HighLevelSkillOps::ApplyPracticeResult(std::string_view payload) {
  Tmev_HighLevelSkill& skill = s_;
  constexpr size_t kWhole = 12, kItemPart = 5;
  if (payload.size() < kItemPart) {
    std::fprintf(stderr, "practice result of %zu bytes skipped\n", payload.size());
    return;
  }
  const auto byte = [&](size_t at) { return uint8_t(payload[at]); };
  const uint16_t item = uint16_t(byte(0) | byte(1) << 8), value = uint16_t(byte(2) | byte(3) << 8);
  const uint8_t count = byte(4);
  if (count != 0) {
    TellReceived(item);
    if (wb_Role1) wb_Role1->ChangeItemCount(item, count, value);
  }
  if (payload.size() <= kItemPart) return;
  if (payload.size() < kWhole) {
    std::fprintf(stderr, "practice result of %zu bytes: its record part skipped\n",
                 payload.size());
    return;
  }
  const uint8_t grade = byte(5), lifeSkill = byte(6), level = byte(7);
  const int32_t proficiency =
      int32_t(uint32_t(byte(8)) | uint32_t(byte(9)) << 8 | uint32_t(byte(10)) << 16 |
              uint32_t(byte(11)) << 24);
  const int32_t slot = FindAdvancedRecord(grade, lifeSkill);
  // With an item received, the record is stored without progress notices, and lastChanged keeps
  // its slot counting from 1.
  if (count != 0) {
    if (slot < 0) return;
    StoreAdvancedRecord(slot, level, proficiency);
    skill.lastChanged = uint8_t(slot + 1);
    skill.changeTime = wb_NowTime;
    return;
  }
  // A count of 0 serves two results, and Practising tells them apart: when it is not set, the zero
  // means a failed combining.
  if (!Practising) return TellPractice("合成失败");
  if (level >= kTopPracticeLevel) {
    TellPractice(kTopReached);
    Practising = false;
    return;
  }
  if (slot < 0) return;
  // This refers to the role's own record, so the comparisons must come before StoreAdvancedRecord
  // overwrites it; afterwards no rise would be seen.
  const PracticeRecord& record = AdvancedRecordAt(slot);
  const bool risen = proficiency > record.number;
  if (record.word < level) TellPractice("等级上升" + std::to_string(level - record.word));
  if (risen) TellPractice("经验值上升" + std::to_string(int64_t(proficiency) - record.number));
  // Told when neither value rose: level 12 to 13 with the same proficiency gives the level notice
  // alone, 12 to 12 gives this one.
  if (record.word >= level && !risen) TellPractice("练习技能");
  StoreAdvancedRecord(slot, level, proficiency);
  Practising = false;
}

int32_t HighLevelSkillOps::PageFragments() const {
  constexpr int32_t kFragmentThousand = 56;
  return CountInBag3([](uint16_t id) { return id / 1000 == kFragmentThousand; });
}

bool HighLevelSkillOps::CountPageFragments(uint8_t kind) const {
  const int32_t count = PageFragments();
  // Kind 1 needs 15 fragments and kind 2 needs 20; other kinds are refused.
  return (kind == 1 && count > 14) || (kind == 2 && count >= 20);
}

void HighLevelSkillOps::KeepExchangeList(uint8_t mode, const uint16_t* ids, size_t count) {
  s_.exchangeMode = mode;
  // Cleared first so that a shorter list leaves no ids of the previous one; ids beyond the array's
  // size are dropped.
  s_.exchangeIds.fill(0);
  std::copy_n(ids, std::min(count, s_.exchangeIds.size()), s_.exchangeIds.begin());
}

// Counts slots, not amounts: a slot adds 1 whatever quantity it holds.
int32_t HighLevelSkillOps::CountItem(uint16_t id) const {
  return CountInBag3([id](uint16_t held) { return held == id; });
}

bool HighLevelSkillOps::HasTwentyPages() const {
  return CountInBag3([](uint16_t id) { return id >= 57001 && id <= 57499; }) >= 20;
}
