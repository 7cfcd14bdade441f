#include "ui/full_screen.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace kaleidra {

namespace {

constexpr int kPointerIdleMilliseconds = 2000;
constexpr int kSettleMilliseconds = 250;

}  // namespace

FullScreen::FullScreen(QWidget& window) : window_(window) {
    idle_.setSingleShot(true);
    idle_.setInterval(kPointerIdleMilliseconds);
    connect(&idle_, &QTimer::timeout, this, [this] {
        if (on_ && picture_) picture_->setCursor(Qt::BlankCursor);
    });
    // A report of the window out of full screen may be a late answer to an
    // earlier request (F11 pressed twice quickly): only one that still holds
    // a moment later is the window manager's own doing.
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, [this] {
        const QWindow* handle = window_.windowHandle();
        if (!on_ || !handle ||
            handle->windowStates() & (Qt::WindowFullScreen | Qt::WindowMinimized))
            return;
        on_ = false;
        idle_.stop();
        ShowPointer();
        emit LeftByItself();
    });
}

void FullScreen::Watch(QWidget& picture) {
    picture_ = &picture;
    picture_->installEventFilter(this);
}

void FullScreen::Enter() {
    if (on_) return;
    on_ = true;
    granted_ = false;
    before_ = window_.windowState() & ~(Qt::WindowFullScreen | Qt::WindowMinimized);
    // Every word of the window system on the window's state reaches its
    // window handle; the widget hears only of changes from what it asked.
    if (QWindow* handle = window_.windowHandle()) handle->installEventFilter(this);
    window_.setWindowState(before_ | Qt::WindowFullScreen);
    if (picture_) picture_->setMouseTracking(true);
    idle_.start();
}

void FullScreen::Leave() {
    if (!on_) return;
    on_ = false;
    idle_.stop();
    settle_.stop();
    ShowPointer();
    if (window_.windowState() & Qt::WindowFullScreen) window_.setWindowState(before_);
}

void FullScreen::ShowPointer() {
    if (!picture_) return;
    picture_->setMouseTracking(false);
    picture_->unsetCursor();
}

// What the window system says of the window's state comes as a spontaneous
// change; the window's own requests do not.
bool FullScreen::eventFilter(QObject* watched, QEvent* event) {
    QWindow* handle = window_.windowHandle();
    if (watched == handle && event->type() == QEvent::WindowStateChange && event->spontaneous() &&
        on_) {
        const Qt::WindowStates now = handle->windowStates();
        if (now & Qt::WindowFullScreen)
            granted_ = true;
        else if (granted_ && !(now & Qt::WindowMinimized))
            settle_.start();
    } else if (watched == picture_ && event->type() == QEvent::MouseMove && on_) {
        picture_->unsetCursor();
        idle_.start();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kaleidra
