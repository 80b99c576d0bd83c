// Installs what world/role/ answers of RolePort: called once at start-up.
#pragma once

void InstallRoleAnswers();
