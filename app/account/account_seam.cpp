/*
 * Looks up the installed link on each call, with one lasting fallback.
 */
#include "app/account/account_seam.h"

AccountSeam& Account() {
  static AccountSeam defaults;
  return AccountLink ? *AccountLink : defaults;
}
