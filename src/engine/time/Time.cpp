/*
 * Keeps the clock that BeginFrame moves on. The getters only read what it stored, so a scale set
 * during a frame first shows in the next one.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace Tessal::Time {
namespace {

constexpr double LongestStep = 0.1;

double now = 0;
double realNow = 0;
float delta = 0;
float realDelta = 0;
int frameCount = 0;
float scale = 1;
int targetFrameRate = 60;

}  // namespace

double Now() {
    return now;
}

double RealNow() {
    return realNow;
}

float Delta() {
    return delta;
}

float RealDelta() {
    return realDelta;
}

int FrameCount() {
    return frameCount;
}

float Scale() {
    return scale;
}

void SetScale(float value) {
    scale = std::max(value, 0.f);
}

int TargetFrameRate() {
    return targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = std::max(framesPerSecond, 1);
}

void BeginFrame(double elapsedSeconds) {
    // The cap spares the real clock: 0.5 s at scale 2 adds 0.2 to now and 0.5 to realNow, while
    // realDelta is 0.1.
    const double step = std::min(elapsedSeconds, LongestStep);
    ++frameCount;
    now += step * scale;
    realNow += elapsedSeconds;
    delta = static_cast<float>(step * scale);
    realDelta = static_cast<float>(step);
}

}  // namespace Tessal::Time
