#pragma once
// Handlers that can fail. Qt lets no exception leave a slot or an event handler, so an error a
// handler raises (a checked product beyond the integer range, a refused conversion, a printer
// that cannot start) is shown in the error box where it is caught, and the program goes on.

#include <QMetaObject>
#include <QObject>
#include <functional>
#include <type_traits>
#include <utility>

// Runs `gestionnaire`; an error it raises is shown in the error box.
void ExecuterGestionnaire(const std::function<void()> &gestionnaire);

// Connects `signal` to `gestionnaire` run through ExecuterGestionnaire; the handler takes the
// signal's leading arguments it needs, as with QObject::connect.
template <typename Emetteur, typename Signal, typename Gestionnaire>
QMetaObject::Connection ConnecterGestionnaire(const Emetteur *emetteur, Signal signal, const QObject *contexte,
                                              Gestionnaire gestionnaire)
{
    return QObject::connect(
        emetteur, signal, contexte,
        [gestionnaire = std::move(gestionnaire)]<typename... Arguments>(
            Arguments && ...arguments) requires std::is_invocable_v<const Gestionnaire &, Arguments...> {
            ExecuterGestionnaire([&] { std::invoke(gestionnaire, std::forward<Arguments>(arguments)...); });
        });
}

// The same with a member function of `receveur`, which is also the connection's context.
template <typename Emetteur, typename Signal, typename Receveur, typename Classe, typename... Parametres>
QMetaObject::Connection ConnecterGestionnaire(const Emetteur *emetteur, Signal signal, Receveur *receveur,
                                              void (Classe::*methode)(Parametres...))
{
    static_assert(std::is_base_of_v<Classe, Receveur>);
    return ConnecterGestionnaire(emetteur, signal, receveur, [receveur, methode](Parametres... parametres) {
        (receveur->*methode)(parametres...);
    });
}
