#pragma once

#include "app/app_options.h"

#include <QString>

namespace zk {

// Creates the long-lived services in start-up order and owns them for the whole run.
class CompositionRoot
{
public:
    explicit CompositionRoot(const AppOptions &options);
    ~CompositionRoot();

    CompositionRoot(const CompositionRoot &) = delete;
    CompositionRoot &operator=(const CompositionRoot &) = delete;

    const QString &data_dir() const;

private:
    QString _data_dir;
};

} // namespace zk
