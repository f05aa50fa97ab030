// How the heap is asked to hand memory back.
#pragma once

namespace saltmarrow {

// Before any thread starts.
void TuneAllocator();

} // namespace saltmarrow
