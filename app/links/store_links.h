// The store windows' and their lists' hooks into the shell: the settings' unstorable goods, the
// display-mode window, the option procedures of the store lists, and the strongbox's dialog and
// storage window that the master family opens.
#pragma once

void InstallStoreLinks();
