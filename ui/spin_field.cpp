#include "ui/spin_field.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "core/spin_text.h"

namespace kaleidra {

TSpinEdit::TSpinEdit(int minimum, int maximum, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum) {
    // Every keystroke is kept as typed; nothing is corrected behind the user's back.
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    setFocusPolicy(Qt::StrongFocus);  // the wheel alone gives no focus
    // The arrows follow the value at once, however the text changed; the
    // toolkit would redraw them only when the mouse passes.
    connect(lineEdit(), &QLineEdit::textChanged, this, qOverload<>(&QWidget::update));
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::Change);
    // Whatever else puts text here (typing, pasting, undo, assistive
    // technology writing the text) is the user's. A screen reader hears
    // each change once, whoever made it.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent event(this, Value());
            QAccessible::updateAccessibility(&event);
        }
        if (!showing_) emit Typed(text);
    });
}

int TSpinEdit::Value() const {
    return ReadSpinText(lineEdit()->text().toStdString(), minimum_);
}

void TSpinEdit::WriteValue(double value) {
    if (std::isnan(value)) return;
    emit Written(
        static_cast<int>(std::lround(std::clamp(value, double(minimum_), double(maximum_)))));
}

void TSpinEdit::Show(const QString& text, bool enabled) {
    if (lineEdit()->text() != text) {
        showing_ = true;
        lineEdit()->setText(text);
        showing_ = false;
    }
    setEnabled(enabled);
}

void TSpinEdit::stepBy(int steps) {
    emit Stepped(steps);
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    if (isReadOnly()) return StepNone;
    StepEnabled enabled = StepNone;
    const int value = Value();
    if (value < MaxValue()) enabled |= StepUpEnabled;
    if (value > MinValue()) enabled |= StepDownEnabled;
    return enabled;
}

// Typing is filtered key by key; whatever reaches the text (pasted letters
// included) stays there and simply reads as the minimum.
QValidator::State TSpinEdit::validate(QString& /*input*/, int& /*pos*/) const {
    return QValidator::Acceptable;
}

void TSpinEdit::fixup(QString& /*input*/) const {}

bool TSpinEdit::Accepts(const QKeyEvent& event) const {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return false;
    // Ctrl combinations type control characters (Ctrl+V is 0x16), whatever
    // text the platform puts in the event.
    if (event.modifiers() & Qt::ControlModifier) return true;
    const QString typed = event.text();
    if (typed.isEmpty()) return true;  // arrows, Home, End and the like
    const QChar c = typed.at(0);
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return true;
    if (c == QLatin1Char('+') || c == QLatin1Char('-')) return true;
    if (QLocale().decimalPoint() == QString(c)) return true;
    return c.unicode() < 0x20 || c.unicode() == 0x7F;  // control characters: Backspace, Ctrl+V ...
}

bool TSpinEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) &&
        !lineEdit()->hasSelectedText()) {
        event->ignore();  // the window's shortcut takes it
        return true;
    }
    return QAbstractSpinBox::event(event);
}

void TSpinEdit::wheelEvent(QWheelEvent* event) {
    if (hasFocus())
        QAbstractSpinBox::wheelEvent(event);
    else
        event->ignore();  // on to the scrolling panel
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    if (!Accepts(*event)) {
        event->accept();
        QApplication::beep();
        emit KeyRefused();
        return;
    }
    // The steps by key are taken here: the toolkit's own handling announces
    // a value of its own besides the one the field announces.
    const std::pair<int, int> keys[] = {
        {Qt::Key_Up, 1}, {Qt::Key_Down, -1}, {Qt::Key_PageUp, 10}, {Qt::Key_PageDown, -10}};
    for (const auto& [key, steps] : keys) {
        if (event->key() == key && (event->modifiers() & ~Qt::KeypadModifier) == 0) {
            event->accept();
            stepBy(steps);
            return;
        }
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void TSpinEdit::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    emit MenuAsked(
        [this, reason = event->reason(), at = event->pos(), global = event->globalPos()] {
            QContextMenuEvent later(reason, at, global);
            QAbstractSpinBox::contextMenuEvent(&later);
        });
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    emit Left();
}

}  // namespace kaleidra
