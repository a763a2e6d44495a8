// How the process's heap treats the large, short-lived buffers that reading pictures leaves behind.
#pragma once

namespace vellory::Memory {

/// Buffers of a megabyte or more go back to the system as soon as they are freed, instead of staying in the heap for
/// later use. Called once, before the first picture is read.
void returnLargeBuffersAtOnce();

} // namespace vellory::Memory
