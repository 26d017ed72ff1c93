// The program's clock: the wall clock and a monotonic tick counter, waits,
// the window events let run, and the locale's time separator. It needs no
// window, so it serves from the first moment of the program to the last.
#pragma once

#include <QElapsedTimer>

#include "model/ports/clock_port.h"

namespace vis {

class QtClock : public ClockPort {
public:
    QtClock();

    ClockReading Now() override;
    std::uint64_t TickCount() override;
    void Sleep(int ms) override;
    void ProcessEvents() override;
    std::string TimeSeparator() override;

private:
    QElapsedTimer ticks_;
};

}  // namespace vis
