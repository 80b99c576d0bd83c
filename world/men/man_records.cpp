// The readers of the server's man records, the player record through the man and the name as
// drawn.
#include "base/byte_order.h"
#include "base/errors.h"
#include "net/commute.h"
#include "world/men/man.h"
#include "world/men/managers/faction_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/rules/text_checks.h"

namespace {

// The shared fields take 43 bytes, offsets 0 to 42, and end both records: 47 + 43 = 90 here and 5
// + 43 = 48 for the join record. A field added to them changes both sizes.
constexpr size_t kManRecordSize = 90;
constexpr size_t kJoinRecordSize = 48;
constexpr size_t kAppearanceSize = 50;
// A name field: a length byte and up to 16 bytes; 10 for a carriage's or a pet's name.
constexpr size_t kNameField = 17;
constexpr size_t kFollowerNameField = 11;
// The shared fields start here in the man record and in the join record.
constexpr size_t kManSharedAt = 47;
constexpr size_t kJoinSharedAt = 5;

constexpr uint16_t kPrisonFigure = 10102;

// The readers load from raw pointers without bounds checks, so this must run before the first
// load. Longer data is accepted, as further records may follow.
void RequireSize(std::string_view data, size_t size, const char* what) {
  if (data.size() < size) throw RangeError(std::string(what) + " cut short");
}

}  // namespace

// Position and facing come from the first five bytes of the record, the rest from sharedAt. The
// caller has already checked the size.
void Twb_Man::ReadSharedFields(const char* record, size_t sharedAt) {
  SetX(LoadLe16(record));
  SetY(LoadLe16(record + 2));
  facing = uint8_t(record[4]);
  const char* f = record + sharedAt;
  for (size_t i = 0; i < equipEffects.size(); ++i) equipEffects[i].item = LoadLe16(f + 2 * i);
  // The value travels with 2000 added to keep it unsigned: 1500 is read as -500 and 2000 as 0.
  goodEvil = int32_t(LoadLe16(f + 6)) - 2000;
  killer = uint8_t(f[8]);
  status = uint8_t(f[9]);
  statusFlags = uint8_t(f[10]);
  factionRank = uint8_t(f[11]);
  rankNumber = uint8_t(f[12]);
  recordValue = 100;
  // An id of 0 attaches nothing, and it does not detach a carriage he already has; the named
  // carriage and the pet below work alike.
  if (const uint16_t carriage = LoadLe16(f + 13); carriage != 0)
    AttachCarriage(kFirstCarriage, carriage);
  if (!IsOwnMan()) SetTimedMark(uint8_t(f[15]));
  if (const uint16_t named = LoadLe16(f + 16); named != 0)
    AttachCarriage(kNamedCarriage, named, LoadFieldText(f + 18, kFollowerNameField));
  if (const uint16_t petKind = LoadLe16(f + 29); petKind != 0)
    SetPetFromRecord(*this, petKind, LoadFieldText(f + 31, kFollowerNameField));
  SetSpeed(uint8_t(f[42]));
  SetAction(kManStanding, 0, 8, 100);
}

// Takes one record off the front of data, so repeated calls read consecutive records. The bytes
// are removed even when no player is linked, which keeps the next record aligned.
void Twb_Man::ReadManRecord(std::string& data) {
  RequireSize(data, kManRecordSize, "man record");
  const char* r = data.data();
  if (Twb_Player* p = LinkedPlayer()) {
    p->name = ReceivedName(LoadFieldText(r + 5, kNameField));
    SetPlayerNickname(*p, LoadFieldText(r + 22, kNameField));
    p->sectId = LoadLe16(r + 39);
    p->orgId = LoadLe16(r + 41);
    // The cast restores the sign: 65535 becomes -1.
    p->partyId = int16_t(LoadLe16(r + 43));
    p->roleKind = uint8_t(r[45]);
    p->look = uint8_t(r[46]);
    ShowSectAndOrgNames(*p);
  }
  ReadSharedFields(r, kManSharedAt);
  // Erasing invalidates r, so it has to come after the last field is read.
  data.erase(0, kManRecordSize);
}

void Twb_Man::ReadJoinRecord(std::string& data) {
  RequireSize(data, kJoinRecordSize, "join record");
  // He joins the scene standing: a teleport effect he showed before is over.
  teleport.active = 0;
  ReadSharedFields(data.data(), kJoinSharedAt);
  data.erase(0, kJoinRecordSize);
}

// Unlike the two record readers, this one leaves the block unconsumed; the caller steps past it.
void Twb_Man::ReadAppearance(std::string_view block) {
  RequireSize(block, kAppearanceSize, "own man's block");
  const char* b = block.data();
  if (Twb_Player* p = LinkedPlayer()) {
    p->name = ReceivedName(LoadFieldText(b + 4, kNameField));
    SetPlayerNickname(*p, LoadFieldText(b + 21, kNameField));
  }
  map = LoadLe16(b + 38);
  SetX(LoadLe16(b + 42));
  SetY(LoadLe16(b + 46));
  // Tests the map just read, so the assignment above must come first. Other maps leave the fixed
  // look as it was.
  if (map == kPrisonMap) SetPrisonLook();
  facing = kFacingDown;
  SetAction(kManStanding, 0, 8, 100);
}

void Twb_Man::SetPrisonLook() {
  fixedLook = 1;
  fixedFigure = kPrisonFigure;
}

std::string Twb_Man::GetPlayerName() const {
  return player ? player->name : std::string();
}

std::string Twb_Man::GetNickname() const {
  return player ? player->nickname : std::string();
}

void Twb_Man::SetPlayerName(std::string_view name) {
  // The :: selects the free function; without it the name would resolve to this member, which
  // takes no player.
  if (Twb_Player* p = LinkedPlayer()) ::SetPlayerName(*p, name);
}

uint8_t Twb_Man::GetRoleKind() const {
  return player ? player->roleKind : 0;
}

void Twb_Man::SetRoleKind(uint8_t kind) {
  if (Twb_Player* p = LinkedPlayer()) p->roleKind = kind;
}

uint8_t Twb_Man::GetLook() const {
  return player ? player->look : 0;
}

void Twb_Man::SetLook(uint8_t value) {
  if (Twb_Player* p = LinkedPlayer()) p->look = value;
}

// Walks the name by character, a byte from 0x80 up starting a two-byte one, and alters only the
// first and last. Replacements keep their width, so offsets in name and shown stay equal. A space
// at either end becomes a line feed: " a b " turns into "\na b\n", with the inner space kept.
std::string Twb_Man::GetDisplayName() const {
  if (!player) return {};
  const std::string& name = player->name;
  std::string shown = name;
  for (size_t i = 0; i < name.size();) {
    const uint8_t b = uint8_t(name[i]);
    const size_t width = b >= 0x80 ? 2 : 1;
    // A lead byte with no second byte makes the whole result empty, without the server name too.
    if (i + width > name.size()) return {};
    const bool edge = i == 0 || i + width == name.size();
    if (edge && width == 2 && IsEdgeNameChar(b, uint8_t(name[i + 1]))) {
      shown[i] = char(0xA1);
      shown[i + 1] = char(0xB7);
    } else if (edge && width == 1 && (b == 0 || b == ' ')) {
      shown[i] = '\n';
    }
    i += width;
  }
  if (Commute && Commute->showServerNames) return TruncateServerName(serverName) + " " + shown;
  return shown;
}

int32_t Twb_Man::GetPercentValue() const {
  return player ? int32_t(player->percentValue) : 0;
}
