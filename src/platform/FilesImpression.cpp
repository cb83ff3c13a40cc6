/*
 * Holds the installed print-system implementation in one function-local static pointer; installing
 * swaps it in and returns the previous one.
 */
#include "platform/FilesImpression.h"

#include <utility>

namespace {
TFilesImpression *&Installees()
{
    static TFilesImpression *files = nullptr;
    return files;
}
} // namespace

TFilesImpression *InstallerFilesImpression(TFilesImpression *files)
{
    return std::exchange(Installees(), files);
}

TFilesImpression *FilesImpressionInstallees()
{
    return Installees();
}
