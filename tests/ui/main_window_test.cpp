#include <gtest/gtest.h>

#include <unistd.h>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>

#include "core/control_defaults.h"
#include "ui/main_window.h"
#include "ui/picture_export.h"
#include "ui/start_up.h"

namespace kaleidra {
namespace {

QString AccessibleText(QWidget* widget, QAccessible::Text kind) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QString();
}

// A control as a screen reader finds it.
template <typename Control>
Control* Named(const QWidget& form, const char* name) {
    for (Control* control : form.findChildren<Control*>()) {
        if (AccessibleText(control, QAccessible::Name) == QString::fromUtf8(name)) return control;
    }
    return nullptr;
}

// Typed over the whole text, as the user types it.
void Type(TSpinEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClicks(field, text);
}

// The wheel turned by `notches` over a widget, as the mouse delivers it: what
// the widget leaves goes on to its parents.
void Wheel(QWidget* widget, int notches) {
    const QPointF at = widget->rect().center();
    QWheelEvent wheel(at, widget->mapToGlobal(at), {}, {0, 120 * notches}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(widget, &wheel);
}

// A fresh window with the animation stopped, so that only the test runs frames.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.scene().StartButtonClick();
        ASSERT_FALSE(form.Timer1.isActive());
        // The very first frame restores the defaults inside its camera set-up;
        // get it behind us so that each test sees only its own changes.
        form.scene().Modell_Ausgabe();
    }

    // How far the cloud has travelled from the origin, in morph steps of 1:
    // the number of frames run since start-up (while fewer than the
    // distance to the farthest target).
    int FramesSoFar() {
        double farthest = 0;
        for (int i = 1; i <= kPointCount; ++i) {
            const Point3D& p = form.scene().MorphSet[i];
            farthest = std::max({farthest, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
        }
        return static_cast<int>(farthest);
    }

    // Shown (as `show` shows it) and active, as the user works with it.
    bool Active(void (QWidget::*show)() = &QWidget::show) {
        (form.*show)();
        form.activateWindow();
        return QTest::qWaitForWindowActive(&form);
    }

    // A field by the name a screen reader announces; a check box by its text.
    TSpinEdit* Field(const char* name) { return Named<TSpinEdit>(form, name); }
    QCheckBox* Check(const char* text) { return Named<QCheckBox>(form, text); }

    TForm1 form;
};

struct SpinCase {
    const char* name;  // what a screen reader announces
    int minimum;
    int maximum;
    int standard;
    const char* hint;
};

const SpinCase kSpinCases[] = {
    {"Rotation X", -10, 10, 0, "Rotationsgeschwindikeit und Drehrichtung X-Achse [-10..10]"},
    {"Rotation Y", -10, 10, 2, "Rotationsgeschwindikeit und Drehrichtung Y-Achse [-10..10]"},
    {"Rotation Z", -10, 10, 0, "Rotationsgeschwindikeit und Drehrichtung z-Achse [-10..10]"},
    {"Wechsel", 0, 50, 6,
     "Geschwindigkeit des Modellwechsels festlegen [0..50] (0 = kein Modellwechsel, nur "
     "Rotation)"},
    {"Morph", 0, 10, 1, "Geschwindigkeit des Morphingprozesses festlegen [0..10]"},
    {"Position", -10, 10, 0,
     "Positionsänderung der Kamera (negative Werte verringern Abstand zum Objekt) [-10..10]"},
    {"Basis", -10, 10, 4, "Breite der Stereobasis festlegen [-10..10]"},
    {"Ebene", -20, 20, 0, "Tiefe des Objektes bzgl. Bildebene festlegen [-20 ..20]"},
    {"Größe", 1, 10, 4, "Größe der Einzelpunkte in Pixel festlegen [1..10]"},
};

TEST_F(MainWindowTest, EverySpinFieldHasItsRangeDefaultAndHint) {
    for (const SpinCase& c : kSpinCases) {
        TSpinEdit* spin = Field(c.name);
        ASSERT_NE(spin, nullptr) << c.name;
        EXPECT_EQ(spin->MinValue(), c.minimum) << c.name;
        EXPECT_EQ(spin->MaxValue(), c.maximum) << c.name;
        EXPECT_EQ(spin->Value(), c.standard) << c.name;
        EXPECT_EQ(spin->toolTip(), QString::fromUtf8(c.hint)) << c.name;
        EXPECT_EQ(spin->size(), QSize(41, 22)) << c.name;
        // What a screen reader reads as the field's value, range and step.
        QAccessibleValueInterface* value =
            QAccessible::queryAccessibleInterface(spin)->valueInterface();
        ASSERT_NE(value, nullptr) << c.name;
        EXPECT_EQ(value->currentValue().toInt(), c.standard) << c.name;
        EXPECT_EQ(value->minimumValue().toInt(), c.minimum) << c.name;
        EXPECT_EQ(value->maximumValue().toInt(), c.maximum) << c.name;
        EXPECT_EQ(value->minimumStepSize().toInt(), 1) << c.name;
    }
    Type(Field("Größe"), QStringLiteral("-"));  // reads as the minimum, as the frames do
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(Field("Größe"))->valueInterface()->currentValue(), 1);
}

// Every control has a name, and Tab rests on nothing nameless: round the
// window from "Menü" on, the first stop is the panel's first control.
TEST_F(MainWindowTest, ScreenReadersFindANameForEveryControlAndADescribedPicture) {
    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<QGroupBox*>(control))
            continue;
        EXPECT_FALSE(AccessibleText(control, QAccessible::Name).trimmed().isEmpty())
            << control->metaObject()->className();
    }
    ASSERT_TRUE(Active());
    form.Button4->setFocus();
    QStringList stops;
    for (int i = 0; i < 30 && (stops.isEmpty() || QApplication::focusWidget() != form.Button4);
         ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << AccessibleText(QApplication::focusWidget(), QAccessible::Name);
    }
    EXPECT_EQ(stops.value(0), QStringLiteral("schwarz"));
    EXPECT_FALSE(stops.contains(QString())) << stops.join(u',').toStdString();
    EXPECT_EQ(AccessibleText(form.RadioGroup2, QAccessible::Name),
              QStringLiteral("Anaglyph | Effekt"));
    EXPECT_FALSE(AccessibleText(form.Image1, QAccessible::Description).isEmpty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.Image1)->role(), QAccessible::Graphic);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&form)->role(), QAccessible::Window);
}

TEST_F(MainWindowTest, TheToolkitsOwnTextsAreGerman) {
    ASSERT_TRUE(SetUpToolkit(*qApp)) << "qtbase_de from qt6-translations-l10n";
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Paste"), QStringLiteral("Einf&ügen"));
    EXPECT_EQ(QCoreApplication::translate("QAbstractSpinBox", "&Step up"),
              QStringLiteral("&Inkrementieren"));
    QTranslator* german = qApp->findChild<QTranslator*>();  // the other tests read Qt's own
    QCoreApplication::removeTranslator(german);
    delete german;
}

// Minimised, the window runs no frames; shown again, it goes on, and the
// start button said STOP all along.
TEST_F(MainWindowTest, NoFrameRunsWhileTheWindowIsMinimised) {
    form.StartButton->click();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(form.Timer1.isActive());
    form.showMinimized();
    QApplication::processEvents();
    EXPECT_FALSE(form.Timer1.isActive());
    EXPECT_EQ(form.StartButton->text(), QStringLiteral("STOP"));
    form.StartButton->click();  // stopped while minimised stays stopped when shown
    form.showNormal();
    QApplication::processEvents();
    EXPECT_FALSE(form.Timer1.isActive());
    form.StartButton->click();
    EXPECT_TRUE(form.Timer1.isActive());

    // "Wackelbild" goes on alternating while stopped, and only while seen:
    // the ticks then turn nothing.
    form.StartButton->click();
    form.Menu1->actions()[kViewWackelbild]->trigger();
    const int angle = form.scene().AngleY;
    const int ticks = form.scene().WiggleTicks;
    form.Timer1Timer();
    EXPECT_EQ(form.scene().AngleY, angle);
    EXPECT_EQ(form.scene().WiggleTicks, (ticks + 1) % kWiggleTicks);
    form.showMinimized();
    QApplication::processEvents();
    EXPECT_FALSE(form.Timer1.isActive());
    form.showNormal();
    QApplication::processEvents();
    EXPECT_TRUE(form.Timer1.isActive());
    form.Menu1->actions()[kViewMitBrille]->trigger();
    EXPECT_FALSE(form.Timer1.isActive());
}

// Every caption, item and label, with its hint, in the order the window holds them.
TEST_F(MainWindowTest, CaptionsItemsAndHintsAreTheGermanTexts) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Kaleidra"));
    QStringList shown;
    for (QWidget* control : form.findChildren<QWidget*>()) {
        QString text = control->property("title").toString() + control->property("text").toString();
        if (!control->toolTip().isEmpty()) text += " - " + control->toolTip();
        if (!text.isEmpty() && !control->inherits("QAbstractSpinBox") &&
            !control->inherits("QLineEdit") && !control->inherits("QMenu"))
            shown << text;
    }
    EXPECT_EQ(shown.join(u';'),
              QStringLiteral(
                  " Hintergrund  - Auswahl der Hintergrundfarbe (schwarz oder weiss);schwarz;weiss;"
                  " Anaglyph | Effekt  - Auswahl der Anaglyphen-Farbkombination, Chroma oder "
                  "Pulfrich;Rot/Cyan;Rot/Blau;Rot/Grün;Magenta/Grün;Grün/Blau;Gelb/Blau;Chroma;"
                  "Pulfrich;Grau; Geschwindigkeit ;Rotation:;X;Y;Z;Wechsel;Morph; Projektion ;"
                  "parallel - parallel (Parallelverschiebung der Kamera) oder direkt (Kamera "
                  "zeigt auf Objektmittelpunkt);direkt - parallel (Parallelverschiebung der "
                  "Kamera) oder direkt (Kamera zeigt auf Objektmittelpunkt);Position;Basis;Ebene;"
                  " Objekt ;Größe;dynam. Größe - dynamische Größenanpassung der Punkte in "
                  "Abhängigkeit von der Entfernung;Zufall Objekte - Objektauswahl (zufällig oder "
                  "feste Reihenfolge);Zufall Punkte - Punkteverteilung innerhalb des Objektes  "
                  "(zufällig oder feste Position);START - Start und Stop der Rotation und des "
                  "Morphingprozesses;Vollbild - Ausblenden des Steuerungspanels (= Mausklick im "
                  "Anzeigefenster);Standard - Standardwerte für alle Parameter herstellen;Info - "
                  "Anzeige Programminfo;Menü - Ansicht, Vollbild, Bild speichern und kopieren, "
                  "Tastenkürzel, Beenden (auch Menütaste oder Umschalt+F10)"));
}

TEST_F(MainWindowTest, ChoicesStartAtTheirDefaultsAndTheButtonReadsStop) {
    TForm1 fresh;
    EXPECT_EQ(fresh.StartButton->text(), QStringLiteral("STOP"));
    EXPECT_TRUE(fresh.Timer1.isActive());
    EXPECT_EQ(fresh.Timer1.interval(), 20);
    EXPECT_EQ(fresh.RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(fresh.RadioGroup2->ItemIndex(), 0);
    EXPECT_TRUE(fresh.RadioButton1->isChecked());
    EXPECT_FALSE(fresh.RadioButton2->isChecked());
    EXPECT_TRUE(Named<QCheckBox>(fresh, "Zufall Objekte")->isChecked());
    EXPECT_FALSE(Named<QCheckBox>(fresh, "Zufall Punkte")->isChecked());
    EXPECT_TRUE(Named<QCheckBox>(fresh, "dynam. Größe")->isChecked());
    EXPECT_TRUE(fresh.windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(fresh.StartButton->font().bold());
    EXPECT_EQ(fresh.StartButton->font().pixelSize(), 13);
    EXPECT_EQ(fresh.font().pixelSize(), 11);
    // The drawing area fills the client area, cleared to the background.
    const RasterSurface& image = fresh.scene().Image1;
    EXPECT_EQ(fresh.Image1->geometry(), fresh.rect());
    ASSERT_EQ(QSize(image.Width(), image.Height()), fresh.Image1->size());
    EXPECT_EQ(image.Pixel(0, 0), 0x000000u);
    EXPECT_EQ(image.Pixel(image.Width() - 1, image.Height() - 1), 0x000000u);

    QTest::mouseClick(fresh.StartButton, Qt::LeftButton);
    EXPECT_FALSE(fresh.Timer1.isActive());
    EXPECT_EQ(fresh.StartButton->text(), QStringLiteral("START"));
    QTest::mouseClick(fresh.StartButton, Qt::LeftButton);
    EXPECT_TRUE(fresh.Timer1.isActive());
    EXPECT_EQ(fresh.StartButton->text(), QStringLiteral("STOP"));
}

// The window goes while a box of its own holds the focus: the focus leaves
// as the box goes, when the window is half gone (the sanitizers see any call
// into it).
TEST(MainWindowLifetime, GoesWhileABoxOfItsOwnHoldsTheFocus) {
    auto form = std::make_unique<TForm1>();
    auto* box = new QMessageBox(QMessageBox::Critical, {}, {}, QMessageBox::Ok, form.get());
    box->show();
    box->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(box));
    box->button(QMessageBox::Ok)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box->button(QMessageBox::Ok));
    form.reset();
}

// The box holds the designed four buttons and "Menü" below "Info", one
// button taller than designed.
TEST_F(MainWindowTest, ButtonBoxMovesUnderThePanelOnlyWhenTheWindowIsTallerThan753) {
    form.resize(679, 753);
    form.LayoutForHeight();
    EXPECT_EQ(form.GroupBox6->geometry(), QRect(128, 0, 97, 177));
    EXPECT_EQ(form.StartButton->geometry(), QRect(8, 16, 81, 25));
    EXPECT_EQ(form.Button1->geometry(), QRect(8, 112, 81, 25));
    EXPECT_EQ(form.Button4->geometry(), QRect(8, 144, 81, 25));
    EXPECT_EQ(form.Button4->font(), form.Button1->font());

    form.resize(679, 754);
    form.LayoutForHeight();
    EXPECT_EQ(form.GroupBox6->geometry(), QRect(0, 566, 121, 177));
    for (QPushButton* button :
         {form.StartButton, form.Button1, form.Button2, form.Button3, form.Button4}) {
        EXPECT_EQ(button->x(), 20) << "(121 - 81) div 2";
        EXPECT_EQ(button->size(), QSize(81, 25));
    }
}

TEST_F(MainWindowTest, AWindowShrunkToNothingKeepsThePanelWholeAndTheAreaFilled) {
    form.showNormal();
    form.resize(4, 4);
    QApplication::processEvents();
    EXPECT_EQ(form.size(), QSize(225, 561)) << "the panel and the button box beside it";
    EXPECT_EQ(form.Image1->geometry(), form.rect());
    EXPECT_EQ(form.scene().Image1.Width(), 225);
    form.RadioGroup1->SetItemIndex(1);  // runs a frame
    EXPECT_EQ(form.StartButton->text(), QStringLiteral("START")) << "no fault, no recovery";
}

// At a large font in a short window the panel scrolls: the wheel over a
// field scrolls it, and steps the field only while the field has the focus.
TEST(MainWindowLargeFont, TheWheelScrollsThePanelAndStepsOnlyAFocusedField) {
    const QFont desktop = QApplication::font();
    QFont large = desktop;
    large.setPointSizeF(18);
    QApplication::setFont(large);
    TForm1 form;
    QApplication::setFont(desktop);
    form.scene().StartButtonClick();
    form.showNormal();
    form.resize(800, 300);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_LT(form.PanelScroll->height(), form.GroupBox1->height());
    auto* change = Named<TSpinEdit>(form, "Wechsel");
    form.Button2->setFocus();
    Wheel(change, -1);
    EXPECT_GT(form.PanelScroll->verticalScrollBar()->value(), 0);
    EXPECT_EQ(change->text(), QStringLiteral("6"));
    EXPECT_EQ(QApplication::focusWidget(), form.Button2);
    change->setFocus();
    Wheel(change, -1);
    EXPECT_EQ(change->text(), QStringLiteral("5"));
}

TEST_F(MainWindowTest, AnEffectChangeWhileStoppedDrawsOneFrameWithoutTurning) {
    const int frames = FramesSoFar();
    const int angle = form.scene().AngleY;
    QTest::mouseClick(form.RadioGroup2->findChildren<QRadioButton*>()[6], Qt::LeftButton);
    EXPECT_EQ(form.RadioGroup2->ItemIndex(), 6);
    EXPECT_EQ(FramesSoFar(), frames + 1);
    EXPECT_EQ(form.scene().AngleY, angle);
}

TEST_F(MainWindowTest, PulfrichGreysOutBaseAndPlaneAndZeroesThePlane) {
    TSpinEdit* plane = Field("Ebene");
    plane->WriteValue(7);
    form.RadioGroup2->SetItemIndex(7);
    EXPECT_EQ(plane->Value(), 0);
    EXPECT_FALSE(Field("Basis")->isEnabled());
    EXPECT_FALSE(plane->isEnabled());
    plane->WriteValue(5);
    form.RadioGroup2->SetItemIndex(2);
    EXPECT_TRUE(Field("Basis")->isEnabled());
    EXPECT_TRUE(plane->isEnabled());
    EXPECT_EQ(plane->Value(), 0) << "refused while greyed out";
}

TEST_F(MainWindowTest, StandardRunsFramesOnlyForTheChangedBackgroundEffectBaseAndSize) {
    form.RadioGroup1->SetItemIndex(1);
    Field("Basis")->WriteValue(7);
    Field("Rotation Y")->WriteValue(-5);
    Check("Zufall Punkte")->setChecked(true);
    const int frames = FramesSoFar();
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    EXPECT_EQ(FramesSoFar(), frames + 2)
        << "background and base changed, nothing else with a handler";
    EXPECT_EQ(form.RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(Field("Basis")->Value(), 4);
    EXPECT_EQ(Field("Rotation Y")->Value(), 2);
    EXPECT_FALSE(Check("Zufall Punkte")->isChecked());

    const int again = FramesSoFar();
    Field("Rotation Y")->WriteValue(3);  // a rotation speed alone waits for the next tick
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    EXPECT_EQ(FramesSoFar(), again);
    EXPECT_EQ(Field("Rotation Y")->Value(), 2);
}

// The panel is hidden exactly while the window is full screen, by every way
// in and out; out, the window is as it was. When the window manager leaves
// full screen by itself, the panel comes back. The pointer hides after 2 s.
TEST_F(MainWindowTest, HidingThePanelIsFullScreenAndShowingItRestoresTheWindow) {
    ASSERT_TRUE(Active(&QWidget::showMaximized));
    const auto key = [](Qt::Key k) { return [k] { QTest::keyClick(qApp->focusWidget(), k); }; };
    const auto press = [this](Qt::MouseButton b) {
        return [this, b] { QTest::mousePress(form.Image1, b, {}, QPoint(300, 200)); };
    };
    const std::function<void()> ways[][2] = {
        {[this] { form.Button2->click(); }, press(Qt::RightButton)},
        {key(Qt::Key_F11), key(Qt::Key_Escape)},
        {key(Qt::Key_F5), key(Qt::Key_F11)},
        {press(Qt::LeftButton), key(Qt::Key_F5)}};
    for (const auto& [in, out] : ways) {
        SCOPED_TRACE(&in - &ways[0][0]);
        in();
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.isFullScreen(); }));
        EXPECT_FALSE(form.GroupBox1->isVisible() || form.GroupBox6->isVisible());
        out();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isFullScreen(); }));
        EXPECT_TRUE(form.isMaximized() && form.GroupBox1->isVisible() &&
                    form.GroupBox6->isVisible());
    }
    form.showNormal();
    form.Button2->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.Image1->cursor().shape() == Qt::BlankCursor; }));
    QTest::mouseMove(form.Image1, QPoint(10, 10));
    EXPECT_NE(form.Image1->cursor().shape(), Qt::BlankCursor);
    form.windowHandle()->setWindowStates(Qt::WindowNoState);  // as a window manager says it
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.GroupBox1->isVisible(); }));
    EXPECT_FALSE(form.isFullScreen() || form.isMaximized() || !form.GroupBox6->isVisible());
}

// Where the focus rests on the picture, Space and Pause start and stop as
// the start button does and Page Down, the right arrow and N ask for the
// next shape; in the panel the same keys press the focused button and step
// the focused field, and nothing else.
TEST_F(MainWindowTest, KeysOnThePictureStartStopAndAskTheNextShapeOnlyThere) {
    ASSERT_TRUE(Active());
    form.Button2->click();
    ASSERT_EQ(QApplication::focusWidget(), form.Image1);
    int asked = 0;
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Pause, Qt::Key_PageDown, Qt::Key_Right, Qt::Key_N}) {
        form.scene().NextShapeAsked = false;
        QTest::keyClick(form.Image1, key);
        asked += form.scene().NextShapeAsked;
        EXPECT_EQ(form.Timer1.isActive(), key == Qt::Key_Space) << key;
    }
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(form.StartButton->text(), QStringLiteral("START"))
        << "started by Space, stopped by Pause";
    form.scene().NextShapeAsked = false;
    QTest::keyClick(form.Image1, Qt::Key_Escape);
    form.Button3->setFocus();
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Pause})
        QTest::keyClick(form.Button3, key);
    TSpinEdit* size = Field("Größe");
    size->setFocus();
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_N, Qt::Key_Up, Qt::Key_PageDown})
        QTest::keyClick(size, key);
    EXPECT_EQ(size->text(), QStringLiteral("1")) << "up 1, down 10, clamped";
    EXPECT_FALSE(form.scene().NextShapeAsked || form.Timer1.isActive());
}

// The menu, from its button, from Shift+F10 in a field and from the menu key
// on the picture (at its centre): the views as a choice with the current one
// marked, then every function with its key. A view chosen there is the
// panel's, and "Standard" marks "Mit Brille" again.
TEST_F(MainWindowTest, TheMenuOffersTheViewsAndEveryFunctionWithItsKey) {
    ASSERT_TRUE(Active());
    for (const std::function<void()>& open : std::initializer_list<std::function<void()>>{
             [this] { form.Button4->click(); },
             [this] { QTest::keyClick(Field("Größe"), Qt::Key_F10, Qt::ShiftModifier); },
             [this] { form.Button2->click(), QTest::keyClick(form.Image1, Qt::Key_Menu); }}) {
        open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return qApp->activePopupWidget() == form.Menu1; }));
        QStringList items;
        for (QAction* item : form.Menu1->actions())
            items << item->text() + item->shortcut().toString() + (item->isChecked() ? "*" : "");
        EXPECT_EQ(items.join(u';'),
                  QStringLiteral("Mit Brille*;Kreuzblick;Parallelblick;Wackelbild;;VollbildF11;;"
                                 "Bild speichern …Ctrl+S;Bild kopierenCtrl+C;;TastenkürzelF1;;"
                                 "BeendenCtrl+Q"));
        form.Menu1->close();
    }
    EXPECT_EQ(form.Menu1->pos(), form.Image1->mapToGlobal(form.Image1->rect().center()));
    form.Menu1->actions()[kViewKreuzblick]->trigger();
    EXPECT_EQ(form.panel().Ansicht(), kViewKreuzblick);
    form.Button3->click();
    EXPECT_EQ(form.panel().Ansicht(), kViewMitBrille);
    EXPECT_TRUE(form.Menu1->actions()[kViewMitBrille]->isChecked());
}

TEST_F(MainWindowTest, EnterMovesOnCommitsTheTypedValueAndStillBeeps) {
    ASSERT_TRUE(Active());
    TSpinEdit* speed = Field("Rotation Y");
    speed->setFocus();
    Type(speed, QStringLiteral("15"));
    EXPECT_EQ(speed->Value(), 15);
    QSignalSpy refused(speed, &TSpinEdit::KeyRefused);
    QTest::keyClick(speed, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), speed);
    EXPECT_EQ(speed->text(), QStringLiteral("10"));
    EXPECT_EQ(refused.count(), 1);
}

TEST_F(MainWindowTest, TypedOutOfRangeSpeedTurnsByItUntilTheFieldIsLeft) {
    Type(Field("Rotation Y"), QStringLiteral("15"));
    form.scene().Busy = true;  // ticks without frames
    const int angle = form.scene().AngleY;
    form.scene().Timer1Timer();
    EXPECT_EQ(form.scene().AngleY, (angle - 15) % 360);
    Type(Field("Rotation Y"), QStringLiteral("-"));
    form.scene().Timer1Timer();
    EXPECT_EQ(form.scene().AngleY, (angle - 15 + 10) % 360) << "unparsable reads as -10";
    form.scene().Busy = false;
}

// Makes the next frame fail: a camera distance of 0 in "direkt".
void PrepareAFault(TForm1& form) {
    form.RadioButton2->setChecked(true);
    Type(Named<TSpinEdit>(form, "Position"), QStringLiteral("-13"));
}

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// One box for every fault of the run: a new box for each would leave about
// 1.8 KB behind in the toolkit's icon cache.
TEST_F(MainWindowTest, AThousandErrorBoxesShareOneBoxAndKeepMemoryFlat) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's quarantine keeps freed memory resident";
#endif
    QPointer<QMessageBox> first;
    int boxes = 0;
    int others = 0;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (boxes++ == 0) first = box;
            others += box != first;
            if (QTest::qWaitForWindowExposed(box)) QApplication::processEvents();  // painted
            box->buttons().value(0)->click();
        }
    });
    closer.start();
    long before = 0;
    for (int fault = 0; fault < 1100; ++fault) {
        if (fault == 100) before = ResidentKilobytes();  // after the caches have filled
        PrepareAFault(form);
        form.RadioGroup1->SetItemIndex(1);  // the recovery sets it back to 0
    }
    EXPECT_EQ(boxes, 1100);
    EXPECT_EQ(others, 0);
    ASSERT_FALSE(first.isNull()) << "kept for the next fault";
    EXPECT_EQ(first->parentWidget(), &form) << "transient for the window";
    EXPECT_LT(ResidentKilobytes() - before, 300) << "KB over 1000 boxes";
}

// Ctrl+S, or a field's context menu, while a frame lets pending events run:
// the dialog or the menu opens after that frame, and the animation goes on
// behind it.
TEST_F(MainWindowTest, TheAnimationGoesOnBehindADialogAskedForDuringAFrame) {
    ASSERT_TRUE(Active());
    form.StartButton->click();
    ASSERT_TRUE(form.Timer1.isActive());
    const std::pair<const char*, std::function<void()>> asks[] = {
        {"Ctrl+S", [this] { QTest::keyClick(form.Image1, Qt::Key_S, Qt::ControlModifier); }},
        {"a context menu", [this] {
             QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
             QApplication::sendEvent(Field("Größe"), &menu);
         }}};
    for (const auto& [what, ask] : asks) {
        SCOPED_TRACE(what);
        int first = -1;
        int behind = -1;
        QElapsedTimer open;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) box = QApplication::activePopupWidget();
            if (!box) return;
            if (first < 0) {
                first = FramesSoFar();
                open.start();
            } else if (open.elapsed() >= 300) {
                behind = FramesSoFar() - first;
                box->close();
            }
        });
        watch.start(10);
        QTimer::singleShot(0, &form, ask);
        form.Timer1Timer();  // the request comes in this tick's frame
        QTRY_VERIFY_WITH_TIMEOUT(behind >= 0, 10000);
        EXPECT_GE(behind, 2)
            << "frames in 300 ms behind it (none when the dialog holds a frame up)";
    }
}

// What assistive technology sends without waiting runs in the order sent and
// none is lost: a toggle that comes after the panel has shown an older state
// of its box, a choice of the item the group shows already, and a press
// followed by a write.
TEST_F(MainWindowTest, AssistiveRequestsRunInTheOrderSentAndNoneIsLost) {
    auto face = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); };
    TSpinEdit* size = Field("Größe");
    QCheckBox* shuffle = Check("Zufall Punkte");
    auto write = [&](int value) { face(size)->valueInterface()->setCurrentValue(value); };
    auto toggle = [&](QWidget* widget) {
        face(widget)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    auto post = [](std::function<void()> request) {
        QMetaObject::invokeMethod(qApp, std::move(request), Qt::QueuedConnection);
    };
    // Each request posts the next before it runs, so that the next comes
    // during its frame: the third during the frame of the held "6".
    post([&] {
        post([&] {
            post([&] {
                toggle(shuffle);
                toggle(form.RadioGroup1->findChildren<QRadioButton*>()[0]);
            });
            write(6);
            toggle(shuffle);
            toggle(form.RadioGroup1->findChildren<QRadioButton*>()[1]);
        });
        write(5);
    });
    QTRY_COMPARE(size->Value(), 6);
    QApplication::processEvents();
    EXPECT_FALSE(shuffle->isChecked()) << "toggled twice";
    EXPECT_EQ(form.RadioGroup1->ItemIndex(), 0) << "\"schwarz\" chosen last";
    EXPECT_EQ(form.scene().Image1.Bits()[0], RasterSurface::ToPixel(BackgroundColour(0)));

    face(form.Button3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    write(7);
    QTest::qWait(300);
    EXPECT_EQ(size->Value(), 7) << "\"Standard\", then 7";
}

// Ctrl+C copies the raster's own pixels (run once more at 150 %) with the
// program and the effect, and they are saved so; a file that cannot be
// written says so and leaves nothing behind. Text selected in a field is
// copied as text; a field edited with nothing selected leaves Ctrl+C to the
// picture.
TEST_F(MainWindowTest, SavedAndCopiedPicturesAreTheRastersPixels) {
    ASSERT_TRUE(Active());
    form.scene().Modell_Ausgabe();
    form.Image1->setFocus();
    QTest::keyClick(form.Image1, Qt::Key_C, Qt::ControlModifier);
    const QImage picture = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    const RasterSurface& raster = form.scene().Image1;
    ASSERT_EQ(picture.size(), QSize(raster.Width(), raster.Height()));
    for (int y = 0; y < raster.Height(); ++y)
        ASSERT_EQ(
            std::memcmp(picture.constScanLine(y), raster.Bits() + std::size_t(y) * raster.Width(),
                        std::size_t(raster.Width()) * 4),
            0)
            << y;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bild.png"));
    ASSERT_TRUE(SavePictureTo(form, picture, path));
    const QImage saved(path);
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_EQ(saved.text(QStringLiteral("Software")), QStringLiteral("Kaleidra 2.1.0.0"));
    EXPECT_EQ(saved.text(QStringLiteral("Effekt")), QStringLiteral("Rot/Cyan"));
    const QString unwritable = dir.filePath(QStringLiteral("fehlt/bild.png"));
    EXPECT_FALSE(SavePictureTo(form, picture, unwritable));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("bild.png")});
    QStringList told;
    for (QMessageBox* box : form.findChildren<QMessageBox*>()) {
        if (box->isVisible()) told << box->text();
        box->accept();
    }
    told.sort();
    EXPECT_EQ(told.join(u'\n').toStdString(),
              QStringLiteral("Das Bild ließ sich nicht als „%1“ speichern: Den Ordner gibt es "
                             "nicht.\nDas Bild wurde als „%2“ gespeichert.")
                  .arg(unwritable, path)
                  .toStdString());

    ASSERT_TRUE(Active());  // again, after the boxes
    Field("Größe")->setFocus();
    Field("Größe")->selectAll();
    QTest::keyClick(Field("Größe"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("4"));
    Type(Field("Größe"), QStringLiteral("4"));  // edited, nothing selected: the picture
    QTest::keyClick(Field("Größe"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              PictureOf(form.scene().Image1, {}));
}

// The recovery's box, as the user meets it: closed with its one button.
// A value written while the box is up (by assistive technology: nothing else
// reaches the window then) waits until it is closed and is kept, whether a
// handler's frame failed or a tick's.
TEST_F(MainWindowTest, AFailingFrameShowsTheErrorBoxAndRestoresTheDefaults) {
    QStringList boxes;  // title, text, icon, buttons, modal: each box as it showed
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        QStringList buttons;
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        boxes << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(box->windowTitle(), box->text(), QString::number(box->icon()),
                          buttons.join(','), QString::number(box->isModal()));
        QAccessible::queryAccessibleInterface(Field("Größe"))->valueInterface()->setCurrentValue(7);
        box->buttons().value(0)->click();
    });
    closer.start();
    const std::pair<const char*, std::function<void()>> failing[] = {
        {"a handler's frame", [&] { form.RadioGroup1->SetItemIndex(1); }},
        {"a tick's frame", [&] {
             form.show();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
             ASSERT_TRUE(form.Timer1.isActive());
             form.Timer1Timer();
         }}};
    for (const auto& [frame, fail] : failing) {
        SCOPED_TRACE(frame);
        boxes.clear();
        Field("Ebene")->WriteValue(6);
        PrepareAFault(form);
        fail();

        EXPECT_EQ(boxes, QStringList{QStringLiteral(
                             "Fehler|Falscher Eingabewert! Standardwerte werden benutzt!|3|OK|1")})
            << "3: Critical";
        EXPECT_EQ(form.StartButton->text(), QStringLiteral("STOP"))
            << "running again, although stopped before";
        EXPECT_TRUE(form.Timer1.isActive());
        EXPECT_TRUE(form.RadioButton1->isChecked());
        EXPECT_EQ(Field("Position")->Value(), 0);
        EXPECT_EQ(Field("Ebene")->Value(), 0);
        EXPECT_EQ(Field("Größe")->Value(), 7) << "written while the box was up";
        EXPECT_EQ(form.scene().ShapeNo, 1);
        EXPECT_EQ(FramesSoFar(), 1) << "from the origin afresh, then the frame of the 7";
    }
}

}  // namespace
}  // namespace kaleidra
