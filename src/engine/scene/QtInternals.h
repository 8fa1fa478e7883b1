#pragma once

#include <QList>

class QJSEngine;
class QQuickItem;
class QQuickWindow;

/// The few things that Qt Quick knows but does not offer. Its private headers are included nowhere else.
namespace Tessal::QtInternals {

/// The item's own flag, whatever its ancestors' are.
bool IsExplicitlyVisible(const QQuickItem& item);
QList<QQuickItem*> ChildrenInPaintOrder(const QQuickItem& item);
/// Leaves the item and all under it out of the drawing, without hiding them from anything else.
void SetCulled(QQuickItem& item, bool culled);
/// Takes the item's nodes out of the window's scene graph, so that the renderer does not walk them, and leaves the item
/// as it is for everything else. Qt puts them back whenever it orders its parent's children again: call it again after
/// each synchronising for as long as it holds.
void DetachNodes(QQuickItem& item);
/// Has Qt put the item's nodes back in their place when it next synchronises.
void ReattachNodes(QQuickItem& item);
/// Runs the pending layouts, which Qt does only before it draws.
void Polish(QQuickWindow& window);
bool NeedsDrawing(QQuickWindow& window);
/// Whether something waits to be drawn, and all of it is `unseen`.
bool OnlyChanged(QQuickWindow& window, bool (*unseen)(const QQuickItem&));
/// The part of the window that its last drawing painted, 0 to 1; negative unless it is drawn in software.
double RepaintedShare(QQuickWindow& window);
/// How many pictures, on average, lay over each pixel that the last drawing painted, those that the renderer found
/// hidden behind opaque ones included; negative unless it is drawn in software.
double PaintedLayers(QQuickWindow& window);
/// What the script engine's objects take now. It falls only when they are collected.
double ScriptHeapBytes(QJSEngine& engine);

}  // namespace Tessal::QtInternals
