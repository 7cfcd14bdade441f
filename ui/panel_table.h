#pragma once

// The panel's fields as designed, each written out once: the window builds
// its controls, their texts, hints and names for screen readers from here.
// Places are in designed pixels inside the field's box; rows come in the
// order Tab visits them.

#include "core/control_defaults.h"

namespace kaleidra {

// The items of the background and the effect groups, by their indices.
inline constexpr const char* kBackgroundItems[] = {"schwarz", "weiss"};
inline constexpr const char* kEffectItems[] = {"Rot/Cyan",     "Rot/Blau",  "Rot/Grün",
                                               "Magenta/Grün", "Grün/Blau", "Gelb/Blau",
                                               "Chroma",       "Pulfrich",  "Grau"};

// The boxes of the panel that hold fields, by their names, with their
// captions and their places in the panel, 8 from its left and 105 wide.
enum class PanelBox { GroupBox2, GroupBox3, GroupBox4 };

struct PanelBoxRow {
    PanelBox box;
    const char* name;
    const char* title;
    int top;
    int height;
};

inline constexpr PanelBoxRow kPanelBoxes[] = {
    {PanelBox::GroupBox2, "GroupBox2", " Geschwindigkeit ", 190, 151},
    {PanelBox::GroupBox3, "GroupBox3", " Projektion ", 342, 124},
    {PanelBox::GroupBox4, "GroupBox4", " Objekt ", 467, 89},
};

struct PanelSpin {
    SpinField field;
    PanelBox box;
    const char* label_name;
    const char* label;
    int label_left;
    int label_top;
    int top;  // the field's; every field stands at 56 from the box's left
    const char* hint;
    const char* name;  // what a screen reader announces
};

inline constexpr PanelSpin kPanelSpins[] = {
    {SpinField::SpinEdit6, PanelBox::GroupBox2, "Label6", "X", 32, 32, 24,
     "Rotationsgeschwindikeit und Drehrichtung X-Achse [-10..10]", "Rotation X"},
    {SpinField::SpinEdit1, PanelBox::GroupBox2, "Label7", "Y", 32, 56, 48,
     "Rotationsgeschwindikeit und Drehrichtung Y-Achse [-10..10]", "Rotation Y"},
    {SpinField::SpinEdit7, PanelBox::GroupBox2, "Label8", "Z", 32, 80, 72,
     "Rotationsgeschwindikeit und Drehrichtung z-Achse [-10..10]", "Rotation Z"},
    {SpinField::SpinEdit2, PanelBox::GroupBox2, "Label2", "Wechsel", 8, 104, 96,
     "Geschwindigkeit des Modellwechsels festlegen [0..50] (0 = kein Modellwechsel, nur "
     "Rotation)",
     "Wechsel"},
    {SpinField::SpinEdit5, PanelBox::GroupBox2, "Label4", "Morph", 8, 128, 120,
     "Geschwindigkeit des Morphingprozesses festlegen [0..10]", "Morph"},
    {SpinField::SpinEdit8, PanelBox::GroupBox3, "Label9", "Position", 8, 56, 49,
     "Positionsänderung der Kamera (negative Werte verringern Abstand zum Objekt) [-10..10]",
     "Position"},
    {SpinField::SpinEdit3, PanelBox::GroupBox3, "Label5", "Basis", 8, 80, 73,
     "Breite der Stereobasis festlegen [-10..10]", "Basis"},
    {SpinField::SpinEdit9, PanelBox::GroupBox3, "Label10", "Ebene", 8, 104, 97,
     "Tiefe des Objektes bzgl. Bildebene festlegen [-20 ..20]", "Ebene"},
    {SpinField::SpinEdit4, PanelBox::GroupBox4, "Label3", "Größe", 8, 18, 14,
     "Größe der Einzelpunkte in Pixel festlegen [1..10]", "Größe"},
};

// The check boxes, under the "Größe" field in the object box, 8 from its left.
struct PanelCheck {
    CheckField field;
    int top;
    const char* text;
    const char* hint;
};

inline constexpr PanelCheck kPanelChecks[] = {
    {CheckField::CheckBox3, 36, "dynam. Größe",
     "dynamische Größenanpassung der Punkte in Abhängigkeit von der Entfernung"},
    {CheckField::CheckBox1, 52, "Zufall Objekte",
     "Objektauswahl (zufällig oder feste Reihenfolge)"},
    {CheckField::CheckBox2, 68, "Zufall Punkte",
     "Punkteverteilung innerhalb des Objektes  (zufällig oder feste Position)"},
};

}  // namespace kaleidra
