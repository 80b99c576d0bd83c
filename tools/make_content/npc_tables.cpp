#include "tools/make_content/npc_tables.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "tools/make_content/event_content.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/sprite_archives.h"
#include "world/men/managers/npc_record.h"

namespace {

struct Npc {
  uint16_t number;
  const char* name;
  uint16_t portrait;     // the talk window's picture "s" + number; 0 none
  uint16_t level;        // of the first martial art
  uint16_t picture = 0;  // the figure's sprite number
  uint8_t school = 0;    // the faction type
};

// The second file's names carry one byte in front, which the table drops.
constexpr Npc kFirstFile[] = {
    {1, "店小二", 1, 10},
    {2, "铁匠", 2, 20},
    {3, "药铺掌柜", 3, 15},
    {101, "城门守卫", 0, 40},
};
// 38520 stands for the player in battle dialogues: the talk window shows the own figure for it.
constexpr Npc kSecondFile[] = {
    {2, "*铁匠王", 2, 30},
    {50, "*说书人", 4, 5},
    {38520, "*玩家", 0, 1},
};

std::string NpcFile(const std::vector<Npc>& npcs) {
  std::string file(NpcRecord::kSize, '\0');
  for (const Npc& npc : npcs) {
    const std::string name = npc.name;
    NpcRecord record;
    uint8_t* b = record.bytes.data();
    StoreLe16(b, npc.number);
    b[NpcRecord::kNameAt] = uint8_t(name.size());
    name.copy(reinterpret_cast<char*>(b) + NpcRecord::kNameAt + 1, NpcRecord::kNameWidth - 1);
    StoreLe16(b + 23, npc.portrait);
    StoreLe16(b + 25, npc.picture);
    StoreLe16(b + 123, 1001);  // the first martial art
    StoreLe16(b + 125, npc.level);
    b[82] = npc.school;
    ScrambleNpcRecord(record);
    file.append(reinterpret_cast<const char*>(b), NpcRecord::kSize);
  }
  return file;
}

}  // namespace

void WriteNpcTables(const OutputFolder& data) {
  std::vector<Npc> first(std::begin(kFirstFile), std::end(kFirstFile));
  // In number order: the wolf comes before the townsfolk.
  first.push_back({kValleyWolf.number, kValleyWolf.name, 0, 30, kTownsmanSprite});
  for (const EventContentNpc& npc : kEventContentNpcs)
    first.push_back({npc.number, npc.name, 0, 30, kTownsmanSprite});
  first.push_back({kValleyJailKeeper.number, kValleyJailKeeper.name, 0, 30, kTownsmanSprite,
                   kValleyJailKeeperFaction});
  first.push_back({kValleyToadNpc.number, kValleyToadNpc.name, 0, 30, kTownsmanSprite});
  data.Write("dat\\Npc3.Dat", NpcFile(first));
  data.Write("dat\\Npc4.Dat", NpcFile({std::begin(kSecondFile), std::end(kSecondFile)}));
}
