// The champion-king contest's two tables: the 20 team places and the prize list. The contest
// messages fill them; the sign-up window and the prize box only read them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"

// A team place: a password (8 bytes at most, only tested for being set) and ten member names
// (16 bytes at most); member 1 leads, and a place whose member 1 is empty holds no team.
struct KingTeam {
  static constexpr size_t kMembers = 10;

  std::string password;
  std::array<std::string, kMembers> members;

  bool Exists() const { return !members[0].empty(); }
  int32_t MemberCount() const;
  // An empty name is nobody's.
  bool HasMember(const std::string& name) const;
};

struct KingPrize {
  uint16_t itemId = 0;   // 0: an empty entry
  uint16_t count = 0;    // how many may be withdrawn
  std::string itemName;  // at most 20 bytes
};

struct KingTables {
  static constexpr size_t kTeams = 20, kPrizes = 600;

  std::array<KingTeam, kTeams> teams{};  // places 1..20
  // Entries 1..size(); the entries beyond are empty.
  std::vector<KingPrize> prizes;

  // Place t (1..20); none outside.
  const KingTeam* Team(int32_t t) const;
  int32_t TeamsPresent() const;
  // The first team (1..20) with the member; 0 none.
  int32_t FirstTeamWith(const std::string& member) const;
  // The last team (1..20) whose leader is exactly `leader`; 0 none.
  int32_t LastTeamLedBy(const std::string& leader) const;
  // The prize entry e (1..600); an empty entry outside the list.
  KingPrize Prize(int32_t e) const;
};

inline Global<KingTables> KingTablesHolder;
// Created on first use; lives as long as the stage controller.
KingTables& KingData();
