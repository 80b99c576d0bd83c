// The composition windows and the holy-beast windows in the running client: the composition
// link reads the competitions family's holy-beast table, the cursor's end of a compose period
// runs the next automatic step, and the battle, the feeding messages and the command panel reach
// the beast windows.
#pragma once

void InstallComposeLinks();
