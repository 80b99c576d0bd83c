#include "tools/test_server/server_roles.h"

namespace {

constexpr uint8_t kEnterRoleCode = 25;
constexpr size_t kNameLimit = 16;
constexpr size_t kBaseValues = 7;

// A length byte and that many bytes from `at` on, `at` moved past them; false when cut short or
// longer than a name field holds.
bool ReadName(const std::string& message, size_t& at, std::string& name) {
  if (at >= message.size()) return false;
  const size_t length = uint8_t(message[at]);
  if (length > kNameLimit || message.size() < at + 1 + length) return false;
  name = message.substr(at + 1, length);
  at += 1 + length;
  return true;
}

}  // namespace

std::optional<ServerRole> CreatedRole(const std::string& message) {
  if (message.empty() || uint8_t(message[0]) != kEnterRoleCode) return std::nullopt;
  size_t at = 4;  // past the code, the slot and the birthplace
  ServerRole role;
  if (!ReadName(message, at, role.name) || !ReadName(message, at, role.nickname))
    return std::nullopt;
  at += kBaseValues + 1;  // the base values and the face
  if (message.size() <= at) return std::nullopt;
  role.figure = uint8_t(message[at]);
  return role;
}

void RoleRoster::Give(const std::string& account, const ServerRole& role) {
  roles_[account] = role;
}

void RoleRoster::LogIn(const std::string& account) {
  if (const auto found = roles_.find(account); found != roles_.end()) current_ = found->second;
}

void RoleRoster::Create(const std::string& account, const ServerRole& role) {
  roles_[account] = role;
  current_ = role;
}
