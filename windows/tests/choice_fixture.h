// The game around the choice lists for their tests: the item table, the own role and man, the
// stage tables, the shared list and boxes, a connection that keeps the requests and a kit and
// choice-list link that record what they are told.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/tests/kit_fixture.h"
#include "windows/tests/item_side_fakes.h"
#include "world/ports/events_port.h"

class Twb_Role;
class TVorn_Form;
struct StageItemTables;

class ChoiceKit : public RecordingKitLink {
 public:
  std::string ConnectedAddress() const override { return address; }
  std::string address;
};

class FakeChoiceHooks : public ShellPort,
                        public SkillsPort,
                        public RolePort,
                        public MenPort,
                        public EventsPort,
                        public ItemsPort {
 public:
  bool OwnCharacterListed() const override { return listed; }
  bool FindArt(uint16_t art, int32_t& type, std::string& name) const override {
    for (const auto& [id, t, n] : arts) {
      if (id != art) continue;
      type = t;
      name = n;
      return true;
    }
    return false;
  }
  int32_t ActiveLightSkill() const override { return lightSkill; }
  ChoicePetState PetState() const override { return pet; }
  bool CanThirdTransmigrate() const override { return transmigrates; }
  void HandleActivityMessage(const std::string& payload) override { activity.push_back(payload); }
  void OpenStorageWindow() override { calls.push_back("storage"); }
  void ConfirmServerTransfer() override { calls.push_back("transfer"); }
  int32_t BookFragments() const override { return fragments; }

  bool listed = false, transmigrates = false;
  struct Art {
    uint16_t id;
    int32_t type;
    std::string name;
  };
  std::vector<Art> arts;
  int32_t lightSkill = 0, fragments = 0;
  ChoicePetState pet;
  std::vector<std::string> activity, calls;
};

class ChoiceTest : public KitTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An item of the table: its name, its kind (which picks its bag) and its weight.
  void Define(uint16_t id, const std::string& name, uint8_t kind = 0, uint8_t weight = 0);
  TVorn_Form& List();
  // Runs the chosen line's procedure as a click does.
  void Choose(int32_t line);
  void Answer(bool ok);
  // The requests sent raw, as hexadecimal bytes, emptied.
  std::vector<std::string> Sent();
  std::vector<std::string> Notices();
  static std::string Hex(const std::string& bytes);

  ChoiceKit* kit_ = nullptr;
  FakeChoiceHooks* hooks_ = nullptr;
  Twb_Role* role_ = nullptr;
  StageItemTables* tables_ = nullptr;
};
