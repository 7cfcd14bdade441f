#include "ui/start_up.h"

#include <poll.h>
#include <wayland-client.h>
#include <xcb/xcb.h>
#include <QAccessibleWidget>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "kaleidra_version.h"

#include "ui/drawing_area.h"
#include "ui/main_window.h"

namespace kaleidra {

namespace {

// What the Wayland compositor answered when asked whether it draws its
// clients' title bars (xdg-decoration).
enum class Compositor {
    kAbsent,     // none to ask: nothing to decide
    kDecorates,  // it offers to draw them
    kPlain,      // it does not, or it hung up
    kSilent,     // no whole answer within the time limit
    kGarbled,    // an answer libwayland could not read
};

// Asked of the compositor itself, before the toolkit connects. A compositor
// that accepts and never answers, or floods the client with announcements,
// must not hold up the start: the question has a second and a few thousand
// events, where a real compositor answers in milliseconds with a hundred.
Compositor AskCompositor() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return Compositor::kAbsent;
    struct Asked {
        bool decorates = false;
        bool done = false;
    } asked;
    static const wl_registry_listener kRegistry = {
        [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
            if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
                static_cast<Asked*>(data)->decorates = true;
        },
        [](void*, wl_registry*, uint32_t) {}};
    // The compositor answers the sync after every announcement before it.
    static const wl_callback_listener kDone = {
        [](void* data, wl_callback*, uint32_t) { static_cast<Asked*>(data)->done = true; }};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistry, &asked);
    wl_callback* sync = wl_display_sync(display);
    wl_callback_add_listener(sync, &kDone, &asked);
    wl_display_flush(display);

    constexpr int kMostEvents = 4096;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    pollfd answer = {wl_display_get_fd(display), POLLIN, 0};
    for (int events = 0; !asked.done && events < kMostEvents;) {
        if (wl_display_prepare_read(display) == 0) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || poll(&answer, 1, static_cast<int>(left.count())) <= 0) {
                wl_display_cancel_read(display);
                if (left.count() <= 0) break;
                continue;  // interrupted, or the time is up at the next turn
            }
            if (wl_display_read_events(display) != 0) break;
        }
        const int dispatched = wl_display_dispatch_pending(display);
        if (dispatched < 0) break;
        events += dispatched;
    }
    const int error = wl_display_get_error(display);
    wl_callback_destroy(sync);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (asked.done) return asked.decorates ? Compositor::kDecorates : Compositor::kPlain;
    if (error == EPIPE || error == ECONNRESET) return Compositor::kPlain;
    return error != 0 ? Compositor::kGarbled : Compositor::kSilent;
}

// Whether the X server named by DISPLAY takes a connection from us.
bool XServerAtHand() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool usable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return usable;
}

constexpr const char* kUsage =
    "Aufruf: kaleidra [Optionen]\n"
    "Zeigt eine Punktwolke in 3D für Anaglyphenbrillen (Rot/Cyan und andere).\n"
    "\n"
    "Optionen:\n"
    "  -h, --help     diese Hilfe zeigen und beenden\n"
    "  -v, --version  Namen und Version zeigen und beenden\n"
    "\n"
    "Tasten im Fenster:\n"
    "  Strg+S  Bild speichern         Strg+C  Bild kopieren\n"
    "  F11     Steuerungspanel aus- und einblenden\n"
    "          (ausgeblendet im Vollbild; F5 wie F11)\n"
    "  Esc     Steuerungspanel nach \"Vollbild\" zurückholen\n"
    "  Leertaste, Pause           auf dem Bild: anhalten und fortsetzen\n"
    "  Bild ab, Pfeil rechts, N   auf dem Bild: nächstes Objekt\n"
    "  Menütaste, Umschalt+F10    Menü (Ansicht, Vollbild, Bild, Tasten, Beenden)\n"
    "  F1      alle Tasten\n"
    "  Strg+Q  beenden\n";

// The toolkit's own options, which it takes from the command line itself:
// those that take a value, and the switches.
constexpr const char* kToolkitOptionsWithValue =
    "platform platformpluginpath platformtheme plugin qmljsdebugger qwindowgeometry qwindowicon "
    "qwindowtitle session display geometry style stylesheet name title visual cmap ncols";
constexpr const char* kToolkitSwitches = "reverse widgetcount nograb dograb sync testability";

// The window's push buttons for a screen reader. The toolkit's own press
// action clicks about 100 ms later, so a press and the request sent after it
// would run in the wrong order; here a press clicks at once, as a key does.
// The start button is a check box, checked while the animation runs (see
// InstallScreenReaderRoles).
class ButtonRoles final : public QAccessibleWidget {
public:
    explicit ButtonRoles(QPushButton* button)
        : QAccessibleWidget(button,
                            IsStartButton(button) ? QAccessible::CheckBox : QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && Button()->accessibleName().isEmpty())
            return QString(Button()->text()).remove(u'&');
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = Button()->isDown();
        state.defaultButton = Button()->isDefault();
        if (IsStartButton(Button())) {
            state.checkable = true;
            state.checked = Button()->text() == QLatin1String("STOP");
        }
        return state;
    }
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && Button()->isEnabled()) Button()->click();
        if (name == setFocusAction()) Button()->setFocus(Qt::OtherFocusReason);
    }

private:
    static bool IsStartButton(const QPushButton* button) {
        return button->objectName() == QLatin1String("StartButton");
    }
    QPushButton* Button() const { return static_cast<QPushButton*>(widget()); }
};

QAccessibleInterface* Roles(const QString&, QObject* object) {
    if (auto* area = qobject_cast<DrawingArea*>(object))
        return new QAccessibleWidget(area, QAccessible::Graphic);
    if (auto* form = qobject_cast<TForm1*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    // The window's own buttons; the boxes' buttons keep the toolkit's roles.
    auto* button = qobject_cast<QPushButton*>(object);
    if (button && qobject_cast<TForm1*>(button->window())) return new ButtonRoles(button);
    return nullptr;
}

// An option's name as the user wrote it: "--help=x" is "help".
QString OptionName(const QString& argument) {
    QString name = argument.section(u'=', 0, 0);
    while (name.startsWith(u'-'))
        name.remove(0, 1);
    return name;
}

// Why the command line was refused: an unknown option, an argument, a value
// given to an option that takes none, or, last, an option that needs a value
// without one (before any other argument it takes that as its value).
// Each option is named as it was typed, dashes and all, without its value.
QString WhatIsWrong(const QCommandLineParser& parser, const QStringList& arguments) {
    const auto typed = [](const QString& argument) { return argument.section(u'=', 0, 0); };
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames()[0];
        const auto it = std::find_if(arguments.begin() + 1, arguments.end(), [&](const QString& a) {
            return a.startsWith(u'-') && OptionName(a) == name;
        });
        return QStringLiteral("unbekannte Option „%1“")
            .arg(it != arguments.end() ? typed(*it) : name);
    }
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("unerwartetes Argument „%1“").arg(parser.positionalArguments()[0]);
    const QStringList switches =
        QStringLiteral("h help v version %1").arg(QLatin1String(kToolkitSwitches)).split(u' ');
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(u'-') && argument.contains(u'=') &&
            switches.contains(OptionName(argument)))
            return QStringLiteral("Option „%1“ nimmt keinen Wert").arg(typed(argument));
    }
    return QStringLiteral("Option „%1“ ohne Wert").arg(typed(arguments.last()));
}

}  // namespace

int AnswerCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const QString& name : QString::fromLatin1(kToolkitOptionsWithValue).split(u' '))
        parser.addOption(QCommandLineOption(name, {}, QStringLiteral("x")));
    for (const QString& name : QString::fromLatin1(kToolkitSwitches).split(u' '))
        parser.addOption(QCommandLineOption(name));
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "kaleidra: %s. „kaleidra --help“ zeigt alle Optionen.\n",
                     qPrintable(WhatIsWrong(parser, arguments)));
        return 2;
    }
    if (!parser.isSet(help) && !parser.isSet(version)) return -1;
    // A help or version that did not arrive (a full disk, a closed output)
    // is no success: the buffered text fails at the latest when flushed.
    const bool written = parser.isSet(help) ? std::fputs(kUsage, stdout) >= 0
                                            : std::printf("Kaleidra %s\n", kFileVersion) >= 0;
    if (written && std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fputs("kaleidra: Die Ausgabe ließ sich nicht schreiben.\n", stderr);
    return 1;
}

void ChooseEventLoop() {
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
}

void ChoosePlatform() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY") ||
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    const Compositor compositor = AskCompositor();
    if (compositor == Compositor::kAbsent || compositor == Compositor::kDecorates) return;
    const bool x11 = XServerAtHand();
    if (x11) qputenv("QT_QPA_PLATFORM", "xcb");
    // Giving up on the compositor is the user's to know: the window may not
    // be where the desktop would put it.
    if (compositor == Compositor::kSilent || compositor == Compositor::kGarbled)
        std::fprintf(
            stderr, "kaleidra: Der Wayland-Compositor antwortet %s; %s\n",
            compositor == Compositor::kSilent ? "nicht" : "unverständlich",
            x11 ? "Kaleidra nimmt X11." : "kein X-Server antwortet, Kaleidra startet wie gewohnt.");
}

void InstallScreenReaderRoles() {
    QAccessible::installFactory(Roles);
}

bool SetUpToolkit(QCoreApplication& app) {
    InstallScreenReaderRoles();
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace kaleidra
