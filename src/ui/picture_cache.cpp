#include "ui/picture_cache.h"

#include "ui/picture_build_id.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QMetaProperty>
#include <QPainter>
#include <QQuickItem>
#include <QSaveFile>
#include <QThreadPool>

#include <algorithm>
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

namespace {

// Deletes the least recently used pictures in `pictures` until they fit in `keep` bytes, once
// they are over `cap`.
void evict(const QDir &pictures, qint64 cap, qint64 keep)
{
    QFileInfoList files = pictures.entryInfoList(QDir::Files, QDir::Time | QDir::Reversed);
    qint64 bytes = 0;
    for (const QFileInfo &file : files)
        bytes += file.size();
    if (bytes <= cap)
        return;
    for (const QFileInfo &file : files) {
        if (bytes <= keep)
            break;
        if (QFile::remove(file.filePath()))
            bytes -= file.size();
    }
}

} // namespace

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
            if (other != build)
                pictures.removeRecursively();
            else
                evict(pictures, MAX_BYTES, EVICTED_TO);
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
    return QStringLiteral(ZK_PICTURE_BUILD_ID "-") + QString::fromLatin1(qVersion());
}

namespace {

QString number(double value)
{
    return QString::number(value, 'g', 17);
}

void append_part(QStringList &out, const QVariant &part)
{
    const QMetaType type = part.metaType();
    // Some of Qt's own values (a font) are gadgets without properties: they are keyed by value below.
    if (type.id() != QMetaType::QFont && (type.flags() & QMetaType::IsGadget) && type.metaObject()
        && type.metaObject()->propertyCount() > 0) {
        // A style value: every field in turn, so a field added to it is keyed too.
        const QMetaObject *meta = type.metaObject();
        out << QString::fromLatin1(meta->className()) + QLatin1Char('{');
        for (int i = 0; i < meta->propertyCount(); ++i)
            append_part(out, meta->property(i).readOnGadget(part.constData()));
        out << QStringLiteral("}");
        return;
    }
    switch (type.id()) {
    case QMetaType::QColor:
        out << QString::number(quint64(part.value<QColor>().rgba64()), 16);
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        out << number(part.toDouble());
        break;
    case QMetaType::QPointF:
        out << number(part.toPointF().x()) + QLatin1Char(',') + number(part.toPointF().y());
        break;
    case QMetaType::QSizeF:
        out << number(part.toSizeF().width()) + QLatin1Char('x') + number(part.toSizeF().height());
        break;
    case QMetaType::QFont:
        out << part.value<QFont>().toString();
        break;
    default:
        if (part.canConvert<QString>()) {
            out << part.toString();
        } else {
            // Whatever it is, its printed form still tells two values apart.
            QString printed;
            QDebug(&printed) << part;
            out << printed;
        }
    }
}

} // namespace

QString PictureCache::key(std::initializer_list<QVariant> parts)
{
    QStringList out;
    for (const QVariant &part : parts)
        append_part(out, part);
    return out.join(QLatin1Char('|'));
}

QString PictureCache::item_key(const QQuickItem &item, std::initializer_list<QVariant> more)
{
    QStringList out{QString::fromLatin1(item.metaObject()->className())};
    for (const QMetaObject *meta = item.metaObject(); meta && meta != &QQuickItem::staticMetaObject;
         meta = meta->superClass()) {
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            out << QString::fromLatin1(property.name());
            append_part(out, property.read(&item));
        }
    }
    append_part(out, QSizeF(item.width(), item.height()));
    for (const QVariant &part : more)
        append_part(out, part);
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

void PictureCache::touch_later(const QString &file)
{
    QThreadPool::globalInstance()->start([file] {
        QFile used(file);
        if (used.open(QIODevice::ReadOnly))
            used.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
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
        if (read_into(path, *static_cast<QImage *>(device))) {
            touch_later(path);
            return;
        }
    } else {
        picture = read(path);
        if (picture.size() == size)
            touch_later(path);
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
