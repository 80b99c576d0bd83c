// The skill shows reach the joint-attack light and the show caption through their hooks
// (show_hooks.h); the start-up fills them once.
#pragma once

void InstallShowEffectHooks();
