/*
 * Connects a QML editor item to the engine. InputArea sends it pointer input as mouse events and
 * turns its signals into engine events, while InputField is a handle that works through the
 * InputArea. The editor is known only as a QQuickItem, so its text and cursor are reached by
 * property name.
 */
#include "engine/widgets/InputField.h"

#include <QCoreApplication>
#include <QQmlInfo>

#include "base/Log.h"
#include "engine/widgets/InputArea.h"

namespace Tessal {

void InputArea::componentComplete() {
    Control::componentComplete();
    // Without an editor nothing is wired, and later calls that go through Editor() throw.
    if (!editor) {
        qmlWarning(this) << "An InputArea needs an editor";
        return;
    }
    editor->setActiveFocusOnTab(true);
    editor->installEventFilter(this);
    // Connected by signature, since QQuickItem itself declares none of these signals. Text that an
    // input method is still composing changes only preeditText, so both signals lead to
    // RaiseChange.
    connect(editor, SIGNAL(textChanged()), this, SLOT(RaiseChange()));
    connect(editor, SIGNAL(preeditTextChanged()), this, SLOT(RaiseChange()));
    connect(editor, SIGNAL(accepted()), this, SLOT(RaiseSubmit()));
    connect(editor, SIGNAL(editingFinished()), this, SLOT(RaiseEndEdit()));
}

/// A field that was locked or hidden while it had the focus takes no more keys.
bool InputArea::eventFilter(QObject*, QEvent* event) {
    // Returning true keeps the event from the editor. Other kinds of event pass through even while
    // the field is locked.
    return (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod) && !IsInteractable();
}

QQuickItem& InputArea::Editor() const {
    if (!editor) throw std::logic_error("An InputArea has no editor");
    return *editor;
}

std::string InputArea::Text() const {
    QString text = Editor().property("text").toString();
    // The composed text goes in at the cursor: "held" with the cursor at 2 and "XY" being composed
    // gives "heXYld".
    return text.insert(editor->property("cursorPosition").toInt(), editor->property("preeditText").toString())
        .toStdString();
}

void InputArea::SendMouse(QEvent::Type type, Vec2 position) const {
    const QPointF point = Editor().mapFromItem(this, FromScreen(position));
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    // Qt wants the button that caused the event and the buttons still held. A move has no cause
    // but holds the left one; a release is caused by the left one and holds none.
    QMouseEvent event(type, point, point, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
    QCoreApplication::sendEvent(editor, &event);
}

void InputArea::OnPress(Vec2 position) {
    Editor().forceActiveFocus(Qt::MouseFocusReason);
    SendMouse(QEvent::MouseButtonPress, position);
}

void InputArea::OnMove(Vec2 position) {
    SendMouse(QEvent::MouseMove, position);
}

void InputArea::OnRelease(Vec2 position, bool) {
    SendMouse(QEvent::MouseButtonRelease, position);
}

void InputArea::RaiseChange() {
    const std::string text = Text();
    // The new text is stored before the event goes out, so a handler that sets the text again is
    // compared with the current one, not the one before.
    if (std::exchange(announced, text) != text) Log::Guarded([&] { onChange.Raise(text); });
}

// Qt does not support exceptions that leave a slot, so the handlers run inside Log::Guarded.
void InputArea::RaiseSubmit() {
    Log::Guarded([&] { onSubmit.Raise(); });
}

void InputArea::RaiseEndEdit() {
    Log::Guarded([&] { onEndEdit.Raise(); });
}

std::string InputField::GetText() const {
    return ItemAs<InputArea>(*this).Text();
}

void InputField::SetText(std::string_view text) const {
    ItemAs<InputArea>(*this).Editor().setProperty("text", ToQt(text));
}

void InputField::SetInteractable(bool interactable) const {
    Set("interactable", interactable);
}

void InputField::Focus() const {
    ItemAs<InputArea>(*this).Editor().forceActiveFocus();
}

Event<std::string>& InputField::OnChange() const {
    return ItemAs<InputArea>(*this).onChange;
}

Event<>& InputField::OnSubmit() const {
    return ItemAs<InputArea>(*this).onSubmit;
}

Event<>& InputField::OnEndEdit() const {
    return ItemAs<InputArea>(*this).onEndEdit;
}

}  // namespace Tessal
