#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// What a frame did that can make it slow, gathered only while tracing is on: for finding out why frames are late.
namespace Tessal::FrameTrace {

/// Off by default, when noting costs nothing.
void SetOn(bool on);
bool IsOn();
/// Something that happened in this frame, such as a template made or a picture rasterised.
void Note(std::string_view what);

/// Milliseconds since it was made, for a note. It reads the clock only while tracing is on.
class Stopwatch {
public:
    using Clock = std::chrono::steady_clock;
    Stopwatch() : start(IsOn() ? Clock::now() : Clock::time_point()) {}
    double Ms() const { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

private:
    Clock::time_point start;
};

/// The last frame that a Step began, up to the last drawing since.
struct Frame {
    /// Of the drawing: laying out, bringing the scene graph up to date (rasterising included), painting, and handing
    /// the pixels to the display.
    double polishMs = 0;
    double syncMs = 0;
    double renderMs = 0;
    double flushMs = 0;
    int rastersMade = 0;
    /// How many pictures lay over each pixel that the last drawing painted: see QtInternals::PaintedLayers.
    double layers = 0;
    /// The script engine collected its garbage.
    bool collected = false;
    /// Separated by "; ".
    std::string notes;
};

/// For the engine, which hands the record over as Engine::TraceOfFrame.
void BeginFrame(double scriptHeapBytes);
Frame Take(double scriptHeapBytes);
enum class Phase { Polish, Sync, Render, Flush, Done };
void Reached(Phase phase);

}  // namespace Tessal::FrameTrace
