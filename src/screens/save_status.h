#pragma once

#include <QString>

namespace zk {

class SaveManager;

// The calm line that home and the results screen show while the save store cannot write: the
// progress of this run is kept, but will be gone at the next start.
inline const QString SAVE_FAILED_NOTE = QStringLiteral("Progress can't be saved on this device right now");

// SAVE_FAILED_NOTE while `store` is not saving, else empty.
QString save_status_text(const SaveManager *store);

} // namespace zk
