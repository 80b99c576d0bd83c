// The request builder's state, its account, password and chat requests and the raw request.
#include "net/msg_sender.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "base/errors.h"
#include "base/text_utils.h"
#include "net/byte_helpers.h"
#include "net/commute.h"
#include "net/net_common.h"
#include "net/protocol_values.h"
#include "net/request_bytes.h"
#include "platform/clock.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"

// The message only joins a queue here; PumpSend sends it later. The RangeError that Send throws
// for an empty or overlong message passes on to the caller.
void QueueRequest(std::string message) {
  if (!Commute) throw std::logic_error("a request was built with no connection");
  Commute->Send(std::move(message));
}

Twb_MsgSender::Twb_MsgSender() : lastNoticeTime_(platform::GetTickCount()) {}

// Steps first and then returns, so a new builder's first number is one step, not 0, and a value
// given to SetSequence is not itself handed out.
uint32_t Twb_MsgSender::NextSequence() {
  return sequence_ += protocol::kSequenceStep;
}

// Restores the -1 pair that a new builder starts with.
void Twb_MsgSender::ForgetWalkTarget() {
  lastTargetX_ = -1;
  lastTargetY_ = -1;
}

// Takes y before x and bottom before right, so check the order at each call. The edges count as
// inside: left 0, top 0, y 5, x 10, bottom 5, right 10 gives true.
bool Twb_MsgSender::InRect(int32_t left, int32_t top, int32_t y, int32_t x, int32_t bottom,
                           int32_t right) {
  return left <= x && x <= right && top <= y && y <= bottom;
}

std::string Twb_MsgSender::WordBytes(uint16_t value) {
  return PackWord(value);
}
std::string Twb_MsgSender::IntBytes(int32_t value) {
  return PackLong(value);
}

void Twb_MsgSender::ShowPointsNotice() {
  char line[160];
  std::snprintf(line, sizeof line, "系统讯息: 剩下点数:%d    可玩期限：永久免费",
                Reach<ShellPort>().RemainingPoints());
  Reach<ChatPort>().AddLogLine(line, 12, 1, -1);
}

void Twb_MsgSender::SendLogin(std::string_view account, std::string_view password) {
  TNetCommon_Write& w = SharedNetWriter();
  w.Clear();
  w.WriteByte(1);
  w.WriteByte(0);
  // AccountForm is given the text as typed together with the launcher's prefix; normalizing comes
  // after, on the combined result.
  w.WriteStr(NormalizeAccount(AccountForm(account, Reach<ShellPort>().AccountPrefix())));
  w.WriteStr(NormalizeAccount(password));
  w.WriteStr(NormalizeAccount(Reach<ShellPort>().ClientVersion()));
  QueueRequest(w.GetData());
}

void Twb_MsgSender::SendSetPassword(std::string_view password, std::string_view secondaryCode) {
  TNetCommon_Write& w = SharedNetWriter();
  w.Clear();
  w.WriteByte(88);
  w.WriteStr(NormalizeAccount(password));
  w.WriteStr(NormalizeAccount(secondaryCode));
  QueueRequest(w.GetData());
}

void Twb_MsgSender::SendChangePassword(std::string_view oldPassword, std::string_view newPassword,
                                       std::string_view third) {
  TNetCommon_Write& w = SharedNetWriter();
  w.Clear();
  w.WriteByte(20);
  for (std::string_view text : {oldPassword, newPassword, third})
    w.WriteStr(NormalizeAccount(text));
  QueueRequest(w.GetData());
}

void Twb_MsgSender::SendDeleteRole(std::string_view password, std::string_view secondaryCode) {
  QueueRequest(RequestBytes(51).Byte(1).TextL1(password).Text(secondaryCode).str());
}

// DelayOf gives code 26 no delay, so an echo adds nothing to the send debt.
void Twb_MsgSender::SendEchoValue(int32_t value) {
  QueueRequest(RequestBytes(26).Int(value).str());
}

void Twb_MsgSender::SendReferrer(int32_t playerId, int32_t value) {
  // Checked before the addition because signed overflow is undefined. A value of 10 is sent as 15,
  // and 2147483642 is the largest accepted.
  if (value > INT32_MAX - 5) throw RangeError("Twb_MsgSender.SendReferrer: value overflows");
  QueueRequest(RequestBytes(121).Int(playerId).Int(value + 5).str());
}

void Twb_MsgSender::SendServerAddress() {
  // The test only avoids using a null connection: without one, QueueRequest still throws. The
  // request shares code 2 with SendChat and has 255 in the channel's place.
  const std::string address = Commute ? Commute->GetServerAddress() : std::string();
  QueueRequest(RequestBytes(2).Byte(255).Text(address).str());
}

namespace {
// The explicit length 1 matters: built from the literal alone, the view would end at the zero byte
// and be empty. The literal lives as long as the program, so the returned view stays valid.
std::string_view LinksOrNone(std::string_view links) {
  return links.empty() ? std::string_view("\0", 1) : links;
}
}  // namespace

// Codes 2, 3 and 4, used by the chat senders, enter the priority queue, so chat passes waiting
// normal messages.
void Twb_MsgSender::SendChat(uint8_t channel, std::string_view links, std::string_view text) {
  QueueRequest(RequestBytes(2).Byte(channel).Text(LinksOrNone(links)).Text(text).str());
}

void Twb_MsgSender::SendWhisper(int32_t targetId, std::string_view links, std::string_view text) {
  QueueRequest(RequestBytes(3).Int(targetId).Text(LinksOrNone(links)).Text(text).str());
}

void Twb_MsgSender::SendTalkNear(std::string_view links, std::string_view text) {
  QueueRequest(RequestBytes(4).Text(LinksOrNone(links)).Text(text).str());
}

void Twb_MsgSender::SendTalkToIds(const std::vector<int32_t>& ids, std::string_view links,
                                  std::string_view text) {
  // The count travels in one byte, so it and the loop share the same limit: of 300 ids the first
  // 255 are written after a count of 255, and the rest are dropped.
  const size_t count = std::min<size_t>(ids.size(), 255);
  RequestBytes request(4);
  request.Byte(int32_t(count));
  for (size_t i = 0; i < count; ++i) request.Int(ids[i]);
  QueueRequest(std::move(request.Text(LinksOrNone(links)).Text(text).str()));
}

// Code 5 goes to the normal queue and waits behind earlier messages there. Flush alone does not
// send it; PumpSend has to frame it first.
void Twb_MsgSender::SendLogout() {
  QueueRequest(RequestBytes(5).str());
}

void Twb_MsgSender::SendChannelSettings(std::string_view settings) {
  QueueRequest(RequestBytes(42).Text(settings).str());
}

// Unlike code 42 above, code 36 has no delay in DelayOf.
void Twb_MsgSender::SendSpecialSettings(std::string_view settings) {
  QueueRequest(RequestBytes(36).Text(settings).str());
}

// The first byte must be the code before substitution, because FrameMessage substitutes it for raw
// messages too.
void Twb_MsgSender::SendRaw(std::string message) {
  QueueRequest(std::move(message));
}
