// The ".prl" file of the per-role settings and its siblings in "prlfile": the death and kill
// notices, the bk list, the own music and the control bar's states.
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/control_bar_settings.h"
#include "app/game_set.h"
#include "app/game_set_tables.h"
#include "app/stage_ctrl.h"
#include "base/byte_order.h"
#include "base/file_log.h"
#include "base/text_utils.h"
#include "gfx/wb_file.h"
#include "handlers/core/login_state.h"
#include "net/commute.h"
#include "platform/files.h"
#include "platform/replace_file.h"
#include "ui/ports/men_port.h"

namespace {

// Offsets of the ".prl" record.
constexpr size_t kTalkChannel = 2;
// One byte per channel follows: channels 1 to 13 take bytes 3 to 15, and the first constant run
// begins at byte 16.
constexpr size_t kChannels = 3;
constexpr size_t kOptions1To18 = 53;
constexpr size_t kOption19 = 71, kOption20 = 72, kOption22 = 74, kFurther = 75;
constexpr size_t kOption24 = 77, kOption25 = 78, kOption26 = 79, kOption28 = 81;
constexpr size_t kOptions29To32 = 82, kOption27 = 86;
// kPages leaves 424 - 136 = 288 bytes, room for 72 slots of four bytes; kColours leaves 60 bytes,
// room for 30 two-byte colours.
constexpr size_t kTalkCycle = 103, kCurrentPage = 133, kPages = 136, kColours = 424;
constexpr size_t kTrailer = 484;
// Bytes written as constants and not read back.
constexpr struct {
  // {16, 37, 1} fills bytes 16 to 52 with 1 and so ends right before kOptions1To18.
  size_t offset, count;
  uint8_t value;
} kConstantRuns[] = {{16, 37, 1}, {73, 1, 1},  {76, 1, 0},  {80, 1, 1},
                     {81, 1, 0},  {87, 16, 1}, {134, 2, 0}, {491, 1, 0}};

// One length byte and up to 255 bytes of text.
constexpr size_t kNoticeRecord = 256;
// The switch, the name's length and the name's 20 bytes.
constexpr size_t kMusicFileSize = 22;
constexpr size_t kMusicNameBytes = 20;
constexpr size_t kMenuFileSize = 4;
constexpr uint16_t kNinthColourDefault = 0xF816;

// Any non-zero value becomes 0, so inverting twice turns a stored 2 into 1.
uint8_t Inverted(uint8_t value) {
  return value != 0 ? 0 : 1;
}

// Turns a place in the channel window into the record offset of the channel shown there: place 2
// shows channel 7, so its byte is 3 + 7 - 1 = 9. The order table names each channel once, so no
// two places share a byte.
size_t ChannelByte(size_t windowPlace) {
  return kChannels + kChannelWindowOrder[windowPlace] - 1;
}

// The last line gets its line break too, and an empty list gives an empty text.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The 50 newest notices, newest first.
std::string NoticeFile(const std::vector<std::string>& notices) {
  const size_t count = std::min(notices.size(), Twb_GameSet::kKeptNotices);
  // Three notices make 2 + 3 * 256 = 770 bytes; the zero fill pads each text to its full record.
  std::string bytes(2 + count * kNoticeRecord, '\0');
  StoreLe16(bytes.data(), uint16_t(count));
  for (size_t k = 0; k < count; ++k) {
    // New notices stand at the back of the list, so record 0 takes the last element and the oldest
    // ones beyond the limit are left out.
    const std::string& notice = notices[notices.size() - 1 - k];
    // The length has to fit in one byte, so a longer notice is cut at 255 bytes.
    const size_t length = std::min<size_t>(notice.size(), kNoticeRecord - 1);
    char* record = bytes.data() + 2 + k * kNoticeRecord;
    record[0] = char(length);
    notice.copy(record + 1, length);
  }
  return bytes;
}

// Appends the file's notices oldest first, so that the list ends with the newest; the count is
// trusted only as far as the file holds records.
void ReadNoticeFile(const std::string& name, std::vector<std::string>& notices) {
  std::string bytes;
  if (!platform::FileExists(name) || !platform::ReadWholeFile(name, bytes) || bytes.size() < 2) {
    return;
  }
  size_t count = std::min<size_t>(LoadLe16(bytes.data()), Twb_GameSet::kKeptNotices);
  // A count of 40 in a file of 770 bytes is lowered to 3. The division also drops a record cut off
  // at the end, so the loop below stays inside the bytes read.
  count = std::min(count, (bytes.size() - 2) / kNoticeRecord);
  // The test comes before the decrement, which lets the unsigned index run down to 0 and stop
  // there.
  for (size_t k = count; k-- > 0;) {
    notices.push_back(LoadFieldText(bytes.data() + 2 + k * kNoticeRecord, kNoticeRecord));
  }
}

// An empty list removes the file instead of writing a zero count, so notices cleared in the game
// do not return at the next load.
bool WriteNoticeFile(const std::string& name, const std::vector<std::string>& notices) {
  if (notices.empty()) {
    platform::DeleteFile(name);
    return true;
  }
  return platform::WriteFileReplacing(name, NoticeFile(notices));
}

}  // namespace

// ApplyRecord indexes and narrows without checks of its own, so a record has to pass here first.
bool Twb_GameSet::RecordFits(const std::string& record) {
  if (record.size() < kRecordSize) return false;
  const uint8_t page = uint8_t(record[kCurrentPage]);
  // Pages are counted from 1, and ApplyRecord uses the number less one as an index; a 0 would
  // point before the first page.
  if (page < 1 || page > kPageCount) return false;
  if (uint8_t(record[kTalkChannel]) > 8) return false;
  // Slots are stored in 32 bits but held in 16. A stored 40000 would turn into -25536 when
  // narrowed, so one such value rejects the whole record.
  for (int slot = 0; slot < kPageCount * kSlotCount; ++slot) {
    const int32_t value = LoadLeI32(record.data() + kPages + 4 * size_t(slot));
    if (value < INT16_MIN || value > INT16_MAX) return false;
  }
  return true;
}

// Expects a record that RecordFits has accepted. It mirrors Save field by field, so an offset or
// inversion changed in one has to change in the other.
void Twb_GameSet::ApplyRecord(const std::string& record) {
  const auto byte = [&record](size_t offset) { return uint8_t(record[offset]); };
  SetMusic(byte(0) != 0);
  SetSound(byte(1) != 0);
  for (size_t place = 0; place < ChannelsB.size(); ++place)
    ChannelsB[place] = byte(ChannelByte(place));
  // The same bytes once more, now in plain channel order: byte 9 belongs to channel 7 and lands in
  // ChannelsA[6], while the loop above put it in ChannelsB[2]. Save writes the bytes from
  // ChannelsB alone.
  for (size_t channel = 0; channel < ChannelsA.size(); ++channel) {
    ChannelsA[channel] = byte(kChannels + channel);
  }
  for (size_t k = 0; k < TalkCycle.size(); ++k) TalkCycle[k] = byte(kTalkCycle + k);

  for (size_t option = 1; option <= 18; ++option)
    Options[option] = byte(kOptions1To18 + option - 1);
  // Options 19, 24, 25 and 26 are stored as their opposite; Save inverts them again on the way
  // out.
  Options[19] = Inverted(byte(kOption19));
  Options[20] = byte(kOption20);
  // Not taken from the file: the option follows from whether the resume record holds a password,
  // and is 0 without a stage controller.
  Options[21] = StageCtrl && StageCtrl->Resume.HasPassword() ? 1 : 0;
  Options[22] = byte(kOption22);
  FurtherSwitch = byte(kFurther);
  Options[24] = Inverted(byte(kOption24));
  Options[25] = Inverted(byte(kOption25));
  Options[26] = Inverted(byte(kOption26));
  Options[27] = byte(kOption27);
  Options[28] = byte(kOption28);
  for (size_t k = 0; k < 4; ++k) Options[29 + k] = byte(kOptions29To32 + k);

  CurrentPage = byte(kCurrentPage);
  for (size_t page = 0; page < Pages.size(); ++page) {
    for (size_t slot = 0; slot < kSlotCount; ++slot) {
      const size_t offset = kPages + 4 * (page * kSlotCount + slot);
      // Narrowing loses nothing here, because RecordFits has refused values beyond 16 bits.
      Pages[page][slot] = int16_t(LoadLeI32(record.data() + offset));
    }
  }
  ShowShortcutSlots(Pages[size_t(CurrentPage - 1)]);

  uint8_t channel = byte(kTalkChannel);
  // A role moved to another game server starts on the first channel.
  if (Commute && Commute->useSecondary && !Commute->specialMode) channel = 0;
  ShowTalkChannel(channel, TalkChannelCaption(channel));

  for (size_t k = 0; k < Colours.size(); ++k)
    Colours[k] = LoadLe16(record.data() + kColours + 2 * k);
  // A stored 0 counts as unset for this one colour; the others are taken as they are.
  if (Colours[8] == 0) Colours[8] = kNinthColourDefault;
}

void Twb_GameSet::Save(const std::string& fileName) {
  const int32_t roleId = Reach<MenPort>().OwnMan().id;
  for (const char* old : {"zqi%.10d.btf", "gn1%.10d.prl"}) {
    const std::string name = PrlFile(old, roleId);
    if (platform::FileExists(name)) platform::DeleteFile(name);
  }

  // Starting from zeros means that bytes covered by neither a run nor a field have a fixed value.
  std::string record(kRecordSize, '\0');
  const auto put = [&record](size_t offset, uint8_t value) { record[offset] = char(value); };
  // Each run swaps count characters for as many new ones, so the record keeps its length and all
  // later offsets stay valid.
  for (const auto& run : kConstantRuns)
    record.replace(run.offset, run.count, run.count, char(run.value));
  put(0, MusicOn);
  put(1, SoundOn);
  put(kTalkChannel, ShownTalkChannel());
  // The window's places are scattered to their channels' bytes by the same mapping that
  // ApplyRecord reads with.
  for (size_t place = 0; place < ChannelsB.size(); ++place)
    put(ChannelByte(place), ChannelsB[place]);
  for (size_t option = 1; option <= 18; ++option) put(kOptions1To18 + option - 1, Options[option]);
  put(kOption19, Inverted(Options[19]));
  put(kOption20, Options[20]);
  put(kOption22, Options[22]);
  put(kFurther, FurtherSwitch);
  put(kOption24, Inverted(Options[24]));
  put(kOption25, Inverted(Options[25]));
  put(kOption26, Inverted(Options[26]));
  for (size_t k = 0; k < 4; ++k) put(kOptions29To32 + k, Options[29 + k]);
  put(kOption27, Options[27]);
  for (size_t k = 0; k < TalkCycle.size(); ++k) put(kTalkCycle + k, TalkCycle[k]);
  put(kCurrentPage, uint8_t(CurrentPage));
  for (size_t page = 0; page < Pages.size(); ++page) {
    for (size_t slot = 0; slot < kSlotCount; ++slot) {
      // The detour through int32_t extends the sign: slot value -1 is stored as FF FF FF FF, which
      // reads back as -1 and passes the range check in RecordFits.
      StoreLe32(record.data() + kPages + 4 * (page * kSlotCount + slot),
                uint32_t(int32_t(Pages[page][slot])));
    }
  }
  for (size_t k = 0; k < Colours.size(); ++k)
    StoreLe16(record.data() + kColours + 2 * k, Colours[k]);
  // Bytes 484 to 490 receive 1 to 7; neither RecordFits nor ApplyRecord looks at them.
  for (size_t k = 0; k < 7; ++k) put(kTrailer + k, uint8_t(k + 1));

  // The filters follow the record directly, A before B. Load finds them by these sizes alone, as
  // the file has no marker for them.
  record.append(reinterpret_cast<const char*>(FilterA.data()), FilterA.size());
  record.append(reinterpret_cast<const char*>(FilterB.data()), FilterB.size());
  // On failure the siblings are left untouched too, so they do not get ahead of the main file.
  if (!platform::WriteFileReplacing(fileName, record)) {
    WriteErrorLog("Twb_GameSet.Save: cannot write " + fileName);
    return;
  }
  SaveSiblings(roleId);
}

// Writes the files kept beside the record; LoadSiblings reads the same names and layouts. A failed
// notice file ends the method, so the music and menu files keep their earlier state.
void Twb_GameSet::SaveSiblings(int32_t roleId) const {
  char bk[32];
  std::snprintf(bk, sizeof bk, "bk%.10d.txt", int(roleId));
  // The list's place is the settings folder. A copy in the working directory is removed, and
  // LoadSiblings looks there only when the folder does not exist.
  if (platform::FileExists(bk)) platform::DeleteFile(bk);
  platform::WriteFileReplacing(PrlFolder() + "\\" + bk,
                               JoinLines(BkList));  // a failure is no matter

  if (!WriteNoticeFile(PrlFile("Die%.10d.note", roleId), DeathNotices) ||
      !WriteNoticeFile(PrlFile("Killer%.10d.note", roleId), KillNotices)) {
    WriteErrorLog("Twb_GameSet.Save: cannot write the notices");
    return;
  }

  std::string music(kMusicFileSize, '\0');
  music[0] = char(OwnMusicOn);
  // Only 20 bytes of the name fit; the length byte records the cut length, and the rest of the
  // file stays zero.
  const size_t length = std::min(OwnMusicName.size(), kMusicNameBytes);
  music[1] = char(length);
  OwnMusicName.copy(music.data() + 2, length);
  const ControlBarStates bar = CurrentControlBar();
  // The order is what LoadSiblings expects as bytes 0 to 3. The braces build a text of exactly
  // four characters, zeros included.
  const std::string menu{char(bar.sideButton), char(bar.shortcutBar), char(bar.blink),
                         char(bar.sizeStep)};
  if (!platform::WriteFileReplacing(PrlFile("music%d.set", roleId), music) ||
      !platform::WriteFileReplacing(PrlFile("Menu%d.set", roleId), menu)) {
    WriteErrorLog("Twb_GameSet.Save: cannot write the music or menu file");
  }
}

// Fills the settings from the file, or with defaults when it is missing or damaged, then passes
// them on and reads the siblings. Only the damaged case is logged.
void Twb_GameSet::Load(const std::string& fileName) {
  // ReadNoticeFile appends, so without clearing, a second load would double the notices.
  DeathNotices.clear();
  KillNotices.clear();
  LoadBlockList();
  LoadFriendList();
  std::string record;
  if (!platform::FileExists(fileName)) {
    SetDefaults();
  } else {
    const bool read = platform::ReadWholeFile(fileName, record);
    const size_t size = record.size();
    // A file cut inside a material filter is as damaged as one cut inside the record.
    const bool whole = size == kRecordSize || size == kRecordSize + kFilterASize ||
                       size >= kRecordSize + kFilterASize + kFilterBSize;
    // The order matters: the size is known to be acceptable before RecordFits reads the fields,
    // and nothing is applied until both tests have passed.
    if (read && whole && RecordFits(record)) {
      ApplyRecord(record);
      if (size >= kRecordSize + kFilterASize) {
        std::copy_n(record.begin() + kRecordSize, kFilterASize, FilterA.begin());
      }
      if (size >= kRecordSize + kFilterASize + kFilterBSize) {
        std::copy_n(record.begin() + kRecordSize + kFilterASize, kFilterBSize, FilterB.begin());
      }
    } else {
      WriteErrorLog("Twb_GameSet.Load: damaged settings file " + fileName);
      SetDefaults();
    }
  }
  // Reached on every path, so defaults are sent just as loaded settings are.
  SendSettings();
  // Has to follow the copying of the filters above.
  RebuildKeptMaterials();
  LoadSiblings(Reach<MenPort>().OwnMan().id);
}

void Twb_GameSet::LoadSiblings(int32_t roleId) {
  char bk[32];
  std::snprintf(bk, sizeof bk, "bk%.10d.txt", int(roleId));
  const std::string bkName =
      platform::DirectoryExists(PrlFolder()) ? PrlFolder() + "\\" + bk : std::string(bk);
  std::string text;
  // Cleared before the file is tried, so that a missing file leaves an empty list and not the
  // entries of an earlier load.
  BkList.clear();
  if (platform::FileExists(bkName) && platform::ReadWholeFile(bkName, text))
    BkList = SplitTextLines(text);

  // Needs Options[21] settled, which is why Load calls this method last.
  if (LoginState) LoginState->resumeOption = Options[21] != 0;
  ReadNoticeFile(PrlFile("Die%.10d.note", roleId), DeathNotices);
  ReadNoticeFile(PrlFile("Killer%.10d.note", roleId), KillNotices);

  std::string music;
  if (platform::FileExists(PrlFile("music%d.set", roleId)) &&
      platform::ReadWholeFile(PrlFile("music%d.set", roleId), music) &&
      music.size() >= kMusicFileSize) {
    OwnMusicOn = uint8_t(music[0]);
    // The field begins at the length byte, hence offset 1 and 20 + 1 bytes.
    OwnMusicName = LoadFieldText(music.data() + 1, kMusicNameBytes + 1);
  }

  std::string menu;
  if (platform::FileExists(PrlFile("Menu%d.set", roleId)) &&
      platform::ReadWholeFile(PrlFile("Menu%d.set", roleId), menu) &&
      menu.size() >= kMenuFileSize) {
    const auto byte = [&menu](size_t k) { return uint8_t(menu[k]); };
    const uint8_t window = byte(3);
    // A saved 0 is passed as 2, a saved 1 or 2 as 0, and anything else as -1, which leaves the
    // size alone.
    const int32_t sizeStep = window == 0 ? 2 : (window == 1 || window == 2) ? 0 : -1;
    // The restoring side runs each toggle once after setting the states, so it is given the
    // opposites: a saved 1 goes in as 0 and the toggle brings it back to 1. The size step travels
    // separately, so its field here is just 0.
    RestoreControlBar({Inverted(byte(0)), Inverted(byte(1)), Inverted(byte(2)), 0}, sizeStep);
  }
}
