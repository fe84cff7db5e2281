#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>

#include <QVariant>

#include <functional>
#include <initializer_list>

class QPainter;

namespace zk {

// Pictures of drawings that come out the same at every start, kept on disk under what they show,
// their size in pixels and the painter's mapping, so a later start copies them instead of drawing
// them again. Each build keeps its own pictures, so a changed drawing is never taken from an older
// one. Off (every paint draws) until the app names a folder.
class PictureCache
{
public:
    // Past this many pictures a build's folder is cleared at the next start.
    static constexpr int MAX_PICTURES = 2000;

    static PictureCache &shared();

    // Keeps pictures under `folder` in a subfolder named after `build`, and clears the other
    // builds' subfolders away in the background; an empty folder turns the cache off.
    void set_folder(const QString &folder, const QString &build);
    bool is_on() const;

    // Paints what `draw` paints through `painter`, from the picture kept under `what` (with the
    // painter's device size, transform and hints) or, the first time, drawn into one that is then
    // kept. With `what` empty, or with the cache off, it only draws.
    void paint(QPainter &painter, const QString &what, const std::function<void(QPainter &)> &draw);

    // A name for the running executable's build: its size, the time it was written and the Qt
    // version it runs on.
    static QString running_build();
    // A key made of the parts a picture depends on (text, numbers, colours, points and sizes).
    static QString key(std::initializer_list<QVariant> parts);

private:
    QString file_for(const QString &full_key) const;
    QImage read(const QString &file) const;
    // Reads the picture kept in `file` over every pixel of `target`, when it has that size.
    bool read_into(const QString &file, QImage &target) const;
    void write_later(const QString &file, const QImage &picture);

    mutable QMutex _mutex;
    QString _folder;
};

} // namespace zk
