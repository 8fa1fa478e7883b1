#pragma once

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/MainQueue.h"
#include "engine/Engine.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Scenes.h"
#include "support/LoggedErrors.h"

namespace Tessal {

/// A headless engine on a fresh data folder. A logged error that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// The templates in tests/templates are there too.
    explicit EngineTest(EngineOptions options = {}) : engine(ForTests(std::move(options))) {}
    ~EngineTest() override { EXPECT_THAT(errors.Take(), testing::IsEmpty()); }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            MainQueue::WaitForWorkers();
            engine.Step(FrameSeconds);
        }
    }
    void RunSeconds(double seconds) { RunFrames(RoundToInt(seconds / FrameSeconds)); }

    void TapAt(Vec2 screenPoint) {
        Pointer::Press(screenPoint);
        Pointer::Release(screenPoint);
        RunFrames();
    }
    void Tap(const SceneObject& object) { TapAt(object.ScreenRect().Center()); }

    /// A T on a new object of the scene.
    template <class T>
    Ref<T> Add() {
        return Scenes::Root().AddChild().AddComponent<T>();
    }

    Files::TemporaryFolder dataFolder;
    LoggedErrors errors;
    Engine engine;

private:
    EngineOptions ForTests(EngineOptions options) const {
        options.headless = true;
        options.dataFolder = dataFolder.Path();
        options.templateFolders.push_back(Files::InProject("tests/templates"));
        return options;
    }
};

}  // namespace Tessal
