// The items of the sample content: a few item records in the two item files, stored masked as
// the client reads them, with their icons and large pictures in "pic\items.mrg", and the
// pictures of the item pop-up, the selection list and its companions, the coin list, the maze
// map and the box-opening window.
#pragma once

#include <cstdint>

class FontFace;
class MrgWriter;
class OutputFolder;

// A generated item.
struct SampleItem {
  uint16_t id;
  const char* name;
  uint8_t kind;
};
inline constexpr SampleItem kSampleWeapon{11001, "青锋剑", 2};
inline constexpr SampleItem kSampleArmour{12001, "锁子甲", 12};
inline constexpr SampleItem kSampleRemedy{28001, "金创药", 20};
// Used at once from the inventory, which then hides.
inline constexpr SampleItem kSampleTonic{37880, "回元丹", 18};
inline constexpr SampleItem kSampleLetters[] = {{58137, "江湖信笺", 20}, {58119, "家书", 20}};
// The ticket of line 1; its price is what one stop costs at the ticket window.
inline constexpr SampleItem kSampleTicket{38001, "京华上行线车票", 20};
inline constexpr int32_t kSampleTicketPrice = 100;
// The extra bag: carrying it opens the bag's store-or-take menu from anywhere.
inline constexpr SampleItem kSamplePouch{58276, "百纳袋", 20};
// A flower item: its use opens the flower window.
inline constexpr SampleItem kSampleRose{40305, "玫瑰花", 20};
// A sky-lantern item: its use opens the sky lantern window.
inline constexpr SampleItem kSampleSkyLantern{40498, "天灯", 20};
// The waist pouch: while the role holds it the inventory takes its pouch layout.
inline constexpr SampleItem kSampleWaistPouch{40943, "腰包", 20};
// A work tool of bag 3 (kind 35): shown in a quick-use slot it stands for its own bag slot, and
// a right press on that slot takes it in the hand.
inline constexpr SampleItem kSampleTool{45010, "柴刀", 35};
// An advanced mining pick of bag 3: a worn-out one is replaced by a spare of the bag and the
// automatic work goes on.
inline constexpr SampleItem kSampleMiningPick{45204, "日系探矿镐", 35};
// The first timber of the sun grade: a logging zone of it shows its name.
inline constexpr SampleItem kSampleTimber{59301, "日杨木", 20};
// A building material of bag 4 that the headquarters take as wood.
inline constexpr SampleItem kSampleWood{44151, "原木", 34};
// A costume item: using it opens the costume list of its looks.
inline constexpr SampleItem kSampleCostume{58012, "宗师变装", 20};
// The relic the dead leave on the map.
inline constexpr SampleItem kSampleRelic{40937, "遗物", 20};
// Its use opens the offline self-study window.
inline constexpr SampleItem kSampleStudyBook{37368, "离线修练秘笈", 20};
// Its use opens the point-spending window of 400,000 proficiency points.
inline constexpr SampleItem kSampleArtBook{63576, "武学秘本", 20};
// Its use opens the alchemy stove's help page; the refining item's the crystal refining window.
inline constexpr SampleItem kSampleStoveItem{58256, "炼金炉", 20};
inline constexpr SampleItem kSampleRefiningItem{45032, "晶炼炉", 20};
// Used from the bag anywhere, it opens the portable escort-agency menu.
inline constexpr SampleItem kSamplePortableAgency{58518, "随身镖局", 20};
// Opens the rented stall's goods window from the bag.
inline constexpr SampleItem kSampleRentedStall{37148, "租用摊位", 20};
// The cards of the sample card sets (kind 44: using one opens the card collection).
inline constexpr SampleItem kSampleCards[] = {{16101, "新秀卡·剑", 44}, {16102, "新秀卡·刀", 44},
                                              {16103, "新秀卡·枪", 44}, {16104, "正派卡·少林", 44},
                                              {16105, "正派卡·武当", 44}};
// The items that have a picture on the ground, and the names of those pictures.
inline constexpr uint16_t kSampleGroundItems[] = {kSampleTonic.id, kSampleRemedy.id,
                                                  kSampleRelic.id};
inline constexpr const char* kSampleGroundPictures[] = {"gd001", "gd002", "gd003"};

// The window pictures (also the escort agency's collection window), added to the archive the named picture database reads first.
void AddItemWindowPictures(MrgWriter& menu, FontFace& face);
// "Dat\Item3.dat" (its leading record, the weapon, the armour, the remedy and the tonic),
// "Dat\Item4.dat" (the two letters, the ticket, the relic, the tool, ... and the war-loot shop's
// goods) and "pic\items.mrg" with the ground pictures.
void WriteItemContent(const OutputFolder& data);
