#include "platform/qt/ProgrammesExternes.h"
#include "common/Remplacement.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A test replaces only what it records; every operation it leaves empty is the system's own, so the
// converter is looked for beside the running program and, with no window of it open, started from there.
TEST(ProgrammesExternes, UneOperationLaisseeVideEstCelleDuSysteme)
{
    QStringList demarres;
    TSystemeProgrammes enregistreur;
    enregistreur.Demarrer = [&demarres](const QString &programme, const QStringList &) {
        demarres.append(programme);
        return true;
    };
    const TRemplacement<TSystemeProgrammes> installation(InstallerSystemeProgrammes, enregistreur);
    AfficherConvertisseur();
    EXPECT_EQ(demarres, QStringList{QDir(QCoreApplication::applicationDirPath()).filePath(u"Valutorbex"_s)});
}

} // namespace
