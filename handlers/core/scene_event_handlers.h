// Messages of things that happen in the scene: entering a battle, the battle's own messages,
// the server's walk point, the answer to the scene's event question, the map marks, the
// fireworks and the server's weather.
#pragma once

#include <cstdint>
#include <string>

// 209, also called by the war-mode message with the same head: work stops, the battle is
// entered and set up, the scene shows it. A head shorter than 24 bytes is a RangeError before
// anything happens.
void HandleEnterBattle(const std::string& payload);
// 198, 210-251, 253: code and payload go on unchanged to the battle receiver.
void ForwardBattleMessage(uint8_t code, const std::string& payload);
// 28, [x:2][y:2]: a follower in a walking group walks to the point (x made even with y).
void HandleScenePoint(const std::string& payload);
// 129, [answer:1]: 1 yes, 2 and 3 no.
void HandleEventAnswer(const std::string& payload);
// 149, records [map:2][x:2][y:2]: the world map's marks, at most ten.
void HandleMapMarks(const std::string& payload);
// 177, [kind:1]; kinds 1, 2 and 5 go on with [x:4][y:4][colour:1][effect kind:1], kinds 2 and 3
// end with a text: map fireworks, the show's kinds, character fireworks.
void HandleFireEffect(const std::string& payload);
