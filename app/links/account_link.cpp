/*
 * Returns the installed link, or else one shared object with default answers.
 */
#include "app/links/account_link.h"

#include "app/snapshot_record.h"

AccountGameLink& Account() {
  static AccountGameLink defaults;
  return AccountLink ? *AccountLink : defaults;
}

SnapshotWorld AccountGameLink::Snapshot() const {
  return {};
}
