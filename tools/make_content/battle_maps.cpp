#include "tools/make_content/battle_maps.h"

#include <string>

#include "base/byte_order.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/output_folder.h"

namespace {

constexpr uint8_t kNpcCamp = 2;
constexpr size_t kProfileSize = 32;
constexpr size_t kLimitRecordBytes = 26;

std::string Placements() {
  std::string bytes;
  for (const SampleBattleNpc& npc : kSampleBattleNpcs)
    bytes += {char(npc.row),
              char(npc.column),
              char(npc.kind & 0xFF),
              char(npc.kind >> 8),
              char(kNpcCamp),
              0,
              0,
              0};
  return bytes + std::string(8, '\0');  // kind 0 ends the list
}

// Scene "1001", battle area 0.
std::string SceneEntry() {
  std::string bytes(12, '\0');
  bytes[0] = 4;
  bytes.replace(1, 4, "1001");
  return bytes;
}

// The dialogue of a scripted battle there: 店小二 (NPC 1, portrait 1), then the player (NPC
// 38520) twice, the second time with the text that asks for the own face; speaker 0 ends it.
std::string TalkLines() {
  constexpr struct {
    uint16_t speaker;
    uint32_t text;
  } kLines[] = {{1, 101}, {38520, 102}, {38520, 50475}, {0, 0}};
  std::string bytes;
  for (const auto& line : kLines) {
    AppendLe16(bytes, line.speaker);
    AppendLe32(bytes, line.text);
    AppendLe16(bytes, 0);
  }
  return bytes;
}

std::string Profiles() {
  std::string bytes;
  for (size_t i = 0; i < std::size(kSampleBattleNpcs); ++i) {
    std::string profile(kProfileSize, '\0');
    profile[0] = char(kSampleBattleSight);
    bytes += profile;
  }
  return bytes;
}

// The roadside encounter's fight: camp 1 loses when the own fighter falls, camp 2 when its side
// is gone; its field-kind flag (byte 16 of the first record) is 0, the plain rules.
std::string EncounterFightLimits() {
  std::string records(2 * kLimitRecordBytes, '\0');
  records[1] = 1;
  records[kLimitRecordBytes] = 1;
  return records;
}

}  // namespace

void WriteBattleMaps(const OutputFolder& data) {
  const std::string name = std::to_string(kSampleBattleMap);
  data.Write("rol\\Rol.mrg", MrgWriter().Add(name, Placements()).Build());
  data.Write("rol\\Sce.mrg", MrgWriter().Add(name, SceneEntry()).Build());
  data.Write("rol\\Beh.mrg", MrgWriter().Add(name, Profiles()).Build());
  data.Write("rol\\Tlk.mrg", MrgWriter().Add(name, TalkLines()).Build());
  data.Write("rol\\Lim.mrg",
             MrgWriter().Add(std::to_string(kEncounterFightMap), EncounterFightLimits()).Build());
}
