/*
 * Each double replaces one platform hook through a TRemplacement member, built in its constructor.
 * Its lambda captures this, so the hook reads the object's current state, such as scripted
 * answers, the clock set by Regler or the prompt count. The settings double instead points the
 * user-scope settings paths at its temporary folder.
 */
#include "support/Enregistreur.h"

#include <QSettings>

TEnregistreurMessages::TEnregistreurMessages()
    : FAfficheur(InstallerAfficheurMessages,
                 [this](const QString &texte, const QString &titre, int options, const QString &details) {
                     return Afficher(texte, titre, options, details);
                 })
{
}

int TEnregistreurMessages::Afficher(const QString &texte, const QString &titre, int options, const QString &details)
{
    FMessages.push_back({texte, titre, options, details});
    // Scripted answers are used first, one per message, in the order Repondre queued them.
    if (!FReponses.empty()) {
        const int r = FReponses.front();
        FReponses.pop_front();
        return r;
    }
    // The low four bits of the options select the button set. A YesNo or YesNoCancel message gets
    // IdYes and any other gets IdOk, so a question's default answer goes down the Yes path.
    const int boutons = options & 0x0F;
    return boutons == Mb::YesNo || boutons == Mb::YesNoCancel ? Mb::IdYes : Mb::IdOk;
}

std::vector<QString> TEnregistreurMessages::Textes() const
{
    std::vector<QString> t;
    for (const TMessageVu &m : FMessages)
        t.push_back(m.Texte);
    return t;
}

// The clock reads FMaintenant on each call, so Regler moves time for later reads. The user name is
// copied into the lambda and cannot change.
THorlogeFixe::THorlogeFixe(double maintenant, const QString &utilisateur)
    : FMaintenant(maintenant), FHorloge(InstallerHorloge, [this] { return FMaintenant; }),
      FNom(InstallerNomUtilisateur, [utilisateur] { return utilisateur; })
{
}

TMotDePasseSaisi::TMotDePasseSaisi(std::optional<QString> reponse)
    : FReponse(std::move(reponse)), FDemande(InstallerDemandeMotDePasse, [this] {
          // Counted before answering, so a cancelled prompt (no answer) counts too.
          ++FNbDemandes;
          return FReponse;
      })
{
}

TReglagesTemporaires::TReglagesTemporaires()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, FDossier.path());
    // Qt keeps the state of its own dialogs (the file dialog's columns) in the native format: that
    // too starts afresh, and out of the user's settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FDossier.path());
}

TReglagesTemporaires::~TReglagesTemporaires() = default;

QString TReglagesTemporaires::Fichier() const
{
    // The same organisation and application names as the program's settings, so this resolves
    // under the temporary folder set by the constructor.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tarnoly"), QStringLiteral("Korvanel"))
        .fileName();
}

void TEnvironnementMessages::SetUp()
{
    // A message that no test expected fails the test that caused it.
    InstallerAfficheurMessages([](const QString &texte, const QString &titre, int, const QString &) {
        // Returning IdOk lets the code under test go on after the failure is recorded.
        ADD_FAILURE() << "message inattendu [" << titre.toStdString() << "] " << texte.toStdString();
        return Mb::IdOk;
    });
}
