// What the message log's name pop-up does with the right-clicked line: its speaker becomes a
// refused talker or a friend, or its message is copied.
#include <algorithm>

#include "platform/clipboard.h"
#include "ui/kit_records.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"
#include "windows/chat/contact_files.h"
#include "windows/chat/note_form.h"

namespace {

constexpr const char* kAlreadySet = "已经设定过";
constexpr const char* kIncompleteRead = "读档不完整";

template <class List, class Value>
bool Holds(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// The file's entries are the base. The in-memory id list, when there is one, is rebuilt from them
// plus the new entry before the same entries are written back, so both hold the same ids.
void Twb_NoteForm::RefuseSpeaker() {
  const int32_t roleId = Reach<MenPort>().OwnMan().id;
  RefusedTalkerFile file = ReadRefusedTalkers(roleId, ContactReader::Window);
  if (!file.complete) AddNotice(kIncompleteRead, 0);
  KitPlayer speaker;
  if (!Reach<MenPort>().FindPlayerById(RightClickedSpeaker, speaker)) return;
  const std::string id = std::to_string(speaker.id);
  // Entries are matched by the id's decimal text, so a speaker listed under another name still
  // counts as listed.
  const auto listed = [&](const RefusedTalker& entry) { return entry.id == id; };
  if (std::any_of(file.entries.begin(), file.entries.end(), listed)) {
    AddNotice(kAlreadySet, 0);
    return;
  }
  if (file.entries.size() >= kMaxContacts) return;
  file.entries.push_back({id, speaker.name});
  if (std::vector<std::string>* refused = Reach<ShellPort>().Contacts().refusedIds) {
    refused->clear();
    for (const RefusedTalker& entry : file.entries) refused->push_back(entry.id);
  }
  WriteRefusedTalkers(roleId, file.entries);
}

// Works from the role's in-memory lists, not from the file. Names, marks and ids run in parallel,
// one friend per index, so the three are extended together before the file is written from them.
void Twb_NoteForm::SaveFriendList() {
  KitPlayer speaker;
  if (!Reach<MenPort>().FindPlayerById(RightClickedSpeaker, speaker) || speaker.id <= kStaffIds)
    return;
  const RoleContacts lists = Reach<ShellPort>().Contacts();
  if (!lists.friendNames || !lists.friendMarks || !lists.friendIds) return;
  // Friends are matched by name, where RefuseSpeaker goes by id.
  if (Holds(*lists.friendNames, speaker.name)) {
    AddNotice(kAlreadySet, 0);
    return;
  }
  if (lists.friendNames->size() >= kMaxContacts) return;
  lists.friendNames->push_back(speaker.name);
  lists.friendMarks->push_back(kPlainFriendMark);
  lists.friendIds->push_back(std::to_string(speaker.id));
  std::vector<FriendContact> entries;
  // The names set the count. Shorter lists are filled in: with 5 names and 4 ids, the fifth entry
  // gets the id "0".
  for (size_t i = 0; i < lists.friendNames->size(); ++i) {
    entries.push_back({i < lists.friendMarks->size() ? (*lists.friendMarks)[i] : kPlainFriendMark,
                       (*lists.friendNames)[i],
                       i < lists.friendIds->size() ? (*lists.friendIds)[i] : "0"});
  }
  WriteFriends(Reach<MenPort>().OwnMan().id, entries);
}

void Twb_NoteForm::CopyMessage() {
  // The line index dates from the right click and the log may have been cleared since, so it and
  // the line's message index are both checked before use.
  if (RightClickedLine < 0 || size_t(RightClickedLine) >= Lines.size()) return;
  const int32_t message = Lines[size_t(RightClickedLine)].message;
  if (message < 0 || size_t(message) >= History.size()) return;
  // The log holds GBK whatever the text setting: read as Big5 it would come out garbled.
  platform::SetClipboardText(History[size_t(message)]);
}
