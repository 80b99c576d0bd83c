// The roles the scripted server plays: each account's role as the script names it (`role` steps)
// or as the client creates it (request 25 carrying the role-creation window's data). The login
// answer names the current role and the enter-world record gives the own man its name and
// figure.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

struct ServerRole {
  std::string name;      // GBK, at most 16 bytes
  std::string nickname;  // GBK, at most 16 bytes
  uint8_t figure = 1;    // the look the own man is drawn in
};

// The role of a creation request [25][slot][birthplace:2][n][name][m][nickname][7 values][face]
// [figure][month][day]; none for the request that takes an existing role (no data after the
// slot) or one that is cut short.
std::optional<ServerRole> CreatedRole(const std::string& message);

class RoleRoster {
 public:
  // The account holds this role.
  void Give(const std::string& account, const ServerRole& role);
  // A login of the account: its role is the current one. An account without one (a transferred
  // client logs in under its role id) keeps the role of the login before.
  void LogIn(const std::string& account);
  // The account's new role, the current one from now on.
  void Create(const std::string& account, const ServerRole& role);
  const ServerRole& Current() const { return current_; }

 private:
  std::map<std::string, ServerRole> roles_;
  // A script that names no role plays this one.
  ServerRole current_{"Tester", "", 1};
};
