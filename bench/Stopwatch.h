#pragma once

#include <windows.h>

#include <algorithm>
#include <limits>

namespace lumora::bench {

/// Times the part of a round that matters; the best of the rounds is the figure, since other work on the machine
/// only ever adds to it.
class Stopwatch {
public:
    template <class Work>
    void Time(Work work) {
        const LONGLONG start = Now();
        work();
        best_ = std::min(best_, double(Now() - start) / Frequency());
    }

    /// In seconds.
    double Best() const noexcept { return best_; }

private:
    static LONGLONG Now() noexcept {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        return now.QuadPart;
    }
    static double Frequency() noexcept {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return double(frequency.QuadPart);
    }

    double best_ = std::numeric_limits<double>::infinity();
};

}  // namespace lumora::bench
