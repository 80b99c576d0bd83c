// The players the client knows, whether or not their men stand on the current map: name,
// nickname, sect, organisation and party, role kind and look. A man on the map links to his
// player's record; chat, trade, mail and the list windows look players up by id or by name.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "world/role/slot_ids.h"

// Sect and organisation names are kept to this many bytes.
inline constexpr size_t kOrgNameBytes = 20;

struct Twb_Player {
  int32_t id = 0;
  std::string name;      // already through RemapNameText; at most 16 bytes
  std::string nickname;  // at most 16 bytes
  uint16_t sectId = 0;
  std::string title;  // the sect's name as shown with the name, at most 8 bytes
  std::string note;   // a second short title, at most 8 bytes
  uint16_t orgId = 0;
  std::string orgName;  // at most 20 bytes
  int16_t partyId = 0;
  uint8_t roleKind = 0;
  uint8_t look = 0;  // bit 7 selects the second set of sect titles
  uint32_t percentValue = 100;
  uint16_t orgRank = 0;  // the own player's: the own role's code-75 word
  // The own player's: copies of the selected mercenary's kind, values 1 .. 3 and attribute.
  uint16_t mercenaryKind = 0;
  std::array<int32_t, 3> mercenaryValues{};
  uint8_t mercenaryAttribute = 0;
  uint8_t pregnant = 0;    // 1 while the player is pregnant
  uint8_t childMark = 0;   // 1 while the player's child is known
  std::string eventTitle;  // the title an event gave him, at most 15 bytes
  // Marks of the stages of the rebirth path he reached: freed meridians, the third rebirth.
  uint8_t meridianMark = 0, thirdRebirthMark = 0;
  // The activity mark: 4 to 10 draw a mark over his man; the drawing is not described yet.
  uint8_t activityMark = 0;
  // The text that groups the players of the masked maps; their party chat reaches the own
  // player only from players of his own group text.
  std::string groupText;
};

// A name as the server sends it, as records keep it: through RemapNameText (a name ending inside
// a double-byte character becomes empty), then cut to 16 bytes without splitting a character.
std::string ReceivedName(std::string_view raw);

// The record accessors; each setter cuts its text to the field's length without splitting a
// double-byte character.
const std::string& GetPlayerName(const Twb_Player& player);
void SetPlayerName(Twb_Player& player, std::string_view name);
void SetPlayerNickname(Twb_Player& player, std::string_view nickname);
void SetPlayerTitle(Twb_Player& player, std::string_view title);
void SetPlayerNote(Twb_Player& player, std::string_view note);
void SetPlayerOrgName(Twb_Player& player, std::string_view name);
// The name with every pair A1 40 shown as A1 B7.
std::string GetPlayerNameForTalk(const Twb_Player& player);

// ASCII letters raised, the bytes of double-byte characters kept: the form in which player
// names are compared.
std::string UpperCaseName(std::string_view text);

class Twb_PlayerManager {
 public:
  static constexpr int32_t kCapacity = 2800;

  // The index whose record has the id; -1 when none.
  int32_t GetIndexById(int32_t id) const;
  // The first index whose name equals the text, ASCII letters compared without case; -1 none.
  int32_t GetIndexByName(std::string_view name) const;
  // Nothing for an index outside 0 .. used count - 1 or an empty slot.
  Twb_Player* GetPlayer(int32_t index) const;
  // The index of the record with the id: a known id keeps its record (the record that follows
  // refreshes it), a new one goes into the first empty slot, else after the used ones. -1 when
  // all slots hold records.
  int32_t AddPlayer(int32_t id);
  // Reads one record [n:1][name:n][m:1][nickname:m][role kind:1][look:1][sect:2][organisation:2]
  // [party:2] from the front of the data into the slot's record and removes it from the data;
  // the title and organisation name follow the sect and organisation the managers know.
  // An empty slot consumes nothing; a record cut short is a RangeError with nothing read.
  void ReadPlayerRecord(int32_t index, std::string& data);
  // Tells the message log that the friend went off-line, frees the record and lowers the used
  // count past the empty slots below it; men that showed the record lose it. Nothing when absent.
  void RemovePlayer(int32_t id);
  // Every record of the organisation gets 0 (the organisation was dissolved), or the new id.
  void ClearOrganisation(uint16_t orgId);
  void RenumberOrganisation(uint16_t orgId, uint16_t newId);
  // A non-zero player id: that player leaves his sect; a non-zero sect id: every member does.
  // Leaving clears the sect id, the title and the note.
  void ClearSect(int32_t playerId, uint16_t sectId);
  // After 2 bytes, records of 13 bytes [player id:4][a length byte and 8 bytes]: each known
  // player's note. A trailing part shorter than a record is ignored.
  void SetNotes(std::string_view data);

  int32_t Count() const { return count_; }
  int32_t UsedCount() const { return usedCount_; }

  // The player that message 169 names the war god; his man plays timed effect 7.
  uint32_t warGodId = 0;
  // The three ranking holders whose men wear the animated ranking sheets; 0 none.
  std::array<int32_t, 3> specialIds{};
  // The champion marks: the holders of "武林盟主", "武林霸主", "武林少主", and the four ranked
  // ids; a first entry sent as 0 is kept as 1.
  std::array<int32_t, 3> topIds{};
  std::array<int32_t, 4> rankedIds{};
  // While set, the first top player's man is drawn with a fixed look; his own look before the
  // switch is kept (0 none).
  int32_t figureSlot = 0;
  uint8_t savedLook = 0;
  // The open id list, a second list, and the ids of the open list also in the second (in the
  // open list's order, zeros up to the open list's length).
  std::vector<int32_t> openIds, secondIds, sharedIds;
  // The own player's group text on the masked maps.
  std::string ownGroupText;

  // The pregnancy marks of the players with these ids (and of their men on the map).
  void MarkPregnant(const std::vector<int32_t>& ids);
  void ClearPregnant(const std::vector<int32_t>& ids);

 private:
  int32_t count_ = 0;
  int32_t usedCount_ = 0;
  std::array<std::unique_ptr<Twb_Player>, kCapacity> slots_;
  SlotIds ids_;
};

inline Global<Twb_PlayerManager> PlayerManager;

// The name of the player the client holds with the id; empty for one it does not hold.
std::string PlayerNameById(int32_t id);
