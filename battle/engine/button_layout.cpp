// The command buttons' places: read from the role's own layout file (or the shared one), filled
// from the default layout, saved after every drag; the hit test and the right-button drag.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "base/file_log.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "platform/files.h"
#include "platform/sysinfo.h"
#include "world/men/man_manager.h"
#include "world/role/own_role_id.h"

namespace {

constexpr size_t kLayoutRecordBytes = 8;
constexpr int32_t kButtonRadius = 24;
constexpr int32_t kBarCommand = 26, kBarWidth = 302, kBarHeight = 26;
constexpr int32_t kDragFloorY = 500;  // from this y down a dragged button stays put
constexpr uint8_t kPeaceCommand = 34;
// Battle kinds whose releases ask no result check.
constexpr uint8_t kQuietKinds[] = {5, 7, 11, 13, 15};

// The stage's data folder, ending in a separator.
std::string DataFolder() {
  return BattleScreen ? BattleScreen->DataFolder : std::string();
}
std::string LayoutFolder() {
  return DataFolder() + "prlfile";
}
// The layout's owner tag. The own man's id: the own fighter's record is not filled yet when the
// set-up builds the command table.
int32_t OwnerTag() {
  const Twb_Man* own = GetOwnMan();
  return own ? own->Id() : 0;
}
std::string PersonalLayoutFile() {
  return LayoutFolder() + "\\Btn" + std::to_string(OwnRoleId()) + ".prl";
}

int32_t RecordValue(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
  return int32_t(v);
}

// Records 0.. of the file into the commands; with an owner, a record 0 tagged otherwise ends the
// reading. False when a record is cut short or a 36th follows (what was read stays).
bool ReadLayoutRecords(TLUMEK_Fight& state, const std::string& bytes, const int32_t* owner) {
  for (size_t n = 0; n * kLayoutRecordBytes < bytes.size(); ++n) {
    const size_t at = n * kLayoutRecordBytes;
    if (n >= size_t(kCommandEntries) || bytes.size() - at < kLayoutRecordBytes) return false;
    state.Commands[n].ButtonX = RecordValue(bytes, at);
    state.Commands[n].ButtonY = RecordValue(bytes, at + 4);
    if (n == 0 && owner && state.Commands[0].ButtonX != *owner) return true;
  }
  return true;
}

// Commands 22..25 in a row at y 400 and the bar 26 below them, when the four all hold `x`
// (0, or the owner tag a file repeated).
bool PlaceBoostButtons(TLUMEK_Fight& state, int32_t x) {
  for (int32_t k = 0; k < 4; ++k)
    if (state.Commands[size_t(22 + k)].ButtonX != x) return false;
  for (int32_t k = 0; k < 4; ++k) {
    state.Commands[size_t(22 + k)].ButtonX = 40 * k + 30;
    state.Commands[size_t(22 + k)].ButtonY = 400;
  }
  state.Commands[kBarCommand].ButtonX = 15;
  state.Commands[kBarCommand].ButtonY = 440;
  return true;
}

void PlaceDefaultGaps(TLUMEK_Fight& state) {
  PlaceBoostButtons(state, 0);
  TableStructure& peace = state.Commands[kPeaceCommand];
  if (peace.ButtonX == 0) peace.ButtonX = 700, peace.ButtonY = 370;
  for (int32_t k = 0; k < 4; ++k) {
    TableStructure& school = state.Commands[size_t(30 + k)];
    if (school.ButtonX == 0) school.ButtonX = 44 * k + 50, school.ButtonY = 15;
  }
}

void PutRecordValue(std::string& out, int32_t v) {
  for (size_t i = 0; i < 4; ++i) out.push_back(char(uint32_t(v) >> (8 * i)));
}

}  // namespace

void TLUMEK_Fight::LoadButtonLayout() {
  const int32_t owner = OwnerTag();
  const std::string personal = PersonalLayoutFile();
  const bool hasPersonal = platform::FileExists(personal);
  const std::string first = hasPersonal ? personal : DataFolder() + "FightDat\\Button.dat";
  std::string bytes;
  if (platform::FileExists(first) && platform::ReadWholeFile(first, bytes)) {
    // A cut-short file still gets the boost buttons' places.
    ReadLayoutRecords(*this, bytes, &owner);
    if (!PlaceBoostButtons(*this, 0)) PlaceBoostButtons(*this, owner);
  }
  const std::string fallback = DataFolder() + "FightDat\\BtDefine.dat";
  if (Commands[0].ButtonX != owner && platform::FileExists(fallback)) {
    bytes.clear();
    if (!platform::ReadWholeFile(fallback, bytes) || !ReadLayoutRecords(*this, bytes, nullptr))
      platform::ShowMessageBox("BtDefine.dat Error");
    PlaceDefaultGaps(*this);
  }
  if (!hasPersonal) SaveButtonLayout();
}

void TLUMEK_Fight::SaveButtonLayout() const {
  std::string out;
  out.reserve(size_t(kCommandEntries) * kLayoutRecordBytes);
  for (size_t i = 0; i < size_t(kCommandEntries); ++i) {
    PutRecordValue(out, i == 0 ? OwnerTag() : Commands[i].ButtonX);
    PutRecordValue(out, Commands[i].ButtonY);
  }
  if (!platform::DirectoryExists(LayoutFolder())) platform::CreateDirectory(LayoutFolder());
  const std::string name = PersonalLayoutFile();
  if (!platform::WriteWholeFile(name, out)) WriteErrorLog("SaveButtonLayout: cannot write " + name);
}

bool TLUMEK_Fight::PointerOnButton(int32_t command) const {
  const TableStructure& c = Commands[size_t(command)];
  if (command == kBarCommand)
    return c.ButtonX < MouseX && MouseX < c.ButtonX + kBarWidth && c.ButtonY < MouseY &&
           MouseY < c.ButtonY + kBarHeight;
  const double dx = double(MouseX) - (double(c.ButtonX) + kButtonRadius);
  const double dy = double(MouseY) - (double(c.ButtonY) + kButtonRadius);
  return std::sqrt(dx * dx + dy * dy) < kButtonRadius;
}

uint8_t TLUMEK_Fight::CommandButtonAt() const {
  for (int32_t i = 1; i < kCommandEntries; ++i)
    if (Commands[size_t(i)].Enabled && PointerOnButton(i)) return uint8_t(i);
  return 0;
}

void TLUMEK_Fight::StartButtonDrag(int32_t /*x*/, int32_t y) {
  if (CommandArmed == 0 || CommandStage != 1 || RequestedCommand == 0) return;
  DraggedCommand = CommandButtonAt();
  if (DraggedCommand == 0) return;
  ButtonDragMode = 1;
  if (y < kDragFloorY) {
    Commands[DraggedCommand].ButtonX = MouseX - kButtonRadius;
    Commands[DraggedCommand].ButtonY = MouseY - kButtonRadius;
  }
}

void TLUMEK_Fight::MoveDraggedButton(int32_t x, int32_t y) {
  if (ButtonDragMode == 0 || y >= kDragFloorY) return;
  Commands[DraggedCommand].ButtonX = x - kButtonRadius;
  Commands[DraggedCommand].ButtonY = y - kButtonRadius;
}

void TLUMEK_Fight::PointerReleased() {
  MouseDown = 0;
  if (ButtonDragMode) {
    ButtonDragMode = 0;
    SaveButtonLayout();
  }
  if (std::find(std::begin(kQuietKinds), std::end(kQuietKinds), BattleKind) ==
      std::end(kQuietKinds))
    ResultCheckRequest = 1;
}
