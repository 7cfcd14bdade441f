#include "ui/main_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <utility>

namespace kaleidra {

namespace {

constexpr QRect kDesignGeometry(307, 130, 679, 597);

// Linux sans-serif faces run wider than the classic 11-pixel face the panel
// was laid out for; a slightly narrowed face keeps "Zufall Objekte" within
// its 89-pixel check box.
constexpr int kPanelStretch = 85;

template <typename Field>
constexpr std::size_t Index(Field field) {
    return static_cast<std::size_t>(field);
}

template <std::size_t count>
QStringList Texts(const char* const (&texts)[count]) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

}  // namespace

TForm1::TForm1() {
    setWindowTitle(QStringLiteral("Kaleidra"));
    setFont(DesignFont(Scaled(11, scale_), false, kPanelStretch));
    setGeometry(kDesignGeometry);
    BuildControls();
    BuildMenu();
    TForm1::PanelChanged();
    toolkit_.Show(*this, *Image1, *StartButton);
    ConnectHandlers();
    AddShortcuts();
    panel_.Attach(&gate_);
    gate_.OnCaughtUp([this] { PanelChanged(); });
    panel_.Observe(this);  // the controls are there to show it
    Init();
}

void TForm1::BuildControls() {
    Image1 = new DrawingArea(scene_.Image1, this);
    Image1->setFocusPolicy(Qt::ClickFocus);  // where the focus rests while the panel is hidden
    full_screen_.Watch(*Image1);

    // The panel scrolls on a screen too short for it (FitPanel).
    PanelScroll = new QScrollArea(this);
    PanelScroll->setFrameShape(QFrame::NoFrame);
    PanelScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PanelScroll->setFocusPolicy(Qt::NoFocus);  // it follows the focus; Tab never rests on it
    GroupBox1 = new QGroupBox;
    GroupBox1->setGeometry(DesignRect(0, 0, 121, 561, scale_));
    PanelScroll->setWidget(GroupBox1);

    RadioGroup1 = new RadioGroup(GroupBox1);
    RadioGroup1->setGeometry(DesignRect(8, 6, 105, 46, scale_));
    RadioGroup1->SetItems(Texts(kBackgroundItems));
    RadioGroup2 = new RadioGroup(GroupBox1);
    RadioGroup2->setGeometry(DesignRect(8, 53, 105, 136, scale_));
    RadioGroup2->SetItems(Texts(kEffectItems));

    for (const PanelBoxRow& row : kPanelBoxes) {
        auto* box = new QGroupBox(GroupBox1);
        box->setObjectName(QString::fromUtf8(row.name));
        box->setGeometry(DesignRect(8, row.top, 105, row.height, scale_));
        if (row.box == PanelBox::GroupBox2) {
            auto* rotation = new QLabel(box);
            rotation->setObjectName(QStringLiteral("Label1"));
            rotation->move(Scaled(8, scale_), Scaled(16, scale_));
        }
        if (row.box == PanelBox::GroupBox3) {
            QWidget* projection = RadioHolder(box);
            RadioButton1 = new QRadioButton(projection);
            RadioButton1->setGeometry(DesignRect(8, 16, 73, 17, scale_));
            RadioButton2 = new QRadioButton(projection);
            RadioButton2->setGeometry(DesignRect(8, 32, 73, 17, scale_));
        }
        AddFields(box, row.box);
    }
    for (const PanelCheck& row : kPanelChecks) {
        auto* check = checks_[Index(row.field)] = new QCheckBox(Box(PanelBox::GroupBox4));
        check->setGeometry(DesignRect(8, row.top, 89, 17, scale_));
    }

    GroupBox6 = new QGroupBox(this);
    GroupBox6->setGeometry(DesignRect(128, 0, 97, 177, scale_));  // one button more than designed
    StartButton = AddButton(16, "StartButton");
    StartButton->setText(QStringLiteral("Start"));
    StartButton->setFont(DesignFont(Scaled(13, scale_), true));
    Button2 = AddButton(48);
    Button3 = AddButton(80);
    Button1 = AddButton(112);
    Button1->setText(QStringLiteral("Info"));
    Button4 = AddButton(144);
    Button4->setText(QStringLiteral("Menü"));

    // The two boxes keep the button face while the window takes the background colour.
    for (QGroupBox* face : {GroupBox1, GroupBox6}) {
        QPalette palette = face->palette();
        palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
        face->setPalette(palette);
        face->setAutoFillBackground(true);
    }
    for (QGroupBox* each : findChildren<QGroupBox*>())
        each->setStyle(&group_box_style_);
    for (QRadioButton* item : findChildren<QRadioButton*>())
        item->setStyle(&group_box_style_);  // a style does not pass to children

    Timer1.setTimerType(Qt::PreciseTimer);
}

QGroupBox* TForm1::Box(PanelBox which) const {
    return GroupBox1->findChild<QGroupBox*>(QString::fromUtf8(kPanelBoxes[Index(which)].name),
                                            Qt::FindDirectChildrenOnly);
}

void TForm1::AddFields(QGroupBox* box, PanelBox which) {
    for (const PanelSpin& row : kPanelSpins) {
        if (row.box != which) continue;
        auto* label = new QLabel(box);
        label->setObjectName(QString::fromUtf8(row.label_name));
        label->move(Scaled(row.label_left, scale_), Scaled(row.label_top, scale_));
        const SpinRange range = RangeOf(row.field);
        auto* spin = spins_[Index(row.field)] = new TSpinEdit(range.minimum, range.maximum, box);
        spin->setGeometry(DesignRect(56, row.top, 41, 22, scale_));
        label->setBuddy(spin);
    }
}

// The name goes first: the screen reader's role for the start button is
// chosen by it, as the text announces the button.
QPushButton* TForm1::AddButton(int top, const char* name) {
    auto* button = new QPushButton(GroupBox6);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(DesignRect(8, top, 81, 25, scale_));
    return button;
}

// The one way from a control to the panel and the scene: what the user did
// becomes a request, made from the signal's arguments as they come, that
// runs at once or after the handler frames under way.
template <typename Control, typename Signal, typename Request>
void TForm1::Wire(Control* control, Signal signal, Request request) {
    connect(control, signal, &wiring_, [this, request](auto... args) {
        gate_.Hand([request, args...] { request(args...); });
    });
}

void TForm1::ConnectHandlers() {
    for (const PanelSpin& row : kPanelSpins) {
        TSpinEdit* spin = spins_[Index(row.field)];
        const SpinField field = row.field;
        Wire(spin, &TSpinEdit::Typed, [this, field](const QString& text) {
            panel_.Type(field, text.toStdString());
            ShowField(field);  // a disabled field takes nothing: its text stays
        });
        Wire(spin, &TSpinEdit::Stepped, [this, spin, field](int steps) {
            panel_.Step(field, steps);
            ShowField(field);
            spin->selectAll();
        });
        Wire(spin, &TSpinEdit::Left, [this, field] {
            panel_.Leave(field);
            ShowField(field);
        });
        Wire(spin, &TSpinEdit::Written, [this, field](int value) {
            if (!panel_.Enabled(field)) return;
            panel_.SetValue(field, value);
            ShowField(field);
        });
        // The menu's own loop would keep a frame under way: it opens after them.
        connect(spin, &TSpinEdit::MenuAsked, &wiring_,
                [this](const std::function<void()>& open) { gate_.AfterFrames(open); });
    }
    // A toggle, whenever it runs: the box may show an older state by then.
    for (const PanelCheck& row : kPanelChecks) {
        Wire(checks_[Index(row.field)], &QCheckBox::toggled,
             [this, field = row.field](bool) { panel_.SetChecked(field, !panel_.Checked(field)); });
    }
    Wire(RadioGroup1, &RadioGroup::Click, [this](int index) { panel_.SelectBackground(index); });
    Wire(RadioGroup2, &RadioGroup::Click, [this](int index) { panel_.SelectEffect(index); });
    Wire(RadioButton2, &QRadioButton::toggled, [this](bool on) { panel_.ChooseDirekt(on); });
    for (QRadioButton* item : {RadioButton1, RadioButton2}) {
        connect(item, &QRadioButton::toggled, &wiring_, [this] {
            GiveTabFocusToChecked({RadioButton1, RadioButton2});
        });
    }
    Wire(StartButton, &QPushButton::clicked, [this](bool) { scene_.StartButtonClick(); });
    Wire(Button2, &QPushButton::clicked, [this](bool) { Button2Click(); });
    Wire(Button3, &QPushButton::clicked, [this](bool) { Button3Click(); });
    // "Info" opens a box and "Menü" its menu: after the frames, so that the
    // animation goes on behind them, and posted, so that a press by assistive
    // technology has its answer before their own loop starts.
    const std::pair<QPushButton*, void (TForm1::*)()> opens[] = {{Button1, &TForm1::Button1Click},
                                                                 {Button4, &TForm1::OpenMenu}};
    for (const auto& [button, open] : opens) {
        connect(button, &QPushButton::clicked, &wiring_, [this, open = open] {
            QMetaObject::invokeMethod(
                &wiring_, [this, open] { gate_.AfterFrames([this, open] { (this->*open)(); }); },
                Qt::QueuedConnection);
        });
    }
    connect(Image1, &DrawingArea::MouseDown, &wiring_, [this] { Image1MouseDown(); });
    // The window manager left full screen by itself: the panel shows again.
    connect(&full_screen_, &FullScreen::LeftByItself, &wiring_, [this] { SetPanelShown(true); });
    // A tick is run from the event queue rather than inside the timer's own
    // callback, so that a tick falling due while a frame processes pending
    // events is delivered (and skips its frame through Busy) instead of being
    // held back. At most one tick waits at a time.
    connect(&Timer1, &QTimer::timeout, &wiring_, [this] {
        if (std::exchange(tick_pending_, true)) return;
        QMetaObject::invokeMethod(
            &wiring_, [this] { Timer1Timer(); }, Qt::QueuedConnection);
    });
    connect(&visibility_, &WindowVisibility::SeenChanged, &wiring_,
            [this] { toolkit_.RunTimerWhileSeen(); });
    connect(qApp, &QApplication::focusChanged, &wiring_, [this](QWidget*, QWidget* now) {
        if (!now) return;
        if (GroupBox1->isAncestorOf(now) || GroupBox6->isAncestorOf(now)) panel_focus_ = now;
        if (GroupBox1->isAncestorOf(now)) PanelScroll->ensureWidgetVisible(now);
    });
    qApp->installEventFilter(this);
}

void TForm1::Init() {
    setWindowState(windowState() | Qt::WindowMaximized);
    FormResize();
    LayoutForHeight();
    Sprache_Init();
    scene_.StartUp();
    QPalette palette = this->palette();
    palette.setColor(
        QPalette::Window,
        QColor::fromRgb(RasterSurface::ToPixel(BackgroundColour(panel_.RadioGroup1()))));
    setPalette(palette);
    setAutoFillBackground(true);
}

void TForm1::LayoutForHeight() {
    const int gap = Scaled(5, scale_);
    if (GroupBox1->height() + GroupBox6->height() + gap + Scaled(10, scale_) < height()) {
        GroupBox6->setGeometry(0, GroupBox1->height() + gap, GroupBox1->width(),
                               GroupBox6->height());
        const int c = (GroupBox6->width() - StartButton->width()) / 2;
        for (QPushButton* button : {StartButton, Button2, Button3, Button1, Button4})
            button->move(c, button->y());
    }
    FitPanel();
}

// Where the window cannot be as tall as the panel, the panel scrolls, with the
// button box moved aside for its scroll bar. The window never gets smaller
// than the panel and the button box, unless the screen is too short for the
// panel: then it may be as short as the button box.
void TForm1::FitPanel() {
    const int tall = GroupBox1->height();
    const bool scrolls = height() < tall;
    const int bar = scrolls ? PanelScroll->verticalScrollBar()->sizeHint().width() : 0;
    PanelScroll->setGeometry(0, 0, GroupBox1->width() + bar, std::min(tall, height()));
    if (GroupBox6->y() == 0) GroupBox6->move(Scaled(128, scale_) + bar, 0);
    const QRect panel = QRect(QPoint(), GroupBox1->size()) | GroupBox6->geometry();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const int room = screen()
                         ? screen()->availableGeometry().height() - frame.top() - frame.bottom()
                         : panel.bottom() + 1;
    setMinimumSize(panel.right() + 1,
                   panel.bottom() < room ? panel.bottom() + 1 : GroupBox6->height());
}

// While the animation is stopped the timer runs only for "Wackelbild", which
// goes on alternating the views of the frozen cloud.
void TForm1::Timer1Timer() {
    tick_pending_ = false;
    if (!Timer1.isActive()) return;  // stopped while the tick waited
    gate_.Tick([this] {
        if (toolkit_.TimerEnabled())
            scene_.Timer1Timer();
        else
            scene_.WiggleTick();
    });
}

void TForm1::Image1MouseDown() {
    SetPanelShown(!GroupBox1->isVisible());
}
void TForm1::Button1Click() {
    emit InfoRequested();
}
void TForm1::Button2Click() {
    SetPanelShown(false);
}
void TForm1::Button3Click() {
    scene_.Standardwerte();
}

// The panel is hidden exactly while the window is full screen. The focus
// never stays on a control nobody sees: with the panel hidden it rests on
// the picture, where the keys for watching work, and it returns to the
// control that had it when the panel comes back.
void TForm1::SetPanelShown(bool shown) {
    if (!shown) Image1->setFocus(Qt::OtherFocusReason);
    PanelScroll->setVisible(shown);
    GroupBox6->setVisible(shown);
    escape_->setEnabled(!shown);
    if (shown) {
        full_screen_.Leave();
        (panel_focus_ ? panel_focus_.data() : Button2)->setFocus(Qt::OtherFocusReason);
    } else {
        full_screen_.Enter();
    }
}

// The picture fills the client area. The window's size here is already
// without its frame and title, which the window manager draws.
void TForm1::FormResize() {
    Image1->setGeometry(rect());
    FitPanel();
    Image1->FitRaster(BackgroundColour(panel_.RadioGroup1()));
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

// The window sees every key first (an application-wide filter):
// FormKeyPress, and then the key still reaches the control it was meant for,
// unless it was a key for watching on the picture.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    auto* target = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::KeyPress && target && target == QApplication::focusWidget() &&
        target->window() == this) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (target == Image1 && WatchingKey(key)) return true;
        FormKeyPress(key);
    }
    return QWidget::eventFilter(watched, event);
}

// Enter moves on to the next control, as Tab does, which commits and clamps
// a spin field.
void TForm1::FormKeyPress(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) focusNextChild();
}

void TForm1::ShowField(SpinField field) {
    spins_[Index(field)]->Show(QString::fromStdString(panel_.Text(field)), panel_.Enabled(field));
}

// What is shown here is no request: the controls say nothing of it back to
// the panel. While requests wait, the panel is older than what the user has
// done since: the controls keep showing that until the last of them has run.
void TForm1::PanelChanged() {
    toolkit_.SetWiggling(panel_.Ansicht() == kViewWackelbild);
    if (gate_.Holding()) return;
    for (const PanelSpin& row : kPanelSpins)
        ShowField(row.field);
    for (const PanelCheck& row : kPanelChecks) {
        QCheckBox* check = checks_[Index(row.field)];
        const QSignalBlocker quiet(check);
        check->setChecked(panel_.Checked(row.field));
    }
    for (auto [group, index] : {std::pair{RadioGroup1, panel_.RadioGroup1()},
                                std::pair{RadioGroup2, panel_.RadioGroup2()}}) {
        const QSignalBlocker quiet(group);
        group->SetItemIndex(index);
    }
    {
        const QSignalBlocker quiet1(RadioButton1), quiet2(RadioButton2);
        (panel_.RadioButton2() ? RadioButton2 : RadioButton1)->setChecked(true);
    }
    GiveTabFocusToChecked({RadioButton1, RadioButton2});
    ShowMenuView();
}

}  // namespace kaleidra
