/*
 * Counts the heap allocations of each thread by putting its own malloc, calloc and realloc in
 * front of glibc's, which still do the work. The counter only grows, so a caller reads it before
 * and after the work and subtracts.
 */
#include "heap.h"

#include <malloc.h>
#include <sys/resource.h>

namespace {

// Starts from a constant, so no constructor has to run when malloc first touches it.
thread_local std::size_t allocations = 0;

}  // namespace

#ifndef __SANITIZE_ADDRESS__
// Standing in for the C library's own counts the libraries' allocations too, and not only `new`.
extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) {
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    ++allocations;
    return __libc_calloc(count, size);
}

// Counts once even when the block grows in place.
void* realloc(void* block, std::size_t size) {
    ++allocations;
    return __libc_realloc(block, size);
}
}
#endif

namespace drav::bench {

std::size_t AllocationCount() {
    return allocations;
}

double HeapInUseMb() {
    const auto heap = mallinfo2();
    // Large blocks that malloc maps on their own are counted only in hblkhd, so both are added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

double PeakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this peak in kilobytes, and it never falls again while the process lives.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace drav::bench
