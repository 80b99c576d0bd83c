// The request builder: one operation per client request, each writing the code and fields and
// handing the bytes to the connection's Send. Bytes are written before the code substitution.
// A field that cannot be written (a negative 4-byte value, a coordinate outside 16 bits, a
// text too long for its length) raises RangeError before anything is queued.
// The families of requests are declared in net/requests_*.h as parts the builder inherits, so
// that a caller of one family includes its header alone and reaches it through its accessor.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "net/group_member_place.h"
#include "net/requests_advanced_work.h"
#include "net/requests_facilities.h"
#include "net/requests_family_misc.h"
#include "net/requests_home.h"
#include "net/requests_lottery.h"
#include "net/requests_mail.h"
#include "net/requests_masters.h"
#include "net/requests_org.h"
#include "net/requests_pets.h"
#include "net/requests_recreation.h"
#include "net/requests_role.h"
#include "net/requests_services.h"
#include "net/requests_table_games.h"
#include "net/requests_trade.h"
#include "net/requests_work.h"

class Twb_MsgSender : public OrgRequests,
                      public TradeRequests,
                      public MailRequests,
                      public WorkRequests,
                      public ServiceRequests,
                      public RecreationRequests,
                      public PetRequests,
                      public TableGameRequests,
                      public MasterRequests,
                      public HomeRequests,
                      public FacilityRequests,
                      public AdvancedWorkRequests,
                      public LotteryRequests,
                      public MiscFamilyRequests,
                      public RoleRequests {
 public:
  Twb_MsgSender();  // the last notice time is now, the sequence counter 0

  uint32_t NextSequence();
  uint32_t GetSequence() const { return sequence_; }
  void SetSequence(uint32_t value) { sequence_ = value; }
  void ForgetWalkTarget();
  static bool InRect(int32_t left, int32_t top, int32_t y, int32_t x, int32_t bottom,
                     int32_t right);
  static std::string WordBytes(uint16_t value);
  static std::string IntBytes(int32_t value);
  // Sends nothing: puts the remaining points into the message log.
  void ShowPointsNotice();

  // Account, password and chat.
  void SendLogin(std::string_view account, std::string_view password);
  void SendSetPassword(std::string_view password, std::string_view secondaryCode);
  void SendChangePassword(std::string_view oldPassword, std::string_view newPassword,
                          std::string_view third);
  void SendDeleteRole(std::string_view password, std::string_view secondaryCode);
  void SendEchoValue(int32_t value);
  void SendReferrer(int32_t playerId, int32_t value);
  void SendServerAddress();
  // `links` is the chat editor's item-link block (a count byte, then 5 bytes per item); an
  // empty block is written as the count 0.
  void SendChat(uint8_t channel, std::string_view links, std::string_view text);
  void SendWhisper(int32_t targetId, std::string_view links, std::string_view text);
  void SendTalkNear(std::string_view links, std::string_view text);
  // [4][count][ids][links][text] to the characters around the own one, at most 255 of them.
  void SendTalkToIds(const std::vector<int32_t>& ids, std::string_view links,
                     std::string_view text);
  void SendLogout();
  void SendChannelSettings(std::string_view settings);
  void SendSpecialSettings(std::string_view settings);
  void SendItemEffectAck() {}  // sends nothing

  // Movement and scenes.
  void SendWalk(int32_t x, int32_t y, int32_t tx, int32_t ty);
  void SetPosition(int32_t x, int32_t y, uint8_t facing);
  void SendGroupPosition(int32_t x, int32_t y, uint8_t facing,
                         const std::vector<GroupMemberPlace>& members);
  void SendSceneChanged(uint16_t map, int32_t x, int32_t y, uint8_t facing);
  void ChangeScene(uint16_t map, int32_t x, int32_t y, uint8_t facing);
  void SendGroupSceneChange(uint16_t map, uint8_t facing,
                            const std::vector<GroupMemberPlace>& members);
  void SendGroupMove(const std::vector<GroupMemberPlace>& members);
  void SendMoveNotice(uint8_t kind);

  // Game-master orders (115) and the server list they name servers by.
  // Keeps the order for the answer; a game master of the jail-log set also appends it to the
  // jail log.
  void SendGmJail(int32_t target, uint8_t command, uint8_t days);
  void SendGmCommand(int32_t target, uint8_t command, std::string_view text);
  void SendGmValue(int32_t target, uint8_t command, uint16_t value, uint8_t b);
  void SendGmText(int32_t target, uint8_t command, std::string_view text);
  void SendGmItemCommand(int32_t target, uint8_t command, uint16_t item);
  // Reads "\SERVER.INI" of the client folder into the server lines (at most 10,001).
  void ReadServerList();
  const std::vector<std::string>& ServerLines() const { return serverLines_; }

  // A request the caller built, queued as it is.
  void SendRaw(std::string message);

  // The server's stamp of its daily notice; 0 in a new builder, so after a reconnect too.
  void SetServerStamp(int32_t value) { serverStamp_ = value; }
  int32_t ServerStamp() const { return serverStamp_; }

 private:
  int32_t lastTargetX_ = -1, lastTargetY_ = -1;
  int32_t lastStartX_ = 0, lastStartY_ = 0;
  uint32_t sequence_ = 0;
  uint32_t lastNoticeTime_;
  int32_t walkCounter_ = 0;
  int32_t serverStamp_ = 0;
  std::vector<std::string> serverLines_;  // the server list, read once from the settings file
};

inline Global<Twb_MsgSender> MsgSender;

// Hands a built request to the connection; std::logic_error when there is none.
void QueueRequest(std::string message);
