#include "alloc_count.h"

#include <cstdlib>
#include <new>

namespace test {
bool countingAllocations = false;
int allocationsCounted = 0;
}  // namespace test

// Every unaligned form of new and delete is replaced together, so that a block always goes
// back through the same allocator it came from (the sanitizers check that).
namespace {
void* counted(std::size_t size) noexcept {
  if (test::countingAllocations) ++test::allocationsCounted;
  return std::malloc(size ? size : 1);
}
}  // namespace

void* operator new(std::size_t size) {
  if (void* p = counted(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = counted(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
