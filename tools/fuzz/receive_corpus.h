// The receive road's corpus: for each message code the client handles and each sub-code its
// family tables name, one input of messages whose fields all hold the same boundary value, for
// each value and width; the inputs that once broke the client; damaged frames; and each battle
// code's inputs inside a battle the input enters and leaves.
#pragma once

#include <string>

// Writes the inputs of each code and the regressions into the first folder, those of each
// sub-code into the second, those of each battle code into the third (all created when
// missing); answers how many.
int WriteReceiveCorpus(const std::string& codesFolder, const std::string& familiesFolder,
                       const std::string& battlesFolder);
