// The hosted table games the family messages start: their makers, registered by the shell.
#pragma once

void InstallFamilyLinks();
