// Game-master requests (code 115), the jail log and the server list it names servers by.
#include <cstdio>
#include <optional>

#include "base/display_text.h"
#include "base/file_log.h"
#include "base/text_utils.h"
#include "net/commute.h"
#include "net/gm_id_sets.h"
#include "net/msg_sender.h"
#include "net/request_bytes.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "ui/ports/kit_port.h"
#include "ui/ports/men_port.h"

namespace {

// Builds the game-master messages of code 115, which start with the target's id and the command
// byte. SendGmJail and SendGmCommand also hand their order to the kit port before queueing; the
// other methods only queue. After a jail order, game masters in the jail-log set get a line in a
// local file. For that line the server list is read afresh into serverLines_ and searched for the
// current server address.
constexpr size_t kMaxServerLines = 10001;

// A file of the client folder, named as the client names it ("\SERVER.INI").
std::string ClientFile(std::string_view name) {
  std::string folder = platform::ProgramFolder();
  // The names passed in bring their own leading separator, so one trailing slash is dropped:
  // "/game/" and "\SERVER.INI" give "/game\SERVER.INI".
  if (!folder.empty() && folder.back() == '/') folder.pop_back();
  return folder + std::string(name);
}

// The text before the first server line that holds the address, less the separator in front
// of the address; empty when no line holds it.
std::string ServerNameOf(const std::vector<std::string>& lines, const std::string& address) {
  if (address.empty()) return {};
  for (const std::string& line : lines) {
    const size_t at = line.find(address);
    // In "East=addr" the address starts at 5, so the first 4 characters, "East", are returned. At
    // position 0 the subtraction would wrap around and return the whole line, hence the separate
    // case.
    if (at != std::string::npos) return at == 0 ? std::string() : line.substr(0, at - 1);
  }
  return {};
}

void AppendJailLog(const std::string& serverName, int32_t target, uint8_t days) {
  // Sixteen bytes suffice: the longest 32-bit value, "-2147483648", takes 11 characters and the
  // terminator.
  char numbers[2][16];
  std::snprintf(numbers[0], sizeof numbers[0], "%d", target);
  std::snprintf(numbers[1], sizeof numbers[1], "%d", days);
  const std::string line = serverName + "   ID:" + numbers[0] +
                           "    被关时间:" + DateTimeToText(platform::GetLocalTime()) +
                           "    天数: " + numbers[1] + "天\r\n";
  platform::File file;
  // The steps run in order and stop at the first failure, which is only noted in the error log;
  // the caller is not told.
  if (!file.Open(ClientFile("\\TAL_GM_Prison.txt"), platform::File::Mode::Append) ||
      !file.Write(line.data(), line.size()) || !file.Flush()) {
    WriteErrorLog("Twb_MsgSender.SendGmJail: the jail log cannot be written");
  }
}

}  // namespace

void Twb_MsgSender::ReadServerList() {
  // Cleared before reading, so a missing file leaves an empty list, not the previous one. The jail
  // log line then has an empty server name.
  serverLines_.clear();
  std::string text;
  if (!platform::ReadWholeFile(ClientFile("\\SERVER.INI"), text)) return;
  for (std::string& line : SplitTextLines(text)) {
    if (serverLines_.size() == kMaxServerLines) break;
    serverLines_.push_back(std::move(line));
  }
}

void Twb_MsgSender::SendGmJail(int32_t target, uint8_t command, uint8_t days) {
  std::string request = RequestBytes(115).Int(target).Byte(command).Byte(days).str();
  // The kept order has the days and no text; SendGmCommand fills in the text and no days.
  Reach<KitPort>().KeepGmOrder({target, command, days, std::nullopt});
  QueueRequest(std::move(request));
  // The request is already queued here, so this test decides only about the log.
  if (!protocol::InJailLogGameMasterSet(Reach<MenPort>().OwnMan().id)) return;
  ReadServerList();
  AppendJailLog(ServerNameOf(serverLines_, Commute->GetServerAddress()), target, days);
}

void Twb_MsgSender::SendGmCommand(int32_t target, uint8_t command, std::string_view text) {
  std::string request = RequestBytes(115).Int(target).Byte(command).Text(text).str();
  Reach<KitPort>().KeepGmOrder({target, command, std::nullopt, std::string(text)});
  QueueRequest(std::move(request));
}

void Twb_MsgSender::SendGmValue(int32_t target, uint8_t command, uint16_t value, uint8_t b) {
  QueueRequest(RequestBytes(115).Int(target).Byte(command).Word(value).Byte(b).str());
}

// Writes the same bytes as SendGmCommand, but keeps no order in the kit port.
void Twb_MsgSender::SendGmText(int32_t target, uint8_t command, std::string_view text) {
  QueueRequest(RequestBytes(115).Int(target).Byte(command).Text(text).str());
}

// Equals SendGmValue with a last byte of 1.
void Twb_MsgSender::SendGmItemCommand(int32_t target, uint8_t command, uint16_t item) {
  QueueRequest(RequestBytes(115).Int(target).Byte(command).Word(item).Byte(1).str());
}
