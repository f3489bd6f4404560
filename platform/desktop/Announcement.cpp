#include "platform/desktop/Announcement.h"

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <QtGlobal>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "platform/controls/Accessible.h"
#endif

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Qt before 6.8 has no announcement, and it reports a changed name or
// description without the new text, which Orca cannot speak. Orca speaks a
// notification as it shows, so each window keeps one, of no size, that
// shows for a moment with the news as its name.
class Notice : public QWidget {
public:
    explicit Notice(QWidget& window) : QWidget(&window) {
        UseAccessibleInterface<Notice, AccessibleWithRole<QAccessible::Notification>>();
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        hide();
    }

    static Notice& Of(QWidget& window) {
        for (QObject* child : window.children()) {
            if (auto* notice = dynamic_cast<Notice*>(child)) {
                return *notice;
            }
        }
        // A Qt parent, the window owns it.
        return *new Notice(window);
    }

    void Tell(const QString& text) {
        setAccessibleName(text);
        show();
        hide();
    }
};
#endif

} // namespace

void Announce(QWidget& source, const std::string& text) {
    if (!QAccessible::isActive() || text.empty()) {
        return;
    }
    const QString said = QString::fromStdString(text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&source, said);
    QAccessible::updateAccessibility(&event);
#else
    Notice::Of(*source.window()).Tell(said);
#endif
}
