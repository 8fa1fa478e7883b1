#pragma once

#include <vector>

#include "base/Ref.h"

class QQuickItem;

namespace Tessal {

/// What the player cannot see rests. An item whose `Scene.covers` is set hides, while it is shown whole over the
/// screen, everything drawn before it: that is neither drawn nor updated, its tweens, routines and tickers wait, and
/// all of it stays as it was until the cover goes.
class Rest {
public:
    /// For the frame loop, once a frame before the updates: finds what the covers hide now.
    static void Look(QQuickItem& screen);
    /// Something was made or freed, which may lie under a cover.
    static void MarkStale() { stale = true; }
    /// Whether a component's object, a routine's lease, a tween's target or a ticker lies under a cover.
    static bool Holds(const Tracked* owner);
    static bool Holds(const QQuickItem& item);
    /// The items under covers whose whole trees rest, as of the last look.
    static const std::vector<QQuickItem*>& Covered();
    /// Wakes everything: for a frame loop that ends.
    static void Clear();

private:
    static void Gather(QQuickItem& item);

    static inline bool stale = false;
};

}  // namespace Tessal
