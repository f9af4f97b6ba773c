#pragma once
// Counts every call of the global operator new in this program (the replacements live in
// AllocationCounter.cpp, apart, so that the compiler does not pair them with its own).

namespace bench {

long long heapAllocations();

}  // namespace bench
