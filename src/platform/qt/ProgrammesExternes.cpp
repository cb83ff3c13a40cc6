/*
 * Wires the account sheet's converter and calculator buttons to the system through one
 * process-wide set of operations, built from the Qt implementations on first use.
 * InstallerSystemeProgrammes swaps that set, filling any empty operation from the Qt ones, and
 * hands back the set it replaced. AfficherConvertisseur and AfficherCalculatrice read the current
 * set at each call, so an installed set applies to every later call.
 */
#include "platform/qt/ProgrammesExternes.h"

#include "platform/qt/FenetreExterne.h"
#include "platform/qt/FenetreNommee.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <utility>

namespace {

// A function-local static, so the set is built on first use and every caller,
// InstallerSystemeProgrammes included, reads and replaces the same object.
TSystemeProgrammes &Systeme()
{
    static TSystemeProgrammes systeme = SystemeProgrammesQt();
    return systeme;
}

const QString ClasseConvertisseur = QStringLiteral("TValutorbexMainFrame");
const QString ProgrammeConvertisseur = QStringLiteral("Valutorbex");

} // namespace

TSystemeProgrammes SystemeProgrammesQt()
{
    TSystemeProgrammes systeme;
    systeme.AmenerAuPremierPlan = [](const QString &classe) { return ::AmenerAuPremierPlan(classe); };
    systeme.AmenerProgrammeAuPremierPlan = [](const QStringList &programmes) {
        return ::AmenerProgrammeAuPremierPlan(programmes);
    };
    systeme.TrouverExecutable = [](const QString &nom) { return QStandardPaths::findExecutable(nom); };
    systeme.Demarrer = [](const QString &programme, const QStringList &arguments) {
        return QProcess::startDetached(programme, arguments);
    };
    systeme.DossierProgramme = [] { return QCoreApplication::applicationDirPath(); };
    return systeme;
}

TSystemeProgrammes InstallerSystemeProgrammes(TSystemeProgrammes systeme)
{
    // An operation left empty is the system's own.
    const TSystemeProgrammes qt = SystemeProgrammesQt();
    // Generic over each std::function type: an empty operation takes the system's one, and one
    // already set is kept.
    const auto garnir = [](auto &operation, const auto &duSysteme) {
        if (!operation)
            operation = duSysteme;
    };
    garnir(systeme.AmenerAuPremierPlan, qt.AmenerAuPremierPlan);
    garnir(systeme.AmenerProgrammeAuPremierPlan, qt.AmenerProgrammeAuPremierPlan);
    garnir(systeme.TrouverExecutable, qt.TrouverExecutable);
    garnir(systeme.Demarrer, qt.Demarrer);
    garnir(systeme.DossierProgramme, qt.DossierProgramme);
    // std::exchange stores the filled set and returns the one in place before, so a test can
    // reinstall it afterwards.
    return std::exchange(Systeme(), std::move(systeme));
}

const QStringList &Calculatrices()
{
    static const QStringList noms{QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                  QStringLiteral("galculator"), QStringLiteral("mate-calc"), QStringLiteral("xcalc")};
    return noms;
}

void AfficherConvertisseur()
{
    TSystemeProgrammes &systeme = Systeme();
    if (systeme.AmenerAuPremierPlan(ClasseConvertisseur))
        return;
    // The converter is started from the executable's own folder, not looked up on the PATH; a
    // failed start is ignored.
    systeme.Demarrer(QDir(systeme.DossierProgramme()).filePath(ProgrammeConvertisseur), {});
}

void AfficherCalculatrice()
{
    TSystemeProgrammes &systeme = Systeme();
    // A calculator already open is brought forward, whichever it is, rather than started again.
    if (systeme.AmenerProgrammeAuPremierPlan(Calculatrices()))
        return;
    // The list's order picks the program: kcalc starts only when gnome-calculator is not on the
    // PATH, and with none found nothing happens.
    for (const QString &nom : Calculatrices()) {
        const QString programme = systeme.TrouverExecutable(nom);
        if (!programme.isEmpty()) {
            systeme.Demarrer(programme, {});
            return;
        }
    }
}
