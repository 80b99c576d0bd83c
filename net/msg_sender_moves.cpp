// Requests that move the own man and change scenes, with the race steps of the walk.
#include <cmath>

#include "net/check_bytes.h"
#include "net/msg_sender.h"
#include "net/request_bytes.h"
#include "platform/clock.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"

namespace {

constexpr int32_t kRaceMap = 6457;
constexpr uint32_t kNoticeInterval = 1800000;  // 30 minutes

using protocol::CheckedRequest;

// Cuts the straight-line distance to a whole number: from (100, 100) to (103, 104) the steps are 3
// and 4 and the result is 5. Working in double keeps far-apart coordinates from overflowing the
// subtraction. A result above 65535 becomes 20000, so the caller's 16-bit field holds the value
// unchanged.
int32_t WalkDistance(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  const double dx = double(toX) - fromX, dy = double(toY) - fromY;
  const double distance = std::sqrt(dx * dx + dy * dy);
  return distance > 65535 ? 20000 : int32_t(distance);
}

// Writes the members back to back with no count in front, so callers put this list last in the
// body.
void AppendMembers(RequestBytes& request, const std::vector<GroupMemberPlace>& members) {
  for (const GroupMemberPlace& m : members) request.Int(m.id).Coordinate(m.x).Coordinate(m.y);
}

// The race requests that follow a walk on the race map.
void RaceStep(int32_t x, int32_t y, int32_t tx, int32_t ty) {
  QueueRequest(
      RequestBytes(155).Byte(45).Coordinate(x).Coordinate(y).Coordinate(tx).Coordinate(ty).str());
  RaceProgress race = Reach<RolePort>().Race();
  // The bounds are checked before the lookup, so Checkpoint is asked only for kinds 1..4 and
  // numbers 1..75.
  if (race.kind < 1 || race.kind > 4 || race.checkpoint < 1 || race.checkpoint > 75) return;
  const RaceCheckpoint point = Reach<MenPort>().Checkpoint(race.kind, race.checkpoint);
  const OwnManPlace own = Reach<MenPort>().OwnMan();
  auto ownWalk = [&] {
    return RequestBytes(155)
        .Byte(45)
        .Word(uint16_t(own.x))
        .Word(uint16_t(own.y))
        .Coordinate(tx)
        .Coordinate(ty)
        .str();
  };
  // Kind 0 is the finish. It counts only while racing is set, and storing the race with that flag
  // cleared keeps later walks inside the rectangle from reporting the finish again.
  if (point.kind == 0) {
    if (!race.racing || !Twb_MsgSender::InRect(point.x - 80, point.y - 60, own.y, own.x,
                                               point.y + 155, point.x + 242)) {
      return;
    }
    QueueRequest(ownWalk());
    QueueRequest(RequestBytes(155).Byte(43).str());
    race.racing = false;
    Reach<RolePort>().SetRace(race);
    Reach<ChatPort>().AddNotice("已到达终点", 0);
  } else if (point.kind <= 12) {
    if (!Twb_MsgSender::InRect(point.x - 80, point.y - 60, own.y, own.x, point.y + 128,
                               point.x + 182)) {
      return;
    }
    QueueRequest(ownWalk());
    // The number of the checkpoint just reached goes out before the increment: at checkpoint 7 the
    // request carries 7 and the stored race moves on to 8.
    QueueRequest(RequestBytes(155).Byte(44).Word(uint16_t(race.checkpoint)).str());
    Reach<ChatPort>().AddNotice("请前往下一点", 0);
    ++race.checkpoint;
    Reach<RolePort>().SetRace(race);
  }
}

}  // namespace

// Sends nothing when the target equals the last one. The distance field runs from the own man's
// place at the previous accepted walk, or from the last SetPosition, to his place now; it is 0
// while the last target x is -1.
void Twb_MsgSender::SendWalk(int32_t x, int32_t y, int32_t tx, int32_t ty) {
  if (tx == lastTargetX_ && ty == lastTargetY_) return;
  RequestBytes request(6);
  request.Coordinate(x).Coordinate(y).Coordinate(tx).Coordinate(ty);
  const OwnManPlace own = Reach<MenPort>().OwnMan();
  const int32_t distance =
      lastTargetX_ == -1 ? 0 : WalkDistance(lastStartX_, lastStartY_, own.x, own.y);
  request.Word(uint16_t(distance));
  request.Byte(CheckByteFor(CheckedRequest::Walk, int64_t(x) + y + tx + ty + distance));
  // After a reset the counter runs 1, 2, 3 and the fourth walk takes it past 3, so that walk alone
  // gets the trailing byte. Repeated targets return earlier and are not counted.
  if (++walkCounter_ > 3) {
    walkCounter_ = 0;
    request.Byte(2);
  }
  lastStartX_ = own.x;
  lastStartY_ = own.y;
  lastTargetX_ = tx;
  lastTargetY_ = ty;
  QueueRequest(std::move(request.str()));
  if (own.map == kRaceMap) RaceStep(x, y, tx, ty);
}

// Setting both remembered points to this place makes the next walk measure its distance from here,
// and drops a walk whose target is this same place. A call that repeats the last target returns
// before the pending walk is cleared.
void Twb_MsgSender::SetPosition(int32_t x, int32_t y, uint8_t facing) {
  if (x == lastTargetX_ && y == lastTargetY_) return;
  RequestBytes request(7);
  request.Byte(1).Coordinate(x).Coordinate(y).Byte(facing);
  request.Byte(CheckByteFor(CheckedRequest::Position, int64_t(x) + y + facing));
  Reach<ShellPort>().ClearPendingWalk();
  lastTargetX_ = lastStartX_ = x;
  lastTargetY_ = lastStartY_ = y;
  QueueRequest(std::move(request.str()));
}

void Twb_MsgSender::SendGroupPosition(int32_t x, int32_t y, uint8_t facing,
                                      const std::vector<GroupMemberPlace>& members) {
  RequestBytes request(7);
  request.Byte(2).Coordinate(x).Coordinate(y).Byte(facing);
  AppendMembers(request, members);
  QueueRequest(std::move(request.str()));
}

void Twb_MsgSender::SendSceneChanged(uint16_t map, int32_t x, int32_t y, uint8_t facing) {
  RequestBytes request(8);
  const uint32_t sequence = NextSequence();
  request.Raw32(sequence).Word(map).Coordinate(x).Coordinate(y).Byte(facing);
  request.Byte(CheckByteFor(CheckedRequest::SceneChanged, int64_t(sequence) + map + x + y));
  const uint32_t now = platform::GetTickCount();
  // Unsigned subtraction stays right when the tick count wraps: with a last time of 4294967000 and
  // a present one of 1800000 the difference is 1800296, just over the interval.
  if (now - lastNoticeTime_ > kNoticeInterval) {
    request.Byte(1);
    lastNoticeTime_ = now;
  }
  QueueRequest(std::move(request.str()));
}

void Twb_MsgSender::ChangeScene(uint16_t map, int32_t x, int32_t y, uint8_t facing) {
  RequestBytes request(93);
  request.Word(map).Coordinate(x).Coordinate(y).Byte(facing);
  // The sequence follows the place here, while SendSceneChanged puts it first. One drawn value
  // serves both the body and the check sum, since a second draw would differ.
  const uint32_t sequence = NextSequence();
  request.Raw32(sequence);
  request.Byte(CheckByteFor(CheckedRequest::ChangeScene, int64_t(sequence) + map + x + y));
  QueueRequest(std::move(request.str()));
}

void Twb_MsgSender::SendGroupSceneChange(uint16_t map, uint8_t facing,
                                         const std::vector<GroupMemberPlace>& members) {
  RequestBytes request(47);
  const uint32_t sequence = NextSequence();
  request.Raw32(sequence).Word(map).Byte(facing);
  request.Byte(CheckByteFor(CheckedRequest::GroupSceneChange, int64_t(sequence) + map + facing));
  AppendMembers(request, members);
  QueueRequest(std::move(request.str()));
}

void Twb_MsgSender::SendGroupMove(const std::vector<GroupMemberPlace>& members) {
  RequestBytes request(46);
  AppendMembers(request, members);
  QueueRequest(std::move(request.str()));
}

void Twb_MsgSender::SendMoveNotice(uint8_t kind) {
  QueueRequest(RequestBytes(18).Byte(kind).str());
}
