#pragma once
// What the print preview tests share: a season with something for every preview (members
// enough for two pages of the query list, a contact, accounts, a competition of two pages), the
// windows a preview opens, PDF printers, a fixed clock and settings of the test's own.

#include "common/Dessin.h"
#include "common/Utilitaires.h"
#include "competition/Compets.h"
#include "document/Exercice.h"
#include "forms/competitions/Form_SaisieCommentaire.h"
#include "forms/members/Form_ChoixChamps.h"
#include "forms/printing/ApercuImpression.h"
#include "forms/printing/Form_PrintProgress.h"
#include "support/CanevasAttendu.h"
#include "support/Enregistreur.h"
#include "support/ImprimantesPdf.h"
#include "support/QuandVisible.h"
#include "support/Saisons.h"

#include <QAction>
#include <QApplication>
#include <QPaintEngine>
#include <QScrollArea>
#include <QTimer>
#include <functional>

class TBancApercus {
public:
    static constexpr int NbAdherentsListes = 50;
    static constexpr int NbParticipants = 60;

    TBancApercus()
    {
        RemplirSaisonExemple(Exercice);
        for (int i = 1; i <= NbAdherentsListes; ++i) {
            auto a = std::make_unique<TAdherent>(&Exercice.Adherents());
            a->SetNom(QStringLiteral("Membre%1").arg(i, 2, 10, QLatin1Char('0')));
            a->SetPrenom(QStringLiteral("Prénom"));
            Exercice.Adherents().AjouterAdherent(std::move(a));
        }
        auto c = std::make_unique<TCompet>(&Exercice.Compets());
        Compet = c.get();
        Exercice.Compets().AjouterCompet(std::move(c));
        Compet->SetIntitule(QStringLiteral("Coupe de la Côte"));
        Compet->SetDateDebut(EncoderDate(2026, 6, 1));
        Compet->SetDateFin(EncoderDate(2026, 6, 1));
        TCategorieCompet *categorie = Compet->GetCategorie(0);
        for (int i = 1; i <= NbParticipants; ++i) {
            auto p = std::make_unique<TParticipantCompet>(categorie);
            p->SetNom(QStringLiteral("Surfeur%1").arg(i));
            p->SetPrenom(QStringLiteral("X"));
            categorie->AjouterParticipant(std::move(p));
        }
        Criteres.Description = QStringLiteral("Tous les adhérents");
    }

    TAdherent *Adherent() const { return Exercice.Adherents().GetAdherent(0); }
    TCorrespondant *Correspondant() const { return Exercice.Correspondants().GetCorrespondant(0); }

    // The history entries made since the season was filled.
    QStringList Historique() const
    {
        QStringList textes;
        for (int i = 1; i < Exercice.Agenda().NbLignes(); ++i)
            textes.append(Exercice.Agenda().GetLigne(i)->Intitule());
        return textes;
    }

    // The size of `nb` pages in screen pixels.
    static QSize TaillePages(int nb)
    {
        TPoint coin{2100, -nb * 2970};
        EXPECT_TRUE(PointLogiqueVersPixels(coin));
        return {coin.X, coin.Y};
    }

    TReglagesTemporaires Reglages;
    TEnregistreurMessages Messages;
    THorlogeFixe Horloge{EncoderDateHeure(2026, 10, 3, 18, 30, 0), QStringLiteral("tresorier")};
    TNomClub Club{QStringLiteral("Les Glisseurs")};
    TImprimantesPdf Pdf;
    TExercice Exercice;
    TCompet *Compet = nullptr;
    TCriteresRequete Criteres;
    TFichePrintProgress Progression;
    TFicheSaisieCommentaire SaisieCommentaire;
    TFicheChoixChamps ChoixChamps;
};

inline QAction *Bouton(QWidget &fenetre, const QString &nom)
{
    return fenetre.findChild<QAction *>(nom);
}

inline QScrollArea *ScrollBox(QWidget &fenetre)
{
    return fenetre.findChild<QScrollArea *>(QStringLiteral("ScrollBox"));
}

inline QWidget *PaintBox(QWidget &fenetre)
{
    return fenetre.findChild<QWidget *>(QStringLiteral("PaintBox"));
}

// Whether anything but white was painted on the preview.
inline bool PagesDessinees(QWidget &fenetre)
{
    const QImage image = PaintBox(fenetre)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

// A surface that paints nothing and keeps the texts that a widget asks it to paint, with the
// widget's resolution and size.
class TTextesPeints : public QPaintDevice {
public:
    explicit TTextesPeints(const QWidget &widget) : FWidget(widget) {}
    ~TTextesPeints() override
    {
        // QPaintDevice insists that no painter is still open on it.
        Q_ASSERT(!paintingActive());
    }

    // The texts painted when only `zone` of the widget is uncovered.
    QStringList Peindre(QWidget &widget, const QRegion &zone)
    {
        FMoteur.Textes.clear();
        widget.render(this, QPoint(), zone, QWidget::DrawChildren);
        return FMoteur.Textes;
    }

    QPaintEngine *paintEngine() const override { return &FMoteur; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return FWidget.width();
        case PdmHeight:
            return FWidget.height();
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return FWidget.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return FWidget.logicalDpiY();
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        default:
            return QPaintDevice::metric(m);
        }
    }

private:
    class TMoteur : public QPaintEngine {
    public:
        TMoteur() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF &, const QTextItem &texte) override { Textes.append(texte.text()); }
        Type type() const override { return QPaintEngine::User; }
        QStringList Textes;
    };
    const QWidget &FWidget;
    mutable TMoteur FMoteur;
};
