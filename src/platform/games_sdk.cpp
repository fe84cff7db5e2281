/*
 * Registers the types that the answer signals carry through queued connections.
 */
#include "platform/games_sdk.h"

namespace zk {

GamesSdk::GamesSdk(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<GamesScore>();
    qRegisterMetaType<QList<GamesScore>>();
    qRegisterMetaType<TimeSpan>();
}

} // namespace zk
