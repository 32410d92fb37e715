// SPDX-License-Identifier: MIT
#pragma once

// Shared by the program's resource script and the runtime that loads from it. The icon with the
// lowest ID is also the one Explorer shows for the .exe.
#define ADDCALC_APPLICATION_ICON 1
