// The bundled runs' folder, looked for where the install puts it before the source tree, so that an
// installed program never reads a build machine's folder that happens to exist.
#include "window/runfolder.h"

#include <QCoreApplication>
#include <QDir>

QString BundledRunsFolder() {
    const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                              QStringLiteral("/" TQ5_RUNS_FROM_PROGRAM));
    for (const QString& folder : {installed, QStringLiteral(TQ5_RUNS_SOURCE_DIR)})
        if (QDir(folder).exists()) return folder;
    return installed;
}

QString BundledRunPath(const BundledRun& run) {
    return BundledRunsFolder() + QLatin1Char('/') + QString::fromLatin1(run.name) +
           QString::fromLatin1(RUN_FILE_EXTENSION.data(),
                               static_cast<qsizetype>(RUN_FILE_EXTENSION.size()));
}
