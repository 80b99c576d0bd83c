// The confession board: the ranking of confession letters with each letter shown beside the
// list while its line is hovered, publishing a letter through the mail editor, cheering for a
// confession and deleting one's own. The server's lists are kept whole in Confessions; their
// fields are read here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TVorn_Form;

struct ConfessionListing {
  int32_t popularity = 0;
  int32_t entry = 0;  // 0: an unused record, where the ranking ends
  std::string confessor, content, target, reply, title;
};

struct CheerRecord {
  int32_t id = 0;  // the confessor's role id; 0: empty
  std::string confessor, target;
  uint16_t popularity = 0;
};

// The fields of a record; a length byte past its field is cut to the field, and a record cut
// short leaves the missing fields empty.
ConfessionListing ReadConfessionListing(std::string_view record);
CheerRecord ReadCheerRecord(std::string_view record);
// The text cut into lines of 25 bytes, 26 where a double-byte character would be split.
std::vector<std::string> CutNoteLines(std::string_view text);

// Opening the board forgets both lists until the server sends them again.
void ClearConfessionLists();
void ConfessionMenuChosen(TVorn_Form& list, int32_t line);
void ShowConfessionNote(TVorn_Form& list, int32_t index);
void CheerLineChosen(TVorn_Form& list, int32_t line);
void CheerConfirmed(bool ok, int32_t id);
void DeleteConfessionConfirmed(bool ok);
