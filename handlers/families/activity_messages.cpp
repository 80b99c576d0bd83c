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
#include "handlers/families/activity_famous_family.h"
#include "handlers/families/activity_fighters.h"
#include "handlers/families/activity_notices.h"
#include "handlers/families/activity_npcs.h"
#include "handlers/families/activity_prize_games.h"
#include "handlers/families/activity_quiz.h"
#include "handlers/families/activity_role_state.h"
#include "handlers/families/activity_rooms.h"
#include "handlers/families/activity_weapons.h"
#include "handlers/families/family_frame.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "ui/item_links.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "world/role/own_role.h"
#include "world/scene/services/high_level_skill.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr size_t kDrillCapRecord = 8;  // [art:2][cap level:2][cap points:4]
// The drop lock: its byte 1 sets it, 2 clears it, other values leave it.
constexpr uint8_t kLockOn = 1, kLockOff = 2;
// The game server's address is a dotted address of at most 15 characters.
constexpr size_t kAddressLength = 15;
constexpr size_t kSpecialPointBytes = 5;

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
  if (HighLevelSkillController) HighLevelSkillController->crossServerBlock.fill(0);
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
// Sub-codes 30, 73, 76, 80, 89, 122, 124 and 126 to 129 carry nothing the client uses: they
// have no row, and the family frame lets a sub-code without one change nothing.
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
    {43, 43, SpecialPoints},
    {44, 44, SpecialPointsLeft},
    {45, 45, QuizParticipation},
    {66, 66, GameServerMode},
    {67, 67, Transfer},
    {69, 69, TransferEnded},
    {71, 71, DropLock},
    {92, 92, WanderingNpcMoved},
    {111, 111, PointsBalance},
    // ---- famous family, cross-server rooms, fighters ----
    {31, 31, FamousBattlefields},
    {32, 32, FamousBattleOpened},
    {33, 33, FamousBattleJoining},
    {34, 34, FamousFighterJoined},
    {35, 35, FamousFighterLeft},
    {36, 36, FamousFieldChanged},
    {37, 37, FamousBattleClosed},
    {40, 40, FamousLeftBattle},
    {41, 41, FamousTooFew},
    {46, 46, FamousBattleFull},
    {47, 47, RoomOwnRecord},
    {48, 48, RoomSeatTaken},
    {49, 49, RoomSeatLeft},
    {50, 50, RoomSeatCamp},
    {51, 51, RoomSeatClosed},
    {52, 52, RoomSeatRemoved},
    {53, 53, RoomState},
    {54, 54, RoomCreated},
    {55, 55, RoomClosed},
    {56, 56, CrossServerPlayers},
    {57, 57, RoomList},
    {58, 58, CrossServerScores},
    {59, 59, CrossServerHistory},
    {60, 61, RoomSeatConfirm},
    {62, 62, CrossServerChat},
    {63, 63, CrossServerSchools},
    {64, 64, CrossServerArts},
    {65, 65, RoomNumbers},
    {68, 68, CrossServerRecords},
    {79, 79, ActivityStatusSet},
    {81, 81, ActivityValueChanged},
    {84, 84, ActivityFightersLinked},
    {85, 85, ActivityStatusCleared},
    {86, 86, ChampionshipPages},
    {87, 87, ActivityFighterState},
    {88, 88, ActivityBattleState},
    // ---- end of famous family, cross-server rooms, fighters ----
    // ---- weapons, prize games, role state and notices ----
    {22, 22, FieldActionTarget},
    {24, 24, MartialArtRecords},
    {25, 25, BattleStartValue},
    {26, 29, FixedRequest},
    {38, 38, KillBoard},
    {39, 39, WarSpoils},
    {42, 42, BattleSkillFlag},
    {70, 70, ArtLimit},
    {72, 72, PrizeClaim},
    {74, 74, AttributeWeaponGained},
    {75, 75, BattleAttributeWeapons},
    {77, 77, EquippedWeaponAttributes},
    {78, 78, AttributeSettingResult},
    {82, 82, ItemInUse},
    {83, 83, AttributeWeaponRemoved},
    {90, 90, NpcAppeared},
    {91, 91, BattleStageFlag},
    {93, 93, ControlBarBlock},
    {94, 94, ActivityChoiceList},
    {95, 95, PrizeResultNotice},
    {96, 96, SlotMachineOpened},
    {97, 97, SlotMachineSpin},
    {98, 98, SlotMachineDoubleUp},
    {99, 99, PrizeResultNotice},
    {100, 100, ActivityChoiceList},
    {101, 101, LuckyPokeBoard},
    {102, 102, LuckyPokeCell},
    {103, 103, LuckyPokeResult},
    {104, 104, LuckyPokeClosed},
    {105, 105, AttributeWeaponGained},
    {106, 106, BattleAttributeWeapons},
    {107, 107, EquippedWeaponAttributes},
    {108, 108, AttributeWeaponRemoved},
    {109, 110, PlayerMarks},
    {112, 112, OnlineSlotBoard},
    {113, 113, OnlineSlotResult},
    {114, 114, ActivityChoiceList},
    {115, 115, TreasureBoxBoard},
    {116, 116, TreasureBoxResult},
    {117, 118, ArtGained},
    {119, 119, TreasureKeysAdded},
    {120, 120, BoxOpeningRanking},
    {121, 121, BoxRankingState},
    {123, 123, RoleDeletionDate},
    {125, 125, PrizeResultNotice},
    {130, 130, LightEffects},
    // ---- end of weapons, prize games, role state and notices ----
};

}  // namespace

void HandleActivityMessage(const std::string& payload) {
  RunFamily(payload, kActivityRows);
}
