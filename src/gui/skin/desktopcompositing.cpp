/*
 * Answers whether windows are composited. Any Wayland platform counts as yes. On X11, when built
 * with xcb support, it asks the X server whether the compositing-manager selection for the
 * display's screen has an owner. Every other platform answers no, and so does any X request that
 * fails.
 */
#include "skin/desktopcompositing.h"

#include <QByteArray>
#include <QGuiApplication>

#ifdef KORVALO_HAS_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace DesktopCompositing {

namespace {

#ifdef KORVALO_HAS_XCB
// A compositing manager owns the selection _NET_WM_CM_S<screen> while it runs.
bool x11CompositorRuns()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    // xcb_parse_display with a null name reads the DISPLAY variable; if parsing fails, screen
    // stays 0 and host needs no freeing.
    int screen = 0;
    char *host = nullptr;
    int display = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screen))
        std::free(host);
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    // With only_if_exists set to 1, an atom that no client ever interned comes back as
    // XCB_ATOM_NONE, so the owner is not asked.
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()),
        nullptr);
    if (!atom)
        return false;
    bool owned = false;
    if (atom->atom != XCB_ATOM_NONE) {
        xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
        owned = owner && owner->owner != XCB_WINDOW_NONE;
        std::free(owner);
    }
    std::free(atom);
    return owned;
}
#endif

} // namespace

bool active()
{
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return true;
#ifdef KORVALO_HAS_XCB
    if (platform == QLatin1String("xcb"))
        return x11CompositorRuns();
#endif
    return false;
}

} // namespace DesktopCompositing
