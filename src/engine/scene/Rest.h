#pragma once

class QQuickItem;
class QQuickWindow;

namespace Tessal {

class SceneObject;
class Tracked;

/// What the player cannot see is not drawn, and does not tick. An item whose `Scene.covers` is set hides, while it is
/// shown whole over the screen, everything drawn before it: that is left out of the drawing and out of the renderer's
/// walk, keeps the pictures that it has rasterised, draws no frame by changing, and is shown as it is when the cover
/// goes. Its components' updates, their routines and delayed calls, the tweens of its objects and its figures hold
/// where they are, and go on from there when the cover goes, their waits as long as they had left. What a flow in
/// sight waits on says so where it is made, with `RunsUnderCover()`, and goes on.
class Rest {
public:
    /// For the frame loop, once a frame before the updates: finds what the covers hide now.
    static void Look(QQuickItem& screen);
    /// For the window, each time it has synchronised: keeps what the covers hide out of its scene graph, which the
    /// renderer would otherwise walk for every frame that it draws.
    static void Prune();
    /// Whether all that changed since the window was last drawn lies under covers, so that drawing it would show
    /// nothing new. It is drawn with the next change in sight, or when the cover goes.
    static bool ShowsNothingNew(QQuickWindow& window);
    /// For an item in sight that needs the window drawn again though nothing of it changed.
    static void AskForDrawing(QQuickWindow& window);
    /// The window is being drawn.
    static void Drawing() { asked = false; }
    /// Something was made or freed, which may lie under a cover.
    static void MarkStale() { stale = true; }
    /// A tree about to be freed, with its components: nothing made later at their addresses rests for them.
    static void Forget(QQuickItem& root);
    /// Whether the item lies under a cover.
    static bool Holds(const QQuickItem& item);
    static bool Holds(const SceneObject& object);
    /// Whether a tween's or a routine's owner, an object or a component, lies under a cover.
    static bool HoldsOwner(const Tracked& owner);
    /// Wakes everything: for a frame loop that ends.
    static void Clear();

private:
    static void Gather(QQuickItem& item);
    template <class Visit>
    static void ForEachInTree(QQuickItem& item, const Visit& visit);

    static inline bool stale = false;
    static inline bool asked = false;
};

}  // namespace Tessal
