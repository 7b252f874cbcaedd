/*
 * Finds a content file by its path, falling back to a case-insensitive match of its name in the
 * same folder; returns an empty string for an empty name or no match.
 */
#include "platform/qt/content_file.h"

#include "platform/qt/qt_text.h"

#include <QDir>
#include <QFileInfo>

namespace cosmo {

QString locate_content_file(const std::string& file) {
    if (file.empty()) return {};
    QFileInfo info(to_qstring(file));
    if (info.isFile()) return info.filePath();
    QDir dir = info.dir();
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString& entry : entries)
        if (entry.compare(info.fileName(), Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return {};
}

} // namespace cosmo
