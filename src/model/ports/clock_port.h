// Time and the event loop: the wall clock, a monotonic tick counter, waits
// with and without letting window events run, and the locale's time
// separator.
#pragma once

#include <cstdint>
#include <string>

namespace vis {

// A moment of the wall clock.
struct ClockReading {
    int secondsOfDay = 0;  // 0 .. 86399
    int year = 2000;
    int month = 1;
    int day = 1;
};

class ClockPort {
public:
    virtual ~ClockPort() = default;
    // The wall clock: time of day and date.
    virtual ClockReading Now() = 0;
    // Milliseconds of a monotonic tick counter.
    virtual std::uint64_t TickCount() = 0;
    // Blocks for `ms` milliseconds without handling events.
    virtual void Sleep(int ms) = 0;
    // Lets pending window events run.
    virtual void ProcessEvents() = 0;
    // The locale's time separator, as used in the record files' times of day.
    virtual std::string TimeSeparator() = 0;
};

// Waits `ms` milliseconds on the tick counter without handling events.
void WaitTicks(ClockPort& clock, int ms);
// Waits `ms` milliseconds while handling events.
void WaitHandlingEvents(ClockPort& clock, int ms);

}  // namespace vis
