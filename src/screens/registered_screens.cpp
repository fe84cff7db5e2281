/*
 * Answers questions about the list from all(): the ids in list order, and the open function of the
 * first matching entry.
 */
#include "screens/registered_screens.h"

namespace zk {

QStringList RegisteredScreens::ids()
{
    QStringList list;
    for (const Entry &entry : all())
        list << entry.id;
    return list;
}

RegisteredScreens::Open RegisteredScreens::open_of(const QString &id)
{
    for (const Entry &entry : all()) {
        if (entry.id == id)
            return entry.open;
    }
    return nullptr;
}

} // namespace zk
