/*
 * Gathers the timings and notes of one frame in state shared by these functions. BeginFrame clears
 * the record, Reached and Note add to it while tracing is on, and Take hands it over and leaves an
 * empty one.
 */
#include "engine/time/FrameTrace.h"

#include <chrono>

#include "engine/draw/Raster.h"

namespace Tessal::FrameTrace {
namespace {

using Clock = std::chrono::steady_clock;

bool on = false;
Frame frame;
int rastersBefore = 0;
double heapBefore = 0;
FrameTrace::Phase phase = Phase::Done;
Clock::time_point phaseStart;

double* Slot(Phase of) {
    switch (of) {
        case Phase::Polish: return &frame.polishMs;
        case Phase::Sync: return &frame.syncMs;
        case Phase::Render: return &frame.renderMs;
        case Phase::Flush: return &frame.flushMs;
        case Phase::Done: return nullptr;
    }
    return nullptr;
}

}  // namespace

void SetOn(bool value) {
    on = value;
}

bool IsOn() {
    return on;
}

void Note(std::string_view what) {
    if (!on) return;
    if (!frame.notes.empty()) frame.notes += "; ";
    frame.notes += what;
}

void BeginFrame(double scriptHeapBytes) {
    if (!on) return;
    frame = {};
    rastersBefore = Raster::MadeCount();
    heapBefore = scriptHeapBytes;
    // Done has no slot, so the time until the first phase is not counted.
    phase = Phase::Done;
}

void Reached(Phase next) {
    if (!on) return;
    const Clock::time_point now = Clock::now();
    // The time goes to the phase that ends here, not to `next`. It is added up, since a frame may
    // be drawn more than once.
    if (double* slot = Slot(phase)) *slot += std::chrono::duration<double, std::milli>(now - phaseStart).count();
    phase = next;
    phaseStart = now;
}

Frame Take(double scriptHeapBytes) {
    // Closes the phase that is still running, so that its time is in the record.
    Reached(Phase::Done);
    frame.rastersMade = Raster::MadeCount() - rastersBefore;
    // The heap only shrinks when it is collected.
    frame.collected = scriptHeapBytes < heapBefore;
    return std::exchange(frame, {});
}

}  // namespace Tessal::FrameTrace
