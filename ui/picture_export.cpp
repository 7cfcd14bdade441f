#include "ui/picture_export.h"

#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include "kaleidra_version.h"
#include "render/raster_surface.h"

namespace kaleidra {

QImage PictureOf(const RasterSurface& raster, const QString& effect) {
    QImage picture(raster.Width(), raster.Height(), QImage::Format_RGB32);
    for (int y = 0; y < raster.Height(); ++y) {
        std::memcpy(picture.scanLine(y), raster.Bits() + std::size_t(y) * raster.Width(),
                    std::size_t(raster.Width()) * 4);
    }
    picture.setText(QStringLiteral("Software"),
                    QStringLiteral("Kaleidra ") + QString::fromLatin1(kFileVersion));
    picture.setText(QStringLiteral("Effekt"), effect);
    return picture;
}

namespace {

// What stopped a write, in the user's words; it follows "... speichern:".
QString Reason(int error) {
    switch (error) {
        case ENOSPC:
            return QStringLiteral("Auf dem Laufwerk ist nicht genug Platz frei.");
        case EDQUOT:
            return QStringLiteral("Das Speicherkontingent auf dem Laufwerk ist erschöpft.");
        case EFBIG:
            return QStringLiteral("Die Datei wird zu groß für das Laufwerk.");
        case EACCES:
        case EPERM:
            return QStringLiteral("Es fehlt die Berechtigung, dort zu schreiben.");
        case EROFS:
            return QStringLiteral("Das Laufwerk ist schreibgeschützt.");
        case ENOENT:
        case ENOTDIR:
            return QStringLiteral("Den Ordner gibt es nicht.");
        case EISDIR:
            return QStringLiteral("Unter diesem Namen gibt es schon einen Ordner.");
        case ENAMETOOLONG:
            return QStringLiteral("Der Name ist zu lang.");
        case EIO:
            return QStringLiteral("Das Laufwerk meldet einen Fehler beim Schreiben.");
        default:
            return QStringLiteral("Die Datei ließ sich nicht schreiben.");
    }
}

// Writes all of `bytes` and waits until the disk has them: a disk that
// finds itself full only when it writes back says so here. 0 or the error.
int WriteAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    std::size_t left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? errno : EIO;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // A device that cannot sync (EINVAL) has nothing held back to lose.
    return ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
}

}  // namespace

QString SavePicture(const QImage& picture, const QString& path) {
    // Encoded whole in memory first: the encoder's failure is then its own,
    // and every write to the disk can be checked as it happens rather than
    // when a buffer is flushed by a commit that does not look.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) {
        return QStringLiteral("Die Umwandlung in PNG schlug fehl.");
    }

    // The temporary file takes the name (and the old file's permissions) only
    // once all its bytes are on the disk; a failure before discards it.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int error = errno;
        return Reason(QFileInfo(path).isDir() ? EISDIR : error);
    }
    if (const int error = WriteAll(file.handle(), png)) {
        file.cancelWriting();
        return Reason(error);
    }
    errno = 0;
    if (!file.commit()) return Reason(errno);
    return {};
}

void SavePictureAs(QWidget& owner, const QImage& picture) {
    const QString path =
        QFileDialog::getSaveFileName(&owner, QStringLiteral("Bild speichern"),
                                     SuggestedPicturePath(), QStringLiteral("PNG-Bilder (*.png)"));
    if (!path.isEmpty()) SavePictureTo(owner, picture, path);
}

bool SavePictureTo(QWidget& owner, const QImage& picture, const QString& path) {
    const QString reason = SavePicture(picture, path);
    const bool saved = reason.isEmpty();
    auto* box = new QMessageBox(
        saved ? QMessageBox::Information : QMessageBox::Warning,
        saved ? QStringLiteral("Bild gespeichert") : QStringLiteral("Bild nicht gespeichert"),
        saved ? QStringLiteral("Das Bild wurde als „%1“ gespeichert.").arg(path)
              : QStringLiteral("Das Bild ließ sich nicht als „%1“ speichern: %2").arg(path, reason),
        QMessageBox::Ok, &owner);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return saved;
}

void CopyPicture(const QImage& picture) {
    QApplication::clipboard()->setImage(picture);
}

QString SuggestedPicturePath() {
    // The desktop's pictures folder, or the home folder where there is none yet.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    const QString name =
        QDateTime::currentDateTime().toString(QStringLiteral("'Kaleidra-'yyyy-MM-dd-HHmmss'.png'"));
    return QDir(folder).filePath(name);
}

}  // namespace kaleidra
