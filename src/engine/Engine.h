#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Math.h"
#include "engine/time/FrameTrace.h"

namespace Tessal {

struct EngineOptions {
    std::string title;
    std::string version = "1";
    /// A picture's name.
    std::string icon;
    std::string dataFolder;
    /// No display and no sound. Frames are drawn only for a screenshot.
    bool headless = false;
    bool developmentBuild = false;
    /// The window's size in pixels. Left at 0, it is made to suit the display.
    int width = 0;
    int height = 0;
    /// Raised as Device::OnDeepLink once the first scene has started.
    std::string link;
    /// What templates see as `Colors.<name>`.
    std::vector<std::pair<std::string, Color>> palette;
    /// Searched for templates besides assets/ui.
    std::vector<std::string> templateFolders;
    /// How a window is drawn: "auto" (in software where OpenGL is itself drawn by the processor, else on the GPU),
    /// "gpu" or "software". TESSAL_RENDERER, when set, stands for "auto", and QT_QUICK_BACKEND goes before both.
    std::string renderer = "auto";
};

/// Whether an OpenGL renderer's name is that of one that draws on the processor.
bool IsSoftwareRasteriser(std::string_view glRenderer);

/// The window and the frame loop. There is one at a time, and the rest of the engine works while it exists.
class Engine {
public:
    explicit Engine(EngineOptions options);
    /// Quits, unless that has happened, and destroys every object.
    ~Engine();

    /// Runs frames on the real clock until the player or the game quits.
    void Run();
    /// Runs one frame that stands for that much time: input, finished tasks, first-frame calls, updates, tweens,
    /// routines, late updates, layout, end-of-frame routines, destruction. Whatever is thrown in it is logged.
    void Step(double elapsedSeconds);

    /// Tells the components that the program went to the background or came back.
    void SetPaused(bool paused);
    /// Tells the components that the program ends, once.
    void Quit();
    bool HasQuit() const;

    /// Draws the screen as it is now into a PNG file.
    void SaveScreenshot(const std::string& path);
    /// Draws what has changed, as a display would have it do.
    void Draw();
    /// How often the window has been drawn.
    int DrawCount() const;
    /// The part of the window that its last drawing painted, 0 to 1; negative unless it is drawn in software.
    double RepaintedShare();
    /// What the frame that the last Step began did, up to now; gathered only while FrameTrace is on.
    FrameTrace::Frame TraceOfFrame();

private:
    double ScriptHeapBytes();

    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace Tessal
