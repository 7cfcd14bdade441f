/*
 * Tests the main window's "Rotation Y" spin field through real key clicks, a clipboard paste and
 * direct calls. The fixture builds a TForm1, finds that field and its neighbour "Rotation Z" by
 * accessible name, shows and activates the window, then focuses the field with its text selected,
 * so the first typed key replaces the value 2. The tests expect that reading Value() never clamps,
 * that leaving the field or calling WriteValue clamps to -10..10 and rewrites the text, and that
 * unparsable text reads as the minimum.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "ui/main_window.h"

namespace kaleidra {
namespace {

// The window's "Rotation Y" field (-10..10, value 2) with the focus, as the
// window wires it to the panel, and the next field to move to.
class SpinFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (TSpinEdit* spin : form.findChildren<TSpinEdit*>()) {
            if (spin->accessibleName() == QStringLiteral("Rotation Y")) field = spin;
            if (spin->accessibleName() == QStringLiteral("Rotation Z")) other = spin;
        }
        form.show();
        form.activateWindow();
        // Focus and key clicks only reach an active window, so the test stops here if activation
        // never comes.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        field->setFocus();
        // With everything selected, typed keys replace "2" instead of being appended to it.
        field->selectAll();
    }

    void Type(const QString& keys) { QTest::keyClicks(field, keys); }
    void LeaveField() {
        other->setFocus();
        // Lets the focus-out be handled, which is where the field clamps its text, before the
        // checks run.
        QApplication::processEvents();
    }

    TForm1 form;
    TSpinEdit* field = nullptr;
    TSpinEdit* other = nullptr;
};

TEST_F(SpinFieldTest, TypedValuesOutsideTheRangeAreUsedUntilFocusLeaves) {
    Type(QStringLiteral("15"));
    EXPECT_EQ(field->text(), QStringLiteral("15"));
    EXPECT_EQ(field->Value(), 15) << "reading never clamps";
    LeaveField();
    EXPECT_EQ(field->text(), QStringLiteral("10"));
    EXPECT_EQ(field->Value(), 10);
}

TEST_F(SpinFieldTest, UnparsableTextReadsAsTheMinimumAndStaysAsTyped) {
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(field->Value(), -10);
    Type(QStringLiteral("-"));
    EXPECT_EQ(field->Value(), -10);
    LeaveField();
    EXPECT_EQ(field->text(), QStringLiteral("-"))
        << "the minimum is in range, so nothing is rewritten";
}

// As assistive technology writes it: clamped at any magnitude, NaN changes nothing.
TEST_F(SpinFieldTest, AWrittenValueIsClampedAndRewritesTheText) {
    // Counts Change signals: 99 and -1e300 each rewrite the text, giving 2; the repeated -10
    // leaves the text as it was, and NaN leaves it unchanged.
    QSignalSpy changes(field, &TSpinEdit::Change);
    field->WriteValue(99);
    EXPECT_EQ(field->text(), QStringLiteral("10"));
    field->WriteValue(-1e300);
    EXPECT_EQ(field->text(), QStringLiteral("-10"));
    field->WriteValue(-10);  // same text: no change to report
    field->WriteValue(std::nan(""));
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(SpinFieldTest, ArrowKeysAndButtonsStepByOneAndClamp) {
    // Up from 2 gives 3; the two Downs then give 1.
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(field->Value(), 3);
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(field->Value(), 1);
    field->WriteValue(10);
    field->stepBy(1);
    EXPECT_EQ(field->Value(), 10);
    // Reselects so that "15" replaces "10"; stepping down from the out-of-range 15 gives 14, which
    // is clamped to 10.
    field->selectAll();
    Type(QStringLiteral("15"));
    field->stepBy(-1);
    EXPECT_EQ(field->text(), QStringLiteral("10")) << "15 - 1, clamped";
}

TEST_F(SpinFieldTest, RefusesLettersAndEnterWithABeepAndAcceptsTheRest) {
    QSignalSpy refused(field, &TSpinEdit::KeyRefused);
    Type(QStringLiteral("a"));
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(field->text(), QStringLiteral("2")) << "the selection was not replaced";
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Enter);
    // Return and Enter are refused one each, taking the count from 1 to 3.
    EXPECT_EQ(refused.count(), 3);
    Type(QStringLiteral("-1+2") + QLocale().decimalPoint() + QStringLiteral("5"));
    EXPECT_EQ(refused.count(), 3);
    EXPECT_EQ(field->Value(), -10) << "accepted keys, but not a number";
    Type(QStringLiteral("x e"));
    // The x, the space and the e are each refused, taking the count from 3 to 6.
    EXPECT_EQ(refused.count(), 6);
}

TEST_F(SpinFieldTest, PastedLettersStayAndReadAsTheMinimum) {
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    // A clipboard that cannot hold the text would make the paste test meaningless.
    if (QApplication::clipboard()->text() != QStringLiteral("abc")) {
        GTEST_SKIP() << "no clipboard on this platform";
    }
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("abc"));
    EXPECT_EQ(field->Value(), -10);
    LeaveField();
    EXPECT_EQ(field->text(), QStringLiteral("abc"));
}

}  // namespace
}  // namespace kaleidra
