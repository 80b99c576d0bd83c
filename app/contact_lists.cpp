// The refused talkers and the friends of the per-role settings, from the role's contact files.
#include "app/game_set.h"
#include "net/game_link.h"
#include "windows/contact_files.h"

void Twb_GameSet::LoadBlockList() {
  BlockedIds.clear();
  for (RefusedTalker& entry : ReadRefusedTalkers(Link().OwnMan().id, ContactReader::Settings).entries)
    BlockedIds.push_back(std::move(entry.id));
}

void Twb_GameSet::LoadFriendList() {
  FriendNames.clear();
  FriendMarks.clear();
  FriendNumbers.clear();
  for (FriendContact& entry : ReadFriends(Link().OwnMan().id, ContactReader::Settings).entries) {
    FriendMarks.push_back(std::move(entry.mark));
    FriendNames.push_back(std::move(entry.name));
    FriendNumbers.push_back(std::move(entry.id));
  }
}
