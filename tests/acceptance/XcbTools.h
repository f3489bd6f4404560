#pragma once

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

// What the driver and the tools beside it share when they speak to the X
// server directly.

// A reply, event or error libxcb hands over: the caller frees it.
template <typename T> struct XcbFree {
    void operator()(T* owned) const { std::free(owned); }
};
template <typename T> using XcbOwned = std::unique_ptr<T, XcbFree<T>>;

// The atom of that name; XCB_ATOM_NONE once the connection has broken.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name);

// A WM_PROTOCOLS request to a top-level window, as a window manager sends it:
// the request's atom first, then its own words.
xcb_client_message_event_t ProtocolsMessage(xcb_window_t window, xcb_atom_t protocols,
                                            const std::array<std::uint32_t, 3>& data);
