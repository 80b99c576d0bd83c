// The seams of messages 181 and 190 that the shell fills from what is built: the command panel's
// continuations and the man manager's affection act.
#pragma once

void InstallMiscFormLinks();
