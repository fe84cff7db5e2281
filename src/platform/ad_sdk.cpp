/*
 * Registers AdKind with the meta-object system so queued signals can carry it.
 */
#include "platform/ad_sdk.h"

namespace zk {

AdSdk::AdSdk(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<AdKind>();
}

} // namespace zk
