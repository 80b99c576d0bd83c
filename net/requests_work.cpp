// Work, martial-arts, rebirth, item, composition, firework and roaming-monster requests.
#include "net/requests_work.h"

#include <iterator>

#include "base/errors.h"
#include "base/now_time.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "net/request_bytes.h"
#include "net/request_checks.h"
#include "net/request_part.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"

namespace {

// SendFireworkUse subtracts this to get a one-byte offset: item 37006 gives 0, item 37010 gives 4.
constexpr uint16_t kFirstFireworkItem = 37006;
constexpr int32_t kFireworkReachX = 500, kFireworkReachY = 400;

// What follows [147][sub] for each sub-code.
enum class ComposeLayout : uint8_t { CodeOnly, None, Text, Recipe, Value, ValueText, FlagText };

ComposeLayout ComposeLayoutOf(uint8_t sub) {
  using L = ComposeLayout;
  // The index is the sub-code itself, so the order of the entries is the rule: sub 3 takes Recipe,
  // subs 11 and 12 take FlagText. Inserting an entry would shift every later sub-code.
  static constexpr ComposeLayout kLayouts[16] = {
      L::CodeOnly,  L::None, L::Text, L::Recipe,   L::Value,    L::ValueText, L::Value, L::None,
      L::ValueText, L::Text, L::Text, L::FlagText, L::FlagText, L::Text,      L::Text,  L::Text,
  };
  // The bound keeps sub-codes 16 to 255 from reading past the table; they are treated like 0.
  return sub < std::size(kLayouts) ? kLayouts[sub] : L::CodeOnly;
}

// The school byte the rebirth request writes for a choice; -1 writes none.
int32_t RebirthSchoolByte(int32_t choice) {
  static constexpr struct {
    int32_t choice, written;
  } kMapped[] = {{1, -1}, {2, 1}, {5, 2},  {6, 5},   {7, 6},
                 {8, 7},  {9, 8}, {10, 9}, {11, 10}, {12, 11}};
  // Choices not in the table fall through unchanged, so 3 stays 3 and 4 stays 4, while 5 becomes 2
  // and 6 becomes 5. Choice 1 gives -1, which the caller takes as no byte at all.
  for (const auto& m : kMapped) {
    if (m.choice == choice) return m.written;
  }
  return choice;
}

void AppendMonsterIds(RequestBytes& request, const std::vector<uint16_t>& ids) {
  // No count is written ahead of the ids, so an empty list leaves the request with its code alone.
  for (uint16_t id : ids) request.Word(id);
}

}  // namespace

void WorkRequests::SendWorkAction(uint8_t kind, uint8_t type, uint8_t a, uint16_t b, uint16_t c,
                                  uint8_t d) {
  RequestBytes request(90);
  // The sequence value comes straight after the code here and in SendWorkSpot, while
  // SendStudyWugon puts it behind its fields.
  request.Raw32(BuilderOf(*this).NextSequence())
      .Byte(kind)
      .Byte(type)
      .Byte(a)
      .Word(b)
      .Word(c)
      .Byte(d);
  AppendCheckByte(request);
  QueueRequest(std::move(request.str()));
}

void WorkRequests::SendWorkValue(uint8_t a, uint16_t b) {
  QueueRequest(RequestBytes(91).Byte(a).Word(b).str());
}

void WorkRequests::SendWorkSpot(uint8_t a, uint8_t b, uint16_t c, uint16_t d, uint8_t e) {
  RequestBytes request(92);
  request.Raw32(BuilderOf(*this).NextSequence()).Byte(a).Byte(b).Word(c).Word(d).Byte(e);
  AppendCheckByte(request);
  QueueRequest(std::move(request.str()));
}

void WorkRequests::SendStudyWugon(uint16_t a, uint16_t skill, uint16_t steps) {
  // Returning before the request is built also means that a refused call takes no sequence value.
  if (!Reach<SkillsPort>().StudyWindowOpen()) return;
  RequestBytes request(94);
  request.Word(a).Word(skill).Word(steps).Raw32(BuilderOf(*this).NextSequence());
  AppendCheckByte(request);
  QueueRequest(std::move(request.str()));
}

void WorkRequests::SendReadBook(uint16_t a, uint16_t b, uint8_t c) {
  QueueRequest(RequestBytes(96).Word(a).Word(b).Byte(c).str());
}

void WorkRequests::SendStudyRequest(uint8_t kind) {
  // Leaving the study window by walking is told once, not on every frame that finds it.
  if (kind == kLeaveStudy) {
    // leaveSent_ is needed because lastLeave_ starts at 0: without it, a first leave at time 400
    // would look like a repeat. After a leave sent at 5000, one at 5999 is dropped and one at 6000
    // goes out.
    if (leaveSent_ && wb_NowTime - lastLeave_ < kLeaveGapMs) return;
    // Only a leave that goes out moves the mark. Dropped calls do not extend the gap, so steady
    // calling still sends again once 1,000 ms have passed.
    leaveSent_ = true, lastLeave_ = wb_NowTime;
  }
  QueueRequest(RequestBytes(112).Byte(kind).Raw32(BuilderOf(*this).NextSequence()).str());
}

void WorkRequests::SendUseForce(uint8_t sub, int32_t value) {
  // Thrown before NextSequence is called, so a bad value leaves the sequence untouched.
  if (value < 0) throw RangeError("Twb_MsgSender.SendUseForce: negative value");
  RequestBytes request(98);
  request.Byte(sub).Raw32(BuilderOf(*this).NextSequence());
  AppendCheckByte(request);
  // The value follows the check byte, and 0 is left out altogether rather than written as a zero
  // field.
  if (value != 0) request.Int(value);
  QueueRequest(std::move(request.str()));
}

void WorkRequests::SendDrillWugon(uint16_t skill, uint8_t b) {
  const DrillWindowState window = Reach<SkillsPort>().DrillWindow();
  if (window.offline) {
    // Offline practice uses a different request, 49 with 131, and ignores `b`. It and the logout
    // must be queued before Disconnect, which sends what is waiting before it closes the socket.
    // The return keeps request 99 from being queued after that.
    QueueRequest(RequestBytes(49).Byte(131).Word(skill).str());
    Reach<ShellPort>().SetQuitFlag();
    BuilderOf(*this).SendLogout();
    Commute->Disconnect();
    return;
  }
  RequestBytes request(99);
  request.Word(skill).Byte(b).Raw32(BuilderOf(*this).NextSequence());
  AppendCheckByte(request);
  // The refill value is written after the check byte even when it is 0, unlike the optional value
  // of SendUseForce.
  QueueRequest(std::move(request.Word(window.refill).str()));
  // `window` is a local copy, so its refill can still be read here; the practice window is freed
  // only once the request has been queued.
  if (window.refill != 0) Reach<SkillsPort>().FreeDrillWindow();
}

void WorkRequests::SendCompose(uint16_t recipe, uint16_t count, uint16_t value, uint8_t b) {
  RequestBytes request(27);
  // Only the recipe and the sequence value stand before the check byte; count, value and `b` are
  // appended after it.
  request.Word(recipe).Raw32(BuilderOf(*this).NextSequence());
  AppendCheckByte(request);
  QueueRequest(std::move(request.Word(count).Word(value).Byte(b).str()));
}

void WorkRequests::SendItemAction(uint16_t item, uint16_t slot, uint8_t b) {
  Reach<RolePort>().SetToolKind(item);
  QueueRequest(RequestBytes(95).Word(item).Word(slot).Byte(b).str());
}

void WorkRequests::SendComposeRequest(uint8_t sub, uint16_t value, std::string_view text) {
  RequestBytes request(147);
  const ComposeLayout layout = ComposeLayoutOf(sub);
  // CodeOnly and None both add no fields, but differ here: sub 0 sends 147 alone, while sub 1
  // sends 147, 1.
  if (layout != ComposeLayout::CodeOnly) request.Byte(sub);
  switch (layout) {
    case ComposeLayout::CodeOnly:
    case ComposeLayout::None:
      break;
    case ComposeLayout::Text:
      request.Text(text);
      break;
    case ComposeLayout::Recipe:
      // Of the layouts, only this one takes a sequence value and a check byte.
      request.Word(value).Raw32(BuilderOf(*this).NextSequence());
      AppendCheckByte(request);
      break;
    case ComposeLayout::Value:
      request.Word(value);
      break;
    case ComposeLayout::ValueText:
      request.Word(value).Text(text);
      break;
    case ComposeLayout::FlagText:
      // The flag comes from the housing port, not from the caller, and is inverted: 0 while the
      // layout is being edited, 1 otherwise. `value` is ignored for this layout.
      request.Byte(Reach<HousingPort>().LayoutEditing() ? 0 : 1).Text(text);
      break;
  }
  QueueRequest(std::move(request.str()));
}

void WorkRequests::SendRebirthAttributes(const uint8_t (&attributes)[7], int32_t schoolChoice) {
  RequestBytes request(141);
  for (uint8_t value : attributes) request.Byte(value);
  const int32_t school = RebirthSchoolByte(schoolChoice);
  // For choice 1 the request ends after the seven attributes; choice 5 adds the byte 2.
  if (school != -1) request.Byte(school);
  QueueRequest(std::move(request.str()));
}

void WorkRequests::SendMiniGameResult(uint8_t kind, uint8_t value) {
  if (Reach<BattlePort>().BattleRunning() || Reach<ScenePort>().SceneMode() == 2) return;
  RequestBytes request(110);
  request.Raw32(BuilderOf(*this).NextSequence()).Byte(kind).Byte(value);
  AppendCheckByte(request);
  QueueRequest(std::move(request.str()));
}

void WorkRequests::SendFireworkUse(uint8_t kind, uint16_t item, uint16_t value, uint8_t target,
                                   std::string_view text) {
  const OwnManPlace own = Reach<MenPort>().OwnMan();
  RequestBytes request(142);
  request.Byte(kind).Word(item).Word(value).Byte(target).Int(own.x).Int(own.y);
  request.Byte(1 + Reach<ShellPort>().Random(5)).Byte(item - kFirstFireworkItem);
  AppendCheckByte(request);
  // The limit of 255 lets the count fit the single byte written ahead of the ids. Count and ids
  // come after the check byte, so they are not yet in the request when AppendCheckByte is called.
  const std::vector<int32_t> ids =
      Reach<MenPort>().ManIdsAround(kFireworkReachX, kFireworkReachY, 255);
  request.Byte(int32_t(ids.size()));
  for (int32_t id : ids) request.Int(id);
  if (kind == 2) request.Text(text);
  QueueRequest(std::move(request.str()));
}

void WorkRequests::SendSkillOnMan(int32_t manId) {
  QueueRequest(RequestBytes(143).Int(manId).str());
}

void WorkRequests::SendManOrder154(int32_t manId) {
  QueueRequest(RequestBytes(154).Int(manId).str());
}

void WorkRequests::SendDeleteSkill(uint8_t kind, std::string_view password,
                                   std::string_view secondaryCode, std::string_view skill) {
  QueueRequest(
      RequestBytes(106).Byte(kind).TextL1(password).TextL1(secondaryCode).Text(skill).str());
}

void WorkRequests::SendMapOpen() {
  QueueRequest(RequestBytes(122).str());
}

void WorkRequests::SendMonsterMeet(const std::vector<uint16_t>& ids) {
  RequestBytes request(130);
  AppendMonsterIds(request, ids);
  QueueRequest(std::move(request.str()));
}

void WorkRequests::SendMonsterLeave(const std::vector<uint16_t>& ids) {
  RequestBytes request(131);
  AppendMonsterIds(request, ids);
  QueueRequest(std::move(request.str()));
}

void WorkRequests::SendFaceChange(uint8_t a, uint8_t b, int32_t kind) {
  RequestBytes request(145);
  request.Byte(a).Byte(b).Raw32(BuilderOf(*this).NextSequence());
  AppendCheckByte(request);
  // Any other kind leaves the request one field shorter and is not reported as an error.
  if (kind >= 1 && kind <= 3) request.Byte(kind);
  QueueRequest(std::move(request.str()));
}

WorkRequests* WorkSender() {
  return MsgSender.get();
}
