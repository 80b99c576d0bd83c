#pragma once

#include <string>

// The own child's 1777-byte detail record (191 sub-code 68): child 10001 + 30,000,000, look 3,
// a boy of stage 2 named "小宝", standing at the own man's place (1100, 900) on map 9001, no
// pieces.
inline const std::string kOwnChildRecord = reinterpret_cast<const char*>(
    u8"send 191 b:68 z:11 l:30010001 l:10002 l:10001 l:10001 z:1 b:3 b:2 z:8 w:1100 w:900 w:9001 "
    u8"s1:小宝 z:12 s1:Tester z:10 s1:Mum z:13 l:0 z:45 z:1540 z:24 z:40 b:0 b:0 l:0 l:0 z:19\n");
