#pragma once

#include <QString>

// Why the toolkit's plugin for `platform`, which it found but could not
// load, does not load: the dynamic loader's reason, which the toolkit does
// not say. Asked once the toolkit has failed, in the plugin folders it
// searched; "" where the plugin is not there or loads.
QString PluginLoadTrouble(const QString& platform);
