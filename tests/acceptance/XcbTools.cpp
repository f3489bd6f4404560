/*
 * Wraps two pieces of raw xcb work: a blocking round trip that turns a name into an atom, and the
 * filling in of a client message, which the caller still has to send.
 */
#include "tests/acceptance/XcbTools.h"

#include <algorithm>
#include <cstring>

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const XcbOwned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_client_message_event_t ProtocolsMessage(xcb_window_t window, xcb_atom_t protocols,
                                            const std::array<std::uint32_t, 3>& data) {
    // Zeroed first, so the data words beyond the three copied go out as 0.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocols;
    std::copy(data.begin(), data.end(), message.data.data32);
    return message;
}
