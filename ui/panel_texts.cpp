/*
 * Sets the German texts, tool tips and screen-reader names of the main window's controls in one
 * pass. Three tables drive the repeated parts: box titles, the spin fields' labels, hints and
 * names, and the check boxes' texts and hints. The remaining single controls are set one by one.
 * The order matters: group box names are read from titles only after all titles are set, and the
 * two panel names are overridden after that.
 */
#include <QLabel>

#include "ui/main_window.h"

namespace kaleidra {

// The texts, the hints, and what a screen reader announces: each field by its
// label (the axis labels named as their fields are, so that the name is heard
// once), each box by its caption, and the picture.
void TForm1::Sprache_Init() {
    // Tool tips then also show while the window is inactive.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    RadioGroup1->setTitle(QStringLiteral(" Hintergrund "));
    RadioGroup2->setTitle(QStringLiteral(" Anaglyph | Effekt "));
    RadioButton1->setText(QStringLiteral("parallel"));
    RadioButton2->setText(QStringLiteral("direkt"));
    for (const PanelBoxRow& row : kPanelBoxes)
        Box(row.box)->setTitle(QString::fromUtf8(row.title));
    // The label is looked up by object name inside its box, so that label must exist there.
    auto* rotation = Box(PanelBox::GroupBox2)->findChild<QLabel*>(QStringLiteral("Label1"));
    rotation->setText(QStringLiteral("Rotation:"));
    // Resized to its new text, so a longer German text is not cut off.
    rotation->adjustSize();
    for (const PanelSpin& row : kPanelSpins) {
        // The spin fields are indexed by the row's field enum value.
        TSpinEdit* spin = spins_[static_cast<std::size_t>(row.field)];
        // As with Label1, every label_name in the table must name a label inside the row's box.
        auto* label = Box(row.box)->findChild<QLabel*>(QString::fromUtf8(row.label_name));
        label->setText(QString::fromUtf8(row.label));
        label->adjustSize();
        spin->setToolTip(QString::fromUtf8(row.hint));
        spin->setAccessibleName(QString::fromUtf8(row.name));
        // The label's name is set only when its text differs from the field's name.
        if (label->text() != spin->accessibleName()) label->setAccessibleName(row.name);
    }
    for (const PanelCheck& row : kPanelChecks) {
        checks_[static_cast<std::size_t>(row.field)]->setText(QString::fromUtf8(row.text));
        checks_[static_cast<std::size_t>(row.field)]->setToolTip(QString::fromUtf8(row.hint));
    }
    Button3->setText(QStringLiteral("Standard"));
    Button2->setText(QStringLiteral("Vollbild"));

    RadioGroup1->setToolTip(QStringLiteral("Auswahl der Hintergrundfarbe (schwarz oder weiss)"));
    RadioGroup2->setToolTip(
        QStringLiteral("Auswahl der Anaglyphen-Farbkombination, Chroma oder Pulfrich"));
    RadioButton1->setToolTip(
        QStringLiteral("parallel (Parallelverschiebung der Kamera) oder direkt (Kamera zeigt auf "
                       "Objektmittelpunkt)"));
    // Both buttons share one hint, copied so the text lives in one place.
    RadioButton2->setToolTip(RadioButton1->toolTip());
    StartButton->setToolTip(
        QStringLiteral("Start und Stop der Rotation und des Morphingprozesses"));
    Button3->setToolTip(QStringLiteral("Standardwerte für alle Parameter herstellen"));
    Button2->setToolTip(
        QStringLiteral("Ausblenden des Steuerungspanels (= Mausklick im Anzeigefenster)"));
    Button1->setToolTip(QStringLiteral("Anzeige Programminfo"));
    Button4->setToolTip(
        QStringLiteral("Ansicht, Vollbild, Bild speichern und kopieren, "
                       "Tastenkürzel, Beenden (auch Menütaste oder Umschalt+F10)"));

    // Every group box gets its title with the padding trimmed, so " Hintergrund " is announced as
    // "Hintergrund".
    for (QGroupBox* each : findChildren<QGroupBox*>())
        each->setAccessibleName(each->title().trimmed());
    // These come after the loop so that it does not overwrite them.
    GroupBox1->setAccessibleName(QStringLiteral("Steuerungspanel"));
    GroupBox6->setAccessibleName(QStringLiteral("Schaltflächen"));
    Image1->setAccessibleName(QStringLiteral("Anzeige"));
    Image1->setAccessibleDescription(
        QStringLiteral("Die Punktwolke in 3D als Anaglyphenbild; ein Mausklick blendet das "
                       "Steuerungspanel aus oder ein; Strg+S speichert das Bild, Strg+C kopiert "
                       "es; F11 oder F5 schaltet Vollbild ein und aus, Esc verlässt es; "
                       "Leertaste oder Pause hält an und setzt fort; Bild ab, Pfeil rechts oder N "
                       "zeigt das nächste Objekt; Menütaste oder Umschalt+F10 öffnet das Menü, "
                       "F1 zeigt alle Tasten"));
}

}  // namespace kaleidra
