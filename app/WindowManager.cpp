/*
 * Uses the toolkit's xcb connection for two jobs: asking the window manager what frame it will
 * give a window before it is mapped, and keeping a window off the task bar. Both intern atoms by
 * name and read 32-bit properties through cardinals, which gives an empty vector when a property
 * is missing or of another type. frameToCome sends _NET_REQUEST_FRAME_EXTENTS to the root window
 * and polls the window for _NET_FRAME_EXTENTS; keepOffTaskbar rewrites _NET_WM_STATE. Off X11, or
 * without xcb support, neither does anything and frameToCome gives nothing.
 */
#include "WindowManager.h"

#include <QGuiApplication>
#include <QWidget>

#if __has_include(<xcb/xcb.h>) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    // only_if_exists is 0, so the server creates a missing atom; NONE comes only when no reply
    // arrives.
    const auto cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Null off X11; every caller returns early on null.
    return x11 ? x11->connection() : nullptr;
}

// The 32-bit values of a property, empty when it is not set.
std::vector<uint32_t> cardinals(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property,
                                xcb_atom_t type)
{
    std::vector<uint32_t> values;
    // Reads up to 1024 32-bit units from offset 0; a property of another type yields no data, and
    // the check below then leaves values empty.
    const auto cookie = xcb_get_property(connection, 0, window, property, type, 0, 1024);
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        if (reply->format == 32 && reply->type == type) {
            const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply));
            // The length is in bytes, so 16 bytes give the four frame extents.
            values.assign(data, data + xcb_get_property_value_length(reply) / int(sizeof(uint32_t)));
        }
        std::free(reply);
    }
    return values;
}

} // namespace

std::optional<QMargins> frameToCome(QWidget &window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return std::nullopt;
    // The first screen's root window, where EWMH requests to the window manager are sent.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    const xcb_atom_t supported = internAtom(connection, "_NET_SUPPORTED");
    // supported is not checked for NONE: reading a NONE property finds nothing, so answers stays
    // false.
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE)
        return std::nullopt;
    // Only a window manager that says it answers is asked, so a desktop
    // without one never waits.
    bool answers = false;
    for (uint32_t atom : cardinals(connection, root, supported, XCB_ATOM_ATOM))
        answers = answers || atom == request;
    if (!answers)
        return std::nullopt;

    // winId() creates the native window if it has none yet, so the request works before the window
    // is first shown.
    const auto id = xcb_window_t(window.winId());
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // Sent with the substructure masks so that the window manager, which selects them on the root,
    // receives the message.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);

    // The answer is a property on our window; the window manager sets it at
    // once, and we give it a tenth of a second at most.
    for (int attempt = 0; attempt < 400; ++attempt) {
        const std::vector<uint32_t> frame = cardinals(connection, id, extents, XCB_ATOM_CARDINAL);
        // The property is ordered left, right, top, bottom, while QMargins takes left, top, right,
        // bottom; so (1, 1, 24, 1) gives left 1, top 24, right 1, bottom 1.
        if (frame.size() == 4)
            return QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3]));
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    // No four-value answer within the time allowed: the caller gets nothing.
    return std::nullopt;
}

void keepOffTaskbar(QWidget &window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    const auto id = xcb_window_t(window.winId());
    const xcb_atom_t netWmState = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (netWmState == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;

    // While the window is unmapped its state is ours to write; keep what the
    // toolkit put there and add ours.
    std::vector<xcb_atom_t> states = cardinals(connection, id, netWmState, XCB_ATOM_ATOM);
    // Already present: nothing is written, so repeated calls add no duplicate.
    for (xcb_atom_t state : states) {
        if (state == skipTaskbar)
            return;
    }
    states.push_back(skipTaskbar);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netWmState, XCB_ATOM_ATOM, 32,
                        uint32_t(states.size()), states.data());
    xcb_flush(connection);
}

#else

// Without xcb support both calls do nothing.
void keepOffTaskbar(QWidget &) {}

std::optional<QMargins> frameToCome(QWidget &)
{
    return std::nullopt;
}

#endif
