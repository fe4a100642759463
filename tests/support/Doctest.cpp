// doctest's own code, compiled once for every program that uses it.

#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest.h>
