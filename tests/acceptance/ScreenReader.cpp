#include "tests/acceptance/ScreenReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// As patient as the driver: a loaded machine is slow, not broken.
constexpr int kPatienceMs = VirtualDisplay::kPatienceMs;

std::optional<double> Number(const QJsonValue& value) {
    return value.isDouble() ? std::optional<double>(value.toDouble()) : std::nullopt;
}

// Keeps the order of the JSON array. Input that is not a JSON array gives an empty tree, and a
// field missing from an entry becomes 0, an empty string or an empty list.
ScreenReader::Tree ParseTree(const QByteArray& json) {
    ScreenReader::Tree tree;
    for (const auto& entry : QJsonDocument::fromJson(json).array()) {
        const QJsonObject object = entry.toObject();
        ScreenReader::Node node;
        node.depth = object[QLatin1String("depth")].toInt();
        node.role = object[QLatin1String("role")].toString();
        node.name = object[QLatin1String("name")].toString();
        node.description = object[QLatin1String("description")].toString();
        node.text = object[QLatin1String("text")].toString();
        for (const auto& state : object[QLatin1String("states")].toArray()) {
            node.states.append(state.toString());
        }
        for (const auto& action : object[QLatin1String("actions")].toArray()) {
            node.actions.append(action.toString());
        }
        // An entry without a "value" object yields an empty one here, so all three numbers stay
        // unset.
        const QJsonObject value = object[QLatin1String("value")].toObject();
        node.value = Number(value[QLatin1String("current")]);
        node.minimum = Number(value[QLatin1String("minimum")]);
        node.maximum = Number(value[QLatin1String("maximum")]);
        tree.push_back(node);
    }
    return tree;
}

} // namespace

// The display is held by reference and must outlive this object: each child's environment but the
// session bus's is built from it.
ScreenReader::ScreenReader(const VirtualDisplay& display) : display_(display) {
    ready_ = StartBuses();
}

ScreenReader::~ScreenReader() = default;

bool ScreenReader::StartBuses() {
    if (!sessionBus_.Ready()) {
        error_ = sessionBus_.Error();
        return false;
    }

    // The launcher keeps the status in the user's settings; here it keeps it
    // in memory, so it starts off and no test changes the user's own.
    QProcessEnvironment launcher = DesktopEnvironment();
    launcher.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    // Given a display, the launcher also writes the bus's address on its root
    // window, and Qt 6.11 joins a bus found there at once, whatever the
    // status says: only the session bus leaves joining to the status. The
    // bus's socket, named after the display otherwise, then goes into a
    // directory of this bus's own.
    if (!runtime_.isValid()) {
        error_ =
            QStringLiteral("no directory for the accessibility bus: ") + runtime_.errorString();
        return false;
    }
    launcher.remove(QStringLiteral("DISPLAY"));
    launcher.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    // It starts the bus and its registry: they end with it as a group.
    accessibilityBus_ = std::make_unique<Child>(QStringLiteral(AT_SPI_BUS_LAUNCHER),
                                                QStringList{QStringLiteral("--launch-immediately")},
                                                launcher, Child::Options{.ownGroup = true, .errorsInFile = true});
    if (!accessibilityBus_->Error().isEmpty()) {
        error_ = accessibilityBus_->Error();
        return false;
    }
    // Programs look the accessibility bus up under this name; asked before
    // the launcher holds it, the session bus would start a second one.
    const QStringList hasOwner = {QStringLiteral("--session"),
                                  QStringLiteral("--print-reply"),
                                  QStringLiteral("--dest=org.freedesktop.DBus"),
                                  QStringLiteral("/org/freedesktop/DBus"),
                                  QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                                  QStringLiteral("string:org.a11y.Bus")};
    bool named = false;
    VirtualDisplay::WaitUntil([&] {
        named = Send(hasOwner).value_or(QByteArray()).contains("true");
        return named || !accessibilityBus_->Running();
    });
    if (named) {
        return true;
    }
    error_ =
        QStringLiteral("the accessibility bus did not come up: ") + accessibilityBus_->Written();
    return false;
}

QProcessEnvironment ScreenReader::Environment() const {
    QProcessEnvironment environment = DesktopEnvironment();
    // Added last, because DesktopEnvironment() removes this same variable.
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    return environment;
}

QProcessEnvironment ScreenReader::DesktopEnvironment() const {
    QProcessEnvironment environment = display_.Environment();
    environment = sessionBus_.Joined(environment);
    // The accessibility bus is the one found through this session bus, and
    // nothing turns accessibility on but the status.
    environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    environment.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
    return environment;
}

// Asks which properties the bus has before setting any, so one it lacks is skipped instead of
// failing the call.
bool ScreenReader::SetStatus(bool on) {
    const std::optional<QByteArray> status =
        Send({QStringLiteral("--session"), QStringLiteral("--print-reply"),
              QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
              QStringLiteral("org.freedesktop.DBus.Properties.GetAll"),
              QStringLiteral("string:org.a11y.Status")});
    if (!status) {
        error_ = QStringLiteral("the accessibility bus gave no status");
        return false;
    }
    // at-spi2-core 2.62 has IsEnabled alone, which it also turns on itself
    // when a screen reader listens for events; earlier ones have
    // ScreenReaderEnabled too, and that is the one Qt 6.4 reads.
    for (const char* property : {"IsEnabled", "ScreenReaderEnabled"}) {
        // The quotes match the whole name as dbus-send prints it, not a part of a longer one.
        if (!status->contains('"' + QByteArray(property) + '"')) {
            continue;
        }
        const QStringList set = {QStringLiteral("--session"),
                                 QStringLiteral("--print-reply"),
                                 QStringLiteral("--dest=org.a11y.Bus"),
                                 QStringLiteral("/org/a11y/bus"),
                                 QStringLiteral("org.freedesktop.DBus.Properties.Set"),
                                 QStringLiteral("string:org.a11y.Status"),
                                 QStringLiteral("string:") + QLatin1String(property),
                                 QStringLiteral("variant:boolean:") +
                                     QLatin1String(on ? "true" : "false")};
        if (!Send(set)) {
            error_ =
                QStringLiteral("the accessibility bus did not take ") + QLatin1String(property);
            return false;
        }
    }
    return true;
}

std::optional<QByteArray> ScreenReader::Send(const QStringList& arguments) const {
    return Child::Output(QStringLiteral("dbus-send"), arguments, DesktopEnvironment());
}

std::optional<QByteArray> ScreenReader::Reader(qint64 pid, const QStringList& command) const {
    Child reader(QStringLiteral(ATSPI_PYTHON),
                 QStringList{QStringLiteral(ATSPI_READER), QString::number(pid)} + command,
                 Environment());
    if (!reader.Error().isEmpty()) {
        error_ = reader.Error();
        return std::nullopt;
    }
    if (!reader.waitForFinished(kPatienceMs)) {
        error_ = QStringLiteral("the reader did not finish: ") + command.join(' ');
        return std::nullopt;
    }
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        error_ = reader.Written().trimmed();
        return std::nullopt;
    }
    return reader.readAllStandardOutput();
}

bool ScreenReader::Command(qint64 pid, const QStringList& command) const {
    return Reader(pid, command).has_value();
}

// A failed reader also gives an empty tree; error_ then tells why.
ScreenReader::Tree ScreenReader::Read(qint64 pid) const {
    const std::optional<QByteArray> json = Reader(pid, {QStringLiteral("tree")});
    return json ? ParseTree(*json) : Tree();
}

ScreenReader::Tree ScreenReader::WaitFor(qint64 pid,
                                         const std::function<bool(const Tree&)>& wanted) const {
    Tree tree;
    VirtualDisplay::WaitUntil([&] {
        tree = Read(pid);
        // An empty tree never reaches `wanted`, so a condition such as "the alert is gone" cannot
        // pass merely because nothing could be read. After a timeout the returned tree may not
        // meet the condition, so callers check it again.
        return !tree.empty() && wanted(tree);
    });
    return tree;
}

bool ScreenReader::Act(qint64 pid, const QString& role, const QString& name,
                       const QString& action) const {
    return Command(pid, {QStringLiteral("do"), role, name, action});
}

bool ScreenReader::SetText(qint64 pid, const QString& role, const QString& name,
                           const QString& text) const {
    return Command(pid, {QStringLiteral("set-text"), role, name, text});
}

bool ScreenReader::SetValue(qint64 pid, const QString& role, const QString& name,
                            double value) const {
    // QString::number keeps six significant digits: 60 is sent as "60", but 1234567 would be sent
    // as "1.23457e+06".
    return Command(pid, {QStringLiteral("set-value"), role, name, QString::number(value)});
}

// The match is exact and case-sensitive. The pointer leads into `tree`, so it is valid only while
// that tree lives unchanged; assigning a new tree to the same variable ends it.
const ScreenReader::Node* Find(const ScreenReader::Tree& tree, const QString& role,
                               const QString& name) {
    for (const ScreenReader::Node& node : tree) {
        if (node.role == role && node.name == name) {
            return &node;
        }
    }
    return nullptr;
}
