// The server's side of work on the map (yields, spots, plots, tools) and of the overnight rest.
#pragma once

#include <string>

void HandleRestResult(const std::string& payload);        // 95
void HandleWorkResult(const std::string& payload);        // 100
void HandleWorkStart(const std::string& payload);         // 101
void HandleSowResult(const std::string& payload);         // 102
void HandleWorkState103(const std::string& payload);      // 103
void HandleHighSkillWork(const std::string& payload);     // 105
void HandleToolFailed(const std::string& payload);        // 106
void HandleWorkState108(const std::string& payload);      // 108
void HandleWorkState109(const std::string& payload);      // 109
void HandleRestCostQuestion(const std::string& payload);  // 139

// The overnight rest begins: its start time, both rest bytes, the rest cursor, the chat input
// focused.
void StartOvernightRest();
// The rest cursor's file becomes the cursor's shape 15, in command mode.
void LoadRestCursor();

// The continuation of the rest price question: OK sends the panel's waiting gun command and the
// rest request; both answers end the event's waiting and its effect.
void RestCostConfirmed(bool confirmed);
