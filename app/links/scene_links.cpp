/*
 * Gives the music window a function that asks the scene controller for its music kind. The
 * controller is looked up at each call, so a scene made or replaced after the installation is
 * still found, and 0 is answered while there is none.
 */
#include "app/links/scene_links.h"

#include <cstdint>
#include <memory>
#include <string>

#include "app/game_set.h"
#include "app/settings_files.h"
#include "app/stage_ctrl.h"
#include "base/globals.h"
#include "battle/stage/battle_screen.h"
#include "handlers/core/login_handlers.h"
#include "ui/back_music_form.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/shell_port.h"
#include "windows/chat/control_form.h"
#include "windows/chat/note_form.h"
#include "world/role/rules/battle_running.h"
#include "world/scene/scene_ctrl.h"

void InstallSceneLinks() {
  // The music window's default row plays the music of the scene's kind.
  SceneKindReader = [] { return SceneCtrl ? uint8_t(SceneCtrl->GetMusicKind()) : uint8_t(0); };
}
