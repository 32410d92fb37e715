// SPDX-License-Identifier: MIT
#pragma once

namespace addcalc::runtime {

// Lets screen readers read and edit the entry as they do a line edit: its text, cursor and
// selection, where each shown character stands, and edits of their own.
void installEntryAccessibility();

} // namespace addcalc::runtime
