#pragma once

#include "services/qml_singleton.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace zk {

class PrivateFolder;
class ProgressRecorder;
class SaveManager;
class ShareSheet;

// Turns a finished round into a challenge: a message of up to three lines and a square card
// image, handed to the share sheet, or as a last resort the message on the clipboard. Every
// share is counted by the save store, whatever its outcome.
class ShareManager : public QObject
{
    Q_OBJECT

public:
    enum Outcome { SHARED, COPIED };
    Q_ENUM(Outcome)

    // Draws the card of a game and a round record (with "nickname") on an image, given whether the
    // build has a store link. Called off the UI thread, so it may touch nothing shared.
    using CardPainter = std::function<QImage(const QString &game_id, const QVariantMap &record, bool has_store_link)>;

    static inline const QString SHARE_DIR = QStringLiteral("share");
    static inline const QString CARD_FILE = QStringLiteral("zorp_kix_score.png");
    static inline const QString CHALLENGE_QUESTION = QStringLiteral("Can you beat my score?");
    // QImage's PNG quality: 80 is zlib's fastest level.
    static constexpr int PNG_QUALITY = 80;

    // The card is written in the save store's data folder, as checked at its load.
    ShareManager(SaveManager &save, ProgressRecorder &progress, ShareSheet &sheet, const QString &data_dir, CardPainter painter, QString store_url, QObject *parent = nullptr);
    // Waits for a card still being drawn; its share is dropped.
    ~ShareManager() override;

    // The challenge text: header, brag with the question, and the store line when there is a link.
    static QString message_for(const QString &game_id, const QVariantMap &result, const QString &nickname = {},
                               const QString &store_url = default_store_url());
    static QString default_store_url();

    const QString &card_path() const { return _card_path; }
    const QString &store_url() const { return _store_url; }

    // Draws the card, offers it, falls back to text alone and then to the clipboard, records the
    // share and completes with the outcome, always later through the event loop.
    void share_result(const QString &game_id, const QVariantMap &result, std::function<void(Outcome)> done);
    // Completes with the card's absolute path, or empty text when no card could be made; a card
    // that failed to write leaves the one before it in place.
    void render_card(const QString &game_id, const QVariantMap &result, std::function<void(QString)> done);

signals:
    void share_completed(zk::ShareManager::Outcome outcome);

private:
    QString _draw_and_write(const QString &game_id, const QVariantMap &record,
                            const std::shared_ptr<const PrivateFolder> &folder) const;

    SaveManager &_save;
    ProgressRecorder &_progress;
    ShareSheet &_sheet;
    QString _share_dir;
    QString _card_path;
    CardPainter _painter;
    QString _store_url;
    // One card at a time, so two shares never write over each other's temporary file.
    QThreadPool _drawing;
};

ZK_QML_SINGLETON_INSTANCE(ShareManager)

} // namespace zk
