#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>

#include <QVariant>

#include <functional>
#include <initializer_list>

class QPainter;
class QQuickItem;

namespace zk {

// Pictures of drawings that come out the same at every start, kept on disk under what they show,
// their size in pixels and the painter's mapping, so a later start copies them instead of drawing
// them again. Each build keeps its own pictures, so a changed drawing is never taken from an older
// one. Off (every paint draws) until the app names a folder. Every file in the folder may be
// deleted at any time: a missing or damaged picture is simply drawn again.
class PictureCache
{
public:
    // Past this many bytes of pictures, the next start deletes the least recently used ones
    // until they fit in EVICTED_TO: a picture taken from the cache counts as used then.
    static constexpr qint64 MAX_BYTES = 32 * 1024 * 1024;
    static constexpr qint64 EVICTED_TO = MAX_BYTES / 4 * 3;

    static PictureCache &shared();

    // Keeps pictures under `folder` in a subfolder named after `build`, and clears the other
    // builds' subfolders away in the background; an empty folder turns the cache off.
    void set_folder(const QString &folder, const QString &build);
    bool is_on() const;

    // Paints what `draw` paints through `painter`, from the picture kept under `what` (with the
    // painter's device size, transform and hints) or, the first time, drawn into one that is then
    // kept. With `what` empty, or with the cache off, it only draws.
    void paint(QPainter &painter, const QString &what, const std::function<void(QPainter &)> &draw);

    // A name for the running build: a hash of the sources it was built from, taken at build
    // time, and the Qt version it runs on.
    static QString running_build();
    // A key made of the parts a picture depends on (text, numbers, colours, points, sizes, fonts,
    // and style values field by field).
    static QString key(std::initializer_list<QVariant> parts);
    // The key of a drawn item: its class, every property its own classes declare (those beneath
    // QQuickItem), its size, and `more` for what it draws that is no property of its own. A
    // property added later is in the key without anyone listing it.
    static QString item_key(const QQuickItem &item, std::initializer_list<QVariant> more = {});

private:
    QString file_for(const QString &full_key) const;
    QImage read(const QString &file) const;
    // Reads the picture kept in `file` over every pixel of `target`, when it has that size.
    bool read_into(const QString &file, QImage &target) const;
    void write_later(const QString &file, const QImage &picture);
    // Marks `file` as just used, for the eviction at the next start.
    static void touch_later(const QString &file);

    mutable QMutex _mutex;
    QString _folder;
};

} // namespace zk
