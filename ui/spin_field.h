#pragma once

#include <QAbstractSpinBox>

#include <functional>

namespace kaleidra {

// A spin field of the panel. It shows the text and enabled state it is
// given and says what the user did with it; the rules are the panel's. What
// only a widget can do stays here: keys other than digits, "+", "-", the
// decimal separator and control characters (Enter excluded) are refused with
// a beep, and the caret and focus are its own. The wheel steps it only while
// it has the focus; otherwise it scrolls the panel. Ctrl+C copies its text
// only when some is selected; otherwise the window copies the picture.
class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    // What assistive technology reads and sets through the value interface:
    // a double, so that no value wraps on its way in.
    Q_PROPERTY(double value READ Value WRITE WriteValue NOTIFY Change)
    Q_PROPERTY(int minimum READ MinValue CONSTANT)
    Q_PROPERTY(int maximum READ MaxValue CONSTANT)
    Q_PROPERTY(int stepSize READ StepSize CONSTANT)

public:
    TSpinEdit(int minimum, int maximum, QWidget* parent);

    int MinValue() const { return minimum_; }
    int MaxValue() const { return maximum_; }
    static int StepSize() { return 1; }

    // The text's integer, or the minimum when the text does not parse.
    int Value() const;
    // A value written from outside (assistive technology): clamped at any
    // magnitude and said as Written; NaN says nothing.
    void WriteValue(double value);
    // Shows `text`, unless it shows it already: the caret stays where it is.
    void Show(const QString& text, bool enabled);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

signals:
    // The text shown changed, by the user or by Show.
    void Change();
    // What the user did.
    void Typed(const QString& text);
    void Stepped(int steps);
    void Left();
    void Written(int value);
    // The context menu, to be opened by `open` once that is safe.
    void MenuAsked(const std::function<void()>& open);
    // A key was refused (the field has beeped).
    void KeyRefused();

protected:
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    StepEnabled stepEnabled() const override;

private:
    bool Accepts(const QKeyEvent& event) const;

    int minimum_;
    int maximum_;
    bool showing_ = false;
};

}  // namespace kaleidra
