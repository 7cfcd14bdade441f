#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace kaleidra {

// The window full screen while its panel is hidden: on the screen it is on,
// without title bar or task bar, and back to the state it had (maximised as
// a rule) when the panel comes back. A window manager that refuses full
// screen leaves the window as it was; one that leaves full screen by itself
// (a desktop shortcut) is followed: LeftByItself() fires. While full screen
// the pointer hides after two seconds without a move over the picture.
class FullScreen final : public QObject {
    Q_OBJECT

public:
    explicit FullScreen(QWidget& window);

    // The picture whose pointer hides; set once it is built.
    void Watch(QWidget& picture);
    void Enter();
    void Leave();

signals:
    void LeftByItself();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPointer();

    QWidget& window_;
    QWidget* picture_ = nullptr;
    bool on_ = false;
    // The window manager has put the window full screen since Enter: only a
    // change after that is its own leaving (a refusal changes nothing).
    bool granted_ = false;
    Qt::WindowStates before_;
    QTimer idle_;
    QTimer settle_;
};

}  // namespace kaleidra
