#pragma once

namespace zk {

class SaveManager;

// Holds back the store's writes while it lives and writes once when it goes, so that the several
// recorder calls of one round reach the file together or not at all. Without a store it does
// nothing.
class SaveBatch
{
public:
    explicit SaveBatch(SaveManager *store);
    ~SaveBatch();

    SaveBatch(const SaveBatch &) = delete;
    SaveBatch &operator=(const SaveBatch &) = delete;

private:
    SaveManager *_store;
};

} // namespace zk
