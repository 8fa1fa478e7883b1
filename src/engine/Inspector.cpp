/*
 * Walks the item tree below the stage's root in paint order and turns what it meets into flat
 * lists: Survey gathers the sightings of Look, TextSurvey the faults of TextFaults. Both carry the
 * product of the opacities and the clips around down to the children, and leave out a whole branch
 * once it is hidden or too faint. Rectangles are compared in the root's coordinates, while a
 * sighting's point is in those of the screen. A quick look skips paths and trial presses, which
 * Name and Aim work out later for a single sighting.
 */
#include "engine/Inspector.h"

#include <QQmlContext>
#include <algorithm>
#include <unordered_map>

#include <fmt/core.h>

#include "engine/draw/PaintSurfaceItem.h"
#include "engine/scene/ObjectState.h"
#include "engine/scene/QtInternals.h"
#include "engine/scene/Stage.h"
#include "engine/text/LabelItem.h"
#include "engine/text/TextBounds.h"
#include "engine/widgets/DragItems.h"
#include "engine/widgets/InputArea.h"
#include "engine/widgets/Text.h"

namespace Tessal::Inspector {
namespace {

using Kind = Sighting::Kind;

/// Fainter than this counts as not there.
constexpr double LeastAlpha = 0.05;
/// From this alpha on, a blocker hides the texts under it.
constexpr double CoveringAlpha = 0.5;

/// Whether an item around another shows in its path: with an id, a template's name or a component.
bool Named(QQuickItem& item) {
    // Both lookups may come back null: an item need not have a QML context or an ObjectState.
    const QQmlContext* context = qmlContext(&item);
    const ObjectState* state = ObjectState::Find(item);
    return !item.objectName().isEmpty() || (context && !context->nameForObject(&item).isEmpty()) ||
           (state && !state->components.empty());
}

/// The path of what lies inside `item`: its own, if it is named, or that of what it lies in.
using Outers = std::unordered_map<QQuickItem*, std::string>;
// Works outwards to the top, then adds one name for each named item on the way back. An unnamed
// item is stored with its parent's path, so an unnamed row in "Shop" passes "Shop" on. The
// reference returned points into `known` and survives later insertions, as the elements of an
// unordered_map do not move.
const std::string& OuterPath(QQuickItem* item, Outers& known) {
    static const std::string none;
    if (!item) return none;
    if (const auto found = known.find(item); found != known.end()) return found->second;
    std::string path = OuterPath(item->parentItem(), known);
    if (item != Stage::Get().contentItem() && Named(*item)) {
        path += (path.empty() ? "" : "/") + ObjectOf(item).Name();
    }
    return known.emplace(item, std::move(path)).first->second;
}

/// The item itself is always in it; those around it only if they are named. The paths of the items around are kept
/// in `known`, since a look asks for many of the same.
std::string PathOf(QQuickItem* item, Outers& known) {
    // PathAt comes here with null when no target lies under its point, and gets an empty path.
    if (!item) return {};
    const std::string& outer = OuterPath(item->parentItem(), known);
    if (item == Stage::Get().contentItem()) return outer;
    return outer + (outer.empty() ? "" : "/") + ObjectOf(item).Name();
}

// Empty for every other item, including pointer targets of other types, which Visit then treats as
// possible blockers. Each type tested here has to derive from PointerTarget, because Visit casts
// with static_cast on the strength of the result.
std::optional<Kind> ControlKind(QQuickItem& item) {
    if (qobject_cast<TapArea*>(&item)) return Kind::Button;
    if (qobject_cast<InputArea*>(&item)) return Kind::Input;
    if (qobject_cast<ScrollItem*>(&item) || qobject_cast<DragItem*>(&item) || qobject_cast<PaintSurfaceItem*>(&item)) {
        return Kind::Scroller;
    }
    return std::nullopt;
}

/// Looks for a point of `area` at which a press reaches the control, the middle first.
void Aim(Sighting& sighting, PointerTarget& control, const QRectF& area) {
    // Nine points at most, row by row. An area of 100 × 40 at the origin is tried at (50, 20),
    // (20, 20) and (80, 20), then along y = 8 and at last y = 32. If none will do, the sighting is
    // left untouched.
    for (const double y : {0.5, 0.2, 0.8}) {
        for (const double x : {0.5, 0.2, 0.8}) {
            const Vec2 point = Stage::Get().ToScreen(area.topLeft() + QPointF(area.width() * x, area.height() * y));
            const PointerTarget* hit =
                sighting.kind == Kind::Scroller ? PointerTarget::At(point) : PointerTarget::PressedAt(point);
            // A scroller also counts as hit when the target found lies inside it, such as a button
            // in a list. Buttons and inputs have to be hit themselves.
            if (hit != &control && !(sighting.kind == Kind::Scroller && control.isAncestorOf(hit))) continue;
            sighting.reachable = true;
            sighting.point = point;
            return;
        }
    }
}

// Gathers sightings in a single pass. Since items come back to front, a blocker has to deal only
// with the texts already in `found`.
class Survey {
public:
    explicit Survey(Detail detail) : detail(detail) {}

    // `alpha`, `clip` and `takesInput` are copies, so what an item changes holds for its own
    // branch and not for its siblings.
    void Visit(QQuickItem& item, double alpha, QRectF clip, bool takesInput) {
        alpha *= item.opacity();
        const QRectF rect = item.mapRectToItem(&Stage::Get().Root(), {{}, item.size()});
        // Leaves out the children too. Two nested items at opacity 0.2 come to 0.04, which is
        // under LeastAlpha.
        if (!item.isVisible() || alpha < LeastAlpha) return;
        // Can only be switched off on the way down: below a state that does not block input,
        // nothing covers texts.
        if (const ObjectState* state = ObjectState::Find(item)) takesInput = takesInput && state->blocksInput;
        if (item.clip()) clip &= rect;

        // An index, not a reference, because the sightings added by the children may make the
        // vector move its elements.
        const std::size_t first = found.size();
        const std::optional<Kind> control = ControlKind(item);
        if (control) {
            AddControl(static_cast<PointerTarget&>(item), *control, rect, rect & clip);
        } else if (qobject_cast<PointerTarget*>(&item)) {
            // Runs before the children are visited, so a panel covers what was painted earlier but
            // not the texts it holds itself.
            if (takesInput && alpha >= CoveringAlpha) Cover(rect & clip);
        } else if (const QString text = item.property(Text::Mark).toString(); !text.isEmpty()) {
            Sighting& sighting = Add(item, Kind::Text, rect, rect & clip);
            sighting.text = text.toStdString();
            // Only a first answer: a blocker met later in the walk may take it back.
            sighting.reachable = sighting.onScreen;
        }

        for (QQuickItem* child : QtInternals::ChildrenInPaintOrder(item)) Visit(*child, alpha, clip, takesInput);
        if (control == Kind::Button || control == Kind::Input) NameAfterTexts(first);
    }

    std::vector<Sighting> found;

private:
    const Detail detail;
    Outers outers;

    // The point is the middle of the part that shows: of a button 100 wide with only its left 60
    // inside the clip, it is at 30. With nothing showing it is the middle of the whole. The
    // reference returned is good only until the next Add.
    Sighting& Add(QQuickItem& item, Kind kind, const QRectF& rect, const QRectF& shown) {
        return found.emplace_back(Sighting{.kind = kind,
                                           .object = ObjectOf(&item),
                                           .path = detail == Detail::Full ? PathOf(&item, outers) : "",
                                           .onScreen = !shown.isEmpty(),
                                           .point = Stage::Get().ToScreen((shown.isEmpty() ? rect : shown).center())});
    }

    // In a quick look, or off the screen, the control stays unreachable because no press is tried.
    void AddControl(PointerTarget& control, Kind kind, const QRectF& rect, const QRectF& shown) {
        Sighting& sighting = Add(control, kind, rect, shown);
        sighting.interactable = control.IsInteractable();
        if (sighting.onScreen && detail == Detail::Full) Aim(sighting, control, shown);
        if (kind == Kind::Input) {
            // Comes first in the text; NameAfterTexts puts the texts found inside the input behind
            // it.
            sighting.text = static_cast<InputArea&>(control).Editor().property("displayText").toString().toStdString();
        }
    }

    // Judges a text by its point alone: one that is half covered stays reachable while that point
    // is free. Controls are left out, since Aim decides about them.
    void Cover(const QRectF& area) {
        for (Sighting& sighting : found) {
            if (sighting.kind == Kind::Text && area.contains(Stage::Get().FromScreen(sighting.point))) {
                sighting.reachable = false;
            }
        }
    }

    // Has to run right after the control's children were visited, when everything behind its index
    // comes from inside it. A button holding "Buy" and "50" gets "Buy | 50".
    void NameAfterTexts(std::size_t control) {
        std::string& name = found[control].text;
        for (std::size_t i = control + 1; i < found.size(); ++i) {
            if (found[i].kind == Kind::Text) name += (name.empty() ? "" : " | ") + found[i].text;
        }
    }
};

/// Layouts round positions and sizes, and letters reach a little past their cells.
constexpr double Leeway = 2;

/// The file that the item is written in, past the kit's pieces, by its name.
std::string TemplateOf(QQuickItem* item) {
    // Goes outwards past items that have no context, no local file or a file of the kit.
    // "ui/Shop.ui.qml" gives "Shop", as the name ends at its first dot.
    for (; item; item = item->parentItem()) {
        const QQmlContext* context = qmlContext(item);
        if (!context) continue;
        const QString file = context->baseUrl().toLocalFile();
        if (file.isEmpty() || file.contains(u"/kit/")) continue;
        return file.section('/', -1).section('.', 0, 0).toStdString();
    }
    return "";
}

/// How far `inner` reaches past `outer`, at the most on any side.
double Beyond(const QRectF& inner, const QRectF& outer) {
    // The 0 makes a rectangle that fits give 0 rather than a negative distance. From 10 to 130
    // inside 0 to 100 gives 30.
    return std::max({outer.left() - inner.left(), inner.right() - outer.right(), outer.top() - inner.top(),
                     inner.bottom() - outer.bottom(), 0.0});
}

// Keeps the clips as a list instead of intersecting them, so that a fault can name the item that
// cuts the text off.
class TextSurvey {
public:
    // `rect` is in the root's coordinates; `item` is there to name the bound in a fault.
    struct Bound {
        QQuickItem* item;
        QRectF rect;
    };

    void Visit(QQuickItem& item, double alpha, const std::vector<Bound>& clips, const Bound* box, bool mayCut) {
        alpha *= item.opacity();
        // A face turned away, or a card flat on its edge, is not seen either.
        if (!item.isVisible() || alpha < LeastAlpha || item.scale() == 0) return;
        const QRectF rect = item.mapRectToItem(&Stage::Get().Root(), {{}, item.size()});

        const TextBounds* bounds = TextBounds::Find(item);
        // Once set, it holds for the whole branch, and no label in it is checked.
        mayCut = mayCut || (bounds && bounds->clipped);
        if (auto* label = qobject_cast<LabelItem*>(&item); label && !mayCut && !label->ShownText().isEmpty()) {
            Check(*label, clips, box);
        }

        // What scrolls lies past the edges of its view, of the screen and of the panel around, as it should.
        const bool scrolls = qobject_cast<ScrollItem*>(&item) || qobject_cast<DragItem*>(&item);
        // Clips met further inside a scrolling view are gathered anew and do count.
        std::vector<Bound> inner = scrolls ? std::vector<Bound>() : clips;
        if (item.clip() && !scrolls) inner.push_back({&item, rect});
        const Bound own{&item, rect};
        // An item marked `inside` becomes the box even if it scrolls. The pointer to `own` stays
        // good because the children are visited before this call returns.
        const Bound* innerBox = bounds && bounds->inside ? &own : scrolls ? nullptr : box;
        for (QQuickItem* child : QtInternals::ChildrenInPaintOrder(item)) {
            Visit(*child, alpha, inner, innerBox, mayCut);
        }
    }

    std::vector<TextFault> found;

private:
    // Reports one fault at most, trying the label's own box first, then the panel, then the clips
    // from the outermost inwards.
    void Check(LabelItem& label, const std::vector<Bound>& clips, const Bound* box) {
        QQuickItem& root = Stage::Get().Root();
        const QRectF content = label.ContentArea();
        const QRectF shown = label.mapRectToItem(&root, content);
        if (shown.isEmpty()) return;

        if (const QSizeF excess = label.Excess(); std::max(excess.width(), excess.height()) > Leeway) {
            return Add(label, fmt::format("is {:.0f} × {:.0f} units at size {:.1f}, in a box of {:.0f} × {:.0f}",
                                          content.width(), content.height(), label.FittedSize(), label.width(),
                                          label.height()));
        }
        if (box && Beyond(shown, box->rect) > Leeway) {
            return Add(label, fmt::format("runs {:.0f} units out of {}", Beyond(shown, box->rect),
                                          ObjectOf(box->item).Name()));
        }
        for (const Bound& clip : clips) {
            if (Beyond(shown, clip.rect) > Leeway) {
                const std::string by = clip.item == &root ? "the edge of the screen" : ObjectOf(clip.item).Name();
                return Add(label, fmt::format("is cut off by {}, by {:.0f} units", by, Beyond(shown, clip.rect)));
            }
        }
    }

    void Add(LabelItem& label, std::string fault) {
        Outers known;
        found.push_back({.object = ObjectOf(&label),
                         .path = PathOf(&label, known),
                         .templateName = TemplateOf(&label),
                         .text = label.ShownText().toStdString(),
                         .fault = std::move(fault)});
    }
};

}  // namespace

// The root goes in as the first clip, which is how the edge of the screen is checked.
std::vector<TextFault> TextFaults() {
    QQuickItem& root = Stage::Get().Root();
    TextSurvey survey;
    survey.Visit(root, 1, {{&root, {{}, root.size()}}}, nullptr, false);
    return std::move(survey.found);
}

std::string Describe(const std::vector<TextFault>& faults) {
    std::string lines;
    for (const TextFault& one : faults) {
        std::string text = one.text;
        // Keeps each fault on one line even if its text has several.
        std::ranges::replace(text, '\n', ' ');
        lines += fmt::format("\"{}\" in {} ({}) {}\n", text, one.templateName, one.path, one.fault);
    }
    return lines;
}

std::vector<Sighting> Look(Detail detail) {
    QQuickItem& root = Stage::Get().Root();
    Survey survey(detail);
    survey.Visit(root, 1, {{}, root.size()}, true);
    return std::move(survey.found);
}

// Refuses texts and sightings without an object. `reachable` is cleared before the trial presses,
// which only ever set it; if they all fail, `point` keeps its old value.
bool Aim(Sighting& control) {
    if (control.kind == Kind::Text || !control.object) return false;
    auto* target = qobject_cast<PointerTarget*>(&ItemOf(control.object));
    if (!target) return false;
    // The part of it that is shown, inside every clip around it, as the look found it.
    QQuickItem& root = Stage::Get().Root();
    QRectF shown = target->mapRectToItem(&root, {{}, target->size()}) & QRectF{{}, root.size()};
    for (QQuickItem* outer = target->parentItem(); outer; outer = outer->parentItem()) {
        if (outer->clip()) shown &= outer->mapRectToItem(&root, {{}, outer->size()});
    }
    control.reachable = false;
    if (!shown.isEmpty()) Aim(control, *target, shown);
    return control.reachable;
}

void Name(Sighting& sighting) {
    Outers known;
    if (sighting.object) sighting.path = PathOf(&ItemOf(sighting.object), known);
}

std::string PathAt(Vec2 screenPoint) {
    Outers known;
    return PathOf(PointerTarget::At(screenPoint), known);
}

std::vector<std::string> TemplateNames() {
    return Stage::Get().GetTemplates().Names();
}

// The states are marked once Make has returned, so objects added below the item later are not
// marked by this call.
SceneObject InstantiateInert(std::string_view name, const SceneObject& parent) {
    QQuickItem& item = Stage::Get().GetTemplates().Make(name, ItemOf(parent));
    ForEachState(item, [](ObjectState& state) { state.inert = true; });
    return ObjectOf(&item);
}

}  // namespace Tessal::Inspector
