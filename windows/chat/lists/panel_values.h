// Values the command panel keeps for other features, because it lives for the whole game stage:
// the panel stores them and leaves their meaning to the features that set and read them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"

struct CommandPanelValues {
  // Set while a letter goes to the customer service.
  bool serviceReply = false;
  // The spar state of a pending invitation: 0 single spar, 1 team spar, 2 ticket duel.
  uint8_t sparState = 0;
  // The last used item as an item reference (a treasure map keeps its bag slot as the id).
  uint16_t lastItem = 0;
  uint16_t lastItemValue = 0;
  uint8_t lastItemByte = 0;
  // Fast point spending, switched on by a pill: points a second, and the time the pill began it
  // (frame clock, 0 none), from which the study window ends it after 8 minutes.
  bool quickPointSpending = false;
  uint16_t quickRate = 0;
  uint32_t quickEnd = 0;
  // The guessing game: the shape the own man was given, and that it came.
  uint16_t guessShape = 0;
  bool guessShapeReceived = false;
  // The server's wait (the answer to fast point spending): its start, which the study window's
  // waiting request counts from and clears.
  uint32_t waitStart = 0;
  bool waitRunning = false;
  uint8_t attackMode = 0;  // 0, 1, 2
  bool houseCommand = false;
  bool seaZone = false;
  // Set by the festival's news: a treasure spot asks for the festival's worship instead.
  bool festival = false;
  std::array<int32_t, 3> eventWords{};
  std::array<uint8_t, 6> eventNpcFlags{};  // P1..P6
  // The action waiting for the server, set before a prompt or request by the feature that
  // raises it and read by its continuation or by the server's answer: 111 and 112 the school
  // lists asked for, 1 to 4 the school name prompts, the joint-practice partner, and the
  // intimidated NPC's number (above 9999) with its second word as the argument.
  int32_t pendingValue = 0;
  int32_t pendingArg = 0;
  // The arts practised by themselves after the third rebirth (ultimate art, ultimate inner art,
  // blocking art; 0 none) and when they were last chosen (frame clock, 0 when none is chosen).
  std::array<uint16_t, 3> autoPracticeArts{};
  uint32_t autoPracticeChosenAt = 0;
  // Set when an item starts a mini-game: its end then reports nothing to the server.
  bool miniGameFlag = false;
  std::string fireworkText;
  std::string diplomacyPartner;
  // 1 after the own organisation asked for war, help or peace; 2 once an answer came.
  uint8_t orgWarRequest = 0;
  // Set by the wedding booking window when one of its bookings is the own role's.
  bool ownWeddingBooked = false;
  // The school command window's page (1 the master's, 2 the seniors', 3 the members'), stored at
  // each click and on closing, shown when it opens again; 1 opens the member list for managing.
  uint8_t sectManage = 0;
  // The action the explanation pages' closing OK runs: 1 become a teacher, 2 take a master,
  // 3 the school command window.
  uint8_t schoolAction = 0;
  int32_t schoolTarget = 0;
  // The man manager's index of the man the public-enemy pick named; the server's answer lets
  // the attack on him go ahead.
  int32_t seizedManIndex = -1;
  // The master lists: what a click on an apprentice does (1 expel, 2 warn, 3 withdraw the
  // warning), the master asked about, and the master picked to study from.
  uint8_t apprenticeAction = 0;
  int32_t masterCandidate = 0;
  int32_t studyPartner = 0;
  // The placed object last acted on: the campfire whose barbecue was asked for (the barbecue
  // window serves it), or the own work area whose workers the permit window lists and the
  // worker pick permits into.
  int32_t rememberedObject = 0;
  // The wish the wish prompt took, which a press on the wish tree sends; the talisman-removing
  // skills' picks keep the picked player's name here too.
  std::string pendingText;
  // The name of the last auction item queried, which the recent-names file takes.
  std::string lastQueryName;
};

inline Global<CommandPanelValues> PanelValues;

inline CommandPanelValues& Panel() {
  if (!PanelValues) PanelValues.Create();
  return *PanelValues;
}
