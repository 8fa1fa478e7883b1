#pragma once

class QQuickItem;

namespace Tessal {

class SceneObject;

/// What the player cannot see is not drawn. An item whose `Scene.covers` is set hides, while it is shown whole over
/// the screen, everything drawn before it: that is left out of the drawing, keeps the pictures that it has rasterised,
/// and is shown as it is when the cover goes. Its components, routines, tweens and figures go on, since the game's
/// flows wait on them; a figure out of the drawing asks for none.
class Rest {
public:
    /// For the frame loop, once a frame before the updates: finds what the covers hide now.
    static void Look(QQuickItem& screen);
    /// Something was made or freed, which may lie under a cover.
    static void MarkStale() { stale = true; }
    /// Whether the item lies under a cover.
    static bool Holds(const QQuickItem& item);
    static bool Holds(const SceneObject& object);
    /// Wakes everything: for a frame loop that ends.
    static void Clear();

private:
    static inline bool stale = false;
};

}  // namespace Tessal
