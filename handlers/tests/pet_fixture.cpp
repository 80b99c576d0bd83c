/*
 * Sets up the world for the pet, jail and horse message tests by layering recording ports over the
 * social fixture. Window calls become lines of text in record.calls, and notices become
 * text@colour in record.notices. The recorders hold references to the fixture's fields, so a test
 * can change an answer such as a window's mode after SetUp and the handlers see it at once. Pet,
 * Jail and Horse put the sub-code in front of the body and call the handlers directly, without the
 * general dispatcher.
 */
#include "handlers/tests/pet_fixture.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "handlers/families/pets/horse_messages.h"
#include "handlers/families/pets/jail_messages.h"
#include "handlers/families/pets/pet_messages.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/kit_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/society_port.h"
#include "world/ports/board_games_port.h"
#include "world/role/own_role.h"
#include "world/role/pet_load.h"
#include "world/role/pet_records.h"

namespace {

// The wide parameter takes the ids, modes and colours of all the recorders, and a uint8_t is
// written as digits and not as a character.
std::string PetNum(int64_t n) {
  return std::to_string(n);
}

class ColourLink : public ShellPort {
 public:
  explicit ColourLink(Strings& notices) : notices_(notices) {}
  void AddNotice(const std::string& text, int32_t colour) {
    notices_.push_back(text + "@" + PetNum(colour));
  }

 private:
  Strings& notices_;
};

// Creating the form sets the fixture's flag and adds no line to the calls, so a test checks
// creation through mercenaryFormExists. The mode is only read here; the test sets it.
class MercenaryRecorder : public HousingPort {
 public:
  MercenaryRecorder(Strings& calls, uint8_t& mode, bool& exists)
      : calls_(calls), mode_(mode), exists_(exists) {}
  bool MercenaryFormExists() const override { return exists_; }
  void CreateMercenaryForm() override { exists_ = true; }
  uint8_t MercenaryFormMode() const override { return mode_; }
  void SetMercenaryEntries(const std::vector<MercenaryEntry>& entries) override {
    std::string line = "SetEntries";
    for (const MercenaryEntry& e : entries) line += " " + PetNum(e.id) + ":" + e.name;
    calls_.push_back(line);
  }
  void ShowMode() override { calls_.push_back("ShowMode"); }
  void HideMercenaryFormLater() override { calls_.push_back("HideLater"); }
  void SetFirstEntryValues(uint16_t kind, const std::array<int32_t, 3>& v) override {
    calls_.push_back("SetFirstEntryValues " + PetNum(kind) + " " + PetNum(v[0]) + " " +
                     PetNum(v[1]) + " " + PetNum(v[2]));
  }

 private:
  Strings& calls_;
  uint8_t& mode_;
  bool& exists_;
};

// One object answers for two ports, because the jail handlers ask both about the same state. It is
// therefore installed once for the pair, and both sides log to the same list in call order.
class JailRecorder : public SocietyPort, public KitPort {
 public:
  JailRecorder(Strings& calls, bool& exists, const uint8_t& mode, const std::string& chosen,
               const int32_t& target)
      : calls_(calls), exists_(exists), mode_(mode), chosen_(chosen), target_(target) {}
  bool JailListExists() const override { return exists_; }
  void CreateJailList() override { exists_ = true; }
  uint8_t JailListMode() const override { return mode_; }
  void HideJailListLater() override { calls_.push_back("HideLater"); }
  void SetJailEntries(const std::vector<JailEntry>& entries) override {
    std::string line = "SetEntries";
    for (const JailEntry& e : entries)
      line += " " + PetNum(e.id) + ":" + e.name + ":" + PetNum(e.time);
    calls_.push_back(line);
  }
  void ShowJailList(uint8_t mode) override { calls_.push_back("ShowList " + PetNum(mode)); }
  std::string LastRescuedName() const override { return chosen_; }
  // The two bytes differ, so a message that writes the map number in the wrong byte order does not
  // match.
  int32_t JailMap() const override { return 0x0102; }
  int32_t EscapeTarget() const override { return target_; }

 private:
  Strings& calls_;
  bool& exists_;
  const uint8_t& mode_;
  const std::string& chosen_;
  const int32_t& target_;
};

// The menu, the race menu and the race each log under their own name, which shows where a sub-code
// was routed. Bodies are appended as raw bytes, so an expected line must contain them unchanged.
class SharkRecorder : public BoardGamesPort {
 public:
  SharkRecorder(Strings& calls, const bool& menuOpen, const bool& raceRunning)
      : calls_(calls), menuOpen_(menuOpen), raceRunning_(raceRunning) {}
  bool MenuOpen() const override { return menuOpen_; }
  void ShowTraining(uint16_t training, uint8_t points) override {
    calls_.push_back("ShowTraining " + PetNum(training) + " " + PetNum(points));
  }
  void ShowFullness(uint8_t fullness) override { calls_.push_back("ShowFullness " + PetNum(fullness)); }
  void RefreshAttributes() override { calls_.push_back("RefreshAttributes"); }
  void HideMenu() override { calls_.push_back("HideMenu"); }
  void HandMenu(uint8_t sub, const std::string& body) override {
    calls_.push_back("HandMenu " + PetNum(sub) + " " + body);
  }
  bool RaceRunning() const override { return raceRunning_; }
  void HandRaceMenu(uint8_t sub, const std::string& body) override {
    calls_.push_back("HandRaceMenu " + PetNum(sub) + " " + body);
  }
  void CloseRaceMenu() override { calls_.push_back("CloseRaceMenu"); }
  void HandRace(uint8_t sub, const std::string& body) override {
    calls_.push_back("HandRace " + PetNum(sub) + " " + body);
  }

 private:
  Strings& calls_;
  const bool& menuOpen_;
  const bool& raceRunning_;
};

}  // namespace

// The base set-up runs first because the ports are layered over its world. The recorders share the
// one calls list, so a test sees calls to different windows in the order they were made.
void PetFamilyTest::SetUp() {
  SocialTest::SetUp();
  RelayNotices(LayerAnswer<ShellPort>(std::make_unique<ColourLink>(record.notices)));
  LayerAnswer<HousingPort>(
      std::make_unique<MercenaryRecorder>(record.calls, mercenaryMode, mercenaryFormExists));
  LayerAnswer<SocietyPort, KitPort>(std::make_unique<JailRecorder>(
      record.calls, jailListExists, jailMode, jailRescuedName, escapeTarget));
  LayerAnswer<BoardGamesPort>(
      std::make_unique<SharkRecorder>(record.calls, sharkMenuOpen, raceRunning));
  PetLoadStore.Create();
}

Strings PetFamilyTest::TakeColouredNotices() {
  // The list is emptied as it is returned, so each check sees only the notices since the one
  // before.
  return std::exchange(record.notices, {});
}

void PetFamilyTest::Pet(uint8_t sub, const std::string& body) {
  DispatchPetAndMercenary(Bytes{sub}.Raw(body).str());
}

void PetFamilyTest::Jail(uint8_t sub, const std::string& body) {
  DispatchJail(Bytes{sub}.Raw(body).str());
}

void PetFamilyTest::Horse(uint8_t sub, const std::string& body) {
  HandleHorse(Bytes{sub}.Raw(body).str());
}

// Each sub-code gets 53 cut bodies, from 0 to all 52 bytes of the sample, and 20 random ones. The
// world is not reset in between, so later messages meet whatever state the earlier ones left.
void PetFamilyTest::SendCutAndFuzzed(void (PetFamilyTest::*send)(uint8_t, const std::string&),
                                     int subs) {
  const std::string sample = Bytes().I32(kOwnId).I32(kOtherId).Zeros(40).Raw("name").str();
  uint32_t seed = 12345;
  // The fixed seed makes each run send the same bodies, so a failure can be repeated. The unsigned
  // product wraps without harm, and the upper bits are used because the low bits of such a
  // generator repeat quickly.
  const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  const auto sendSafely = [&](uint8_t sub, const std::string& body) {
    try {
      (this->*send)(sub, body);
    } catch (const RangeError&) {
    }
  };
  for (int sub = 0; sub < subs; ++sub) {
    for (size_t n = 0; n <= sample.size(); ++n) sendSafely(uint8_t(sub), sample.substr(0, n));
    for (int round = 0; round < 20; ++round) {
      // Lengths run from 0 to 63, so random bodies can be shorter or longer than the sample.
      std::string body(next() % 64, '\0');
      for (char& c : body) c = char(next());
      sendSafely(uint8_t(sub), body);
    }
  }
}

void PetFamilyTest::GivePet(int32_t n, const std::string& name, bool chosen) {
  RolePet& pet = wb_Role1->pets[size_t(n)];
  pet.name = name;
  // The item id follows from the record number, so record 2 gets 52002 and several pets can be
  // told apart. The number must be a valid index into the role's pets.
  pet.itemId = 52000 + n;
  pet.inUse = 1;
  // Without the request the earlier selection stays; it is not cleared.
  if (chosen) wb_Role1->selectedPet = uint8_t(n);
}

std::string PetItem(uint16_t item, uint16_t value, uint8_t state) {
  return Bytes().U16(item).U16(value).U8(state).str();
}
