#include "tests/acceptance/VirtualDisplay.h"

#include "tests/acceptance/XcbTools.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// The root window's property that tells the window manager has started.
constexpr char kStartedMark[] = "_FIGURAS_WINDOW_MANAGER_STARTED";

// Between two looks: short at first, for a quick answer, then longer, so that
// a slow start is not slowed further by the looking.
constexpr std::chrono::milliseconds kFirstPause{10};
constexpr std::chrono::milliseconds kLongestPause{250};

// xcb_connect returns an object even when it fails, and that object has to be disconnected too.
// Hence the owner takes the pointer first and xcb_connection_has_error is asked afterwards.
struct XcbDisconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using XcbConnection = std::unique_ptr<xcb_connection_t, XcbDisconnect>;

} // namespace

VirtualDisplay::VirtualDisplay() : VirtualDisplay(Setup{}) {}

VirtualDisplay::VirtualDisplay(Setup setup) {
    // Xvfb picks a free display number itself and writes it to stdout once
    // clients can connect. It never resets: by default it starts afresh when
    // its last client leaves, forgetting its resources, and a program
    // connecting just as a window query leaves would be turned away. It
    // listens on its socket file alone: the abstract socket of the same
    // number is shared with every server of the machine's network, also one
    // in another root whose lock files this Xvfb cannot see, and a client
    // tries that socket first.
    screen_ = setup.screen.isEmpty() ? QSize(kWidth * setup.dpi / 96, kHeight * setup.dpi / 96)
                                     : setup.screen;
    server_ = std::make_unique<Child>(
        QStringLiteral("Xvfb"),
        QStringList{
            QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
            QStringLiteral("0"),
            QStringLiteral("%1x%2x%3").arg(screen_.width()).arg(screen_.height()).arg(setup.depth),
            QStringLiteral("-dpi"), QString::number(setup.dpi), QStringLiteral("-nolisten"),
            QStringLiteral("tcp"), QStringLiteral("-nolisten"), QStringLiteral("local"),
            QStringLiteral("-noreset")},
        Child::Only({"PATH"}), Child::ServerOptions());
    if (!server_->Error().isEmpty()) {
        error_ = server_->Error();
        return;
    }
    const std::optional<QByteArray> number = server_->FirstLine();
    if (!number) {
        error_ = QStringLiteral("Xvfb gave no display number: ") + server_->Written();
        server_->Stop();
        return;
    }
    name_ = QStringLiteral(":") + QString::fromLatin1(*number);
    const int announced = setup.announcedDpi != 0 ? setup.announcedDpi : setup.dpi;
    if (announced != 96 && !SetResources("Xft.dpi:\t" + QByteArray::number(announced) + "\n")) {
        error_ = QStringLiteral("the X resources could not be set");
        server_->Stop();
        name_.clear();
        return;
    }
    if (setup.windowManager && !StartWindowManager()) {
        windowManager_.reset();
        server_->Stop();
        name_.clear();
    }
}

// What xrdb does: the resources go into the root window's RESOURCE_MANAGER.
bool VirtualDisplay::SetResources(const QByteArray& resources) const {
    const XcbConnection connection(xcb_connect(name_.toLocal8Bit().constData(), nullptr));
    if (xcb_connection_has_error(connection.get()) != 0) {
        return false;
    }
    // The first screen's root is enough, as the server is started with screen 0 alone.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
    // Replaces whatever resources were there before. Format 8 makes the length a count of bytes.
    // The check below waits for the server's answer, so on true the property is in place for any
    // program started next.
    const xcb_void_cookie_t changed = xcb_change_property_checked(
        connection.get(), XCB_PROP_MODE_REPLACE, root, Atom(connection.get(), "RESOURCE_MANAGER"),
        XCB_ATOM_STRING, 8, static_cast<std::uint32_t>(resources.size()), resources.constData());
    const XcbOwned<xcb_generic_error_t> error(xcb_request_check(connection.get(), changed));
    return error == nullptr;
}

// The window manager goes before the server it manages.
VirtualDisplay::~VirtualDisplay() {
    windowManager_.reset();
    server_.reset();
}

QString VirtualDisplay::ServerState() const {
    if (!server_) {
        return QStringLiteral("not started");
    }
    if (server_->Running()) {
        return QStringLiteral("running");
    }
    return QStringLiteral("ended with exit code %1, writing:\n%2")
        .arg(server_->exitCode())
        .arg(server_->Written());
}

bool VirtualDisplay::StartWindowManager() {
    // Openbox names itself on the root window before it has finished
    // starting, and a window mapped in between may never be managed; the
    // command it runs once started marks the root window instead.
    windowManager_ = std::make_unique<Child>(
        QStringLiteral("openbox"),
        QStringList{QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                    QStringLiteral("xprop -root -f %1 32c -set %1 1").arg(kStartedMark)},
        Environment(), Child::ServerOptions());
    if (!windowManager_->Error().isEmpty()) {
        error_ = windowManager_->Error();
        return false;
    }
    const QDeadlineTimer deadline(kPatienceMs);
    while (!Cardinals(Root(), kStartedMark)) {
        // Also the pause between looks: it returns early if openbox ends.
        if (windowManager_->waitForFinished(10) || deadline.hasExpired()) {
            error_ =
                QStringLiteral("openbox did not take the display: ") + windowManager_->Written();
            return false;
        }
    }
    return true;
}

bool VirtualDisplay::HasWindowManager() const {
    return windowManager_ && windowManager_->state() == QProcess::Running;
}

QProcessEnvironment VirtualDisplay::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("DISPLAY"), name_);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The colour dialog speaks the user's language: the tests' user speaks
    // English, whatever the runner's locale.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        environment.remove(QLatin1String(variable));
    }
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    return environment;
}

std::unique_ptr<Child> VirtualDisplay::Start(const QString& program, const QStringList& arguments,
                                             const QProcessEnvironment& environment,
                                             Child::Options options) const {
    return std::make_unique<Child>(program, arguments,
                                   environment.isEmpty() ? Environment() : environment,
                                   std::move(options));
}

std::optional<QString> VirtualDisplay::Run(const QString& tool,
                                           const QStringList& arguments) const {
    const std::optional<QByteArray> output = Child::Output(tool, arguments, Environment());
    if (!output) {
        return std::nullopt;
    }
    return QString::fromLocal8Bit(*output);
}

// The anchors and the escaping make the match exact: "Form1" does not find "Form10", and a dot in
// a title matches only a dot. Hidden windows are left out. A failed run gives an empty list, the
// same as no match.
QList<unsigned long> VirtualDisplay::WindowsTitled(const QString& title) const {
    // xdotool matches a regular expression; the title is meant literally.
    const auto found =
        Run(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
             QStringLiteral("^%1$").arg(QRegularExpression::escape(title))});
    QList<unsigned long> windows;
    for (const QString& line : found.value_or(QString()).split('\n', Qt::SkipEmptyParts)) {
        windows.append(line.toULong());
    }
    return windows;
}

// Looks at least once, then pauses 10, 20, 40, 80, 160 and from then on 250 ms between looks. The
// deadline is tested only after a look has failed, so a condition that comes true during the last
// pause is still found; the wait can therefore run over by that pause and the time of a look.
bool VirtualDisplay::WaitUntil(const std::function<bool()>& ready) {
    const QDeadlineTimer deadline(kPatienceMs);
    for (auto pause = kFirstPause; !ready(); pause = std::min(2 * pause, kLongestPause)) {
        if (deadline.hasExpired()) {
            return false;
        }
        std::this_thread::sleep_for(pause);
    }
    return true;
}

// Waits for exactly one such window: two with the same title count as not ready, since the choice
// would be arbitrary. The id is set anew at each look, so a timeout gives 0, which is no window's
// id.
unsigned long VirtualDisplay::WaitForWindow(const QString& title) const {
    unsigned long window = 0;
    WaitUntil([&] {
        const QList<unsigned long> windows = WindowsTitled(title);
        window = windows.size() == 1 ? windows.front() : 0;
        return window != 0;
    });
    return window;
}

bool VirtualDisplay::WaitUntilGone(const QString& title) const {
    return WaitUntil([&] { return WindowsTitled(title).isEmpty(); });
}

// Gives the client area in root coordinates, without the frame. If xwininfo fails, no field
// matches and each reads as 0, so the result is an empty rectangle.
QRect VirtualDisplay::Geometry(unsigned long window) const {
    // xwininfo would wait for a click to choose a window instead.
    if (window == 0) {
        return {};
    }
    const QString info =
        Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)})
            .value_or(QString());
    // The pattern is case-sensitive, so "Width" does not pick up xwininfo's "Border width". The
    // optional minus keeps positions left of or above the screen, such as -5.
    const auto field = [&info](const char* name) {
        const QRegularExpression pattern(
            QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(name)));
        return pattern.match(info).captured(1).toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
            field("Height")};
}

// Gives nullopt for a failed connection, a window that does not exist, and a property that is
// missing, empty or not of 32-bit items. The request's length counts 32-bit units, so at most 64
// values come back.
std::optional<std::vector<std::uint32_t>> VirtualDisplay::Cardinals(unsigned long window,
                                                                    const char* property) const {
    const XcbConnection connection(xcb_connect(name_.toLocal8Bit().constData(), nullptr));
    if (xcb_connection_has_error(connection.get()) != 0) {
        return std::nullopt;
    }
    const XcbOwned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection.get(),
        xcb_get_property(connection.get(), 0, static_cast<xcb_window_t>(window),
                         Atom(connection.get(), property), XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) == 0) {
        return std::nullopt;
    }
    // The reply's length is in bytes, so 16 bytes are 4 values. They are copied out because the
    // reply is freed on return.
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint32_t>(values,
                                      values + xcb_get_property_value_length(reply.get()) / 4);
}

// The id comes with the connection's setup data and stays valid after the connection closes. It is
// 0 when the server cannot be reached.
unsigned long VirtualDisplay::Root() const {
    const XcbConnection connection(xcb_connect(name_.toLocal8Bit().constData(), nullptr));
    if (xcb_connection_has_error(connection.get()) != 0) {
        return 0;
    }
    return xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
}

QMargins VirtualDisplay::FrameExtents(unsigned long window) const {
    const auto extents = Cardinals(window, "_NET_FRAME_EXTENTS");
    if (!extents || extents->size() != 4) {
        return {};
    }
    // Left, right, top, bottom.
    const auto side = [&extents](std::size_t i) { return static_cast<int>((*extents)[i]); };
    // QMargins takes left, top, right, bottom, so the middle two change places: extents of 1, 2,
    // 20, 5 become left 1, top 20, right 2, bottom 5.
    return {side(0), side(2), side(1), side(3)};
}

// A client area at 100, 100 of 300 by 200 with margins of 1, 20, 2, 5 gives 99, 80 and 303 by 225.
// Without frame extents it equals Geometry.
QRect VirtualDisplay::OuterGeometry(unsigned long window) const {
    return Geometry(window).marginsAdded(FrameExtents(window));
}

QRect VirtualDisplay::WorkArea() const {
    // One x, y, width, height for each desktop; they are all the same here.
    const auto area = Cardinals(Root(), "_NET_WORKAREA");
    // Without a window manager that publishes a work area, the whole screen counts as free.
    if (!area || area->size() < 4) {
        return {QPoint(0, 0), screen_};
    }
    return {static_cast<int>((*area)[0]), static_cast<int>((*area)[1]),
            static_cast<int>((*area)[2]), static_cast<int>((*area)[3])};
}

// With --sync xdotool returns once the focus has arrived; Run ends it if that never happens, and
// the caller is not told.
void VirtualDisplay::Focus(unsigned long window) const {
    Run(QStringLiteral("xdotool"),
        {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window)});
}

bool VirtualDisplay::MovePointer(QPoint where) const {
    // Not xdotool's --sync: that waits until the pointer leaves where it was,
    // which it never does when it is at `where` already. The server says
    // where the pointer is; the move is done once it says `where`.
    const XcbConnection connection(xcb_connect(name_.toLocal8Bit().constData(), nullptr));
    if (xcb_connection_has_error(connection.get()) != 0) {
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
    // Asks over the one connection held for the whole call, so the repeated looks in WaitUntil
    // need no new one. A missing reply counts as not there.
    const auto there = [&] {
        const XcbOwned<xcb_query_pointer_reply_t> pointer(xcb_query_pointer_reply(
            connection.get(), xcb_query_pointer(connection.get(), root), nullptr));
        return pointer && pointer->root_x == where.x() && pointer->root_y == where.y();
    };
    if (there()) {
        return true;
    }
    // The tool's own result is not looked at, as the server's answer below decides.
    Run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QString::number(where.x()), QString::number(where.y())});
    return WaitUntil(there);
}

namespace {

// Click and the wheel return nothing, so a pointer that fell short is only logged, and the button
// press still follows wherever the pointer is.
void SayIfNotThere(bool there, QPoint where) {
    if (!there) {
        qWarning("the pointer never reached %d, %d", where.x(), where.y());
    }
}

} // namespace

void VirtualDisplay::Click(QPoint where, int button) const {
    SayIfNotThere(MovePointer(where), where);
    Run(QStringLiteral("xdotool"), {QStringLiteral("click"), QString::number(button)});
}

// An X selection lives only as long as its owner, so the caller has to keep the returned process
// for as long as the text should be there to paste. Gives nullptr if no owner answers in time.
std::unique_ptr<QProcess> VirtualDisplay::Copy(const QByteArray& text,
                                               const QString& selection) const {
    // In the foreground, so that it stays this object's child.
    auto owner =
        Start(QStringLiteral("xclip"),
              {QStringLiteral("-quiet"), QStringLiteral("-selection"), selection,
               QStringLiteral("-target"), QStringLiteral("UTF8_STRING"), QStringLiteral("-in")});
    const QDeadlineTimer deadline(kPatienceMs);
    owner->write(text);
    while (owner->bytesToWrite() > 0 && owner->waitForBytesWritten(deadline.remainingTime())) {
    }
    // xclip reads to the end of its input before it offers the text, so the channel has to be
    // closed before the loop below can succeed.
    owner->closeWriteChannel();
    // Asking for TARGETS succeeds only when an owner of the selection answers. Each look starts a
    // process of its own, which takes the place of a pause.
    while (!Run(QStringLiteral("xclip"),
                {QStringLiteral("-selection"), selection, QStringLiteral("-target"),
                 QStringLiteral("TARGETS"), QStringLiteral("-out")})
                .has_value()) {
        if (deadline.hasExpired() || owner->state() == QProcess::NotRunning) {
            return nullptr;
        }
    }
    return owner;
}

// Presses only once the pointer is at the start. From 10, 10 to 50, 30 it passes through 30, 20,
// and `arrived` is asked while the button is still down.
bool VirtualDisplay::Drag(QPoint from, QPoint to, const std::function<bool()>& arrived) const {
    if (!MovePointer(from)) {
        return false;
    }
    Run(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")});
    // By way of the middle, one step at a time: a window manager takes the
    // press as a drag only after some motion, and may still be following
    // the motion when the button goes up.
    const bool done = MovePointer((from + to) / 2) && MovePointer(to) && WaitUntil(arrived);
    // Released even when a move failed, or the button would stay down for whatever the test does
    // next.
    Run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
    return done;
}

// Buttons 5 and 7 are wheel down and wheel right in X. With 3 notches one xdotool run sends three
// of button 5 and then three of button 7, 1 ms apart.
void VirtualDisplay::WheelDownAndRight(QPoint where, int notches) const {
    SayIfNotThere(MovePointer(where), where);
    const QString times = QString::number(notches);
    Run(QStringLiteral("xdotool"),
        {QStringLiteral("click"), QStringLiteral("--delay"), QStringLiteral("1"),
         QStringLiteral("--repeat"), times, QStringLiteral("5"), QStringLiteral("click"),
         QStringLiteral("--delay"), QStringLiteral("1"), QStringLiteral("--repeat"), times,
         QStringLiteral("7")});
}

// The keys go to the window that has the focus. The "--" ends xdotool's options, so a text such as
// "-5" is typed and not read as one.
void VirtualDisplay::Type(const QString& text) const {
    Run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--"), text});
}

void VirtualDisplay::Key(const QString& keys) const {
    Run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
}

QImage VirtualDisplay::Screenshot(QString* why) const {
    QString failure;
    QImage shot = Look(failure);
    if (shot.isNull()) {
        qWarning("no screenshot: %s", qPrintable(failure));
        if (why != nullptr) {
            *why = failure;
        }
    }
    return shot;
}

QImage VirtualDisplay::Look(QString& failure) const {
    // Once ended, its number may already be another test's server.
    if (!server_ || !server_->Running()) {
        failure = QStringLiteral("no server to look at; the server is %1").arg(ServerState());
        return {};
    }
    const XcbConnection connection(xcb_connect(name_.toLocal8Bit().constData(), nullptr));
    if (const int error = xcb_connection_has_error(connection.get()); error != 0) {
        failure = QStringLiteral("cannot connect to %1 (xcb error %2); the server is %3")
                      .arg(name_)
                      .arg(error)
                      .arg(ServerState());
        return {};
    }
    const xcb_setup_t* setup = xcb_get_setup(connection.get());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    xcb_generic_error_t* error = nullptr;
    const XcbOwned<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        connection.get(),
        xcb_get_image(connection.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
                      screen->width_in_pixels, screen->height_in_pixels, ~0U),
        &error));
    const XcbOwned<xcb_generic_error_t> owned(error);
    if (!reply) {
        failure = error != nullptr
                      ? QStringLiteral("GetImage failed with X error %1").arg(error->error_code)
                      : QStringLiteral("the connection to %1 broke; the server is %2")
                            .arg(name_)
                            .arg(ServerState());
        return {};
    }
    // How the server lays out pixels of the screen's depth.
    int bitsPerPixel = 0;
    int pad = 0;
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem != 0;
         xcb_format_next(&format)) {
        if (format.data->depth == reply->depth) {
            bitsPerPixel = format.data->bits_per_pixel;
            pad = format.data->scanline_pad;
        }
    }
    const QImage::Format layout = reply->depth == 24 && bitsPerPixel == 32 ? QImage::Format_RGB32
                                  : reply->depth == 16 && bitsPerPixel == 16
                                      ? QImage::Format_RGB16
                                      : QImage::Format_Invalid;
    if (layout == QImage::Format_Invalid) {
        failure = QStringLiteral("a screen of depth %1 at %2 bits a pixel is not read here")
                      .arg(reply->depth)
                      .arg(bitsPerPixel);
        return {};
    }
    const int width = screen->width_in_pixels;
    const int height = screen->height_in_pixels;
    const int bytesPerLine = (width * bitsPerPixel + pad - 1) / pad * (pad / 8);
    if (xcb_get_image_data_length(reply.get()) < bytesPerLine * height) {
        failure = QStringLiteral("GetImage gave %1 bytes for %2 x %3 pixels")
                      .arg(xcb_get_image_data_length(reply.get()))
                      .arg(width)
                      .arg(height);
        return {};
    }
    // The reply is freed on return, so the image takes a copy; converting
    // to the format it has already would not.
    const QImage onServer(xcb_get_image_data(reply.get()), width, height, bytesPerLine, layout);
    return layout == QImage::Format_RGB32 ? onServer.copy()
                                          : onServer.convertToFormat(QImage::Format_RGB32);
}

// True means that the server took the request, not that the window has gone; for that there is
// WaitUntilGone.
bool VirtualDisplay::Close(unsigned long window) const {
    const XcbConnection connection(xcb_connect(name_.toLocal8Bit().constData(), nullptr));
    if (xcb_connection_has_error(connection.get()) != 0) {
        return false;
    }
    const xcb_window_t id = static_cast<xcb_window_t>(window);
    const xcb_atom_t protocols = Atom(connection.get(), "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = Atom(connection.get(), "WM_DELETE_WINDOW");

    // A window manager asks only a window that says it understands the request.
    const XcbOwned<xcb_get_property_reply_t> offered(xcb_get_property_reply(
        connection.get(),
        xcb_get_property(connection.get(), 0, id, protocols, XCB_ATOM_ATOM, 0, 32), nullptr));
    if (!offered) {
        return false;
    }
    // A window without the property gives a count of 0, so the search finds nothing and the answer
    // is false.
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(offered.get()));
    const int count = xcb_get_property_value_length(offered.get()) / 4;
    if (std::find(atoms, atoms + count, deleteWindow) == atoms + count) {
        return false;
    }

    // Sent below with an empty event mask, which makes the server deliver it to the client that
    // created the window.
    const xcb_client_message_event_t message =
        ProtocolsMessage(id, protocols, {deleteWindow, XCB_CURRENT_TIME, 0});
    // Checked: the round trip makes sure the server has taken the request
    // before the connection closes, which otherwise can drop it.
    const xcb_void_cookie_t sent = xcb_send_event_checked(
        connection.get(), 0, id, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    const XcbOwned<xcb_generic_error_t> error(xcb_request_check(connection.get(), sent));
    return error == nullptr;
}

void VirtualDisplay::EndServer() {
    server_->Stop();
}

// Asks the window manager, so the message goes to the root window with the substructure masks, and
// its window field names the one meant. True says only that the server took it;
// WaitForWindowManager waits until it has been handled.
bool VirtualDisplay::Maximize(unsigned long window) const {
    const XcbConnection connection(xcb_connect(name_.toLocal8Bit().constData(), nullptr));
    if (xcb_connection_has_error(connection.get()) != 0) {
        return false;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window);
    message.type = Atom(connection.get(), "_NET_WM_STATE");
    message.data.data32[0] = 1; // add
    message.data.data32[1] = Atom(connection.get(), "_NET_WM_STATE_MAXIMIZED_HORZ");
    message.data.data32[2] = Atom(connection.get(), "_NET_WM_STATE_MAXIMIZED_VERT");
    message.data.data32[3] = 1; // asked by an application
    const xcb_void_cookie_t sent = xcb_send_event_checked(
        connection.get(), 0, xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&message));
    const XcbOwned<xcb_generic_error_t> error(xcb_request_check(connection.get(), sent));
    return error == nullptr;
}

bool VirtualDisplay::WaitForWindowManager() const {
    // It answers a change of the number of desktops on the root window, and
    // handles requests in the order they came.
    const auto count = [this] {
        return Run(QStringLiteral("xdotool"), {QStringLiteral("get_num_desktops")})
            .value_or(QString())
            .trimmed()
            .toInt();
    };
    // Differs from the present number whatever that is: 1 gives 2, 2 gives 1, 4 gives 1, and a
    // failed count of 0 gives 1. An old answer can therefore not pass for the new one. The changed
    // number is left in place.
    const int wanted = count() % 2 + 1;
    Run(QStringLiteral("xdotool"), {QStringLiteral("set_num_desktops"), QString::number(wanted)});
    return WaitUntil([&] { return count() == wanted; });
}
