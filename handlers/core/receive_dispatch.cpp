/*
 * Finds the handler for a received message code and runs it. The rows and the battle ranges are
 * spread once into a table of 256 entries, one for each value of the code byte; code 151 goes by
 * its first payload byte through a short range list instead. Dispatch calls what HandlerFor finds,
 * and a message without a handler is noted in the log and dropped. DispatchLogged wraps Dispatch
 * and turns an exception from a handler into a log line, so that one bad message does not stop its
 * caller.
 */
#include "handlers/core/receive_dispatch.h"

#include <bitset>
#include <cstdio>
#include <exception>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "battle/war/dota_message.h"
#include "handlers/core/attribute_view.h"
#include "handlers/core/goods/bank_auction_handlers.h"
#include "handlers/core/goods/dice_lottery_handlers.h"
#include "handlers/core/goods/escort_post_handlers.h"
#include "handlers/core/goods/hunter_handlers.h"
#include "handlers/core/goods/lottery_handlers.h"
#include "handlers/core/goods/mail_handlers.h"
#include "handlers/core/goods/own_item_handlers.h"
#include "handlers/core/goods/store_trade_handlers.h"
#include "handlers/core/goods/training_handlers.h"
#include "handlers/core/goods/work_rest_handlers.h"
#include "handlers/core/goods/wugon_creation.h"
#include "handlers/core/ground_handlers.h"
#include "handlers/core/lock_list.h"
#include "handlers/core/login_handlers.h"
#include "handlers/core/man_handlers.h"
#include "handlers/core/map_entry_handlers.h"
#include "handlers/core/misc_messages.h"
#include "handlers/core/scene_event_handlers.h"
#include "handlers/core/single_family_handlers.h"
#include "handlers/core/social/broadcast_lines.h"
#include "handlers/core/social/duel_handlers.h"
#include "handlers/core/social/org_handlers.h"
#include "handlers/core/social/org_war.h"
#include "handlers/core/social/party_handlers.h"
#include "handlers/core/social/result_notices.h"
#include "handlers/core/social/sect_handlers.h"
#include "handlers/core/social/sect_messages.h"
#include "handlers/core/social/talk_handlers.h"
#include "handlers/core/state_notice.h"
#include "handlers/core/vorn_forms_181.h"
#include "handlers/families/combine_partner.h"
#include "handlers/families/estate/headquarters_handler.h"
#include "handlers/families/estate/home_messages.h"
#include "handlers/families/estate/housing_messages.h"
#include "handlers/families/estate/sea_headquarters.h"
#include "handlers/families/estate/ship_handlers.h"
#include "handlers/families/master_and_training.h"
#include "handlers/families/misc_184.h"
#include "handlers/families/misc_190.h"
#include "handlers/families/net_notice.h"
#include "handlers/families/pets/jail_messages.h"
#include "handlers/families/pets/pet_messages.h"
#include "handlers/families/race/race_dispatch.h"
#include "handlers/families/resources_189.h"
#include "handlers/families/wedding_handler.h"

namespace {

// Message 3 is not read and changes nothing.
void HandleEmpty3(const std::string&) {}

// One line of the handler list. BuildTable writes the rows in their order, so where two rows name
// the same code the later one wins.
struct Row {
  // Both ends belong to the range; a row for a single code repeats it.
  uint8_t first, last;
  // This must not be null: HandlerFor takes an entry without a name as a code without a handler.
  const char* name;
  MessageHandler run;
};

// Codes 0, 12, 14, 15, 18, 25, 59, 65, 160, 163, 192, 193, 195 to 197, 200 to 208 and 254 have
// no row: their messages are dropped. 151 is split by its sub-code below.
constexpr Row kRows[] = {
    {1, 1, "HandleLoginResult", HandleLoginResult},
    {2, 2, "HandleManAppear", HandleManAppear},
    {3, 3, "HandleEmpty3", HandleEmpty3},
    {4, 4, "HandleTalk", HandleTalk},
    {5, 5, "HandleGameEnd", HandleGameEnd},
    {6, 6, "HandleManWalk", HandleManWalk},
    {7, 7, "HandleManPosition", HandleManPosition},
    {8, 8, "HandleEnterScene", HandleEnterScene},
    {9, 9, "HandleTradeRefused", HandleTradeRefused},
    {10, 10, "HandleBuyResult", HandleBuyResult},
    {11, 11, "HandleItemUsed", HandleItemUsed},
    {13, 13, "HandleGroundDrop", HandleGroundDrop},
    {16, 16, "HandleGroundItemAdd", HandleGroundItemAdd},
    {17, 17, "HandleGroundItemRemove", HandleGroundItemRemove},
    {19, 19, "HandleManFace", HandleManFace},
    {20, 20, "HandleStateNotice", HandleStateNotice},
    {21, 21, "HandleNicknameChanged", HandleNicknameChanged},
    {22, 22, "HandlePasswordResult", HandlePasswordResult},
    {23, 23, "HandleEquipWorn", HandleEquipWorn},
    {24, 24, "HandleEquipRemoved", HandleEquipRemoved},
    {26, 26, "HandleResultNotice", HandleResultNotice},
    {27, 27, "HandleStoreOpen", HandleStoreOpen},
    {28, 28, "HandleScenePoint", HandleScenePoint},
    {29, 29, "HandleManDied", HandleManDied},
    {30, 30, "HandleEnterWorld", HandleEnterWorld},
    {31, 31, "HandleSafeTradeRequest", HandleSafeTradeRequest},
    {32, 32, "HandleTradeData", HandleTradeData},
    {33, 33, "HandleTradeItems", HandleTradeItems},
    {34, 34, "HandleTradeDone", HandleTradeDone},
    {35, 35, "HandleTradeConfirm", HandleTradeConfirm},
    {36, 36, "HandleItemsReceived", HandleItemsReceived},
    {37, 37, "HandleRoleCreateResult", HandleRoleCreateResult},
    {38, 38, "HandleBankResult", HandleBankResult},
    {39, 39, "HandleMoneyHouseDeposit", HandleMoneyHouseDeposit},
    {40, 40, "HandleBankList", HandleBankList},
    {41, 41, "HandleLootPermission", HandleLootPermission},
    {42, 42, "HandlePartyUpdate", HandlePartyUpdate},
    {43, 43, "HandlePartyDisbanded", HandlePartyDisbanded},
    {44, 44, "HandlePartyKicked", HandlePartyKicked},
    {45, 45, "HandlePartyLeft", HandlePartyLeft},
    {46, 46, "HandlePartyInvitation", HandlePartyInvitation},
    {47, 47, "HandlePartyJoinAnswer", HandlePartyJoinAnswer},
    {48, 48, "HandleManData", HandleManData},
    {49, 49, "RunPendingAction", RunPendingAction},
    {50, 50, "HandleDuelChallenge", HandleDuelChallenge},
    {51, 51, "HandleHunterData", HandleHunterData},
    {52, 52, "HandleSellResult", HandleSellResult},
    {53, 53, "HandleGroundItemUpdate", HandleGroundItemUpdate},
    {54, 54, "HandleRoleDeleteResult", HandleRoleDeleteResult},
    {55, 55, "HandleAuctionState", HandleAuctionState},
    {56, 56, "HandleAuctionListing", HandleAuctionListing},
    {57, 57, "HandleTenBoard", HandleTenBoard},
    {58, 58, "HandlePlayerRecord", HandlePlayerRecord},
    {60, 60, "HandleAuctionSlot", HandleAuctionSlot},
    {61, 61, "HandleGroundItemList", HandleGroundItemList},
    {62, 62, "HandleMailList", HandleMailList},
    {63, 63, "HandleSystemMail", HandleSystemMail},
    {64, 64, "HandlePlayerList", HandlePlayerList},
    {66, 66, "HandleBodyList", HandleBodyList},
    {67, 67, "HandleFactionData", HandleFactionData},
    {68, 68, "HandleOrgList", HandleOrgList},
    {69, 69, "HandlePartyMembers", HandlePartyMembers},
    {70, 70, "HandleMailRead", HandleMailRead},
    {71, 71, "HandleWorkItemGained", HandleWorkItemGained},
    {72, 72, "HandleRewards", HandleRewards},
    {73, 73, "HandleEscortObjects", HandleEscortObjects},
    {74, 74, "HandleEscortEntrusted", HandleEscortEntrusted},
    {75, 75, "HandleItemsCollected", HandleItemsCollected},
    {76, 76, "HandleWorkItemGained2", HandleWorkItemGained2},
    {77, 77, "HandleEscortPostState", HandleEscortPostState},
    {78, 78, "HandleOrgRecommend", HandleOrgRecommend},
    {79, 79, "HandleOrgFounded", HandleOrgFounded},
    {80, 80, "HandleOrgLeaderHandover", HandleOrgLeaderHandover},
    {81, 81, "HandleOrgRankChange", HandleOrgRankChange},
    {82, 82, "HandleOrgFunds", HandleOrgFunds},
    {83, 83, "HandleOrgTitle", HandleOrgTitle},
    {84, 84, "HandleOrgJoinRequest", HandleOrgJoinRequest},
    {85, 85, "HandleOrgJoinAnswer", HandleOrgJoinAnswer},
    {86, 86, "HandleOrgExpelled", HandleOrgExpelled},
    {87, 87, "HandleOrgLeft", HandleOrgLeft},
    {88, 88, "HandleOrgRankView", HandleOrgRankView},
    {89, 89, "HandleOrgRules", HandleOrgRules},
    {90, 90, "HandleOrgRecallVote", HandleOrgRecallVote},
    {91, 91, "HandleOrgLeaderRecalled", HandleOrgLeaderRecalled},
    {92, 92, "HandleOrgMembersOnline", HandleOrgMembersOnline},
    {93, 93, "DispatchNetNotice", DispatchNetNotice},
    {94, 94, "HandleTalkForm", HandleTalkForm},
    {95, 95, "HandleRestResult", HandleRestResult},
    {96, 96, "HandlePlayerOnline", HandlePlayerOnline},
    {97, 97, "HandleManJoinScene", HandleManJoinScene},
    {98, 98, "HandleManLeave", HandleManLeave},
    {99, 99, "HandleRoleNumbers", HandleRoleNumbers},
    {100, 100, "HandleWorkResult", HandleWorkResult},
    {101, 101, "HandleWorkStart", HandleWorkStart},
    {102, 102, "HandleSowResult", HandleSowResult},
    {103, 103, "HandleWorkState103", HandleWorkState103},
    {104, 104, "HandleStudyWugon", HandleStudyWugon},
    {105, 105, "HandleHighSkillWork", HandleHighSkillWork},
    {106, 106, "HandleToolFailed", HandleToolFailed},
    {107, 107, "HandleDeliveryFailed", HandleDeliveryFailed},
    {108, 108, "HandleWorkState108", HandleWorkState108},
    {109, 109, "HandleWorkState109", HandleWorkState109},
    {110, 110, "HandleWugonSwitchFailed", HandleWugonSwitchFailed},
    {111, 111, "HandleInnerForce", HandleInnerForce},
    {112, 112, "HandleTrainingLevel", HandleTrainingLevel},
    {113, 113, "HandleManPlace", HandleManPlace},
    {114, 114, "HandleRoleValues114", HandleRoleValues114},
    {115, 115, "ForwardToVornMenu115", ForwardToVornMenu115},
    {116, 116, "HandleHunterLicence", HandleHunterLicence},
    {117, 117, "HandleFightTaunt", HandleFightTaunt},
    {118, 118, "HandleRoleValues118", HandleRoleValues118},
    {119, 119, "HandleMasterWarning", HandleMasterWarning},
    {120, 120, "HandleSellBroadcast", HandleSellBroadcast},
    {121, 121, "ForwardToVornMenu121", ForwardToVornMenu121},
    {122, 122, "HandleSkillDeleted", HandleSkillDeleted},
    {123, 123, "HandleRoleValues123", HandleRoleValues123},
    {124, 124, "HandleLeaveSchool", HandleLeaveSchool},
    {125, 125, "HandleEventPack", HandleEventPack},
    {126, 126, "HandleManFightMark", HandleManFightMark},
    {127, 127, "HandleIntimidation", HandleIntimidation},
    {128, 128, "HandleRoleValue128", HandleRoleValue128},
    {129, 129, "HandleEventAnswer", HandleEventAnswer},
    {130, 130, "HandleManState", HandleManState},
    {131, 131, "HandleBodyAdd", HandleBodyAdd},
    {132, 132, "HandleBodyPickUpRefused", HandleBodyPickUpRefused},
    {133, 133, "HandleOrgDissolved", HandleOrgDissolved},
    {134, 134, "HandleManCart", HandleManCart},
    {135, 135, "HandleManMarker", HandleManMarker},
    {136, 136, "HandleStorageFeeQuestion", HandleStorageFeeQuestion},
    {137, 137, "HandleEchoValue", HandleEchoValue},
    {138, 138, "HandlePeriodicUpdate", HandlePeriodicUpdate},
    {139, 139, "HandleRestCostQuestion", HandleRestCostQuestion},
    {140, 140, "HandleMuteAndStats", HandleMuteAndStats},
    {141, 141, "HandleIpNotice", HandleIpNotice},
    {142, 142, "HandleChecksumRequest", HandleChecksumRequest},
    {143, 143, "HandleSkillUseResult", HandleSkillUseResult},
    {144, 144, "ForwardToVornMenu144", ForwardToVornMenu144},
    {145, 145, "HandleMentorNotice", HandleMentorNotice},
    {146, 146, "HandleCardTopUpResult", HandleCardTopUpResult},
    {147, 147, "HandleEquipWear", HandleEquipWear},
    {148, 148, "HandleDiscOwnerQuery", HandleDiscOwnerQuery},
    {149, 149, "HandleMapMarks", HandleMapMarks},
    {150, 150, "HandlePlayerValue", HandlePlayerValue},
    {152, 152, "HandleOrgMail", HandleOrgMail},
    {153, 153, "HandleItemEffect", HandleItemEffect},
    {154, 154, "HandleDiceGame", HandleDiceGame},
    {155, 155, "HandleDiceState", HandleDiceState},
    {156, 156, "HandleLockList", HandleLockList},
    {157, 157, "HandlePointsToFee", HandlePointsToFee},
    {158, 158, "HandleManItemEffect", HandleManItemEffect},
    {159, 159, "HandleRoleBlock159", HandleRoleBlock159},
    {161, 161, "HandleHunterList", HandleHunterList},
    {162, 162, "HandleHunterRemove", HandleHunterRemove},
    {164, 164, "HandleLotteryBought", HandleLotteryBought},
    {165, 165, "HandleLotteryDraw", HandleLotteryDraw},
    {166, 166, "HandleLotteryBroadcast", HandleLotteryBroadcast},
    {167, 167, "HandleManFlags", HandleManFlags},
    {168, 168, "HandleGroundItemChange", HandleGroundItemChange},
    {169, 169, "HandleRaceMessage", HandleRaceMessage},
    {170, 170, "HandleRoleTable", HandleRoleTable},
    {171, 171, "HandleGambleRound", HandleGambleRound},
    {172, 172, "HandleAttributeView", HandleAttributeView},
    {173, 173, "HandleOrgWar", HandleOrgWar},
    {174, 174, "HandleWedding", HandleWedding},
    {175, 175, "DispatchJail", DispatchJail},
    {176, 176, "HandleRebirthPill", HandleRebirthPill},
    {177, 177, "HandleFireEffect", HandleFireEffect},
    {178, 178, "HandleBegResult", HandleBegResult},
    {179, 179, "HandleCombinePartner", HandleCombinePartner},
    {180, 180, "HandleBidding", HandleBidding},
    {181, 181, "HandleMiscVornForms", HandleMiscVornForms},
    {182, 182, "HandleWugonCreation", HandleWugonCreation},
    {183, 183, "DispatchPetAndMercenary", DispatchPetAndMercenary},
    {184, 184, "DispatchMisc184", DispatchMisc184},
    {185, 185, "HandleMasterAndTraining", HandleMasterAndTraining},
    {186, 186, "HandleShips", HandleShips},
    {187, 187, "DispatchHome187", DispatchHome187},
    {188, 188, "DispatchHousing188", DispatchHousing188},
    {189, 189, "DispatchResources189", DispatchResources189},
    {190, 190, "HandleMisc190", HandleMisc190},
    {191, 191, "HandleSectAndChildren", HandleSectAndChildren},
    {194, 194, "HandleSeaHeadquarters", HandleSeaHeadquarters},
    {199, 199, "HandleServiceTalk", HandleServiceTalk},
    {209, 209, "HandleEnterBattle", HandleEnterBattle},
    {252, 252, "HandleDotaMessage", HandleDotaMessage},
    {255, 255, "HandleDebugLength", HandleDebugLength},
};

// This code has no row, so its table entry stays empty. HandlerFor and NoteDropped both test for
// it before they turn to what is kept by code.
constexpr uint8_t kSplitCode = 151;
// Inclusive ranges that all go to ForwardBattleMessage. They leave out 209 and 252, which have
// rows of their own; as BuildTable writes these ranges after the rows, one range from 210 to 253
// would replace HandleDotaMessage.
constexpr uint8_t kBattleCodes[][2] = {{198, 198}, {210, 251}, {253, 253}};

// Code 151's handlers by the sub-code in its first payload byte; 0 and 51 to 255 have none.
struct SubRange {
  // Both ends are included: sub-code 10 belongs to the first range and 11 to the second.
  uint8_t first, last;
  HandlerEntry entry;
};
// The ranges do not overlap, so their order does not matter. The handlers get the payload whole,
// with the sub-code still in its first byte, since Dispatch cuts nothing off.
const SubRange kSplit[] = {
    {1, 10, {"HandleSmsResult", HandleSmsResult}},
    {11, 30, {"HandleLotteryCard", HandleLotteryCard}},
    {31, 50, {"HandleLotto", HandleLotto}},
};

std::array<HandlerEntry, 256> BuildTable() {
  // The empty braces set each name and function to null, which is what marks a code without a row
  // as having no handler.
  std::array<HandlerEntry, 256> table{};
  for (const Row& row : kRows) {
    // The counter is an int on purpose: a row ends at 255, and an 8-bit counter would go from 255
    // back to 0 and never leave the loop.
    for (int code = row.first; code <= row.last; ++code) table[code] = {row.name, row.run};
  }
  for (const auto& range : kBattleCodes) {
    for (int code = range[0]; code <= range[1]; ++code) {
      // These entries leave run null and fill forward, because the one function serves 44 codes
      // (198, 210 to 251 and 253) and has to be told which of them arrived.
      table[code] = {"ForwardBattleMessage", nullptr, ForwardBattleMessage};
    }
  }
  return table;
}

// The codes (and code 151's sub-codes) already told in the log as dropped: each is told once a
// run, so that a code left without its handler shows without flooding the log.
struct DroppedCodes {
  // One bit for each value of a byte, so no code or sub-code can fall outside. Code 151 is noted
  // by its sub-codes and does not use its bit in the first set.
  std::bitset<256> codes, splitSubCodes;
  // An empty payload has no sub-code to note, and sub-code 0 has a bit of its own, so this case
  // needs a separate mark.
  bool splitEmpty = false;
};
Global<DroppedCodes> Dropped;

// Writes at most one line for each dropped code, each sub-code of 151, and the empty 151 message.
// Code 12 arriving twice gives one line; 151 with sub-codes 0 and 60 gives two. A repeat returns
// before anything is formatted.
void NoteDropped(uint8_t code, std::string_view payload) {
  // The notes are made when the first message is dropped; a run that drops none never creates
  // them.
  if (!Dropped) Dropped.Create();
  DroppedCodes& told = *Dropped;
  // The longest text, for code 151 with sub-code 255, has 65 characters and fits with its closing
  // zero. A longer wording needs this size checked again, as snprintf would cut it off.
  char line[80];
  if (code != kSplitCode) {
    if (told.codes.test(code)) return;
    told.codes.set(code);
    std::snprintf(line, sizeof line, "message %d has no handler; its messages are dropped",
                  int(code));
  } else if (payload.empty()) {
    if (told.splitEmpty) return;
    told.splitEmpty = true;
    std::snprintf(line, sizeof line, "message %d without its sub-code is dropped", int(code));
  } else {
    // The cast matters where char is signed: a byte of 200 would read as -56 and, turned into an
    // index, lie far outside the bits.
    const uint8_t sub = uint8_t(payload[0]);
    if (told.splitSubCodes.test(sub)) return;
    told.splitSubCodes.set(sub);
    std::snprintf(line, sizeof line,
                  "message %d sub-code %d has no handler; its messages are dropped", int(code),
                  int(sub));
  }
  WriteErrorLog(line);
}

}  // namespace

// The table is built at the first call, so it does not depend on the order in which other statics
// are set up. The reference is writable: an entry changed through it holds for all later lookups.
std::array<HandlerEntry, 256>& HandlerTable() {
  static std::array<HandlerEntry, 256> table = BuildTable();
  return table;
}

// Returns a pointer into the lasting table or the split list, so the caller must not free it; null
// means that the message has no handler. The payload is looked at only for code 151.
const HandlerEntry* HandlerFor(uint8_t code, std::string_view payload) {
  if (code == kSplitCode) {
    // The test has to come before the first byte is read, since an empty view has none.
    if (payload.empty()) return nullptr;  // a family message without its sub-code
    const uint8_t sub = uint8_t(payload[0]);
    for (const SubRange& range : kSplit) {
      // The loop variable is a reference, so this is the address of the list's own entry; with a
      // copy the pointer would be dead on return. Sub-code 30 gives HandleLotteryCard, 31
      // HandleLotto.
      if (sub >= range.first && sub <= range.last) return &range.entry;
    }
    return nullptr;
  }
  // The code is a single byte and the table has 256 entries, so the index needs no check.
  const HandlerEntry& entry = HandlerTable()[code];
  return entry.name ? &entry : nullptr;
}

// Runs the handler on the caller's thread and lets its exceptions through; DispatchLogged is the
// variant that catches them.
void Dispatch(uint8_t code, const std::string& payload) {
  const HandlerEntry* entry = HandlerFor(code, payload);
  if (!entry) {
    NoteDropped(code, payload);
    return;
  }
  // A named entry must have one of the two functions. forward is tested first, and run is called
  // without a test, so a name with neither would call through null.
  if (entry->forward)
    entry->forward(code, payload);
  else
    entry->run(payload);
}

// Unlike NoteDropped, this writes a line for each failure, repeats included. Whatever the handler
// changed before it threw stays changed; only the rest of the message is lost.
void DispatchLogged(uint8_t code, const std::string& payload) {
  std::string reason;
  try {
    Dispatch(code, payload);
    // A message that was handled, or dropped for want of a handler, leaves here; the code below is
    // for failures only.
    return;
  } catch (const std::exception& failure) {
    // The text is copied into the string because the exception object may be gone once the catch
    // block ends.
    reason = failure.what();
  } catch (...) {
    // Reached by a thrown value that does not derive from std::exception and so has no text to
    // give.
    reason = "unknown failure";
  }
  char line[96];
  // An empty payload has no first byte to show, hence the shorter form.
  if (payload.empty()) {
    std::snprintf(line, sizeof line, "message %d (0 bytes) dropped: ", int(code));
  } else {
    // The first byte is told because in code 151 it is the sub-code. A 5-byte message 151 starting
    // with 12 gives "message 151, first byte 12 (5 bytes) dropped: ".
    std::snprintf(line, sizeof line, "message %d, first byte %d (%zu bytes) dropped: ", int(code),
                  int(uint8_t(payload[0])), payload.size());
  }
  // The reason is joined on as a string, so its length is not bound by the buffer above.
  WriteErrorLog(line + reason);
}
