// The window's menu and its keys: the views as a choice, then every function
// with its key, and a box that lists every key of the program. The actions
// are the window's own, so their keys work with the menu closed.

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QShortcut>

#include "ui/main_window.h"
#include "ui/picture_export.h"

namespace kaleidra {

namespace {

constexpr const char* kViewItems[] = {"Mit Brille", "Kreuzblick", "Parallelblick", "Wackelbild"};
static_assert(std::size(kViewItems) == kViewCount);

// Every key of the program, as the "Tastenkürzel" box lists them.
constexpr const char* kKeys[][2] = {
    {"Tab, Eingabetaste", "zum nächsten Feld (der Wert kommt in seinen Bereich)"},
    {"Pfeil hoch, Pfeil runter", "Feld um 1 ändern"},
    {"Bild auf, Bild ab", "Feld um 10 ändern"},
    {"Leertaste", "Schaltfläche drücken; auf dem Bild: Animation anhalten und fortsetzen"},
    {"Pause", "auf dem Bild: Animation anhalten und fortsetzen"},
    {"Bild ab, Pfeil rechts, N", "auf dem Bild: nächstes Objekt"},
    {"F11, F5, Mausklick aufs Bild", "Vollbild ohne Steuerungspanel ein und aus"},
    {"Esc", "Vollbild verlassen, Steuerungspanel zeigen"},
    {"Menütaste, Umschalt+F10", "Menü öffnen"},
    {"F1", "diese Liste"},
    {"Strg+S", "Bild speichern"},
    {"Strg+C", "Bild kopieren (ist in einem Feld Text markiert: diesen Text)"},
    {"Strg+Q", "beenden"},
};

}  // namespace

// The keys live in actions of the window; the menu shows the same actions.
// Escape brings the panel back while it is hidden; F11 and F5 (a presenter
// remote's "start show") toggle it as a press on the picture does. What
// opens a dialog or the menu waits for every frame: its own loop must not
// keep a frame under way.
void TForm1::AddShortcuts() {
    const auto add = [this](const QKeySequence& keys, auto handler) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, &wiring_, handler);
        return shortcut;
    };
    escape_ = add(Qt::Key_Escape, [this] { SetPanelShown(true); });
    escape_->setEnabled(false);  // only while the panel is hidden
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)})
        add(keys, [this] { gate_.AfterFrames([this] { OpenMenu(); }); });

    const auto act = [this](const char* text, const QList<QKeySequence>& keys, auto handler) {
        auto* action = new QAction(QString::fromUtf8(text), this);
        action->setShortcuts(keys);
        addAction(action);
        Menu1->addAction(action);
        connect(action, &QAction::triggered, &wiring_, handler);
    };
    const auto picture = [this] {
        const int effect = panel_.RadioGroup2();  // -1 where code left no item chosen
        return PictureOf(scene_.Image1, effect >= 0 && effect < kEffectCount
                                            ? QString::fromUtf8(kEffectItems[effect])
                                            : QString());
    };
    Menu1->addSeparator();
    act("Vollbild", {Qt::Key_F11, Qt::Key_F5}, [this] { Image1MouseDown(); });
    Menu1->addSeparator();
    act("Bild speichern …", {Qt::CTRL | Qt::Key_S}, [this, picture] {
        gate_.AfterFrames([this, picture] { SavePictureAs(*this, picture()); });
    });
    act("Bild kopieren", {Qt::CTRL | Qt::Key_C},
        [this, picture] { gate_.AfterFrames([picture] { CopyPicture(picture()); }); });
    Menu1->addSeparator();
    act("Tastenkürzel", {Qt::Key_F1}, [this] { gate_.AfterFrames([this] { ShowKeys(); }); });
    Menu1->addSeparator();
    act("Beenden", {Qt::CTRL | Qt::Key_Q}, [this] { close(); });
}

// The views as an exclusive choice; what is chosen goes to the panel as a
// request, and the marks follow the panel (ShowMenuView).
void TForm1::BuildMenu() {
    Menu1 = new QMenu(this);
    Menu1->setTitle(QStringLiteral("Menü"));
    Menu1->setAccessibleName(QStringLiteral("Menü"));
    views_ = new QActionGroup(Menu1);
    views_->setExclusive(true);
    for (int view = 0; view < kViewCount; ++view) {
        auto* item = new QAction(QString::fromUtf8(kViewItems[view]), views_);
        item->setCheckable(true);
        Menu1->addAction(item);
        connect(item, &QAction::triggered, &wiring_, [this, view] {
            ShowMenuView();  // the mark stays on the panel's view until the request has run
            gate_.Hand([this, view] { panel_.SelectView(view); });
        });
    }
}

void TForm1::ShowMenuView() {
    views_->actions().value(panel_.Ansicht())->setChecked(true);
}

// Under the "Menü" button while the panel shows, else at the picture's centre.
void TForm1::OpenMenu() {
    if (Menu1->isVisible()) return;
    ShowMenuView();
    Menu1->popup(GroupBox6->isVisible() ? Button4->mapToGlobal(QPoint(0, Button4->height()))
                                        : Image1->mapToGlobal(Image1->rect().center()));
}

void TForm1::ShowKeys() {
    QString rows;
    for (const auto& [keys, what] : kKeys) {
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(QString::fromUtf8(keys).toHtmlEscaped(),
                         QString::fromUtf8(what).toHtmlEscaped());
    }
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Tastenkürzel"),
                                QStringLiteral("<table cellspacing=\"4\">%1</table>").arg(rows),
                                QMessageBox::Ok, this);
    box->setTextFormat(Qt::RichText);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// Keys while watching, where the focus rests on the picture: Space and Pause
// press the start button's request; Page Down, the right arrow and N ask
// for the next shape. Page Up and B, which presenter remotes also send, do
// nothing: there is no shape before and no black screen.
bool TForm1::WatchingKey(const QKeyEvent& key) {
    if (key.modifiers() & ~Qt::KeypadModifier) return false;
    switch (key.key()) {
        case Qt::Key_Space:
        case Qt::Key_Pause:
            if (!key.isAutoRepeat()) StartButton->click();
            return true;
        case Qt::Key_PageDown:
        case Qt::Key_Right:
        case Qt::Key_N:
            gate_.Hand([this] { scene_.AskNextShape(); });
            return true;
        default:
            return false;
    }
}

}  // namespace kaleidra
