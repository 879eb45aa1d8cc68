#include "alloc_count.h"

#include <cstdlib>
#include <new>

namespace test {
bool countingAllocations = false;
int allocationsCounted = 0;
}  // namespace test

void* operator new(std::size_t size) {
  if (test::countingAllocations) ++test::allocationsCounted;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
