#include "ui/picture_cache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QThreadPool>

#include <cstring>

namespace zk {

namespace {

// A picture file: this header, then the premultiplied ARGB rows.
struct Header
{
    char magic[4];
    qint32 width;
    qint32 height;
};
constexpr char MAGIC[4] = {'Z', 'K', 'P', '1'};

} // namespace

PictureCache &PictureCache::shared()
{
    static PictureCache cache;
    return cache;
}

void PictureCache::set_folder(const QString &folder, const QString &build)
{
    {
        QMutexLocker lock(&_mutex);
        _folder = folder.isEmpty() ? QString() : QDir(folder).filePath(build);
    }
    if (folder.isEmpty())
        return;
    QThreadPool::globalInstance()->start([folder, build] {
        const QStringList builds = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &other : builds) {
            QDir pictures(QDir(folder).filePath(other));
            // A build's pictures are few unless many different ones were drawn: start again then.
            if (other != build || pictures.entryList(QDir::Files).size() > MAX_PICTURES)
                pictures.removeRecursively();
        }
    });
}

bool PictureCache::is_on() const
{
    QMutexLocker lock(&_mutex);
    return !_folder.isEmpty();
}

QString PictureCache::running_build()
{
    // The Qt in use draws the pictures too: an update of it starts afresh.
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    return QStringLiteral("%1-%2-%3")
        .arg(executable.size())
        .arg(executable.lastModified().toMSecsSinceEpoch())
        .arg(QString::fromLatin1(qVersion()));
}

QString PictureCache::key(std::initializer_list<QVariant> parts)
{
    QStringList out;
    for (const QVariant &part : parts) {
        switch (part.typeId()) {
        case QMetaType::QColor:
            out << QString::number(quint64(part.value<QColor>().rgba64()), 16);
            break;
        case QMetaType::Double:
            out << QString::number(part.toDouble(), 'g', 17);
            break;
        case QMetaType::QPointF:
            out << QString::number(part.toPointF().x(), 'g', 17) + QLatin1Char(',')
                       + QString::number(part.toPointF().y(), 'g', 17);
            break;
        case QMetaType::QSizeF:
            out << QString::number(part.toSizeF().width(), 'g', 17) + QLatin1Char('x')
                       + QString::number(part.toSizeF().height(), 'g', 17);
            break;
        default:
            out << part.toString();
        }
    }
    return out.join(QLatin1Char('|'));
}

QString PictureCache::file_for(const QString &full_key) const
{
    QMutexLocker lock(&_mutex);
    if (_folder.isEmpty())
        return {};
    const QByteArray name = QCryptographicHash::hash(full_key.toUtf8(), QCryptographicHash::Sha1).toHex();
    return _folder + QLatin1Char('/') + QString::fromLatin1(name);
}

namespace {

// Opens a picture file and reads its header; the size is checked against the file's length.
bool open_picture(QFile &in, QSize &size)
{
    // Unbuffered: the rows go straight from the file into the picture.
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    Header header{};
    if (in.read(reinterpret_cast<char *>(&header), sizeof header) != qint64(sizeof header)
        || std::memcmp(header.magic, MAGIC, sizeof MAGIC) != 0 || header.width <= 0 || header.height <= 0
        || header.width > 16384 || header.height > 16384)
        return false;
    if (in.size() != qint64(sizeof header) + qint64(header.width) * 4 * header.height)
        return false;
    size = QSize(header.width, header.height);
    return true;
}

// Reads the rows into `picture`, which has the file's size; false leaves it partly written.
bool read_rows(QFile &in, QImage &picture)
{
    const qint64 row = qint64(picture.width()) * 4;
    const qint64 all = row * picture.height();
    if (picture.bytesPerLine() == row)
        return in.read(reinterpret_cast<char *>(picture.bits()), all) == all;
    for (int y = 0; y < picture.height(); ++y) {
        if (in.read(reinterpret_cast<char *>(picture.scanLine(y)), row) != row)
            return false;
    }
    return true;
}

} // namespace

QImage PictureCache::read(const QString &file) const
{
    QFile in(file);
    QSize size;
    if (!open_picture(in, size))
        return {};
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    if (!read_rows(in, picture))
        return {};
    return picture;
}

bool PictureCache::read_into(const QString &file, QImage &target) const
{
    QFile in(file);
    QSize size;
    if (!open_picture(in, size) || size != target.size())
        return false;
    if (read_rows(in, target))
        return true;
    // A file cut short under us: start the picture again from clear pixels.
    target.fill(Qt::transparent);
    return false;
}

void PictureCache::write_later(const QString &file, const QImage &picture)
{
    // Written beside the frames; a start that finds no file yet simply draws again.
    QThreadPool::globalInstance()->start([file, picture] {
        QDir().mkpath(QFileInfo(file).path());
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return;
        Header header{};
        std::memcpy(header.magic, MAGIC, sizeof MAGIC);
        header.width = picture.width();
        header.height = picture.height();
        out.write(reinterpret_cast<const char *>(&header), sizeof header);
        for (int y = 0; y < picture.height(); ++y)
            out.write(reinterpret_cast<const char *>(picture.constScanLine(y)), qint64(picture.width()) * 4);
        out.commit();
    });
}

void PictureCache::paint(QPainter &painter, const QString &what, const std::function<void(QPainter &)> &draw)
{
    QPaintDevice *device = painter.device();
    // A scaled device or a view mapping would need keeping with the picture; none of ours has one.
    if (what.isEmpty() || !device || device->devicePixelRatio() != 1 || painter.combinedTransform() != painter.transform()
        || !is_on()) {
        draw(painter);
        return;
    }
    const QTransform t = painter.transform();
    const QSize size(device->width(), device->height());
    // Everything besides `what` that moves a pixel: the device, the mapping and the hints.
    const QString path = file_for(key({what, QSizeF(size), t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy(),
                                       int(painter.renderHints())}));
    if (path.isEmpty()) {
        draw(painter);
        return;
    }
    // An image painted whole takes the picture's rows straight into its pixels; no picture, or a
    // damaged one, is drawn below without asking the disk a second time.
    QImage picture;
    if (device->devType() == QInternal::Image && !painter.hasClipping()
        && static_cast<QImage *>(device)->format() == QImage::Format_ARGB32_Premultiplied) {
        if (read_into(path, *static_cast<QImage *>(device)))
            return;
    } else {
        picture = read(path);
    }
    if (picture.size() != size) {
        picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter offscreen(&picture);
        offscreen.setRenderHints(painter.renderHints());
        offscreen.setTransform(t);
        draw(offscreen);
        offscreen.end();
        write_later(path, picture);
    }
    painter.save();
    painter.resetTransform();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), picture);
    painter.restore();
}

} // namespace zk
