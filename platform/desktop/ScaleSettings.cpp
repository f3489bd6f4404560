#include "platform/desktop/ScaleSettings.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr double kLeastScale = 0.5;
constexpr double kGreatestScale = 8;
constexpr int kDesignDpi = 96;

QString allScreens;
QString eachScreen;

bool Usable(double scale) {
    return std::isfinite(scale) && scale >= kLeastScale && scale <= kGreatestScale;
}

double ScaleOrOne(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && Usable(value) ? value : 1.0;
}

void Ignored(std::string_view program, const char* setting, const QByteArray& value,
             const char* wanted) {
    const std::string line = std::string(program) + ": " + setting + " '" + value.toStdString() +
                             "' is not " + wanted + "; it is ignored\n";
    std::fputs(line.c_str(), stderr);
}

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
struct Free {
    void operator()(void* reply) const { std::free(reply); }
};

// The display the toolkit will open, where it goes to X at all.
bool GoesToX() {
    const QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    return (platforms.isEmpty() || platforms.contains("xcb")) &&
           !qEnvironmentVariableIsEmpty("DISPLAY");
}

// Xft.dpi as the toolkit reads it from the root window's resources, or
// nothing where the display names none or cannot be opened.
std::optional<QByteArray> AnnouncedDpi() {
    const std::unique_ptr<xcb_connection_t, Disconnect> connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get()) != 0) {
        return std::nullopt;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
    const std::unique_ptr<xcb_get_property_reply_t, Free> reply(xcb_get_property_reply(
        connection.get(),
        xcb_get_property(connection.get(), 0, screen->root, XCB_ATOM_RESOURCE_MANAGER,
                         XCB_ATOM_STRING, 0, 1U << 20U),
        nullptr));
    if (reply == nullptr) {
        return std::nullopt;
    }
    const QByteArray resources(static_cast<const char*>(xcb_get_property_value(reply.get())),
                               xcb_get_property_value_length(reply.get()));
    std::optional<QByteArray> dpi;
    for (const QByteArray& line : resources.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed() == "Xft.dpi") {
            dpi = line.mid(colon + 1).trimmed();
        }
    }
    return dpi;
}

} // namespace

void IgnoreUnusableScaleSettings(std::string_view program) {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        const QByteArray value = qgetenv("QT_SCALE_FACTOR");
        bool ok = false;
        const double scale = value.toDouble(&ok);
        if (!ok || !Usable(scale)) {
            Ignored(program, "QT_SCALE_FACTOR", value, "a scale from 0.5 to 8");
            qunsetenv("QT_SCALE_FACTOR");
        }
    }
    // The toolkit takes QT_FONT_DPI over Xft.dpi; one set by the user is theirs.
    if (!GoesToX() || qEnvironmentVariableIsSet("QT_FONT_DPI")) {
        return;
    }
    if (const std::optional<QByteArray> value = AnnouncedDpi()) {
        bool ok = false;
        const int dpi = value->toInt(&ok);
        // A value the toolkit cannot read as a whole number it takes as 96 itself.
        if (ok && (dpi < kLeastScale * kDesignDpi || dpi > kGreatestScale * kDesignDpi)) {
            Ignored(program, "Xft.dpi", *value, "a resolution from 48 to 768");
            qputenv("QT_FONT_DPI", QByteArray::number(kDesignDpi));
        }
    }
}

void TakeOverScaleSettings() {
    allScreens = qEnvironmentVariable("QT_SCALE_FACTOR");
    eachScreen = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

double ScaleSettingFor(const QScreen& screen) {
    double own = 1.0;
    const QStringList entries = eachScreen.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const qsizetype index = QGuiApplication::screens().indexOf(&screen);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const qsizetype equals = entries[i].indexOf(QLatin1Char('='));
        if (equals < 0 ? i == index : entries[i].left(equals) == screen.name()) {
            own = ScaleOrOne(entries[i].mid(equals + 1));
            break;
        }
    }
    return ScaleOrOne(allScreens) * own;
}
