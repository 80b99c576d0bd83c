/*
 * Splits message 67 into its two-byte little-endian sect id and the remaining bytes for the sect
 * manager.
 */
#include "handlers/sect_handlers.h"

#include "base/byte_order.h"
#include "base/file_log.h"
#include "world/faction_manager.h"

void HandleFactionData(const std::string& payload) {
  if (payload.size() < 2) {
    WriteErrorLog("message 67 without its sect id");
    return;
  }
  if (FactionManager) FactionManager->SetFactionData(LoadLe16(payload.data()), std::string_view(payload).substr(2));
}
