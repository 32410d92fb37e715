// SPDX-License-Identifier: MIT
#pragma once

namespace addcalc::runtime {

// How the C library's heap serves the program, where it is glibc's; elsewhere these do nothing.

// Set once, at the program's start, as it holds for the whole process: a buffer of any size comes
// from the heap, and what it frees stays there for the next one until the program gives it back.
// Every edit of a long entry lays its whole text out again in buffers of about 30 bytes a
// character, and a repaint measures it in as much again. Left to malloc, each such buffer is a
// fresh mapping from the system, which the kernel must fault in and zero page by page, and it is
// given back as soon as it is freed; served from the heap, the next edit reuses pages that are
// already there.
void keepFreedMemoryInTheHeap();

// Gives what the heap holds free back to the system.
void giveFreedMemoryBack();

} // namespace addcalc::runtime
