/*
 * Stands between the pointer and a text editor item that QML assigns. Once the component is
 * complete, the editor's signals reach the private slots, which raise the public events.
 */
#pragma once

#include "base/Event.h"
#include "engine/widgets/TapArea.h"

namespace Tessal {

/// Passes presses on to the TextInput in it, and that input's signals on as events.
class InputArea : public Control {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* editor MEMBER editor NOTIFY editorChanged)

public:
    using Control::Control;

    QQuickItem& Editor() const;
    std::string Text() const;

    void OnPress(Vec2 position) override;
    void OnMove(Vec2 position) override;
    void OnRelease(Vec2 position, bool tapped) override;

    Event<std::string> onChange;
    Event<> onSubmit;
    Event<> onEndEdit;

Q_SIGNALS:
    void editorChanged();

private Q_SLOTS:
    void RaiseChange();
    void RaiseSubmit();
    void RaiseEndEdit();

private:
    void componentComplete() override;
    void SendMouse(QEvent::Type type, Vec2 position) const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Not owned through this pointer, and null until QML sets it; Editor() throws in that case.
    QQuickItem* editor = nullptr;
    // The text that RaiseChange saw last, kept so that a signal that leaves the text the same
    // raises no event.
    std::string announced;
};

}  // namespace Tessal
