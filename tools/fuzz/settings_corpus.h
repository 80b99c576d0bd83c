// The corpus of fuzz_settings (see settings_loaders.h).
#pragma once

#include <string>

// Writes the inputs into the folder; answers how many.
int WriteSettingsCorpus(const std::string& folder);
