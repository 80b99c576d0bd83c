// The settings files fuzz_settings reads, in the order of its table (an input's first byte
// picks one, see file_loaders.h).
#pragma once

inline constexpr const char* kSettingsLoaders[] = {
    "language-type",        "text-setting",  "test-settings", "display-flags", "server-list",
    "role-settings",        "death-notices", "own-music",     "control-bar",   "refused-talkers",
    "refused-talkers-text", "friends",       "friends-text",  "resume-record",
};
