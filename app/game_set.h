// The per-role settings Twb_GameSet: what the client remembers of a role between runs (music,
// sound, chat channels, the 32 options, nine pages of shortcuts, message colours, the material
// filter, death and kill notices, the control bar's states and the role's own music), kept in
// "prlfile" under the role's id, and the lists other windows keep here at run time.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "world/role/quick_slot.h"

// The stored quick-use pages (ExtendedRows, CurrentRow) are the own role's, kept here in memory
// only.
class Twb_GameSet : public ShortcutStore {
 public:
  static constexpr int kOptionCount = 32;
  static constexpr int kPageCount = 9;
  static constexpr int kSlotCount = 8;
  static constexpr int kChannelCount = 13;
  static constexpr size_t kRecordSize = 492;
  static constexpr size_t kFilterASize = 200;
  static constexpr size_t kFilterBSize = 400;
  static constexpr size_t kKeptNotices = 50;
  static constexpr int16_t kEmptySlot = -1;

  Twb_GameSet();

  // Writes the ".prl" file and its siblings; the id in their names is the own role's. A file
  // that cannot be written leaves the old one as it was.
  void Save(const std::string& fileName);
  // Reads them back; a missing, short or damaged ".prl" gives the defaults. Either way the
  // settings are reported to the server, and the notice and friend lists start empty.
  void Load(const std::string& fileName);
  void SetDefaults();
  // Requests 42 (chat channels) and 36 (the options the server keeps).
  void SendSettings();
  void SetMusic(bool on);
  void SetSound(bool on);
  void RebuildKeptMaterials();
  // Whether an item may go into the strong box; check kinds 0 allows only the fixed list.
  bool IsStrongBoxItem(uint8_t checkKinds, uint16_t item) const;
  // Appends the items of the quick-purchase list in item-table order.
  void ListQuickBuyItems(std::vector<uint16_t>& list) const;
  void LoadBlockList();
  void LoadFriendList();

  // The pairs [code][v] of request 36 for option bytes indexed 1..32: v is 1 for on and 2 for
  // off, the other way round for option 22.
  static std::string OptionPairs(const std::array<uint8_t, kOptionCount + 1>& options);
  // The per-role option that resumes the interrupted action after a lost connection.
  bool ResumeAfterLoss() const { return Options[21] != 0; }

  uint8_t MusicOn = 0;
  uint8_t SoundOn = 0;
  std::array<uint8_t, kChannelCount> ChannelsA{};  // channels 1..13, what the server is told
  std::array<uint8_t, kChannelCount> ChannelsB{};  // in the channel window's order
  std::array<uint8_t, 30> TalkCycle{};             // by talk channel number
  uint8_t MessageLogOn = 0;
  std::array<uint8_t, kOptionCount + 1> Options{};  // 1..32; 23 is the display mode, kept apart
  uint8_t FurtherSwitch = 0;
  std::array<std::array<int16_t, kSlotCount>, kPageCount> Pages{};  // page p at p - 1
  std::vector<std::string> BlockedIds;
  std::vector<std::string> FriendNames, FriendMarks, FriendNumbers;  // parallel
  std::array<uint16_t, 30> Colours{};
  int16_t CurrentPage = 1;
  std::vector<std::string> DeathNotices, KillNotices;  // newest last
  std::array<uint8_t, kFilterASize> FilterA{};
  std::array<uint8_t, kFilterBSize> FilterB{};
  std::vector<uint16_t> KeptMaterials;
  std::vector<std::string> BkList;
  // The role's own background music, which the scene's music choice reads.
  uint8_t OwnMusicOn = 0;
  std::string OwnMusicName;

 private:
  // False when the record names a page or a shortcut the client cannot hold.
  static bool RecordFits(const std::string& record);
  void ApplyRecord(const std::string& record);
  void SaveSiblings(int32_t roleId) const;
  void LoadSiblings(int32_t roleId);
};

inline Global<Twb_GameSet> GameSet;

// "prlfile\gn3" + the role id as "%.10d" + ".prl" in the data folder when that folder exists,
// else "gn3..." relative to the working folder.
std::string GameSetFileName(int32_t roleId);
