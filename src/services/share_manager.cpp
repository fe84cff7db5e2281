/*
 * Composes a challenge message from a round record, draws a card image for it and offers both to
 * the share sheet. The message is built on the calling thread, while painting, PNG encoding and
 * writing run on a one-thread pool. A QFutureWatcher brings the card's path back to this object's
 * thread, where the offer, its fallbacks and the completion calls run. An empty path stands for
 * any failure to make a card, so a share then goes on with text alone.
 */
#include "services/share_manager.h"

#include "core/file_system.h"
#include "core/game_definition.h"
#include "core/private_folder.h"
#include "core/record.h"
#include "core/round_result.h"
#include "core/save_key.h"
#include "platform/share_sheet.h"
#include "services/progress_recorder.h"
#include "services/save_manager.h"
#include "zk/build_settings.h"

#include <QBuffer>
#include <QDir>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace zk {

namespace {

QString brag_for(const QString &game_id, const QVariantMap &result)
{
    const GameDefinition *game = game_definition(game_id);
    const QString value = record::get_text(result, round_key::VALUE_TEXT, QStringLiteral("0"));
    const qint64 level = record::get_int(result, round_key::LEVEL);
    if (level > 0) {
        const qint64 stars = record::get_int(result, round_key::STARS);
        return QStringLiteral("I got %1 star%2 on %3 Level %4 (%5 %6).")
            .arg(stars)
            .arg(stars == 1 ? QString() : QStringLiteral("s"), game ? game->title : QString())
            .arg(level)
            .arg(value, record::get_text(result, round_key::UNIT_TEXT));
    }
    return game ? game->share_line(value, result) : QString();
}

} // namespace

ShareManager::ShareManager(SaveManager &save, ProgressRecorder &progress, ShareSheet &sheet, const QString &data_dir, CardPainter painter, QString store_url, QObject *parent)
    : QObject(parent)
    , _save(save)
    , _progress(progress)
    , _sheet(sheet)
    , _share_dir(QDir(data_dir).absoluteFilePath(SHARE_DIR))
    , _card_path(QDir(_share_dir).absoluteFilePath(CARD_FILE))
    , _painter(std::move(painter))
    , _store_url(std::move(store_url))
{
    _drawing.setMaxThreadCount(1);
}

ShareManager::~ShareManager()
{
    // The drawing task reads _painter, _store_url and _card_path through this object, so it must
    // end before they are destroyed.
    _drawing.waitForDone();
}

QString ShareManager::default_store_url()
{
    return QString::fromUtf8(build::STORE_URL);
}

QString ShareManager::message_for(const QString &game_id, const QVariantMap &result, const QString &nickname,
                                  const QString &store_url)
{
    QString header = QStringLiteral("🔥 ZORP KIX! CHALLENGE");
    if (!nickname.isEmpty())
        header += QStringLiteral(" from %1").arg(nickname);
    QStringList lines{header, brag_for(game_id, result) + QLatin1Char(' ') + CHALLENGE_QUESTION};
    if (!store_url.isEmpty())
        lines << QStringLiteral("Play ZORP KIX!: %1").arg(store_url);
    return lines.join(QLatin1Char('\n'));
}

void ShareManager::share_result(const QString &game_id, const QVariantMap &result, std::function<void(Outcome)> done)
{
    const QString nickname = _save.get_value(save_key::NICKNAME).toString();
    const QString message = message_for(game_id, result, nickname, _store_url);
    QVariantMap card_record = result;
    record::add_missing(card_record, {{QString(round_key::NICKNAME), nickname}});

    render_card(game_id, card_record, [this, message, done = std::move(done)](const QString &card) {
        bool shared = _sheet.offer(message, card);
        // Retried only when a card was part of the first offer; without one this would repeat the
        // same call.
        if (!shared && !card.isEmpty())
            shared = _sheet.offer(message, QString());
        if (!shared)
            _sheet.copy_to_clipboard(message);
        const Outcome outcome = shared ? SHARED : COPIED;
        // Counted before done and share_completed run, so both already see the share recorded.
        _progress.record_share();
        if (done)
            done(outcome);
        emit share_completed(outcome);
    });
}

void ShareManager::render_card(const QString &game_id, const QVariantMap &result, std::function<void(QString)> done)
{
    // Text needs the GUI application's fonts; without one there is no card, only later. Nor is
    // there one when the store refused its folder.
    std::shared_ptr<const PrivateFolder> folder = _save.file_store().folder();
    if (!_painter || !folder || !qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // Queued even though the answer is known, so done never runs inside the caller's own call.
        QMetaObject::invokeMethod(this, [done = std::move(done)] {
            if (done)
                done(QString());
        }, Qt::QueuedConnection);
        return;
    }
    auto *watcher = new QFutureWatcher<QString>(this);
    // Connected before setFuture, so a drawing that finishes quickly cannot signal before anyone
    // listens.
    connect(watcher, &QFutureWatcher<QString>::finished, this, [watcher, done = std::move(done)] {
        const QString path = watcher->result();
        watcher->deleteLater();
        if (done)
            done(path);
    });
    // The id, record and folder pointer are captured by value: the caller's references may be gone
    // when the task runs, and the shared pointer keeps the folder alive until then.
    watcher->setFuture(QtConcurrent::run(&_drawing, [this, game_id, result, folder] {
        return _draw_and_write(game_id, result, folder);
    }));
}

// Runs on the pool thread. Each failed step returns an empty path, and the existing card is
// touched only by the final replace.
QString ShareManager::_draw_and_write(const QString &game_id, const QVariantMap &record,
                                     const std::shared_ptr<const PrivateFolder> &folder) const
{
    const QImage image = _painter(game_id, record, !_store_url.isEmpty());
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    // The lightest compression: a third faster than the default for a file a third larger.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG", PNG_QUALITY))
        return {};

    // Inside the checked data folder, through the save file's own writer: written beside the card
    // and renamed over it, so a share sheet never sends a torn file.
    int error = 0;
    bool refused = false;
    const std::shared_ptr<PrivateFolder> share_dir = folder->open_sub(SHARE_DIR, error, refused);
    if (!share_dir)
        return {};
    const QString temporary = CARD_FILE + QStringLiteral(".tmp");
    if (share_dir->replace(CARD_FILE, temporary, png).error != 0) {
        share_dir->file_system().remove(share_dir->fd(), temporary);
        return {};
    }
    // This path was built from data_dir in the constructor, while the bytes went through the
    // store's folder, so both must name the same directory.
    return _card_path;
}

} // namespace zk
