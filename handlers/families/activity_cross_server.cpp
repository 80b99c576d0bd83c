// What the battle server tells of the other servers' players: their scores and home servers,
// the battle history and records, the rooms' chat, and the servers' school and self-created
// art names.
#include <algorithm>
#include <string>
#include <string_view>

#include "base/file_log.h"
#include "base/text_utils.h"
#include "battle/tournaments/wcg_history_form.h"
#include "handlers/core/name_checks.h"
#include "handlers/families/activity_rooms.h"
#include "handlers/families/activity_support.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/text_checks.h"
#include "world/scene/client_switches.h"
#include "world/scene/stage_tables.h"
#include "world/skills/kf_manager.h"

namespace {

constexpr int32_t kServers = 200;
constexpr int32_t kHistoryRecords = 1000;
constexpr size_t kSchoolNames = 140, kSchoolRecord = 9;
// Speakers 1 to 400 are shown as GM; own ids up to 1100 can see speakers' ids in the chat.
constexpr int32_t kLastGmId = 400, kNamedIdLimit = 1100;
constexpr uint8_t kWhisper = 4;

void SetScores(int32_t id, int32_t wins, int32_t losses, int32_t rank) {
  // Scores live on the man, so those of someone not on the map are lost.
  if (Twb_Man* man = ManOnMap(id)) {
    man->wcgWins = wins;
    man->wcgLosses = losses;
    man->wcgRank = rank;
  }
}

// The server number of a names message; outside 1..200 the message is ignored (0).
int32_t ReadServer(FamilyBody& body, const char* what) {
  const uint16_t server = body.Word();
  // Skipped before the range check, so the body stands at the first record whenever a server
  // number is returned.
  body.Skip(2);
  if (server >= 1 && server <= kServers) return server;
  WriteClientLog(std::string(what) + " of server " + std::to_string(server) + " ignored");
  return 0;
}

std::string_view TakeBytes(FamilyBody& body, size_t count) {
  // Near the end substr gives fewer bytes than asked; the Skip after it is what refuses a short
  // record. The view points into the message and must not outlive it.
  const std::string_view bytes = body.Rest().substr(0, count);
  body.Skip(count);
  return bytes;
}

struct ChatChannel {
  const char* tag;
  int32_t log;
};
// By channel byte 1..4.
constexpr ChatChannel kChatChannels[] = {{"<全>", 1}, {"<桌>", 7}, {"<队>", 5}, {"<密>", 3}};

}  // namespace

void CrossServerPlayers(uint8_t, FamilyBody& body) {
  const uint16_t count = body.Word();
  if (count == 0) WriteClientLog("cross-server players: an empty list");
  for (uint16_t k = 0; k < count; ++k) {
    // The whole record is read before the man is looked up, so skipping a stranger leaves the
    // reader at the start of the next record.
    const int32_t id = body.Id();
    const int32_t wins = body.Int(), losses = body.Int(), rank = body.Int();
    const uint16_t server = body.Word();
    const std::string serverName = body.Field(16);
    Twb_Man* man = ManOnMap(id);
    if (!man) continue;
    SetScores(id, wins, losses, rank);
    // A number outside 1..200 leaves the man's earlier one in place, while the name is replaced
    // either way.
    if (server >= 1 && server <= kServers) man->serverNumber = server;
    man->serverName = serverName;
  }
}

void CrossServerScores(uint8_t, FamilyBody& body) {
  while (!body.AtEnd()) {
    const int32_t id = body.Id();
    const int32_t wins = body.Int(), losses = body.Int();
    // The rank is a 16-bit word here but a 32-bit one in CrossServerPlayers, so the two records
    // cannot share a reader.
    const uint16_t rank = body.Word();
    SetScores(id, wins, losses, rank);
  }
}

// The history is emptied first; a record cut short ends the message with the records before it
// stored and no window.
void CrossServerHistory(uint8_t, FamilyBody& body) {
  const uint16_t count = body.Word();
  if (!StageTables) return;
  if (count > kHistoryRecords) {
    WriteClientLog("battle history: " + std::to_string(count) + " records, 1000 kept");
  }
  const int32_t kept = std::min<int32_t>(count, kHistoryRecords);
  // Without this a shorter history would leave old records behind its last one.
  std::fill(StageTables->rankings.begin(), StageTables->rankings.end(), RankingRecordBytes{});
  // Records are stored from index 1 and index 0 stays blank, so the table needs 1001 places for
  // 1000 records.
  for (int32_t n = 1; n <= kept; ++n) {
    const std::string_view record = TakeBytes(body, kRankingRecordSize);
    std::copy(record.begin(), record.end(), StageTables->rankings[size_t(n)].begin());
  }
  ShowWcgRankings(count);
}

void CrossServerChat(uint8_t, FamilyBody& body) {
  const int32_t speaker = body.Id();
  const uint8_t channel = body.Byte();
  const std::string text(body.Rest());
  if (IsOwnManId(speaker)) return;
  // GM speakers need no held player and pass by the refusal check that applies to everyone else.
  const bool master = speaker >= 1 && speaker <= kLastGmId;
  std::string name;
  if (master) {
    name = "GM" + std::to_string(speaker);
  } else {
    const Twb_Player* player = HeldPlayer(speaker);
    if (!player || Reach<ShellPort>().RefusesTalker(speaker)) return;
    name = GetPlayerNameForTalk(*player);
  }
  name = RemapEditText(name);
  // With the switch on and an own id of at most 1100, speaker 77 named Ann becomes "77 Ann". The
  // plain name is kept apart for the recent talkers below.
  const std::string part =
      GmSwitch != 0 && OwnRoleId() <= kNamedIdLimit ? std::to_string(speaker) + " " + name : name;
  const std::string masked = MaskDirtyWords(text, UpperCaseText(text));
  std::string line;
  int32_t log = 1;
  if (channel >= 1 && size_t(channel) <= std::size(kChatChannels)) {
    // Channel 3 takes the row at index 2: tag <队>, log channel 5.
    const ChatChannel& row = kChatChannels[channel - 1];
    log = row.log;
    if (master) {
      line = std::string(row.tag) + "GM:" + part + ": " + masked;
    } else {
      const Twb_Man* man = ManOnMap(speaker);
      // The server name is known only through the man on the map; for a speaker elsewhere the line
      // has just the tag, a space and the name.
      line = std::string(row.tag) + (man ? TruncateServerName(man->serverName) : std::string()) +
             " " + part + ": " + masked;
    }
  }
  // Only whispers add the speaker to the recent talkers.
  if (channel == kWhisper) Reach<ShellPort>().AddRecentTalker(speaker, name);
  Reach<ChatPort>().AddLogLine(line, log, 1, speaker);
}

void CrossServerSchools(uint8_t, FamilyBody& body) {
  const int32_t server = ReadServer(body, "school names");
  if (server == 0 || !StageTables) return;
  std::vector<std::string>& names = StageTables->serverSchools[size_t(server)];
  // Sizing to 140 keeps the names already there, so a message with fewer records replaces just the
  // first ones.
  names.resize(kSchoolNames);
  for (size_t k = 0; !body.AtEnd(); ++k) {
    const std::string name = body.Field(kSchoolRecord);
    // Records past the 140th are still read to reach the end of the body, but not stored.
    if (k < kSchoolNames) names[k] = name;
  }
}

void CrossServerArts(uint8_t, FamilyBody& body) {
  const int32_t server = ReadServer(body, "self-created art names");
  if (server == 0) return;
  while (!body.AtEnd()) {
    const SelfMadeArtRec record = SelfMadeArtRec::FromWire(TakeBytes(body, SelfMadeArtRec::kWireSize));
    // An id outside the list is skipped after its bytes are taken, so the records behind it are
    // still stored.
    if (record.id < OwnerArtLists::kFirstRecord || record.id > OwnerArtLists::kLastRecord) continue;
    SkillData().OwnerArts.Store(server, record.id, record);
  }
}

void CrossServerRecords(uint8_t, FamilyBody& body) {
  const uint16_t count = body.Word();
  // The count and the raw records go to the window together; nothing is checked against the count
  // here.
  ShowWcgRecords(count, body.Rest());
}
