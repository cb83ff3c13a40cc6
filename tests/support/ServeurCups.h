#pragma once
// A print server of the test's own: the system's cupsd run in the foreground on a free port of
// localhost, with its configuration, spool, cache, logs and queues in a temporary folder, so
// that the program prints as on a club officer's desktop and the test reads each job back as
// the printer would get it. Nothing of the system's CUPS is used or changed, and it does not
// matter whether one runs.
//
// Queues, as printers come: each defaults to Letter with the margins of its hardware.
// - QueuePdf: a PDF printer offering A4 among its papers (printable 18 36 577 806 pt on A4);
//   the server's default destination.
// - QueuePostScript: a PostScript printer (12 pt margins all round).
// - QueueLettre: the same PDF printer with Letter as its only paper.
// - QueueMarges20: the same PDF printer not printing the 20 mm along each edge of A4.
// - QueueJet: the same PDF printer with an inkjet's margins on A4, each its own, the bottom one
//   the widest (9 pt left, 12 pt top, 15 pt right, 45 pt bottom).
// A queue's output goes to a capture backend that keeps one file per job.
//
// Every test program points libcups at the address of its own server before anything asks for
// a printer (ReserverAdresse, from main), so that libcups, which reads CUPS_SERVER once, finds
// the server the test starts later, and no test sees the machine's printers. The server stops
// with the object, and with the test program should that end first.

#include <QProcess>
#include <QRectF>
#include <QString>
#include <QTemporaryDir>
#include <vector>

class TServeurCups {
public:
    static inline const QString QueuePdf = QStringLiteral("Korvanel_PDF");
    static inline const QString QueuePostScript = QStringLiteral("Korvanel_PS");
    static inline const QString QueueLettre = QStringLiteral("Korvanel_Lettre");
    static inline const QString QueueMarges20 = QStringLiteral("Korvanel_20mm");
    static inline const QString QueueJet = QStringLiteral("Korvanel_Jet");

    struct TTravail {
        int Id = 0;
        QString Queue;
        QString Titre;
        QString Etat; // "completed" once printed
        QString Papier; // the paper the job asked for ("media"), empty if none
        QString Fichier; // what the printer got, PDF (PostScript made PDF), empty if nothing came
    };

    // Sets CUPS_SERVER and CUPS_SERVERROOT for the test program and the programs it starts.
    static void ReserverAdresse();

    // Starts the server and adds its queues; a failure is a failure of the test.
    TServeurCups();
    ~TServeurCups();
    TServeurCups(const TServeurCups &) = delete;
    TServeurCups &operator=(const TServeurCups &) = delete;

    bool Demarre() const { return FDemarre; }
    QString Adresse() const;

    // The jobs of the server, printed or not, in their order, once none is still being printed
    // or waiting to be, held ones aside (within `attente` ms); a PostScript output is made PDF
    // for reading.
    std::vector<TTravail> Travaux(int attente = 20000);
    // The printable area of a queue's A4 sheet in portrait, in 0.1 mm from its top-left corner.
    static QRectF ZoneImprimableA4(const QString &queue);

    // Removes a queue (the default one leaves the server without a default destination).
    void SupprimerQueue(const QString &queue);
    // Runs one of the server's administration commands on it (cupsreject, cupsdisable,
    // cupsenable, lpadmin...); a failure is a failure of the test.
    void Administrer(const QString &commande, const QStringList &arguments);
    // A server that has kept many jobs: `nombre` jobs of this user on the queue, cancelled
    // before they printed, made as a busy office's would be (the server lists the oldest ones
    // first, up to its limit of a list).
    void Encombrer(const QString &queue, int nombre);
    // Stops the server, as when it goes down while the program runs.
    void Arreter();
    // Freezes the server (SIGSTOP), as a print server that hangs: it still takes connections,
    // which the system queues, and answers nothing until it is let go on (Reprendre).
    void Suspendre();
    void Reprendre();

    // A printer slower than the queue: from now on the printer prints the jobs numbered up to
    // `permis` (the server numbers them from 1) and holds the next one in printing, the others
    // waiting in the queue behind it; -1 lets every job through again.
    void Retenir(int permis);
    // The jobs that have reached the printer so far, printed or being printed; those that are
    // not printed yet, being printed or waiting.
    int TravauxRecus() const;
    int TravauxEnAttente();

private:
    bool Lancer(const QString &programme, const QStringList &arguments, QString *sortie = nullptr, int attente = 20000);
    void Ecrire(const QString &nom, const QByteArray &contenu);
    QString Chemin(const QString &nom) const { return FDossier.filePath(nom); }

    QTemporaryDir FDossier;
    QProcess FCupsd;
    bool FDemarre = false;
};
