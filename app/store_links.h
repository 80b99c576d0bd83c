// The store windows' and their lists' hooks into the shell: the settings' unstorable goods, the
// display-mode window, and the option procedures of the store lists.
#pragma once

void InstallStoreLinks();
