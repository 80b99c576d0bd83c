/*
 * Falls back to one shared default object while no link is installed.
 */
#include "windows/chat/lists/choice_list_link.h"

ChoiceListGameLink& ChoiceHooks() {
  static ChoiceListGameLink defaults;
  return ChoiceListLink ? *ChoiceListLink : defaults;
}
