#include "platform/desktop/LateScreenReader.h"

#include <QLibraryInfo>
#include <QVersionNumber>
#include <QtGlobal>

void LetLateScreenReadersIn() {
    if (QLibraryInfo::version() < QVersionNumber(6, 8)) {
        // The toolkit's own switch for accessibility without a screen
        // reader asking; it still joins only an accessibility bus that is there.
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }
}
