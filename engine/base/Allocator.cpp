#include "engine/base/Allocator.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace saltmarrow {
namespace {

// The painting threads would each get a heap of their own, whose room lies mostly unused between pictures.
constexpr int kHeaps = 2;
// Rasters and other blocks as large as this are mapped on their own, and so go back to the system as soon as they are
// freed. Without a fixed bar the heap raises it after each such block is freed, and then keeps the room of later ones.
constexpr int kBytesMappedAlone = 128 * 1024;

} // namespace

void TuneAllocator()
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, kHeaps);
    mallopt(M_MMAP_THRESHOLD, kBytesMappedAlone);
#endif
}

} // namespace saltmarrow
