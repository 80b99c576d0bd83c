// The windows of the login and role stages, which the stage controller creates, registers and
// frees as its stage says.
#pragma once

#include "app/account/dark_code_form.h"
#include "app/account/login_form.h"
#include "app/account/new_role_form.h"
#include "app/account/role_pickers.h"
