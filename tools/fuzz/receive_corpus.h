// The receive road's corpus: for each message code the client handles and each sub-code its
// family tables name, one input of messages whose fields all hold the same boundary value, for
// each value and width; the inputs that once broke the client; and damaged frames.
#pragma once

#include <string>

// Writes the inputs of each code and the regressions into the first folder, those of each
// sub-code into the second (both created when missing); answers how many.
int WriteReceiveCorpus(const std::string& codesFolder, const std::string& familiesFolder);
