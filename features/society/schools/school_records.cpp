/*
 * Decodes the status record at fixed offsets. Numbers are read from a copy padded to full size,
 * while texts are read from the received bytes, so that a name cut short does not gain padding
 * zeros as characters.
 */
#include "features/society/schools/school_records.h"

#include "base/byte_order.h"

namespace {

constexpr std::array<std::string_view, 33> kCommandNames = {
    "开山立派", "门派规范", "清理门户", "掌门让位", "权责分配", "门派点数", "门派成员",
    "寄警告函", "取消警告", "门派记事", "门人师承", "开除见习", "确定并派", "位阶封号",
    "门派发信", "门派特赦", "物品管理", "门派状况", "门派规范", "门派捐款", "门派物品",
    "掌门罢免", "掌门推举", "门派记事", "查推举票", "正式入派", "警告名单", "并派投票",
    "PK 值",    "同门相残", "不准吃荤", "煞气",     "善恶值"};

// The record padded with zeros to its full size, so every field reads inside it.
std::string Padded(std::string_view data) {
  std::string record(data.substr(0, MyFactionStatusRd::kBytes));
  record.resize(MyFactionStatusRd::kBytes, '\0');
  return record;
}

}  // namespace

std::string ReceivedFieldText(std::string_view data, size_t at, size_t width) {
  if (at >= data.size() || width == 0) return {};
  std::string field(data.substr(at, width));
  // The length byte is not text, hence the minus 1; the check above guarantees at least one byte,
  // so it cannot wrap. With 10 bytes received, a field at 4 has 6 of them and keeps at most 5
  // characters, even if its length byte claims 16.
  const size_t arrived = field.size() - 1;
  field.resize(width, '\0');
  std::string text = LoadFieldText(field.data(), width);
  if (text.size() > arrived) text.resize(arrived);
  return text;
}

std::string_view MyFactionCommandNames(int32_t entry) {
  if (entry < 1 || entry > int32_t(kCommandNames.size())) return {};
  return kCommandNames[size_t(entry - 1)];
}

MyFactionStatusRd ReadFactionStatus(std::string_view data) {
  const std::string record = Padded(data);
  const char* b = record.data();
  MyFactionStatusRd status;
  status.masterName = ReceivedFieldText(data, 4, 17);
  status.founderName = ReceivedFieldText(data, 21, 17);
  status.schoolName = ReceivedFieldText(data, 40, 9);
  status.money = LoadLe32(b + 49);
  status.expenses = LoadLe32(b + 53);
  status.paymentDay = LoadLe32(b + 57);
  status.foundingDate = LoadLe32(b + 61);
  status.memberCount = LoadLe16(b + 65);
  status.freePoints = uint8_t(b[67]);
  status.skillAccumulation = uint8_t(b[68]);
  status.skillCount = LoadLe32(b + 69);
  for (size_t i = 0; i < MyFactionStatusRd::kSpecialities; ++i)
    status.specialities[i] = int16_t(LoadLe16(b + 73 + 2 * i));
  // The ten specialities fill bytes 73 to 92; byte 93 is passed over, as are 38 and 39 between the
  // founder's and the school's name.
  status.depositionVotes = LoadLe16(b + 94);
  status.mergeVotes = LoadLe16(b + 96);
  status.mergeState = uint8_t(b[100]);
  return status;
}
