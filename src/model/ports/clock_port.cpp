#include "model/ports/clock_port.h"

namespace vis {

namespace {
constexpr int kEventSliceMs = 10;
}

void WaitTicks(ClockPort& clock, int ms) {
    if (ms <= 0) return;
    const std::uint64_t end = clock.TickCount() + static_cast<std::uint64_t>(ms);
    while (clock.TickCount() < end) clock.Sleep(static_cast<int>(end - clock.TickCount()));
}

void WaitHandlingEvents(ClockPort& clock, int ms) {
    if (ms <= 0) {
        clock.ProcessEvents();
        return;
    }
    const std::uint64_t end = clock.TickCount() + static_cast<std::uint64_t>(ms);
    while (clock.TickCount() < end) {
        clock.ProcessEvents();
        const auto left = static_cast<int>(end - clock.TickCount());
        if (left > 0) clock.Sleep(left < kEventSliceMs ? left : kEventSliceMs);
    }
}

}  // namespace vis
