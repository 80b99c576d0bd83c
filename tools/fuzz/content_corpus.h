// The corpus of fuzz_content (see content_loaders.h).
#pragma once

#include <string>

// Writes the inputs into the folder; answers how many. The valid files come from the sample
// content generator where it writes them, else they are built here.
int WriteContentCorpus(const std::string& folder);
