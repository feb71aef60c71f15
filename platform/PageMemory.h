// Memory taken from the system in whole pages, outside the C library's heap.
#pragma once

#include <cstddef>

// n bytes of zeroed pages (n rounded up to the page size); none when the
// system refuses. Pages cost resident memory only once they are touched.
void* platformMapPages(std::size_t n);
// Returns pages that platformMapPages gave, with the same n.
void platformUnmapPages(void* p, std::size_t n);
