#include "ui/about_box.h"

#include <qdrawutil.h>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "core/control_defaults.h"
#include "core/random_source.h"
#include "core/view_transform.h"
#include "kaleidra_version.h"
#include "shapes/shape_library.h"
#include "ui/text_scale.h"
#include "ui/window_placement.h"

namespace kaleidra {

namespace {

constexpr int kClientWidth = 249;
constexpr int kClientHeight = 377;
constexpr int kPictureWidth = 100;
constexpr int kPictureHeight = 51;
constexpr int kPictureShape = 11;  // four rings about the centre
constexpr double kPictureScale = 1.2;
// Room the button's frame and padding take from the link caption's width.
constexpr int kLinkMargin = 10;
// The face the box was designed on, under its black texts.
constexpr QRgb kDesignFace = qRgb(240, 240, 240);
// The least contrast of text with its ground that reads well (WCAG AA).
constexpr double kReadableContrast = 4.5;

// Relative luminance as the contrast formula wants it.
double Luminance(const QColor& colour) {
    auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// The link caption: the host of the address, whole on one line. Where the
// desktop's face runs too wide for the button, the face is narrowed just
// enough; a host broken over two lines reads as two addresses.
QString LinkCaption() {
    return QUrl(QString::fromLatin1(kWebAddress)).host();
}

QFont LinkFont(const QString& caption, int room, double scale) {
    QFont font = DesignFont(Scaled(12, scale), true);
    font.setUnderline(true);
    // Hinted glyphs do not narrow in proportion: step down until it fits.
    for (int stretch = 100; stretch > 50; --stretch) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(caption) <= room) break;
    }
    return font;
}

QMargins FrameMargins(const QWidget* widget) {
    const QWindow* handle = widget ? widget->windowHandle() : nullptr;
    return handle ? handle->frameMargins() : QMargins();
}

// The frame the window manager puts around the box: its own once it has been
// framed; before, its owner's, but no thinner than the style's idea of a
// title bar and a border, which a maximised or full-screen owner lacks.
QMargins BoxFrame(const QWidget& box, QMargins own) {
    if (!own.isNull()) return own;
    const QMargins owner = FrameMargins(box.parentWidget());
    const int title = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int border = box.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &box);
    return {std::max(owner.left(), border), std::max(owner.top(), title),
            std::max(owner.right(), border), std::max(owner.bottom(), border)};
}

}  // namespace

QImage ProgramPicture(double device_pixel_ratio) {
    // The rings need no random numbers.
    ClockRandomSource random;
    PointSet cloud;
    BuildShape(kPictureShape, cloud, random);
    // A little larger than in the window, so the rings fill the small frame.
    for (int i = 1; i <= kPointCount; ++i) {
        Point3D& p = cloud[i];
        p = {p.x * kPictureScale, p.y * kPictureScale, p.z * kPictureScale};
    }
    // Drawn in the screen's own pixels, so that it stays crisp at any scale.
    RasterSurface raster;
    raster.SetPixelScale(device_pixel_ratio);
    const double scale = raster.PixelScale();
    const int width = static_cast<int>(std::ceil(kPictureWidth * scale));
    const int height = static_cast<int>(std::ceil(kPictureHeight * scale));
    raster.Resize(width, height);
    // Red/cyan on black with small crosses of one size, and a wider base so
    // that the pair shows apart at this size; tilted towards the viewer, so
    // the rings show their depth. A picture cut short by a fault would be
    // half a picture: none then.
    if (!DrawStill(cloud, -20, 0, 0, {kEffectRotCyan, kDefaultBackground, 1, 8}, raster))
        return QImage();

    QImage picture(width, height, QImage::Format_ARGB32);
    // The bottom-left pixel names the colour that is see-through.
    const std::uint32_t transparent = raster.Bits()[std::size_t(height - 1) * width];
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* in = raster.Bits() + static_cast<std::size_t>(y) * width;
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            out[x] = in[x] == transparent ? qRgba(0, 0, 0, 0) : (in[x] | 0xFF000000u);
        }
    }
    picture.setDevicePixelRatio(scale);
    return picture;
}

// ------------------------------------------------------------------ TBevel

TBevel::TBevel(Shape shape, Style style, QWidget* parent)
    : QWidget(parent), shape_(shape), style_(style) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool sunken = style_ == Style::Lowered;
    if (shape_ == Shape::BottomLine) {
        const int y = height() - 2;
        qDrawShadeLine(&painter, 0, y, width() - 1, y, palette(), sunken, 1, 0);
    } else {
        qDrawShadeRect(&painter, rect(), palette(), sunken, 1, 0);
    }
}

// --------------------------------------------------------------- TAboutBox

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent), text_scale_(TextScale()), scale_(text_scale_) {
    setWindowTitle(QStringLiteral("Info"));
    // A fixed size: a title and a close button, nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    BuildComponents();
    Place();

    ReadVersionRecord = [] { return std::optional<QString>(QString::fromLatin1(kFileVersion)); };
    OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    connect(Internet, &QPushButton::clicked, this, &TAboutBox::InternetClick);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::BuildComponents() {
    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);  // lowered outside, raised inside
    ProductName = new QLabel(QStringLiteral("Kaleidra"), Panel1);
    Version = new QLabel(QStringLiteral("Version 2.1"), Panel1);
    Dateiversion = new QLabel(Panel1);
    Bevel1 = new TBevel(TBevel::Shape::BottomLine, TBevel::Style::Raised, Panel1);
    Bevel2 = new TBevel(TBevel::Shape::Frame, TBevel::Style::Raised, Panel1);
    Copyright = new QLabel(QStringLiteral("© 2026 Kaleidra"), Panel1);
    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setAccessibleName(
        QStringLiteral("Programmbild: vier Punktringe in Rot und Cyan für die Anaglyphenbrille"));
    Internet = new QPushButton(Panel1);
    Internet->setCursor(Qt::PointingHandCursor);
    Internet->setAutoDefault(false);  // Enter belongs to "OK"
    Internet->setToolTip(QString::fromLatin1(kWebAddress));
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setDefault(true);
}

void TAboutBox::Place() {
    setFont(DesignFont(Scaled(11, scale_)));
    setFixedSize(DesignRect(0, 0, kClientWidth, kClientHeight, scale_).size());
    Panel1->setGeometry(DesignRect(8, 8, 233, 361, scale_));
    ProductName->setGeometry(DesignRect(8, 8, 203, 32, scale_));
    ProductName->setFont(DesignFont(Scaled(27, scale_)));
    Version->setGeometry(DesignRect(8, 48, 70, 16, scale_));
    Version->setFont(DesignFont(Scaled(13, scale_), true));
    // Linux faces run wider than the one the 70 pixels were measured for.
    Version->resize(std::max(Version->width(), Version->sizeHint().width()), Version->height());
    Dateiversion->move(Scaled(8, scale_), Scaled(72, scale_));
    Bevel1->setGeometry(DesignRect(8, 104, 217, 8, scale_));
    Bevel2->setGeometry(DesignRect(56, 120, 121, 97, scale_));
    Copyright->setFont(DesignFont(Scaled(13, scale_)));
    Copyright->move(Scaled(64, scale_), Scaled(128, scale_));
    Copyright->adjustSize();
    ProgramIcon->setGeometry(DesignRect(64, 152, 100, 51, scale_));
    Internet->setGeometry(DesignRect(56, 240, 121, 57, scale_));
    OKButton->setGeometry(DesignRect(87, 332, 75, 25, scale_));
}

void TAboutBox::FitToScreen() {
    // The desktop's scale where the box fits; where the screen is too small
    // for it, the largest at which it does, so that all of it and OK show.
    double scale = text_scale_;
    const QRect room = ClientRoom();
    if (!room.isEmpty()) {
        scale = std::min(
            {scale, double(room.width()) / kClientWidth, double(room.height()) / kClientHeight});
    }
    if (scale == scale_) return;
    scale_ = scale;
    Place();
}

void TAboutBox::Init() {
    FitToScreen();
    GetVersionInfo();
    Dateiversion->setText(QStringLiteral("Build ") + FileVersion);
    Dateiversion->adjustSize();
    // The picture for the screen the box is shown on, as large as the box.
    QImage picture = ProgramPicture(devicePixelRatioF() * scale_);
    picture.setDevicePixelRatio(devicePixelRatioF());
    ProgramIcon->setPixmap(QPixmap::fromImage(picture));
    SetTextColour(Version, QPalette::WindowText, Qt::black);
    // The black texts need a light ground: under a dark palette the panel
    // that holds them keeps the face it was designed on.
    const bool dark =
        (Luminance(palette().color(QPalette::Window)) + 0.05) / 0.05 < kReadableContrast;
    Panel1->setPalette(dark ? QPalette(QColor(kDesignFace)) : QPalette());
    Panel1->setAutoFillBackground(dark);
    // A screen reader names the box by what it is about, not just "Info".
    setAccessibleName(windowTitle() + QStringLiteral(": ") + ProductName->text() +
                      QStringLiteral(", ") + Version->text());
    Internet->setText(LinkCaption());
    Internet->setFont(
        LinkFont(Internet->text(), Internet->width() - Scaled(kLinkMargin, scale_), scale_));
    SetTextColour(Internet, QPalette::ButtonText, Qt::black);
}

QRect TAboutBox::ClientRoom() const {
    const QWidget* owner = parentWidget();
    QScreen* screen = owner ? owner->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QMargins own = FrameMargins(this);
    return screen->availableGeometry().marginsRemoved(
        BoxFrame(*this, own.isNull() ? framed_ : own));
}

void TAboutBox::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Hidden, the window has no frame to ask about: the next showing's fit
    // goes by the one it had.
    if (!FrameMargins(this).isNull()) framed_ = FrameMargins(this);
}

void TAboutBox::GetVersionInfo() {
    if (!ReadVersionRecord) return;
    if (const std::optional<QString> record = ReadVersionRecord()) FileVersion = *record;
}

int TAboutBox::ShowModal() {
    CentreOnScreen(*this, parentWidget());
    // Centred on the whole screen, a box as tall as the free area would
    // reach under a panel: kept inside the free area.
    const QRect room = ClientRoom();
    if (!room.isEmpty()) {
        const QRect placed = geometry();
        const int x =
            std::clamp(placed.x(), room.left(), std::max(room.left(), room.right() + 1 - width()));
        const int y =
            std::clamp(placed.y(), room.top(), std::max(room.top(), room.bottom() + 1 - height()));
        if (x != placed.x() || y != placed.y()) setGeometry(QRect(QPoint(x, y), placed.size()));
    }
    OKButton->setFocus();
    return exec();
}

void TAboutBox::InternetClick() {
    if (OpenUrl) OpenUrl(QUrl(QString::fromLatin1(kWebAddress)));
}

}  // namespace kaleidra
