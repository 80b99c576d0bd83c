// Skill tables written under a fresh data root for the manager to load, an own role, and the
// own self-created arts.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "gfx/wb_file.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"

// One art of the tables.
struct TableArt {
  int32_t id = 0;
  std::string name;
  std::array<uint8_t, 3> categories{};
  float a = 0, b = 0, c = 0;
  uint8_t specialGroup = 0, kind = 0, uniqueMark = 0;
};

// SetUp gives each test a fresh data root and an own role; a test then writes tables there and has
// the manager read them, in one step with Load. TearDown frees the globals before the old root
// returns, so nothing loaded here reaches the next test.
class SkillDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoot_ = DataRoot;
    DataRoot = dir.Path();
    role = &wb_Role1.Create();
  }
  void TearDown() override {
    FreeAllGlobals();
    DataRoot = savedRoot_;
  }

  static std::string NameFile(const std::vector<TableArt>& arts) {
    Bytes file;
    file.U16(uint16_t(arts.size()));
    for (const TableArt& art : arts) file.I32(art.id).ShortText(art.name, 31);
    return file;
  }
  static std::string LearnFile(const std::vector<TableArt>& arts) {
    Bytes file;
    file.U16(uint16_t(arts.size()));
    // Each record is 86 bytes: a zero byte, the id in 16 bits and 83 zero bytes. A negative id
    // wraps here, -100 to 65436, while the other two tables keep it in 32 bits.
    for (const TableArt& art : arts) file.U8(0).U16(uint16_t(art.id)).Zeros(83);
    return file;
  }
  static std::string AttributeFile(const std::vector<TableArt>& arts) {
    Bytes file;
    file.U16(uint16_t(arts.size()));
    for (const TableArt& art : arts) {
      // One record is 77 bytes: the id at 0, the fight kind 1 at 4, the categories at 7, the three
      // floats at 28, the signed value -7 at 64, the special group at 72, the kind at 73 and the
      // unique mark at 76. Changing a width shifts the fields behind it.
      file.I32(art.id).U8(1).Zeros(2).U8(art.categories[0]).U8(art.categories[1]);
      file.U8(art.categories[2]).Zeros(18).U32(std::bit_cast<uint32_t>(art.a));
      file.U32(std::bit_cast<uint32_t>(art.b)).U32(std::bit_cast<uint32_t>(art.c)).Zeros(24);
      file.U16(uint16_t(-7)).Zeros(6).U8(art.specialGroup).U8(art.kind).Zeros(2);
      file.U8(art.uniqueMark);
    }
    return file;
  }
  void WriteTables(const std::vector<TableArt>& arts) const {
    dir.Write("dat/KFName.dat", NameFile(arts));
    dir.Write("dat/KFLearn.dat", LearnFile(arts));
    dir.Write("dat/KFAtr.dat", AttributeFile(arts));
  }
  // The manager with the tables written.
  NQV_KFManager& Load(const std::vector<TableArt>& arts) {
    WriteTables(arts);
    NQV_KFManager& manager = SkillData();
    manager.LoadTables();
    return manager;
  }
  // An own self-created art.
  static void Own(uint16_t id, uint8_t category, std::array<uint8_t, 4> lights,
                  const std::string& name) {
    SelfMadeArtRec record;
    record.id = id;
    record.category = category;
    record.lights = lights;
    record.name = name;
    SkillData().UpdateSelfMadeArt(record);
  }
  // The own role has the art at the level in its slot.
  void Learn(size_t slot, uint16_t art, uint16_t level) const {
    // skillCount stays as it is, so a test can fill slots beyond the count.
    role->skills[slot].id = art;
    role->skills[slot].level = level;
  }

  TempDir dir;
  // Points into wb_Role1 and dangles once that global is freed.
  Twb_Role* role = nullptr;

 private:
  std::string savedRoot_;
};
