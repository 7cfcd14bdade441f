#pragma once

// The main window Form1. It owns the ControlPanel and the scene (by value) and,
// as their Qt parent, the controls that show the panel; what the user does with
// a control reaches the panel as a request through the RequestGate. The 20 ms
// timer posts a tick, the tick runs Scene::Timer1Timer (stopped in
// "Wackelbild": Scene::WiggleTick), which runs
// Scene::Modell_Ausgabe; the frame reads the panel, draws into Scene::Image1
// and calls back through Toolkit to let pending events (the repaint of Image1
// among them) run.

#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <array>

#include "core/control_panel.h"
#include "core/random_source.h"
#include "core/request_gate.h"
#include "core/scene.h"
#include "ui/drawing_area.h"
#include "ui/form_toolkit.h"
#include "ui/full_screen.h"
#include "ui/group_box_style.h"
#include "ui/panel_table.h"
#include "ui/radio_group.h"
#include "ui/spin_field.h"
#include "ui/text_scale.h"
#include "ui/window_visibility.h"

class QKeyEvent;

namespace kaleidra {

class TForm1 : public QWidget, private PanelObserver, private FrameRunner {
    Q_OBJECT

public:
    TForm1();

    // The start-up layout rule: the button box moves under the panel when the
    // window is tall enough for both.
    void LayoutForHeight();

    kaleidra::Scene& scene() { return scene_; }
    const ControlPanel& panel() const { return panel_; }

    // The controls, by their names; the fields and check boxes are built from
    // the panel's table.
    DrawingArea* Image1 = nullptr;
    QScrollArea* PanelScroll = nullptr;  // holds GroupBox1
    QGroupBox* GroupBox1 = nullptr;
    RadioGroup* RadioGroup1 = nullptr;
    RadioGroup* RadioGroup2 = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QPushButton* StartButton = nullptr;
    QPushButton* Button1 = nullptr;  // "Info"
    QPushButton* Button2 = nullptr;  // "Vollbild"
    QPushButton* Button3 = nullptr;  // "Standard"
    QPushButton* Button4 = nullptr;  // "Menü"
    // The window's menu: the views as a choice, then every function with its key.
    QMenu* Menu1 = nullptr;
    QTimer Timer1;

    // The tick the timer posts.
    void Timer1Timer();

signals:
    // "Info" was pressed; the info box listens.
    void InfoRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Every control shows what the panel holds.
    void PanelChanged() override;
    // The frame a handler of the panel runs, through the gate: the scene's.
    void Modell_Ausgabe() override { scene_.Modell_Ausgabe(); }
    void BuildControls();
    QGroupBox* Box(PanelBox which) const;
    void AddFields(QGroupBox* box, PanelBox which);
    QPushButton* AddButton(int top, const char* name = "");
    void Sprache_Init();
    void FormKeyPress(const QKeyEvent& key);
    void Image1MouseDown();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    template <typename Control, typename Signal, typename Request>
    void Wire(Control* control, Signal signal, Request request);
    void ConnectHandlers();
    void AddShortcuts();
    // The menu, its views and the box of keys: ui/window_menu.cpp.
    void BuildMenu();
    void ShowMenuView();
    void OpenMenu();
    void ShowKeys();
    // Space, Pause, Page Down, the right arrow and N on the picture.
    bool WatchingKey(const QKeyEvent& key);
    void Init();
    void ShowField(SpinField field);
    void FormResize();
    void SetPanelShown(bool shown);
    void FitPanel();

    // In the order they depend on each other. The gate runs the scene's frames
    // through the window, which needs nothing declared after it; the panel
    // runs its handlers' frames through the gate.
    const double scale_ = TextScale();
    GroupBoxStyle group_box_style_{scale_};
    ClockRandomSource random_;
    WindowVisibility visibility_{*this};
    // Everything the controls hand the panel and the scene passes here.
    RequestGate gate_{*this};
    FormToolkit toolkit_{Timer1, gate_, visibility_};
    ControlPanel panel_;
    kaleidra::Scene scene_{panel_, toolkit_, random_};
    std::array<TSpinEdit*, kSpinFieldCount> spins_{};
    std::array<QCheckBox*, kCheckBoxCount> checks_{};
    bool tick_pending_ = false;
    QShortcut* escape_ = nullptr;
    QActionGroup* views_ = nullptr;
    FullScreen full_screen_{*this};
    // The panel's control that last had the focus.
    QPointer<QWidget> panel_focus_;
    // The context of every connection the window makes. Declared last, it
    // goes first: nothing reaches the window's handlers once its members
    // start to go, whatever the controls, which go after them with the
    // window's QWidget, or the application say on the way.
    QObject wiring_;
};

}  // namespace kaleidra
