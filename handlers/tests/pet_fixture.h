// The world of messages 183, 175 and 172: the social handlers' world with notices recorded
// with their colours, the pet loads, recording seams for the mercenary window, the jail list and
// the shark windows, and builders of the messages.
#pragma once

#include <cstdint>
#include <string>

#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"

class PetFamilyTest : public SocialTest {
 public:
  // Another player.
  static constexpr int32_t kOtherId = 601;

  // Messages 183, 175 and 172: [sub-code][body].
  void Pet(uint8_t sub, const std::string& body = {});
  void Jail(uint8_t sub, const std::string& body = {});
  void Horse(uint8_t sub, const std::string& body = {});

 protected:
  void SetUp() override;

  // The notices so far as text@colour, and they are cleared.
  Strings TakeColouredNotices();
  // Every sub-code below `subs`, cut at every length of a sample body and fuzzed: at most a
  // RangeError each time (the sanitizers catch a bad read).
  void SendCutAndFuzzed(void (PetFamilyTest::*send)(uint8_t, const std::string&), int subs);
  // An own pet record in use; chosen when asked.
  void GivePet(int32_t record, const std::string& name, bool chosen);

  // What the recording seams answer.
  uint8_t mercenaryMode = 1;
  bool mercenaryFormExists = false;
  uint8_t jailMode = 0;
  bool jailListExists = false;
  std::string jailRescuedName;
  int32_t escapeTarget = 0;
  bool sharkMenuOpen = false;
  bool raceRunning = false;
};

// [item:2][value:2][state:1]
std::string PetItem(uint16_t item, uint16_t value, uint8_t state);
