// The family handlers' seams that the shell can fill from what is built.
#pragma once

void InstallFamilyLinks();
