#pragma once

/// The frame clock. Game time follows the time scale; real time does not. Both stand still during a frame.
namespace Tessal::Time {

/// Game seconds since the start.
double Now();
double RealNow();
/// Game seconds that this frame covers. A long frame counts as a short one, so that nothing jumps.
float Delta();
float RealDelta();
int FrameCount();

float Scale();
void SetScale(float scale);
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Sums of frame times fall a hair short of the round figures that they stand for, so waits end this much early.
inline constexpr double Tolerance = 1e-5;

/// For the frame loop.
void BeginFrame(double elapsedSeconds);

}  // namespace Tessal::Time
