#include "platform/desktop/Announcement.h"

#include <QAccessible>
#include <QApplication>
#include <QString>
#include <QWidget>
#include <QtGlobal>

void Announce(QWidget& source, const std::string& text) {
    if (!QAccessible::isActive() || text.empty()) {
        return;
    }
    const QString said = QString::fromStdString(text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&source, said);
    QAccessible::updateAccessibility(&event);
#else
    // Qt before 6.8 has no announcement. Screen readers (Orca, for one) speak
    // a new description of the object with the focus, so that object carries
    // the text for the moment of its event and then gets its own back; an
    // empty description that comes back is not spoken.
    QWidget* focus = QApplication::focusWidget();
    QWidget& target = focus != nullptr ? *focus : *source.window();
    const QString own = target.accessibleDescription();
    target.setAccessibleDescription(said);
    target.setAccessibleDescription(own);
#endif
}
