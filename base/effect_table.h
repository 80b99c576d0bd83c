// The definitions of the timed effects that items start, read once from "dat\Effect.dat" and
// read-only afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"

// The kind of a parameter is its keyword's position; unknown keywords are kind 0.
// clang-format off
inline constexpr std::array<std::string_view, 31> EffectKeywords = {
    "nil",                    "NewKuangBaoDan",       "SuperKuangBaoDan",
    "NewTieJiaDan",           "SuperTieJiaDan",       "AddMaxLife",
    "AddNowLife",             "ChangeBody",           "AddFightExpRate",
    "AddPotentRate",          "JinGeTieMa",           "LiuYangZhengQi",
    "ChangeTrainWuGongState", "AddTrainWuGongExp",    "ResistCondition",
    "OddsResistLv",           "OddsResistValue",      "ReliefDamageValue",
    "ReliefDamageRate",       "ReliefDamageMaxValue", "KaiTypeAddDefendValue",
    "KaiTypeAddAttackValue",  "Wugon_HuaXueValue",    "Wugon_HuaXueRate",
    "Wugon_HuaneiValue",      "Wugon_HuaneiRate",     "CheckMaxLife",
    "CheckPlayTime",          "CheckPlayTimeLowTo",   "ResistConditionWuchangdan",
    "ResistConditionYulingsan"};
// clang-format on

struct TEffectParam {
  int32_t kind;  // position in EffectKeywords
  int32_t value;
};

// One effect definition, kept byte for byte as the file holds it (1957 bytes, little-endian,
// packed), so the records are read in one block. Fields are read through the accessors, which
// never hand out misaligned references.
class TEffectTB {
 public:
  static constexpr int kLists = 4;
  static constexpr int kListCapacity = 8;

  int32_t Id() const;
  int32_t Group() const;
  std::string Name() const;
  std::string Title() const;
  std::string StartText() const;
  // Parameter texts and lists are numbered 1 to 4 (list 1: the conditions); entries of a list
  // are indexed from 0 and only the first Count(list) of them mean something.
  std::string ParamText(int list) const;
  int32_t Count(int list) const;
  TEffectParam Param(int list, int index) const;

 private:
  friend class TEffectTBManager;
  void SetList(int list, const TEffectParam* params, int32_t count);

  uint8_t bytes_[1957];
};
static_assert(sizeof(TEffectTB) == 1957);

class TEffectTBManager {
 public:
  // False when there is no file at `path` (the table is then kept) or the file is malformed
  // (the table is then empty).
  bool Load(const std::string& path);
  // The first record in file order with this id; null when there is none.
  const TEffectTB* FindById(int32_t id) const;
  // Fills the counts and lists of every record from its parameter texts.
  void ParseParameters();
  static int32_t KindOfKeyword(std::string_view keyword);

 private:
  std::vector<TEffectTB> records_;
};

// The base of the timed-effect manager of the items.
class TEffectBasicManager {
 public:
  virtual ~TEffectBasicManager() = default;
};

inline Global<TEffectTBManager> EffectTable;
