// The windows item use and the item action menu open, as the shell reaches them: the
// referral holder of the wedding messages' prompts and the windows of later subsystems.
#pragma once

void InstallItemWindowLinks();
