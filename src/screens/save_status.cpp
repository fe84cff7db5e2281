/*
 * Picks the save warning's text; a null store gives none.
 */
#include "screens/save_status.h"

#include "services/save_manager.h"

namespace zk {

QString save_status_text(const SaveManager *store)
{
    return store && !store->is_saving() ? SAVE_FAILED_NOTE : QString();
}

} // namespace zk
