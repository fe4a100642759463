#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest.h>

#include <objbase.h>

int main(int argc, char** argv) {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    const int result = doctest::Context(argc, argv).run();
    CoUninitialize();
    return result;
}
