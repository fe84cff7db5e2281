/*
 * Pairs the store's batch begin and end through one object's lifetime.
 */
#include "services/save_batch.h"

#include "services/save_manager.h"

namespace zk {

SaveBatch::SaveBatch(SaveManager *store)
    : _store(store)
{
    if (_store)
        _store->_begin_batch();
}

SaveBatch::~SaveBatch()
{
    // The store must outlive this object.
    if (_store)
        _store->_end_batch();
}

} // namespace zk
