/*
 * Takes messages 67 and 68 apart and hands their records to the faction and organisation managers.
 * The organisation list is walked twice: OrgListWhole only measures it, then HandleOrgList stores
 * it, so a list that breaks off midway changes nothing.
 */
#include "handlers/core/social/sect_handlers.h"

#include "base/byte_order.h"
#include "base/file_log.h"
#include "gfx/simplified_chinese.h"
#include "world/men/managers/faction_manager.h"
#include "world/men/managers/org_manager.h"

namespace {

// The organisation names' one character that simplified text shows otherwise ("扛" as "百").
std::string SimplifiedOrgName(const std::string& name) {
  static constexpr char kFrom[] = "扛", kTo[] = "百";
  std::string out;
  for (size_t i = 0; i < name.size();) {
    // A first byte of 0x81 or more takes the next byte with it, so a match cannot begin in the
    // middle of a character.
    const size_t width = uint8_t(name[i]) >= 0x81 && i + 1 < name.size() ? 2 : 1;
    const std::string_view ch(name.data() + i, width);
    out += ch == kFrom ? std::string_view(kTo) : ch;
    i += width;
  }
  return out;
}

// Every record of a message 68 whole: [id:2] and a record of its own length.
bool OrgListWhole(std::string_view rest) {
  while (!rest.empty()) {
    const size_t size = rest.size() < 2 ? 0 : Twb_OrgManager::OrgRecordSize(rest.substr(2));
    if (size == 0) return false;
    rest.remove_prefix(2 + size);
  }
  return true;
}

}  // namespace

void HandleFactionData(const std::string& payload) {
  if (payload.size() < 2) {
    WriteErrorLog("message 67 without its sect id");
    return;
  }
  if (FactionManager)
    FactionManager->SetFactionData(LoadLe16(payload.data()), std::string_view(payload).substr(2));
}

void HandleOrgList(const std::string& payload) {
  if (!OrgManager) return;
  if (!OrgListWhole(payload)) {
    WriteErrorLog("message 68 with an organisation record cut short");
    return;
  }
  const bool simplified = IsSimplifiedChinese(0);
  for (std::string_view rest(payload); !rest.empty();) {
    const int32_t index = OrgManager->AddOrganisation(LoadLe16(rest.data()));
    rest.remove_prefix(2);
    // The loop relies on this call taking the record off the front of rest, which leaves the next
    // id there.
    OrgManager->ReadOrgRecord(index, rest);
    Twb_Organization* org = OrgManager->GetOrganisation(index);
    if (org && simplified) org->name = SimplifiedOrgName(org->name);
  }
  RefreshOrgNames();
}
