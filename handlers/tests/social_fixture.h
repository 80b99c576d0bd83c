// The world the social handlers (parties, duels, results, organisations, weddings, sects and
// children) run in: the own role 500 with his man on map 1, the player, party, group,
// organisation and sect managers, the shared boxes, and recording seams that write every call
// into one list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "handlers/tests/handler_fixture.h"

class Twb_Man;
struct Twb_Player;

using Strings = std::vector<std::string>;

// What the recording seams and links answer and what they were told.
struct SocialRecord {
  Strings calls;
  Strings notices;
  Strings lines;  // log lines as text@channel
  // Answers of the recorders.
  bool studyOpen = false, storeOpen = false;
  bool escortHandle = false, postHandle = false;
  bool giftOpen = false, invitationsOpen = false, bonusOpen = false;
  bool waitingForMerge = false;
  bool cardOpen = false, listVisible = false;
  uint8_t childPage = 0;
  uint32_t listTag = 0;
  int32_t listMarker = 0;
  std::string evaluatedName;
  uint8_t orgWarRequest = 0;
  bool weddingBooked = false;
  uint8_t sectManage = 0;
  uint8_t sparState = 0;
  uint8_t roleOption11 = 1;
  // The children manager's children: child id by slot, and their states.
  std::vector<int32_t> childIds;
  std::vector<uint8_t> childStates;
};

class SocialTest : public HandlerTest {
 public:
  static constexpr int32_t kOwnId = 500;
  static constexpr uint16_t kMap = 1;

 protected:
  void SetUp() override;

  // A player the client holds, without a man on the map.
  Twb_Player& AddPlayer(int32_t id, const std::string& name);
  // A player with his man on the map, at the own man's place unless told otherwise.
  Twb_Man& AddMan(int32_t id, const std::string& name, uint16_t map = kMap, int32_t x = 100,
                  int32_t y = 100);
  Twb_Player* Player(int32_t id) const;
  // The notices and calls so far, and they are cleared.
  Strings TakeNotices();
  Strings TakeCalls();
  // The requests queued so far as hexadecimal bytes; the queues are emptied.
  Strings TakeRequests();
  // Presses a button of the shared OK/cancel box.
  void AnswerBox(bool confirmed);
  bool BoxAsks(const std::string& text) const;

  SocialRecord record;
};
