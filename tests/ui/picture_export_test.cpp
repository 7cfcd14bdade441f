#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "ui/picture_export.h"

namespace kaleidra {
namespace {

// Noise does not compress: its PNG is far larger than the room left.
QImage Noise(int side, quint32 seed) {
    QImage picture(side, side, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < side; ++y) {
        random.fillRange(reinterpret_cast<quint32*>(picture.scanLine(y)), side);
    }
    return picture;
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

std::string Listing(const QString& dir) {
    return QDir(dir)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .join(QLatin1Char(' '))
        .toStdString();
}

// Saves over the good keep.png and under a new name: both refused with
// `reason`, the old picture byte for byte as it was, nothing new in the folder.
// The picture's PNG (9.5 KB) is smaller than the file's write buffer, as the
// window's pictures often are, and larger than a block.
void ExpectBothSavesRefused(const QString& dir, const std::string& reason) {
    const QString keep = dir + QStringLiteral("/keep.png");
    const QByteArray before = Bytes(keep);
    const std::string listing = Listing(dir);
    const QImage picture = Noise(56, 2);
    EXPECT_EQ(SavePicture(picture, keep).toStdString(), reason);
    EXPECT_EQ(Bytes(keep), before) << "the old picture, byte for byte";
    EXPECT_EQ(SavePicture(picture, dir + QStringLiteral("/neu.png")).toStdString(), reason);
    EXPECT_EQ(Listing(dir), listing) << "no new file, no temporary file";
}

// A 64 KB file system at `where` for this thread alone: mounted in a mount
// namespace of its own, so that a test that dies leaves nothing mounted.
struct SmallDisk {
    explicit SmallDisk(const QString& at) : where(QFile::encodeName(at)) {
        if (home < 0 || ::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") != 0)
            failure = std::strerror(errno);
    }
    ~SmallDisk() {  // each step harmless where its counterpart failed
        ::umount2(where.constData(), MNT_DETACH);
        ::setns(home, CLONE_NEWNS);
        ::close(home);
    }
    QByteArray where;
    int home = ::open("/proc/thread-self/ns/mnt", O_RDONLY | O_CLOEXEC);
    const char* failure = nullptr;
};

// Fills the disk to the last block but `room` bytes.
void Fill(const QString& dir, int room) {
    QFile file(dir + QStringLiteral("/voll"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (file.write(block) > 0) {
    }
    ASSERT_TRUE(file.resize(file.size() - room));
}

// The full disk the fault was found on, to the last block and with one block
// left, where a cut-off PNG used to take the old one's place.
TEST(PictureExport, AFullDiskKeepsTheOldPictureAndSaysSo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const SmallDisk disk(dir.path());
    if (disk.failure)
        GTEST_SKIP() << "no small tmpfs to fill: mounting one in a mount namespace of its own "
                        "(which needs root, and \"/\" a mount point) failed: "
                     << disk.failure;
    ASSERT_EQ(SavePicture(Noise(48, 1), dir.filePath(QStringLiteral("keep.png"))), QString());
    for (const int room : {0, 4096}) {
        SCOPED_TRACE(room);
        Fill(dir.path(), room);
        ExpectBothSavesRefused(dir.path(), "Auf dem Laufwerk ist nicht genug Platz frei.");
    }
}

// A write that fails part way, wherever the test may mount nothing: the file
// size limit cuts the temporary file off after its first block.
TEST(PictureExport, AWriteFailingPartWayLeavesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(SavePicture(Noise(48, 1), dir.filePath(QStringLiteral("keep.png"))), QString());
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limit = before;
    limit.rlim_cur = 4096;
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);  // EFBIG rather than death
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    ExpectBothSavesRefused(dir.path(), "Die Datei wird zu groß für das Laufwerk.");
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signal);
}

}  // namespace
}  // namespace kaleidra
