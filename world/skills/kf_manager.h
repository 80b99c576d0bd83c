// The skill data manager: the tables of every art (names, learning conditions, attributes), the
// own self-created arts and those of other owners, the lookups that name an art or read its
// attributes, the grades of its shows, and the show side it inherits. One object from the
// display's start-up to the end of the run; the tables do not change after they are loaded.
//
// Ids: see skill_ids.h. Arts (4 digits) and their moves (6) are found in the tables, the
// special attacks' moves 550000-553299 by their own names; self-created arts (5 digits) and
// their moves (7) in the own list or an owner's list.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "world/skills/owner_arts.h"
#include "world/skills/self_made_art.h"
#include "world/skills/show_list.h"
#include "world/skills/skill_records.h"
#include "world/skills/teaching_data.h"

class NQV_KFManager : public KFShowList {
 public:
  static constexpr int32_t kPageRecords = 2700;
  static constexpr int32_t kPages = 8;  // page 0 and pages 1-7

  // Reads the three tables, the attribute table into KFAtr. Throws DataFileError as
  // skill_files.h says, and then keeps the tables it had.
  void LoadTables();

  // ---- Names and rows ----
  // The art's name; empty when unknown. A self-created art is looked up in the list of owner
  // 1-200, for any other owner in the own list. Allocates nothing but the result.
  std::string GetKFName(int32_t id, int32_t owner = 0) const;
  // The attribute row of an art or move; the category code of an own self-created art or move;
  // -1 when unknown.
  int32_t IndexOfKF(int32_t id) const;
  // An art or an own self-created art has exactly this name.
  bool NameExists(std::string_view text) const;
  // A x level^B + C of the art's row; -1.0 when it has no row.
  double GetKFStrength(int32_t id, int32_t level) const;
  // Bytes of the art's row: 0 without a row; for an id that is no art or move the kind is 3,
  // the unique mark 7 and the special group 0.
  uint8_t GetKFKind(int32_t id) const;
  uint8_t GetKFUniqueMark(int32_t id) const;
  uint8_t GetKFSpecialGroup(int32_t id) const;
  // The own role's level in exactly this id among its 50 skill slots; 0 when not learnt.
  uint16_t GetRoleArtLevel(int32_t art) const;

  // ---- Learning check (learn_check.cpp) ----
  // The first learning condition of the art that the own role does not meet, as the text the
  // study window shows; empty when the client sees no obstacle: while the player learns from
  // his master, for an art without a learning record, or when every condition is met.
  std::string CheckLearn(int32_t art) const;

  // ---- Show grades (1-18): a show id is art x 100 + grade ----
  // For a level the caller gives; a move's id counts as its art.
  int32_t ShowGrade(int32_t art, int32_t level) const;
  // For the own role's level in the art; reaches each grade ten levels earlier.
  int32_t OwnShowGrade(int32_t art) const;

  // ---- Self-created arts ----
  // Page `page` of the own list: its records go to page x 2700 onward and the count becomes the
  // end of the page. RangeError for a page outside 0-7 or with more than 2700 records; then
  // nothing changes.
  void StoreSelfMadePage(int32_t page, std::string_view records);
  // The record with the art's id takes the new values; none has it: appended.
  void UpdateSelfMadeArt(const SelfMadeArtRec& record);
  // The counted part of the own list.
  std::span<const SelfMadeArtRec> OwnArts() const;
  // The frame count of a self-created art's moves: 12 for each light above 80, 6 for the
  // others, from the first counted record with the id; 0 when none has it.
  int32_t SelfArtFrameCount(uint16_t art) const;
  // The weapon category (category code + 1) of an own self-created art or its move; 0 when not
  // in the own list.
  int32_t GetSelfMadeCategory(int32_t id) const;
  // The four light numbers of the art (owner 0 the own list, 1-200 that owner's) as texts "1"
  // and three digits ("1005"); the texts stay as they were when the art is not found.
  void GetSelfMadeLights(int32_t id, int32_t owner, std::array<std::string, 4>& texts) const;

  std::vector<KFNameRec> Names;
  std::vector<KFLearnRec> Learns;
  std::vector<SelfMadeArtRec> SelfMadeArts;
  int32_t SelfMadeCount = 0;  // the own list's length
  OwnerArtLists OwnerArts;
  // What a master teaches and an apprentice is offered; empty until the server tells it.
  TeachingData Teaching;
};

inline Global<NQV_KFManager> KFManager;

// The skill data, created empty on first use.
NQV_KFManager& SkillData();
// Makes the manager at the display's start-up, with its tables. Throws DataFileError as
// LoadTables does; then no manager is made.
void CreateSkillData();
