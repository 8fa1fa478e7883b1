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

/// For the frame loop.
void BeginFrame(double elapsedSeconds);

}  // namespace Tessal::Time
