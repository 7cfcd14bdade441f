#pragma once

// The info box AboutBox: product name, version, build line and a picture of
// the cloud, with a link button to the program's web page. Created once at
// start-up and shown modally whenever "Info" is pressed.

#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace kaleidra {

// The program's web page, opened by the link button.
inline constexpr const char* kWebAddress = "https://kaleidra.example.org/";

// A bevel: a shaded bottom line or a shaded frame, raised or lowered, drawn in
// the palette's light and dark tones like the panel frames around it.
class TBevel : public QWidget {
    Q_OBJECT

public:
    enum class Shape { BottomLine, Frame };
    enum class Style { Raised, Lowered };

    TBevel(Shape shape, Style style, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape shape_;
    Style style_;
};

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // Prepares the dialog for a showing: fits it to the screen, reads the
    // version and sets the build line, the version colour and the link caption.
    void Init();
    // Centres the dialog on the screen, inside its free area, and runs it
    // modally; returns the result.
    int ShowModal();

    // The components, by their names.
    QFrame* Panel1 = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Dateiversion = nullptr;
    TBevel* Bevel1 = nullptr;
    QLabel* Copyright = nullptr;
    TBevel* Bevel2 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QPushButton* Internet = nullptr;
    QPushButton* OKButton = nullptr;

    // Where the version comes from: the build's own version by default. An
    // empty optional stands for a record that could not be read.
    std::function<std::optional<QString>()> ReadVersionRecord;
    // Opens a web address; QDesktopServices::openUrl by default. Its result
    // is ignored: a link that does not open is no error for the dialog.
    std::function<bool(const QUrl&)> OpenUrl;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void BuildComponents();
    // Reads the program's file version into FileVersion. A record that cannot
    // be read leaves FileVersion as it was.
    void GetVersionInfo();
    void InternetClick();
    // Sizes and places the box and its components, and sets their fonts, at
    // the scale in use.
    void Place();
    // The desktop font's scale, or a smaller one where the box would not fit
    // the screen at it.
    void FitToScreen();
    // The room the box's client area has on its owner's screen: the free
    // area less the window manager's frame (the one it has, or had when last
    // shown). Empty where there is no screen to ask.
    QRect ClientRoom() const;

    // The file version as last read; starts empty and keeps its value between
    // showings.
    QString FileVersion;
    const double text_scale_;  // the desktop font's, read at construction
    double scale_;
    QMargins framed_;
};

// The picture inside the info box: four rings of points drawn by the program's
// own anaglyph renderer into a 100 x 51 raster, its background transparent;
// for a scaled screen in that screen's pixels, with its device pixel ratio.
QImage ProgramPicture(double device_pixel_ratio);

}  // namespace kaleidra
