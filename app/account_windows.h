// The windows of the login and role stages, which the stage controller creates, registers and
// frees as its stage says.
#pragma once

#include "app/dark_code_form.h"
#include "app/login_form.h"
#include "app/new_role_form.h"
#include "app/role_pickers.h"
