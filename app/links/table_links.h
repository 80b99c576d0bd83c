// The amusement hall's table games the scene controller hosts: the Chinese-chess (37) and the
// mahjong (38) tables' models live while their game runs, for the server's family-184 reports.
#pragma once

void InstallTableLinks();
