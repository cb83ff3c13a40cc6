#include "platform/qt/FenetreExterne.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

struct TLiberation {
    void operator()(void *reponse) const { std::free(reponse); }
};
template <class T> using TReponse = std::unique_ptr<T, TLiberation>;

xcb_atom_t Atome(xcb_connection_t *connexion, const char *nom)
{
    xcb_generic_error_t *erreur = nullptr;
    const TReponse<xcb_intern_atom_reply_t> reponse(
        xcb_intern_atom_reply(connexion, xcb_intern_atom(connexion, 1, uint16_t(std::strlen(nom)), nom), &erreur));
    const TReponse<xcb_generic_error_t> liberation(erreur);
    return reponse ? reponse->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray Propriete(xcb_connection_t *connexion, xcb_window_t fenetre, xcb_atom_t nom, xcb_atom_t type)
{
    // A window of the list may close while it is read: its error is taken here, not left to
    // Qt's event loop, which would report it.
    xcb_generic_error_t *erreur = nullptr;
    const TReponse<xcb_get_property_reply_t> reponse(
        xcb_get_property_reply(connexion, xcb_get_property(connexion, 0, fenetre, nom, type, 0, 1u << 16), &erreur));
    const TReponse<xcb_generic_error_t> liberation(erreur);
    if (!reponse)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reponse.get())),
                      xcb_get_property_value_length(reponse.get()));
}

bool EstDesProgrammes(const QByteArray &classes, const QStringList &programmes)
{
    // The instance's name and the class's, each ended by a null byte.
    for (const QByteArray &classe : classes.split('\0'))
        for (const QString &programme : programmes)
            if (!classe.isEmpty() && QString::fromLatin1(classe).compare(programme, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

} // namespace

bool AmenerProgrammeAuPremierPlan(const QStringList &programmes)
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connexion = x11 ? x11->connection() : nullptr;
    if (!connexion)
        return false;
    const xcb_screen_t *ecran = xcb_setup_roots_iterator(xcb_get_setup(connexion)).data;
    if (!ecran)
        return false;
    // The desktop's list of the programs' windows, and the request that activates one of them.
    const QByteArray fenetres =
        Propriete(connexion, ecran->root, Atome(connexion, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    for (qsizetype i = 0; i + qsizetype(sizeof(xcb_window_t)) <= fenetres.size(); i += sizeof(xcb_window_t)) {
        xcb_window_t fenetre;
        std::memcpy(&fenetre, fenetres.constData() + i, sizeof fenetre);
        if (!EstDesProgrammes(Propriete(connexion, fenetre, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING), programmes))
            continue;
        xcb_client_message_event_t demande{};
        demande.response_type = XCB_CLIENT_MESSAGE;
        demande.format = 32;
        demande.window = fenetre;
        demande.type = Atome(connexion, "_NET_ACTIVE_WINDOW");
        // Asked for by the user: window managers bring such a window forward, minimised or not.
        demande.data.data32[0] = 2;
        demande.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connexion, 0, ecran->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&demande));
        xcb_flush(connexion);
        return true;
    }
    return false;
}
