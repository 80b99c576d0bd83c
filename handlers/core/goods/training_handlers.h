// Messages that keep the own role's martial arts and training values in step with the server:
// martial slots, study results and teaching lists, inner force, drill steps, forgotten arts,
// healing results, mentors, the master's letters and leaving a school.
#pragma once

#include <cstdint>
#include <string>

void HandleWugonSwitchFailed(const std::string& payload);  // 110 [slot:1][art:2]
void HandleStudyWugon(const std::string& payload);         // 104 [skill:2][a:2][b:4][c:2][d:2]
// 111 [qi:4][inner force:4][its maximum:4], optionally [condition 4:2]
void HandleInnerForce(const std::string& payload);
// 112 [study points:2][jing:2][skill:2][level:2][experience:4]
void HandleTrainingLevel(const std::string& payload);
void HandleSkillDeleted(const std::string& payload);  // 122 [kind:1] then records
// 143 [jing:2][qi:4][shen:2][inner force:4][experience:4][level:2]
void HandleSkillUseResult(const std::string& payload);
void HandleMentorNotice(const std::string& payload);  // 145 [from:4][to:4]
void HandleMasterWarning(
    const std::string& payload);                     // 119 [item:2][value:2][variant:1][count:1]...
void HandleLeaveSchool(const std::string& payload);  // 124 [kind:1]
// One piece of each school item 53818-53842 leaves the bags.
void LeaveSchoolAction();
// The study cursor, the working mode of the cursor: a cursor file (under the program folder) in
// its screen slot, shown in command mode, and the scene's timed action started now.
void StartStudyCursor(int32_t slot, const char* file);
