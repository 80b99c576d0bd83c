#include "handlers/families/activity_messages.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_order.h"
#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "handlers/core/login_state.h"
#include "handlers/core/payload_fields.h"
#include "handlers/families/activity_npcs.h"
#include "handlers/families/activity_quiz.h"
#include "handlers/families/family_frame.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "ui/item_links.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "world/role/own_role.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr size_t kDrillCapRecord = 8;  // [art:2][cap level:2][cap points:4]
// The drop lock: its byte 1 sets it, 2 clears it, other values leave it.
constexpr uint8_t kLockOn = 1, kLockOff = 2;
// The game server's address is a dotted address of at most 15 characters.
constexpr size_t kAddressLength = 15;
constexpr size_t kSpecialPointBytes = 5;

// Sub-codes the server sends that the client has no use for.
void Unused(uint8_t, FamilyBody&) {}

// The cap records to the end of the payload; a record cut short drops the message, records past
// the table's size are dropped.
void DrillCapTable(uint8_t, FamilyBody& body) {
  const std::string_view records = body.Rest();
  if (records.size() % kDrillCapRecord != 0) {
    throw RangeError("cap table of " + std::to_string(records.size()) + " bytes");
  }
  std::vector<DrillCap> caps;
  for (size_t at = 0; at < records.size() && caps.size() < kDrillCaps; at += kDrillCapRecord) {
    caps.push_back({U16At(records, at), U16At(records, at + 2),
                    uint32_t(LoadLeI32(Slice(records, at + 4, 4).data()))});
  }
  if (records.size() / kDrillCapRecord > kDrillCaps) {
    WriteErrorLog("cap table: " + std::to_string(records.size() / kDrillCapRecord) +
                  " records, the table keeps 50");
  }
  Reach<SkillsPort>().StoreDrillCaps(caps);
}

// The five special-skill points; cut short, nothing is stored.
void SpecialPoints(uint8_t, FamilyBody& body) {
  const std::string_view points = Slice(body.Rest(), 0, kSpecialPointBytes);
  if (wb_Role1) std::copy(points.begin(), points.end(), wb_Role1->uniquePoints.begin() + 1);
}

void SpecialPointsLeft(uint8_t, FamilyBody& body) {
  const uint16_t left = body.Word();
  if (wb_Role1) wb_Role1->uniquePointsLeft = left;
}

void GameServerMode(uint8_t, FamilyBody&) {
  if (Commute) Commute->useSecondary = true;
}

void Transfer(uint8_t, FamilyBody& body) {
  const int32_t ticket = body.Int();
  const std::string address(body.Rest().substr(0, kAddressLength));
  Reach<ShellPort>().KeepTransfer(ticket, address);
  if (LoginState) LoginState->transferring = true;
  if (Commute) {
    Commute->handOverRequested = false;
    Commute->Disconnect();  // the disconnection asks the main loop to finish the transfer
  }
}

void TransferEnded(uint8_t, FamilyBody&) {
  if (LoginState) LoginState->transferring = false;
}

void DropLock(uint8_t, FamilyBody& body) {
  const uint8_t lock = body.Byte();
  if (StageTables && (lock == kLockOn || lock == kLockOff)) {
    StageTables->dropLocked = lock == kLockOn;
  }
}

// The balance the mall spends from; the message log shows it at once.
void PointsBalance(uint8_t, FamilyBody& body) {
  const int32_t points = body.Int();
  if (wb_Role1) wb_Role1->pointsBalance = points;
  if (MsgSender) MsgSender->ShowPointsNotice();
}

// Sub-codes from 12 to 130; a sub-code without a row (above 130) is ignored.
constexpr SubCodeRow kActivityRows[] = {
    {12, 12, QuizQuestion},
    {13, 13, QuizAnswerResult},
    {14, 14, QuizTotals},
    {15, 15, QuizScoreValues},
    {16, 16, QuizExchangeResults},
    {17, 17, QuizSignUp},
    {18, 18, ActivityNpcsPlaced},
    {19, 20, TravellingNpcs},
    {21, 21, TrainingGroundPoints},
    {23, 23, DrillCapTable},
    {30, 30, Unused},
    {43, 43, SpecialPoints},
    {44, 44, SpecialPointsLeft},
    {45, 45, QuizParticipation},
    {66, 66, GameServerMode},
    {67, 67, Transfer},
    {69, 69, TransferEnded},
    {71, 71, DropLock},
    {73, 73, Unused},
    {76, 76, Unused},
    {80, 80, Unused},
    {89, 89, Unused},
    {92, 92, WanderingNpcMoved},
    {111, 111, PointsBalance},
    {122, 122, Unused},
    {124, 124, Unused},
    {126, 129, Unused},
    // ---- famous family, cross-server rooms, fighters ----
    // ---- end of famous family, cross-server rooms, fighters ----
    // ---- weapons, prize games, role state and notices ----
    // ---- end of weapons, prize games, role state and notices ----
};

}  // namespace

void HandleActivityMessage(const std::string& payload) {
  RunFamily(payload, kActivityRows);
}
