// How the process's heap treats the large, short-lived buffers that reading pictures leaves behind.
#pragma once

namespace vellory::Memory {

/// Every thread takes its memory from one heap. Called once, before the first thread but the main one starts.
void useOneHeapForAllThreads();

} // namespace vellory::Memory
