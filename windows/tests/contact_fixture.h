// The chat fixture with the per-role lists, the channel flags and colours kept by the fake
// link, a data folder with "prlfile", and the own role 7.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/ports/shell_port.h"
#include "windows/tests/chat_fixture.h"

class ContactChat : public FakeChat {
 public:
  RoleContacts Contacts() override { return {&refusedIds, &friendNames, &friendMarks, &friendIds}; }
  uint16_t ChannelColour(int32_t slot) const override { return colours[size_t(slot)]; }
  void SetChannelColour(int32_t slot, uint16_t colour) override { colours[size_t(slot)] = colour; }
  std::array<uint8_t, 13> ChannelFlags() const override { return channels; }
  void StoreChannelFlags(const std::array<uint8_t, 13>& flags) override { channels = flags; }
  std::array<uint8_t, 8> HotKeyFlags() const override { return hotKeys; }
  void StoreHotKeyFlags(const std::array<uint8_t, 8>& flags) override { hotKeys = flags; }
  bool HasItem(uint16_t item) const override { return item == heldItem; }
  SparParty Party() const override { return party; }
  void SetSparWaiting() override { sparWaiting = true; }

  std::vector<std::string> refusedIds, friendNames, friendMarks, friendIds;
  std::array<uint16_t, 8> colours{};
  std::array<uint8_t, 13> channels = ShellPort::ChannelFlags();
  std::array<uint8_t, 8> hotKeys = ShellPort::HotKeyFlags();
  uint16_t heldItem = 0;
  SparParty party;
  bool sparWaiting = false;
};

class ContactTest : public ChatTest {
 protected:
  static constexpr int32_t kOwnId = 7;

  void SetUp() override;
  void TearDown() override;

  // Every request queued so far, in the order the pump sends them.
  std::vector<std::string> Queued() const;
  // A file of "prlfile" as bytes, empty when missing.
  std::string PrlFile(const std::string& name) const;
  void WritePrlFile(const std::string& name, const std::string& bytes) const;
  bool PrlFileExists(const std::string& name) const;
  void AddPlayer(int32_t id, const std::string& name);

  ContactChat* contacts = nullptr;
  TempDir data;

 private:
  std::string savedDataRoot_;
};
