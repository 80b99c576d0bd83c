// The corpus of fuzz_widgets: window streams with label and editor children.
#pragma once

#include <string>

// Writes the inputs into the folder; answers how many.
int WriteWidgetCorpus(const std::string& folder);
