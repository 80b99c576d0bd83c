/*
 * Holds the known players in a slot array, with an id index beside it and two counts: the records
 * held, and the slots up to the last one in use. A new player gets a slot from AddPlayer, and
 * ReadPlayerRecord then fills it from the server's data. Most other operations find the record
 * through GetIndexById and GetPlayer, or walk the used slots. Array, id index and counts must
 * change together, which only AddPlayer and RemovePlayer do. The free functions prepare names,
 * cutting them to their field's size.
 */
#include "world/men/managers/player_manager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/byte_order.h"
#include "base/errors.h"
#include "base/globals.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/society_port.h"
#include "world/men/man_manager.h"
#include "world/men/managers/faction_manager.h"
#include "world/role/rules/text_checks.h"

namespace {

constexpr size_t kPlayerNameBytes = 16;
constexpr size_t kTitleBytes = 8;
constexpr size_t kNoteRecord = 13;
constexpr int64_t kChildIdOffset = 30000000;

}  // namespace

std::string UpperCaseName(std::string_view text) {
  std::string result(text);
  for (size_t i = 0; i < result.size(); ++i) {
    const uint8_t b = uint8_t(result[i]);
    if (b >= 0x80) {
      // Skips the second byte of a double-byte character, which can have the value of an ASCII
      // letter: A4 61 62 becomes A4 61 42, with the 61 kept.
      ++i;
    } else if (b >= 'a' && b <= 'z') {
      result[i] = char(b - 'a' + 'A');
    }
  }
  return result;
}

std::string ReceivedName(std::string_view raw) {
  return CutText(RemapNameText(raw), kPlayerNameBytes);
}

const std::string& GetPlayerName(const Twb_Player& player) {
  return player.name;
}

void SetPlayerName(Twb_Player& player, std::string_view name) {
  player.name = CutText(name, kPlayerNameBytes);
}

void SetPlayerNickname(Twb_Player& player, std::string_view nickname) {
  player.nickname = CutText(nickname, kPlayerNameBytes);
}

void SetPlayerTitle(Twb_Player& player, std::string_view title) {
  player.title = CutText(title, kTitleBytes);
}

void SetPlayerNote(Twb_Player& player, std::string_view note) {
  player.note = CutText(note, kTitleBytes);
}

void SetPlayerOrgName(Twb_Player& player, std::string_view name) {
  player.orgName = CutText(name, kOrgNameBytes);
}

std::string GetPlayerNameForTalk(const Twb_Player& player) {
  std::string name = player.name;
  for (size_t i = 0; i + 1 < name.size(); ++i) {
    if (uint8_t(name[i]) < 0x80) continue;
    if (uint8_t(name[i]) == 0xA1 && uint8_t(name[i + 1]) == 0x40) name[i + 1] = char(0xB7);
    // Steps over the whole character so that pairs are matched only at character starts: in B0 A1
    // 40 the A1 belongs to B0, and the 40 stays.
    ++i;
  }
  return name;
}

int32_t Twb_PlayerManager::GetIndexById(int32_t id) const {
  return ids_.Find(id);
}

int32_t Twb_PlayerManager::GetIndexByName(std::string_view name) const {
  // Both sides go through UpperCaseName on each search, so the cost grows with the used slots;
  // prefer the id where it is known.
  const std::string wanted = UpperCaseName(name);
  for (int32_t i = 0; i < usedCount_; ++i) {
    if (slots_[i] && UpperCaseName(slots_[i]->name) == wanted) return i;
  }
  return -1;
}

Twb_Player* Twb_PlayerManager::GetPlayer(int32_t index) const {
  // Index -1 ends here too, which lets callers pass GetIndexById's result straight in.
  if (index < 0 || index >= usedCount_) return nullptr;
  return slots_[index].get();
}

int32_t Twb_PlayerManager::AddPlayer(int32_t id) {
  if (const int32_t known = GetIndexById(id); known >= 0) return known;
  int32_t index = usedCount_;
  // Fewer records than used slots means there is a gap: with 4 records in 5 used slots the empty
  // one is filled and the used count stays 5. The capacity matters only when there is no gap.
  if (count_ < usedCount_) {
    index = ids_.FirstFree(slots_, usedCount_);
  } else if (usedCount_ == kCapacity) {
    return -1;
  } else {
    ++usedCount_;
  }
  slots_[index] = std::make_unique<Twb_Player>();
  slots_[index]->id = id;
  ids_.Add(id, index);
  ++count_;
  return index;
}

void Twb_PlayerManager::ReadPlayerRecord(int32_t index, std::string& data) {
  Twb_Player* player = GetPlayer(index);
  if (!player) return;
  const auto textEnd = [&](size_t at) {
    if (at >= data.size()) throw RangeError("player record cut short");
    return at + 1 + uint8_t(data[at]);
  };
  // A name of 4 bytes ends at 5, a nickname of 2 then ends at 8, and the 8 fixed bytes bring the
  // end to 16. All bounds are checked before the first field is written, so a short record leaves
  // the player as he was.
  const size_t nameEnd = textEnd(0);
  const size_t nicknameEnd = textEnd(nameEnd);
  const size_t end = nicknameEnd + 8;
  if (end > data.size()) throw RangeError("player record cut short");
  const std::string_view record(data.data(), end);
  player->name = ReceivedName(record.substr(1, nameEnd - 1));
  SetPlayerNickname(*player, record.substr(nameEnd + 1, nicknameEnd - nameEnd - 1));
  const char* tail = record.data() + nicknameEnd;
  player->roleKind = uint8_t(tail[0]);
  player->look = uint8_t(tail[1]);
  player->sectId = LoadLe16(tail + 2);
  player->orgId = LoadLe16(tail + 4);
  player->partyId = int16_t(LoadLe16(tail + 6));
  ShowSectAndOrgNames(*player);
  // Must come last, because record and tail point into data.
  data.erase(0, end);
}

void Twb_PlayerManager::RemovePlayer(int32_t id) {
  const int32_t index = GetIndexById(id);
  if (index < 0) return;
  Reach<ChatPort>().ShowFriendOnline(id, 2);
  // The men have to let go of the record before it is freed below, as they hold plain pointers to
  // it.
  if (ManManager) ManManager->ForgetPlayer(slots_[index].get());
  ids_.Remove(id, index);
  slots_[index].reset();
  --count_;
  while (usedCount_ > 0 && !slots_[usedCount_ - 1]) --usedCount_;
  // A child's id is the player's id plus a fixed offset; the sum is formed in 64 bits so that it
  // cannot overflow before the conversion.
  Reach<SocietyPort>().RemoveKid(int32_t(int64_t(id) + kChildIdOffset));
}

void Twb_PlayerManager::ClearOrganisation(uint16_t orgId) {
  RenumberOrganisation(orgId, 0);
}

void Twb_PlayerManager::RenumberOrganisation(uint16_t orgId, uint16_t newId) {
  for (int32_t i = 0; i < usedCount_; ++i) {
    if (slots_[i] && slots_[i]->orgId == orgId) slots_[i]->orgId = newId;
  }
}

void Twb_PlayerManager::ClearSect(int32_t playerId, uint16_t sectId) {
  const auto leave = [](Twb_Player& player) {
    player.sectId = 0;
    player.title.clear();
    player.note.clear();
  };
  if (playerId != 0) {
    if (Twb_Player* player = GetPlayer(GetIndexById(playerId))) leave(*player);
  }
  // Without this return, sect id 0 would match every player who has no sect and clear his title
  // and note.
  if (sectId == 0) return;
  for (int32_t i = 0; i < usedCount_; ++i) {
    if (slots_[i] && slots_[i]->sectId == sectId) leave(*slots_[i]);
  }
}

void Twb_PlayerManager::SetNotes(std::string_view data) {
  // 28 bytes hold two records, at 2 and 15; with 30 bytes the last two are left unread.
  for (size_t at = 2; at + kNoteRecord <= data.size(); at += kNoteRecord) {
    const char* record = data.data() + at;
    if (Twb_Player* player = GetPlayer(GetIndexById(LoadLeI32(record)))) {
      SetPlayerNote(*player, LoadFieldText(record + 4, kNoteRecord - 4));
    }
  }
}

void Twb_PlayerManager::MarkPregnant(const std::vector<int32_t>& ids) {
  for (int32_t id : ids) {
    if (Twb_Player* player = GetPlayer(GetIndexById(id))) player->pregnant = 1;
    // Stands outside the record check, so the man's mark is asked for even when the id has no
    // player record.
    if (ManManager) ManManager->ShowPregnancyMark(id);
  }
}

void Twb_PlayerManager::ClearPregnant(const std::vector<int32_t>& ids) {
  for (int32_t id : ids) {
    Twb_Player* player = GetPlayer(GetIndexById(id));
    if (!player) continue;
    player->pregnant = 0;
    if (ManManager) ManManager->HidePregnancyMark(id);
  }
}

std::string PlayerNameById(int32_t id) {
  const Twb_Player* player =
      PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexById(id)) : nullptr;
  return player ? GetPlayerName(*player) : std::string();
}
