#pragma once

#include <QImage>

#include "support/EngineTest.h"

namespace Tessal {

/// The template DrawnBoard, and a look at its pixels.
class DrawnTest : public EngineTest, public Tracked {
protected:
    /// Pictures and rigs are named from their folders under assets.
    static std::string Fixture(const std::string& name) { return "../../tests/engine/fixtures/" + name; }

    SceneObject Find(std::string_view name) const { return FindBelow(board, name); }

    /// The colours at those points of the template, as "#rrggbb".
    std::vector<std::string> ColorsAt(const std::vector<QPoint>& points) {
        const QImage screen = Shot();
        std::vector<std::string> colors;
        for (const QPoint point : points) colors.push_back(screen.pixelColor(point / 2).name().toStdString());
        return colors;
    }

    QImage Shot() {
        const std::string path = dataFolder.Path() + "/shot.png";
        engine.SaveScreenshot(path);
        return QImage(QString::fromStdString(path));
    }

    void DrawFrames(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrames();
            engine.Draw();
        }
    }

    static constexpr const char* Black = "#000000";
    static constexpr const char* White = "#ffffff";
    static constexpr const char* Red = "#ff0000";
    static constexpr const char* Blue = "#0000ff";

    SceneObject board = Instantiate("DrawnBoard", Scenes::Root());

private:
    static SceneObject FindBelow(const SceneObject& parent, std::string_view name) {
        for (const SceneObject& child : parent.Children()) {
            if (const SceneObject found = child.Name() == name ? child : FindBelow(child, name)) return found;
        }
        return {};
    }
};

}  // namespace Tessal
