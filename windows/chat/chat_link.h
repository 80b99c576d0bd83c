// What the message window, the control bar and the chat windows read of, and tell to, the parts
// of the game above them (the per-role settings, the stage controller's chat requests) and the
// parts not built yet (the own role's values, the command panel, the ship and war windows).
//
// The game installs its implementation in ChatLink; until it does (and in tests that install
// nothing) the defaults below stand for "none of them exists".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "windows/chat/contact_files.h"

// The own role's party as the spar invitations read it.
struct SparParty {
  bool inParty = false;
  bool leader = false;
  int32_t memberCount = 0;
};

// The own role and character as the control bar and the chat input read them.
struct ChatRole {
  std::string name;
  bool privileged = false;  // the role record's GM switch
  // Role attributes by code: 21..28 the four gauges, 40, 43, 52, 54, 60 and 69.
  std::array<int64_t, 70> attributes{};
  std::array<uint16_t, 28> states{};  // state words 1..27
  int32_t pregnancy = 0;
  int64_t totalCombatExp = 0;
  bool waterExempt = false;     // one of the role's two water-exemption flags is set
  bool skillWaterFlag = false;  // the advanced-skill state's water flag
  bool cartAttached = false;
  uint16_t sect = 0, organisation = 0;  // 0 none
  uint16_t orgRank = 0;                 // 1 the organisation's leader
  bool inParty = false;
  uint16_t vehicle = 0;  // 0 none
};

// The scene controller's game calendar: year counter, month 0..11, day 0..29, double hour 0..11
// and quarter 0..7.
struct GameCalendarPoint {
  int32_t year = 0, month = 0, day = 0, hour = 0, quarter = 0;
};

// Level and value of one entry of the own role's skill tables.
struct SkillEntry {
  int32_t level = 0;
  int32_t value = 0;
};

// What the message window's progress line shows: the composition kind the role is busy with,
// and the advanced-skill controller's recent skill and work.
struct SkillWork {
  int32_t compositionKind = 0;
  uint8_t recentSkill = 0;
  uint32_t recentStamp = 0;
  bool working = false;
  uint8_t workMode = 0;
  int32_t currentSkill = 0;
  int16_t toolCode = 0;
  uint8_t skillByte = 0;
  SkillEntry special;  // the role's special skill
};

// The 气 and 内力 values the battle kinds 11, 13 and 15 show in the gauges.
struct BattleGauges {
  bool shown = false;
  int32_t qi = 0, qiMax = 0, inner = 0, innerMax = 0;
};

class ChatGameLink {
 public:
  virtual ~ChatGameLink() = default;

  // ---- The own role and character ----
  virtual ChatRole OwnRoleState() const { return {}; }
  virtual void SpendWater(int32_t /*amount*/) {}
  // Whether the own role carries a piece of the item.
  virtual bool HasItem(uint16_t /*item*/) const { return false; }
  // While the own role rides a vehicle: [count:1] and the ids of its other occupants on the
  // map; empty otherwise.
  virtual std::string PassengerList() const { return {}; }
  virtual void ShowOwnTalkBubble(const std::string& /*text*/) {}
  // Added to the own position where the bar shows it.
  virtual std::array<int32_t, 2> CoordinateOffsets() const { return {}; }
  // The info window's two state texts, joined by a blank.
  virtual std::string InfoStateTexts() const { return {}; }
  virtual SkillEntry SkillTableEntry(int32_t /*table*/, int32_t /*index*/) const { return {}; }
  virtual SkillWork SkillProgress() const { return {}; }
  virtual void ClearRecentSkill() {}
  virtual uint8_t DoubledProficiency() const { return 0; }

  // ---- The per-role settings ----
  virtual bool ShowSystemMessages() const { return true; }
  // The eight chat colour slots (RGB565).
  virtual uint16_t ChannelColour(int32_t slot) const;
  virtual bool WhisperOpen() const { return true; }
  virtual void SetChannelColour(int32_t /*slot*/, uint16_t /*colour*/) {}
  virtual RoleContacts Contacts() { return {}; }
  // The subscription flags of channels 1..13 (at 0..12) and the hot-key flags of the chat
  // selector's channels 0..7.
  virtual std::array<uint8_t, 13> ChannelFlags() const;
  virtual void StoreChannelFlags(const std::array<uint8_t, 13>& /*flags*/) {}
  virtual std::array<uint8_t, 8> HotKeyFlags() const;
  virtual void StoreHotKeyFlags(const std::array<uint8_t, 8>& /*flags*/) {}

  // ---- The stage controller ----
  virtual bool HasDirtyWord(std::string_view /*text*/) const { return false; }
  virtual std::string MaskDirtyWords(const std::string& text, const std::string& /*upper*/) const {
    return text;
  }
  virtual void TalkWorld(const std::string& /*text*/) {}
  virtual void TalkChannel2(const std::string& /*text*/) {}
  virtual void TalkSect(const std::string& /*text*/) {}
  virtual void TalkOrganisation(const std::string& /*text*/) {}
  virtual void TalkParty(const std::string& /*text*/) {}
  virtual void TalkPrivate(int32_t /*id*/, const std::string& /*text*/) {}
  virtual void TalkSpecial(const std::string& /*text*/) {}
  virtual void SendTalkToIds(const std::vector<int32_t>& /*ids*/, const std::string& /*text*/) {}
  virtual bool IsGmRole() const { return false; }

  // ---- The scene ----
  virtual GameCalendarPoint Calendar() const { return {}; }
  // The number and the scene handler's text shown to game masters, and the NPC count.
  virtual int32_t GmSceneNumber() const { return 0; }
  virtual std::string GmSceneText() const { return {}; }
  virtual int32_t NpcCount() const { return 0; }
  virtual BattleGauges BattleGaugeValues() const { return {}; }

  // ---- The command panel ----
  // The named picture of command `index` of a group; -1 for none.
  virtual int32_t CommandIcon(int32_t /*group*/, int32_t /*index*/) const { return -1; }
  virtual std::string CommandName(int32_t /*number*/) const { return {}; }
  virtual void RunCommand(int32_t /*number*/) {}

  // ---- Windows of other subsystems; each answers whether it took the value ----
  // The sailing panel while it shows.
  virtual bool SailingPanelTakesTarget(int32_t /*id*/) { return false; }
  virtual bool SailingPanelTakesName(const std::string& /*name*/) { return false; }
  // The ship-hold window while it exists.
  virtual bool ShipHoldTakesName(const std::string& /*name*/) { return false; }
  // The war-kind bar while it exists and shows (the control bar being hidden).
  virtual bool WarBarTakesTarget(int32_t /*id*/) { return false; }
  virtual bool WarBarTakesName(const std::string& /*name*/) { return false; }
  virtual bool WarBarTakesChannel(int32_t /*channel*/) { return false; }
  virtual bool WarBarTakesFocus() { return false; }
  // The message log's name pop-up at a screen point.
  virtual void OpenNamePopup(int32_t /*x*/, int32_t /*y*/) {}

  // ---- Spar invitations ----
  virtual SparParty Party() const { return {}; }
  // Whether the player's character is on the map with a merchant's role kind.
  virtual bool IsMerchantInView(int32_t /*playerId*/) const { return false; }
  // The amusement-hall lobby or the shark-race menus are open: sparring is refused silently.
  virtual bool SparRefusedByScene() { return false; }
  // The stage controller's spar-waiting flag.
  virtual void SetSparWaiting() {}
};

inline Global<ChatGameLink> ChatLink;

// The installed link, or the defaults when none is installed.
ChatGameLink& Chat();

// The default chat colour of each slot.
inline constexpr std::array<uint16_t, 8> kDefaultChannelColours = {0x07FE, 0x07D2, 0x07E0, 0x9FE0,
                                                                   0xFE04, 0xF01F, 0xFFE0, 0xF816};
