// SPDX-License-Identifier: MIT
// The heap's policy for the whole process, and giving freed memory back, on glibc.
#include "heap.h"

#include <limits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace addcalc::runtime {

void keepFreedMemoryInTheHeap()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
#endif
}

void giveFreedMemoryBack()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace addcalc::runtime
