// The refused talkers and the friends of the per-role settings, from the role's contact files.
#include <string>
#include <vector>

#include "app/game_set.h"
#include "ui/ports/men_port.h"
#include "windows/chat/contact_files.h"

// Replaces the list with what the own role's file gives now; no entries leave it empty. The ids
// are moved out of the local file, which is dropped on return.
void Twb_GameSet::LoadBlockList() {
  BlockedIds.clear();
  RefusedTalkerFile file =
      ReadRefusedTalkers(Reach<MenPort>().OwnMan().id, ContactReader::Settings);
  BlockedIds.reserve(file.entries.size());
  for (RefusedTalker& entry : file.entries) BlockedIds.push_back(std::move(entry.id));
}

void Twb_GameSet::LoadFriendList() {
  FriendNames.clear();
  FriendMarks.clear();
  FriendNumbers.clear();
  FriendFile file = ReadFriends(Reach<MenPort>().OwnMan().id, ContactReader::Settings);
  for (std::vector<std::string>* list : {&FriendMarks, &FriendNames, &FriendNumbers})
    list->reserve(file.entries.size());
  // One push to each list per friend keeps index i the same person in all three.
  for (FriendContact& entry : file.entries) {
    FriendMarks.push_back(std::move(entry.mark));
    FriendNames.push_back(std::move(entry.name));
    FriendNumbers.push_back(std::move(entry.id));
  }
}
