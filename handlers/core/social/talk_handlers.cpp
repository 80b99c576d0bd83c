/*
 * Turns a talk payload into one chat log line, and carries out mutes and the combat statistics.
 * HandleTalk names and checks the speaker, masks dirty words, and then lets the channel build its
 * line. On certain maps MaskSpeaker may rewrite or drop that line, and WarLine may put another in
 * its place. HandleMuteAndStats shows the statistics or sets the two chat gates.
 */
#include "handlers/core/social/talk_handlers.h"

#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/talk_gates.h"
#include "base/text_utils.h"
#include "handlers/core/login_state.h"
#include "handlers/core/name_checks.h"
#include "handlers/core/payload_fields.h"
#include "ui/item_links.h"
#include "ui/kit_records.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/war_port.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/text_checks.h"
#include "world/scene/client_switches.h"

namespace {

constexpr int32_t kFirstGmId = 100, kLastGmId = 400;
constexpr int32_t kNamedIdLimit = 1100;
constexpr uint8_t kFairyChannel = 2, kWhisper = 3, kNear = 7, kRumour = 9, kFlower = 11,
                  kFriends = 12, kWish = 13;

// The log is the channel given to AddLogLine and can differ from the wire channel: 12 goes to log
// 13, and 11 and 13 both go to log 14.
struct ChannelRow {
  const char* tag;
  uint8_t log;
};
// By wire channel 0..13; a null tag means no line.
constexpr ChannelRow kChannels[14] = {
    {nullptr, 0}, {"<全>", 1}, {"<仙>", 2}, {"<密>", 3},  {"<门>", 4},  {"<组>", 5},  {"<队>", 6},
    {"<轻>", 7},  {"<卖>", 8}, {"<谣>", 9}, {nullptr, 0}, {"<情>", 14}, {"<友>", 13}, {"<愿>", 14}};

std::string OwnName() {
  return LoginState ? LoginState->roleName : std::string();
}

bool KnownPlayer(int32_t id, std::string& name) {
  KitPlayer player;
  // On failure the name is left as it was, so HandleTalk goes on with an empty one for an unknown
  // speaker on the fairy channel.
  if (!Reach<MenPort>().FindPlayerById(id, player)) return false;
  name = RemapEditText(player.name);
  return true;
}

// The flower (11) and wish (13) lines, whose text begins with the receiver's id; empty when the
// receiver is neither the own role nor a known player.
std::string GiftLine(uint8_t channel, const std::string& name, const std::string& text) {
  const int32_t target = IdAt(text, 0);
  // The receiver's id fills the first four bytes; the words begin after it.
  const std::string said = text.substr(4);
  const bool flower = channel == kFlower;
  const std::string tag = flower ? "<情>" : "<愿>";
  if (target == OwnRoleId()) {
    if (flower) return tag + name + ": " + OwnName() + ", " + said;
    return said.empty() ? tag + name + "默然不语地送了一个天灯给你"
                        : tag + name + ": " + OwnName() + "," + said;
  }
  std::string receiver;
  if (!KnownPlayer(target, receiver)) return {};
  if (flower) {
    // Words of blanks alone count as none for a flower, whereas a wish must be truly empty to get
    // its silent form.
    return TrimBlanks(said).empty() ? tag + name + "送花给" + receiver
                                    : tag + name + "封" + receiver + "说" + ": " + said;
  }
  return said.empty() ? tag + name + "默然不语地送了一个天灯给" + receiver
                      : tag + name + "为" + receiver + "许愿" + ": " + said;
}

constexpr uint8_t kPartyLog = 6, kNearLog = 7;

bool OwnMapIn(int32_t first, int32_t last) {
  const Twb_Man* own = GetOwnMan();
  return own && own->map >= first && own->map <= last;
}

bool OnCampWarMap() {
  const Twb_Man* own = GetOwnMan();
  if (!own) return false;
  const uint16_t m = own->map;
  return m == 17128 || m == 17129 || (m >= 17164 && m <= 17172) || m == 17174 || m == 17175 ||
         (m >= 17316 && m <= 17333);
}

// The masked maps hide the speakers: party lines of the own group show the plain name under
// the server's tag, near lines a masked man; other lines there are dropped (false).
bool MaskSpeaker(uint8_t log, int32_t sender, const std::string& text, std::string& line) {
  if (!OwnMapIn(17334, 17336)) return true;
  if (log == kPartyLog) {
    const Twb_Player* player =
        PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexById(sender)) : nullptr;
    // A party line is dropped when its speaker is not a held player or is not in the own group.
    if (!player || !Reach<MenPort>().SameGroupText(sender)) return false;
    line = "<伺服器>" + GetPlayerName(*player) + ": " + text;
  } else if (log == kNearLog) {
    line = "<轻>蒙面人: " + text;
  }
  return true;
}

// The war maps name a speaker by his fighter or hero; empty when no substitution applies.
std::string WarLine(int32_t sender, const std::string& text) {
  const bool member = sender > 0 && Reach<WarPort>().WarHudMember(sender);
  if (OwnMapIn(17001, 17004) && member) {
    if (const auto fighter = Reach<BattlePort>().FighterOf(sender, false)) {
      // Only the tag and name are shortened: 40 bytes become 29, the colon and blank make 31, and
      // the text follows uncut.
      return ("\t<雁门关> " + fighter->name).substr(0, 29).append(": ").substr(0, 31) + text;
    }
  }
  if (Reach<WarPort>().WarHudExists() && OnCampWarMap() && member) {
    if (const auto fighter = Reach<BattlePort>().FighterOf(sender, true)) {
      const std::string tag = fighter->ownCamp == 1 ? "<日月神教> " : "<Greyvale> ";
      return (tag + fighter->name).substr(0, 31).append(": ").substr(0, 33) + text;
    }
  }
  if (OwnMapIn(17011, 17090)) {
    // No membership test here: having a hero name is what lets the speaker be renamed.
    if (const std::string hero = Reach<WarPort>().HeroNameOf(sender); !hero.empty()) {
      return "<少林寺> " + hero + ": " + text;
    }
  }
  return {};
}

constexpr uint8_t kCombatStatsKind = 5;
constexpr size_t kCombatRecords = 6, kCombatRecordSize = 3;  // [points:2][matches:1]
constexpr uint16_t kCombatPointsLimit = 255;

// Up to six (points, matches) records, each a line, then an empty line and the points' sum; an
// empty list shows nothing.
void ShowCombatStats(std::string_view records) {
  if (records.empty()) return;
  if (records.size() > kCombatRecords * kCombatRecordSize) {
    throw RangeError("combat statistics: more than six records");
  }
  std::vector<std::string> lines;
  int32_t sum = 0;
  for (size_t i = 0; i < kCombatRecords; ++i) {
    uint16_t points = 0;
    uint8_t matches = 0;
    // Records that were not sent count as zero, so there are always six lines. Two records with
    // 100 and 50 points give those two, four zero lines, an empty line and the sum 150.
    if (i * kCombatRecordSize < records.size()) {
      points = U16At(records, i * kCombatRecordSize);
      matches = ByteAt(records, i * kCombatRecordSize + 2);
      // Thrown before the window is filled, so one bad record means no statistics at all.
      if (points > kCombatPointsLimit) throw RangeError("combat statistics: points above 255");
    }
    sum += points;
    lines.push_back("获得实战:" + std::to_string(points) + " 场次" + std::to_string(matches));
  }
  lines.emplace_back();
  lines.push_back("获得总实战:" + std::to_string(sum));
  Reach<ShellPort>().ShowAttributeLines(lines, int32_t(lines.size()));
}

}  // namespace

void HandleTalk(const std::string& payload) {
  const uint8_t channel = ByteAt(payload, 0);
  const int32_t sender = IdAt(payload, 1);
  std::string text = payload.substr(5);
  ItemLinkSet links;
  ReadItemLinks(links, text);
  Reach<ShellPort>().KeepItemLinks(links);

  std::string name;
  // Speakers with ids 100 to 400 are named by number and skip both the known-player test and the
  // refusal list.
  if (sender >= kFirstGmId && sender <= kLastGmId) {
    name = "GM" + std::to_string(sender);
  } else {
    if (!KnownPlayer(sender, name) && channel != kFairyChannel) return;
    if (Reach<ShellPort>().RefusesTalker(sender)) return;
  }
  // Kept without the id that may be put in front below, because the recent talkers are stored by
  // the plain name.
  const std::string remapped = name;
  if (GmSwitch != 0 && OwnRoleId() <= kNamedIdLimit) {
    name = std::to_string(sender) + " " + name;
  }
  // Masked before the channels are handled, so the bubble, the channel's line and the war line all
  // show the same text.
  text = MaskDirtyWords(text, UpperCaseText(text));

  // The size is tested first, since the channel comes from the payload and indexes the table.
  // Channels 0 and 10 have a row but no tag and end here.
  if (channel >= std::size(kChannels) || !kChannels[channel].tag) return;
  const ChannelRow& row = kChannels[channel];
  std::string line = row.tag + name + ": " + text;
  switch (channel) {
    case kWhisper:
      Reach<ShellPort>().AddRecentTalker(sender, remapped);
      break;
    case kNear:
      Reach<MenPort>().ShowTalkBubble(sender, text);
      break;
    case kRumour:
      // Own ids from 1100 up see a rumour without its speaker; lower ones keep the line with the
      // name.
      if (OwnRoleId() >= kNamedIdLimit) line = std::string(row.tag) + ": " + text;
      break;
    case kFriends:
      if (!Reach<ShellPort>().ChannelSwitch(kFriends)) return;
      break;
    case kFlower:
    case kWish:
      line = GiftLine(channel, name, text);
      if (line.empty()) return;
      break;
    default:
      break;
  }
  if (!MaskSpeaker(row.log, sender, text, line)) return;
  if (const std::string war = WarLine(sender, text); !war.empty()) {
    // The war line replaces the channel's line and goes to the party log, whichever channel it
    // came from.
    Reach<ChatPort>().AddLogLine(war, kPartyLog, 1, sender);
    return;
  }
  Reach<ChatPort>().AddLogLine(line, row.log, 1, sender);
}

void HandleMuteAndStats(const std::string& payload) {
  const uint8_t kind = ByteAt(payload, 0);
  if (kind == kCombatStatsKind) {
    ShowCombatStats(std::string_view(payload).substr(1));
    return;
  }
  if (kind < 1 || kind > 3) return;
  Reach<ChatPort>().AddNotice(kind == 2 ? "您已经被解言了" : "您已经被禁言了", 0);
  // The notice above does not depend on the gates; without them only their change is left out.
  if (!ChatGates) return;
  // Kind 2 opens both gates. Kind 1 closes mayTalk and kind 3 publicTalk, each leaving the other
  // as it was.
  if (kind == 2) {
    ChatGates->mayTalk = ChatGates->publicTalk = true;
  } else {
    (kind == 1 ? ChatGates->mayTalk : ChatGates->publicTalk) = false;
  }
}
