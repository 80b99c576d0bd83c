/*
 * Looks the link up on each call, so newly installed hooks take effect at once.
 */
#include "handlers/core/seams/stage_hooks.h"

StageHooks& Hooks() {
  static StageHooks defaults;
  return StageHooksLink ? *StageHooksLink : defaults;
}
