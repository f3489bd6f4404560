/*
 * Keeps the scale settings in variables shared by the whole file and, when asked, multiplies the
 * one for all screens by the screen's own.
 */
#include "platform/desktop/ScaleSettings.h"

#include "platform/desktop/StartPlan.h"

#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QStringList>

namespace {

QString allScreens;
QString eachScreen;
double correction = 1.0;

double ScaleOrOne(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && IsScreenScale(value) ? value : 1.0;
}

} // namespace

void KeepScaleSettings(const QString& all, const QString& each, double toolkitCorrection) {
    allScreens = all;
    eachScreen = each;
    correction = toolkitCorrection;
}

double ScaleSettingFor(const QScreen& screen) {
    double own = 1.0;
    // Empty parts are dropped before counting, so ";2" gives the first screen 2.
    const QStringList entries = eachScreen.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const qsizetype index = QGuiApplication::screens().indexOf(&screen);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const qsizetype equals = entries[i].indexOf(QLatin1Char('='));
        if (equals < 0 ? i == index : entries[i].left(equals) == screen.name()) {
            // Without "=", equals is -1 and mid(0) takes the whole entry; the first match ends the
            // search, even if its value counts as 1.
            own = ScaleOrOne(entries[i].mid(equals + 1));
            break;
        }
    }
    return ScaleOrOne(allScreens) * own;
}

double DesktopTextScale() {
    return correction;
}
