#pragma once
// The owning list behind every record container: items in insertion order, reached by index,
// found by identity or by a key under the name folding, freed with the list.

#include "records/ComparaisonNoms.h"
#include "records/Flux.h"
#include "records/ModifiedClass.h"

#include <QStringList>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

template <typename TItem> class TListeItems {
public:
    int Nb() const { return int(FItems.size()); }

    TItem *Get(int index) const { return index >= 0 && index < Nb() ? FItems[std::size_t(index)].get() : nullptr; }

    int Ajouter(std::unique_ptr<TItem> item)
    {
        FItems.push_back(std::move(item));
        return Nb() - 1;
    }

    bool Supprimer(int index)
    {
        if (index < 0 || index >= Nb())
            return false;
        FItems.erase(FItems.begin() + index);
        return true;
    }

    int Indice(const TItem *item) const
    {
        for (int i = 0; i < Nb(); ++i)
            if (FItems[std::size_t(i)].get() == item)
                return i;
        return -1;
    }

    // The first item that `critere` accepts; -1 when none does.
    template <typename Critere> int IndiceSi(Critere critere) const
    {
        for (int i = 0; i < Nb(); ++i)
            if (critere(std::as_const(*FItems[std::size_t(i)])))
                return i;
        return -1;
    }

    // The first item whose key, as `cle` gives it, equals `nom` under the name folding.
    template <typename Cle> int IndicePar(const QString &nom, Cle cle) const
    {
        return IndiceSi([&](const TItem &item) { return NomsEgaux(cle(item), nom); });
    }

    // Takes the item out and inserts it at the new index; an index outside the list, when the
    // two differ, is an error.
    void Deplacer(int de, int vers)
    {
        if (de == vers)
            return;
        if (de < 0 || de >= Nb() || vers < 0 || vers >= Nb())
            throw std::out_of_range("Indice de liste hors limites");
        std::unique_ptr<TItem> item = std::move(FItems[std::size_t(de)]);
        FItems.erase(FItems.begin() + de);
        FItems.insert(FItems.begin() + vers, std::move(item));
    }

    void Liberer() { FItems.clear(); }

    bool IsModified() const
    {
        for (const auto &item : FItems)
            if (item->IsModified())
                return true;
        return false;
    }

    // Reads a list of item blocks: `creer` makes an item for its owner, `ajouter` appends it.
    template <typename Creer, typename AjouterItem>
    static void LireListe(TReader &reader, Creer creer, AjouterItem ajouter)
    {
        reader.ReadListBegin();
        while (!reader.EndOfList()) {
            std::unique_ptr<TItem> item = creer();
            item->Lire(reader);
            ajouter(std::move(item));
        }
        reader.ReadListEnd();
    }

    void EcrireListe(TWriter &writer) const
    {
        writer.WriteListBegin();
        for (const auto &item : FItems)
            item->Ecrire(writer);
        writer.WriteListEnd();
    }

private:
    std::vector<std::unique_ptr<TItem>> FItems;
};

// A record container of the season document: one list of items, the change flag raised by
// every append and removal, and the block of version 1 holding the items' blocks.
template <typename TItem> class TConteneur : public TModifiedClass {
public:
    bool IsModified() const override { return Modified() || FItems.IsModified(); }

    void Vider()
    {
        SetModified(false);
        FItems.Liberer();
    }

    // Items are appended to what the container holds; the document empties it before loading.
    void Lire(TReader &reader)
    {
        reader.ReadInteger();
        TListeItems<TItem>::LireListe(
            reader, [this] { return std::make_unique<TItem>(static_cast<typename TItem::TProprietaire *>(this)); },
            [this](std::unique_ptr<TItem> item) { Ajouter(std::move(item)); });
        SetModified(false);
    }

    void Ecrire(TWriter &writer)
    {
        writer.WriteInteger(1);
        FItems.EcrireListe(writer);
        FinEcriture(writer);
    }

protected:
    int Ajouter(std::unique_ptr<TItem> item)
    {
        SetModified(true);
        return FItems.Ajouter(std::move(item));
    }

    bool Supprimer(int index)
    {
        if (!FItems.Supprimer(index))
            return false;
        SetModified(true);
        return true;
    }

    TListeItems<TItem> FItems;
};
